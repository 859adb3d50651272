// What the player holds in hand: keys, body parts, the journal, the brick and protective items.
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/math/mathf.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/renderer.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/characters/npc_skin_manager.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/burnout_mask.hpp"
#include "game/items/inventory.hpp"
#include "game/items/npc_head_hold.hpp"
#include "game/items/pickable_item.hpp"
#include "game/levels/items_manager.hpp"
#include "game/levels/page_spawn_manager.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/heart_speed_controller.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_functions.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/key_name_tag.hpp"

namespace {

// Keys 22 to 62, both ends included, use the second hand model, whose mesh is swapped per key;
// every other id uses the plain one. The lower bound is also the offset into keyTagMeshes: key 22
// takes entry 0 and key 62 entry 40, so changing it shifts each lookup.
constexpr int kFirstTaggedKey = 22;
constexpr int kLastTaggedKey = 62;

// An empty reference is skipped, so callers can pass models that were never assigned.
void showItem(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* g = object.get()) g->setActive(on);
}

// Does nothing for a null object or one without a Rigidbody. Passing true holds an item still in a
// hand, false hands it back to physics.
void setKinematic(engine::GameObject* object, bool kinematic) {
    if (object == nullptr) return;
    if (auto* body = object->getComponent<engine::Rigidbody>()) body->setIsKinematic(kinematic);
}

// Can return null, as can itemHub below, so each caller tests the result before using it.
SoundManager* itemSounds() { return SoundManager::instance.get(); }

ZEMT_GameManager* itemHub() { return ZEMT_GameManager::instance.get(); }

void setFloat(const std::shared_ptr<engine::Material>& material, std::string_view name, float value) {
    if (material) material->setFloat(name, value);
}

/// The skin of the character a severed head belongs to, reached through the head's own face.
NPCSkinManager* headSkin(engine::GameObject& head) {
    NPCFacialController* face = head.getComponentInChildren<NPCFacialController>(true);
    if (face == nullptr) return nullptr;
    // The face's direct link to a skin wins. Without it the search starts from the character's own
    // object, not from the head, and a face with no controller gives null.
    if (NPCSkinManager* skin = face->skinManager.get()) return skin;
    const NPCController* npc = face->controller_.get();
    return npc != nullptr ? npc->gameObject().getComponentInChildren<NPCSkinManager>(true) : nullptr;
}

// TakeHead switches this collider off while the head is in the player's hand; ReleaseHead and
// PutHeadOnNPC switch it on again.
void headHoldCollider(engine::GameObject& head, bool on) {
    if (NPCHeadHold* hold = head.getComponentInChildren<NPCHeadHold>(true))
        if (engine::Collider* c = hold->collider.get()) c->setEnabled(on);
}

}  // namespace

// -- keys --

void PlayerController::HoldKey(int keyId, std::string keyName) {
    // Body parts leave the hand first. A key already held is not covered by this call and is dealt
    // with just below.
    DropExcistingItems();
    engine::log::info("Key holded : " + std::to_string(keyId));
    // Swapping keys goes through DropKey, which clears hasKeyInHand, so the repeated call passes
    // this branch and the recursion is one level deep. Holding 11 and taking 30 drops 11, then
    // runs again for 30 with an empty hand.
    if (hasKeyInHand) {
        DropKey(currentKeyIdInHand);
        HoldKey(keyId, keyName);
        return;
    }
    DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
    // Assigned on each pickup and not only raised, so taking key 30 after key 62 sets it back to
    // false.
    if (keys != nullptr) keys->exitGateActivated = keyId == 62 || keyId == 10;
    const bool tagged = keyId >= kFirstTaggedKey && keyId <= kLastTaggedKey;
    // The mesh is chosen before the model is shown, so the previous key's tag does not appear.
    if (tagged) SetKeyTagMeshBasedOnId(keyId);
    showItem(secondFpsKeyObj, tagged);
    showItem(fpsKeyObj, !tagged);
    if (SoundManager* s = itemSounds()) s->PlayKeyPickSound();
    const std::string roomName = keys != nullptr ? keys->GetKeyNameFromId(keyId) : std::string();
    // The manager's name for the key takes priority; the caller's keyName is used when there is no
    // manager or it returns an empty name.
    if (engine::TextLabel* label = keyCode.get()) label->text = roomName.empty() ? keyName : roomName;
    currentKeyIdInHand = keyId;
    hasKeyInHand = true;
    if (AIRoom* room = currentRoom.get()) room->RemoveKeyFromTheRoom(keyId);

    DarozurController* her = darozurController.get();
    DarozurAI* brain = her != nullptr ? her->aI.get() : nullptr;
    // The key is already fully in hand here, and what follows is only her reaction. It needs her
    // AI, the player as her current target and a distance check with 10. The separate null test on
    // npcDetect matters because two empty references would otherwise compare as equal and pass for
    // a match.
    if (brain == nullptr || her->currentTarget.get() != npcDetect.get() || npcDetect.get() == nullptr ||
        !brain->DistanceReachedPlayerAndAI(10.0f))
        return;
    // While the player is being ridden, neither the detection check nor the difficulty counts: the
    // cooldown is zeroed, the scare timer set to 20, and no alert follows.
    if (beingRide) {
        if (DarozurMoodController* mood = her->mood.get()) mood->hideAndSeekCoolDown = 0.0f;
        her->scareTimer = 20.0f;
        return;
    }
    if (!brain->PlayerCanDetectAI(npcDetect)) return;
    // Read once, so both difficulty branches judge the same state. The three searching states hold
    // back the alerts below.
    const AIState herState = brain->currentState;
    const bool looking = herState == AIState::Searching || herState == AIState::Investigating ||
                         herState == AIState::LookAround;
    // Without game data the difficulty counts as Normal, for which neither branch below does
    // anything.
    const DifficultyChosen difficulty =
        GameData::instance.get() != nullptr ? GameData::instance->difficultyChosen : DifficultyChosen::Normal;
    if (difficulty == DifficultyChosen::Hard) {
        // On Hard only key 10 draws a reaction. The theft is recorded even while she is searching,
        // but the murder alert is raised only when she is not.
        if (keyId == 10) {
            if (ZEMT_GameManager* gm = itemHub()) gm->hasStolenKey = true;
            if (!looking) her->MurderPlayerAlert();
        }
    } else if (difficulty == DifficultyChosen::Rovedov) {
        // On this difficulty a pickup goes unpunished while she searches or while she is in the
        // state of giving a key to the player. Otherwise only keys 11, 13 and 20 provoke her.
        if (looking || herState == AIState::GiveKeyToPlayer) return;
        if (keyId != 11 && keyId != 13 && keyId != 20) return;
        // Key 20 gets this extra call before the alert, whichever of the two alerts follows.
        if (keyId == 20) her->SwitchKeyToOfficeKey();
        const DarozurMoodController* mood = her->mood.get();
        // The mood decides between a push and murder; with no mood controller the result is
        // murder.
        if (mood != nullptr && her->mood->IsDarozur()) her->PushPlayerAlert();
        else her->MurderPlayerAlert();
    }
}

void PlayerController::SetKeyTagMeshBasedOnId(int keyId) {
    // Turns the id into an array position, for example key 25 into entry 3. An id below 22 or
    // beyond the loaded meshes logs a warning and leaves the previous mesh in place.
    const int index = keyId - kFirstTaggedKey;
    if (index < 0 || index >= static_cast<int>(keyTagMeshes.size())) {
        engine::log::warning("PlayerController: no key tag mesh for key " + std::to_string(keyId));
        return;
    }
    if (engine::MeshFilter* filter = secondKeyMeshFilter.get()) filter->setMesh(keyTagMeshes[static_cast<size_t>(index)]);
}

void PlayerController::DropKey(int keyId) {
    // Both models are hidden because nothing records which of them was shown.
    showItem(fpsKeyObj, false);
    showItem(secondFpsKeyObj, false);
    // HoldKey relies on this being cleared here: if it stayed true, its call to itself would never
    // end.
    hasKeyInHand = false;
    Inventory* inventory = itemHub() != nullptr ? itemHub()->inventoryScript.get() : nullptr;
    // Stays null when there is no inventory or the inventory returns no object for this id.
    lastDroppedKey = inventory != nullptr ? inventory->DropItemGroundAndGet(keyId) : nullptr;
    currentKeyIdInHand = -1;
    if (AIRoom* room = currentRoom.get()) room->AddKeyToTheRoom(keyId);
    // The key may not be in the inventory at all: then nothing lies on the ground for searchers.
    engine::GameObject* dropped = lastDroppedKey.get();
    KeyNameTag* tag = dropped != nullptr ? dropped->getComponentInChildren<KeyNameTag>(true) : nullptr;
    if (tag == nullptr) return;
    // Only a dropped key that exists in the world and carries a name tag gets listed; the returns
    // above filter out the others.
    if (ItemsManager* items = ItemsManager::instance.get()) items->keysInVicinity.push_back(tag);
}

// Empties the hand without putting anything on the ground, in the room or in the vicinity list.
// Use DropKey when the key should stay in the world.
void PlayerController::RemoveKeyFromHand() {
    showItem(fpsKeyObj, false);
    showItem(secondFpsKeyObj, false);
    currentKeyIdInHand = -1;
    hasKeyInHand = false;
}

// -- body parts --

void PlayerController::TakeHeart(engine::Ref<engine::GameObject> heart) {
    // This must run before the new flag is set. Afterwards it would see hasHeartInHand and release
    // the heart that was just taken. The other Take methods keep the same order.
    DropExcistingItems();
    hasHeartInHand = true;
    holdingHeart = heart;
    showItem(heartObj, true);
}

void PlayerController::TakeEye(engine::Ref<engine::GameObject> eye, std::shared_ptr<engine::Material> mat) {
    DropExcistingItems();
    hasEyeInHand = true;
    holdingEye = eye;
    showItem(eyeObj, true);
    // The hand model takes over the material of the eye that was picked up, so the two look alike.
    // With a null material it keeps the one it had from the last eye.
    if (engine::GameObject* model = eyeObj.get(); model != nullptr && mat)
        if (auto* renderer = model->getComponent<engine::Renderer>()) renderer->setMaterial(mat);
}

void PlayerController::TakeMeat(engine::Ref<engine::GameObject> meat, MeatPartType type) {
    DropExcistingItems();
    hasMeatInHand = true;
    holdingMeat = meat;
    // A foot uses the second model and every other type the first. The type is not stored, which
    // is why releasing has to look at the models themselves.
    showItem(type == MeatPartType::Foot ? meatObj2 : meatObj, true);
}

void PlayerController::TakeFoot(engine::Ref<engine::GameObject> foot) {
    DropExcistingItems();
    hasFootInHand = true;
    holdingFoot = foot;
    showItem(footObj, true);
    // The world object is hidden and kept, not destroyed: ReleaseFoot moves this same object to
    // the hand and shows it again. The arm works the same way.
    showItem(foot, false);
}

void PlayerController::TakeArm(engine::Ref<engine::GameObject> arm) {
    DropExcistingItems();
    hasArmInHand = true;
    holdingArm = arm;
    showItem(armObj, true);
    showItem(arm, false);
}

void PlayerController::TakeHead(engine::Ref<engine::GameObject> head) {
    DropExcistingItems();
    engine::GameObject* h = head.get();
    // With a null head nothing is taken, but whatever body part was held has already been dropped
    // by the call above.
    if (hasHeadInHand || h == nullptr) return;
    // Physics is stopped before the head is parented, so that gravity cannot pull it out of the
    // hand. Unlike the other parts, the head has no separate hand model: the real object itself is
    // carried.
    setKinematic(h, true);
    if (NPCSkinManager* skin = headSkin(*h)) skin->ChangeLayerOfDeattachedHeadBackToNormal();
    if (NPCFacialController* face = h->getComponentInChildren<NPCFacialController>(true)) face->PlayVoiceNumber(10, false);
    headHoldCollider(*h, false);
    h->transform().setParent(headAttachInHandPos.get(), false);
    // Zeroing the local position and rotation puts the head exactly on the attach point, whatever
    // its pose was on the ground.
    h->transform().setLocalPosition(engine::Vector3::zero());
    h->transform().setLocalEulerAngles(engine::Vector3::zero());
    hasHeadInHand = true;
    holdingHead = head;
}

// Releases each body part whose flag is set, and each release clears its own flag, so a second
// call does nothing. The key, the journal and the brick are not touched; they have their own drop
// methods.
void PlayerController::DropExcistingItems() {
    if (hasHeartInHand) RelaseHeart();
    if (hasEyeInHand) ReleaseEye();
    if (hasMeatInHand) ReleaseMeat();
    if (hasHeadInHand) ReleaseHead();
    if (hasFootInHand) ReleaseFoot();
    if (hasArmInHand) ReleaseArm();
}

// Shared by the heart, eye, meat, foot and arm, which all swap a world object for a hand model.
// The item is moved to the model before it is shown, so it appears at the hand. With no hand model
// it reappears where it was; with no world object only the model is hidden.
void PlayerController::releaseToWorld(engine::GameObject* world, engine::GameObject* handModel, bool physics) {
    if (world != nullptr) {
        if (handModel != nullptr) world->transform().setPosition(handModel->transform().position());
        world->setActive(true);
        if (physics) setKinematic(world, false);
    }
    if (handModel != nullptr) handModel->setActive(false);
}

void PlayerController::RelaseHeart() {
    // The heart passes false, so its Rigidbody setting is left as it was; the other parts become
    // non-kinematic and can fall.
    releaseToWorld(holdingHeart.get(), heartObj.get(), false);
    hasHeartInHand = false;
    holdingHeart = nullptr;
}

void PlayerController::ReleaseEye() {
    releaseToWorld(holdingEye.get(), eyeObj.get(), true);
    hasEyeInHand = false;
    holdingEye = nullptr;
}

void PlayerController::ReleaseMeat() {
    // The meat leaves from whichever of its two models is shown.
    engine::GameObject* shown = meatObj2.get() != nullptr && meatObj2->activeSelf() ? meatObj2.get() : meatObj.get();
    releaseToWorld(holdingMeat.get(), shown, true);
    // releaseToWorld hides only the model it was given, so both are switched off here to cover
    // either type.
    showItem(meatObj, false);
    showItem(meatObj2, false);
    hasMeatInHand = false;
    holdingMeat = nullptr;
}

void PlayerController::ReleaseFoot() {
    releaseToWorld(holdingFoot.get(), footObj.get(), true);
    hasFootInHand = false;
    holdingFoot = nullptr;
}

void PlayerController::ReleaseArm() {
    releaseToWorld(holdingArm.get(), armObj.get(), true);
    hasArmInHand = false;
    holdingArm = nullptr;
}

void PlayerController::ReleaseHead() {
    if (engine::GameObject* h = holdingHead.get()) {
        // Detaching with true keeps the world pose, so the head falls from the hand and does not
        // jump elsewhere. The collider comes back before physics does, so the head is solid by the
        // time it can move.
        h->transform().setParent(nullptr, true);
        headHoldCollider(*h, true);
        setKinematic(h, false);
        // Reverses the layer change TakeHead made when the head was picked up.
        if (NPCSkinManager* skin = headSkin(*h)) skin->ChangeLayerOfDeattachedHead();
    }
    // Cleared even when the held object no longer exists, so a destroyed head cannot block the
    // hand.
    hasHeadInHand = false;
    holdingHead = nullptr;
}

// The item is handed over: models and flag are cleared as in a release, but the world object is
// not brought back, only forgotten. GiveArm does the same for the arm.
void PlayerController::GiveMeat() {
    showItem(meatObj, false);
    showItem(meatObj2, false);
    hasMeatInHand = false;
    holdingMeat = nullptr;
}

void PlayerController::GiveArm() {
    showItem(armObj, false);
    hasArmInHand = false;
    holdingArm = nullptr;
}

void PlayerController::PutHeartInNPC() {
    // The hand is emptied before the NPC is looked up, so the heart leaves it even when nobody is
    // paired.
    showItem(heartObj, false);
    hasHeartInHand = false;
    holdingHeart = nullptr;
    NPCController* npc = currentlyInteractedNPC.get();
    if (npc == nullptr) return;
    if (HeartSpeedController* heart = npc->heartSpeedController.get()) {
        // The heart's object is activated before its speed is set to 70.
        heart->gameObject().setActive(true);
        heart->heartSpeed = 70.0f;
    }
    npc->GoreTouch();
}

// Nothing changes unless a foot is held and an NPC is paired; otherwise the foot stays in hand.
// The NPC is the one pairWith stored when the scene began.
void PlayerController::PutFootOnNPC() {
    engine::GameObject* held = holdingFoot.get();
    NPCController* npc = currentlyInteractedNPC.get();
    if (!hasFootInHand || held == nullptr || npc == nullptr) return;
    npc->PlayNareiQuickMoved();
    // What becomes visible is the NPC's own foot model. The carried object was hidden by TakeFoot
    // and is not shown here; it is only parented to the NPC and remembered as the attached foot.
    showItem(npc->foot, true);
    npc->hasNoFoot = false;
    npc->attachedFoot = held;
    held->transform().setParent(npc->attachedFootParent.get(), false);
    held->transform().setLocalPosition(engine::Vector3::zero());
    showItem(footObj, false);
    hasFootInHand = false;
    holdingFoot = nullptr;
}

void PlayerController::PutHeadOnNPC() {
    engine::GameObject* held = holdingHead.get();
    NPCController* npc = currentlyInteractedNPC.get();
    if (!hasHeadInHand || held == nullptr || npc == nullptr) return;
    const NPCDetectionTag* handle = npc->myDetectionTag.get();
    held->transform().setParent(handle != nullptr ? handle->npcHead.get() : nullptr, false);
    // Unlike ReleaseHead, this method does not turn physics back on, so nothing here lets the head
    // drop from its new parent.
    headHoldCollider(*held, true);
    npc->AttachHead();
    hasHeadInHand = false;
    holdingHead = nullptr;
}

// Swaps the NPC's own arm model for the loose attachedArm object, which then hangs from the
// player's left hand bone. DropArm is the matching second half.
void PlayerController::ArmBrokeOff() {
    NPCController* npc = currentlyInteractedNPC.get();
    if (npc == nullptr) return;
    engine::GameObject* arm = npc->attachedArm.get();
    if (arm != nullptr) {
        arm->setActive(true);
        setKinematic(arm, true);
        // The pickup is disabled while the arm hangs from the hand, so it cannot be taken as an
        // item; DropArm enables it again.
        if (auto* pickup = arm->getComponentInChildren<PickableItem>(true)) pickup->setEnabled(false);
    }
    // The NPC loses the arm even when it has no loose arm object. In that case armInHand becomes
    // null and DropArm does nothing.
    npc->hasNoArm = true;
    showItem(npc->arm, false);
    if (arm != nullptr) arm->transform().setParent(leftHandRootBone.get(), true);
    npc->armBrokeOff = true;
    // This is separate from holdingArm and hasArmInHand, so DropExcistingItems does not let go of
    // this arm; only DropArm does.
    armInHand = arm;
}

void PlayerController::DropArm() {
    engine::GameObject* arm = armInHand.get();
    if (arm == nullptr) return;
    arm->transform().setParent(nullptr, true);
    setKinematic(arm, false);
    if (auto* pickup = arm->getComponentInChildren<PickableItem>(true)) {
        pickup->setEnabled(true);
        // Gives the pickup a one second wait as it is re-enabled, so the arm is not grabbed again
        // the moment it falls.
        pickup->timeBeforeCanBePickedUpAgain = 1.0f;
    }
}

// -- giving and pairing --

bool PlayerController::pairWith(NPCController* npc, engine::Transform* spot) {
    // The common start of every paired scene. A null NPC refuses the scene, while a missing spot
    // only skips the move. The player is turned along the reverse of the NPC's forward, so an NPC
    // facing (0, 0, 1) gets a player facing (0, 0, -1), face to face.
    if (npc == nullptr) return false;
    if (spot != nullptr) transform().setPosition(spot->position());
    if (CameraMotionController* rig = cameraMotionController.get())
        rig->RotatePlayerToFaceForward(false, -npc->transform().forward());
    // The Put methods for heart, foot and head, and ArmBrokeOff, take no NPC argument and read
    // this field, so pairing has to come before them.
    currentlyInteractedNPC = npc;
    return true;
}

void PlayerController::PutHeartInNarei(engine::Ref<NPCController> npc) {
    // The spot is an argument and is evaluated before pairWith can refuse, so the NPC needs its
    // own null test here. The methods below repeat it for the same reason.
    if (pairWith(npc.get(), npc.get() != nullptr ? npc->frontSpotForPlayer.get() : nullptr))
        npc->ReviveByHeartWithPlayer(true);
}

void PlayerController::GiveEyeToNarei(engine::Ref<NPCController> npc) {
    if (pairWith(npc.get(), npc.get() != nullptr ? npc->frontSpotForPlayer2.get() : nullptr)) npc->GettingEyeFromPlayer();
}

void PlayerController::GiveMeatToNarei(engine::Ref<NPCController> npc) {
    if (pairWith(npc.get(), npc.get() != nullptr ? npc->frontSpotForPlayer2.get() : nullptr)) npc->GettingMeatFromPlayer();
}

void PlayerController::GiveArmToNarei(engine::Ref<NPCController> npc) {
    if (pairWith(npc.get(), npc.get() != nullptr ? npc->frontSpotForPlayer2.get() : nullptr)) npc->GettingMeatFromPlayer();
}

void PlayerController::PutHeadOnNarei(engine::Ref<NPCController> npc) {
    if (!pairWith(npc.get(), npc.get() != nullptr ? npc->frontSpotForPlayer3.get() : nullptr)) return;
    // The head and foot scenes switch off the NPC's capsule, which the other paired scenes leave
    // alone. This method does not switch it back on.
    if (auto* capsule = npc->capcollider.get()) capsule->setEnabled(false);
    npc->GettingHeadFromPlayer();
}

void PlayerController::PutFootOnNarei(engine::Ref<NPCController> npc) {
    if (!pairWith(npc.get(), npc.get() != nullptr ? npc->frontSpotForPlayer4.get() : nullptr)) return;
    if (auto* capsule = npc->capcollider.get()) capsule->setEnabled(false);
    npc->GettingFootFromPlayer();
}

void PlayerController::HoldHandWithZombie(engine::Ref<NPCController> npc) {
    if (!pairWith(npc.get(), npc.get() != nullptr ? npc->frontSpotForPlayer5.get() : nullptr)) return;
    // Dropping comes after the pairing succeeds, so a refused scene leaves the hands as they were.
    // The giving scenes do not drop anything, because the item is what gets handed over.
    DropExcistingItems();
    npc->HoldingHandWithZombie();
}

void PlayerController::HeadPatZombie(engine::Ref<NPCController> npc) {
    if (!pairWith(npc.get(), npc.get() != nullptr ? npc->frontSpotForPlayer6.get() : nullptr)) return;
    DropExcistingItems();
    npc->HeadPatZombie();
}

// -- the antagonist --

void PlayerController::HeadPatDarozur() {
    if (DarozurController* her = darozurController.get()) her->CalmNarei();
}

// Easy to confuse with HeadPatDarozur: this one calls CalmNareiFromAnger, the other CalmNarei.
void PlayerController::CalmDownNarei() {
    if (DarozurController* her = darozurController.get()) her->CalmNareiFromAnger();
}

// Starts her side only. The player's journal model and flag are cleared by GiveBook.
void PlayerController::GiveBookToNarei() {
    if (DarozurController* her = darozurController.get()) her->GiveBookToNarei();
}

void PlayerController::StealKeyFromDarozur() {
    DarozurController* her = darozurController.get();
    if (her == nullptr) return;
    // With this flag set the attempt kills the player and the key is not stolen.
    if (her->yangirebunny) her->InstaKillPlayer();
    else her->GoOnAndStealKey();
}

// -- the journal and its pages --

void PlayerController::HoldBook() {
    // Unlike the Take methods this drops nothing first, so the journal can be held together with a
    // key or a body part.
    if (hasBookInHand) return;
    showItem(bookObj, true);
    hasBookInHand = true;
}

// The journal is handed over and does not reappear in the world, which is the difference from
// DropBook.
void PlayerController::GiveBook() {
    if (!hasBookInHand) return;
    showItem(bookObj, false);
    hasBookInHand = false;
}

void PlayerController::DropBook() {
    // Runs before the journal check, so body parts fall even when no journal is held. The
    // knock-downs depend on this to empty the hands.
    DropExcistingItems();
    if (!hasBookInHand) return;
    showItem(bookObj, false);
    hasBookInHand = false;
    const ScriptManager* registry = scriptManager.get();
    const PlayerFunctions* functions = registry != nullptr ? registry->GetScript<PlayerFunctions>() : nullptr;
    if (PageSpawnManager* pages = PageSpawnManager::instance.get())
        pages->RespawnJournal(functions != nullptr ? functions->inventoryDropPos : engine::Ref<engine::Transform>());
}

void PlayerController::OpenThisBook() {
    if (engine::Animator* book = bookAnim.get()) book->setTrigger("BookOpenAndFlip");
}

void PlayerController::CloseThisBook() {
    if (engine::Animator* book = bookAnim.get()) book->setTrigger("BookClose");
}

// Drives the player's body through a lasting bool that CloseBook must clear. OpenThisBook and
// CloseThisBook instead fire one-shot triggers on the book's own animator.
void PlayerController::OpenBookAndFlip() {
    if (engine::Animator* body = playerAnimModel.get()) body->setBool("BookOpen", true);
}

void PlayerController::CloseBook() {
    if (engine::Animator* body = playerAnimModel.get()) body->setBool("BookOpen", false);
}

void PlayerController::TakePage() { startSequence("openBookFlipAndClose", openBookFlipAndClose()); }

engine::Sequence PlayerController::openBookFlipAndClose() {
    // Stays true for about 2.25 seconds, through the two waits below. The page itself is counted
    // at once, before the animation has finished.
    collectingPage = true;
    OpenBookAndFlip();
    if (SoundManager* s = itemSounds()) s->PlayPageTear();
    if (ZEMT_GameManager* gm = itemHub()) gm->IncreasePagesCollected();
    co_await engine::seconds(2.0f);
    CloseBook();
    co_await engine::seconds(0.25f);
    collectingPage = false;
}

void PlayerController::AddPageTexture(int index) {
    if (index < 0) return;
    const PageSpawnManager* pages = PageSpawnManager::instance.get();
    if (pages == nullptr) return;
    auto page = [&](int i) -> std::shared_ptr<engine::Texture> {
        // An index past the end gives a null texture and does not read outside the list.
        return i < static_cast<int>(pages->pagesTex.size()) ? pages->pagesTex[static_cast<size_t>(i)] : nullptr;
    };
    // The open book shows the new page on one side and the previous one on the other.
    if (lastPageTexNum >= 0 && bookPageMats.size() > 1 && bookPageMats[1])
        bookPageMats[1]->setMainTexture(page(lastPageTexNum));
    if (!bookPageMats.empty() && bookPageMats[0]) bookPageMats[0]->setMainTexture(page(index));
    lastPageTexNum = index;
}

// -- the brick and the protective items --

void PlayerController::HoldBrick(engine::Ref<engine::GameObject> brick) {
    ZEMT_GameManager* gm = itemHub();
    if (hasBrickInHand) {
        if (gm != nullptr) gm->ShowHint("You are already holding a brick!");
        return;
    }
    // A brick is refused while ward time is left. Both refusals return before the picked object is
    // destroyed, so the brick stays in the world.
    if (protectedByWardTime > 0.0f) {
        if (gm != nullptr) gm->ShowHint("You need to use the protective ward first!");
        return;
    }
    hasBrickInHand = true;
    hasBrickInRightHand = false;
    hasBrickInLeftHand = true;
    usedProtectiveItem = true;
    // The world brick is destroyed, not kept as the body parts are: the hand shows its own model,
    // and RelaseBrick creates a new brick from the prefab.
    if (engine::GameObject* picked = brick.get()) engine::destroy(*picked);
    showItem(holdedBrick, true);
}

void PlayerController::RelaseBrick() {
    const engine::GameObject* prefab = brickPrefab.get();
    const engine::Transform* from = brickThrowPosition.empty() ? nullptr : brickThrowPosition[0].get();
    if (prefab != nullptr && from != nullptr) {
        const engine::GameObject* held = holdedBrick.get();
        // Appears at the first throw position but takes its rotation from the brick in hand, so it
        // continues the pose the player saw. Without a hand model it uses the rotation of the
        // throw position.
        engine::instantiate(*prefab, from->position(),
                            held != nullptr ? held->transform().rotation() : from->rotation());
    }
    // The hand is emptied even when the prefab or the throw position is missing and no brick was
    // created.
    hasBrickInHand = false;
    hasBrickInRightHand = false;
    hasBrickInLeftHand = false;
    showItem(holdedBrick, false);
}

void PlayerController::GiveWardTimer() {
    if (SoundManager* s = itemSounds()) s->PlayPageTear();
    // Clears the glow that LerpPaperMaterial may have left from an earlier ward, since the same
    // material is used again.
    setFloat(protectWardPageMat, "_RimLightColorPower", 0.0f);
    // HoldBrick refuses bricks while this is above zero. The 5 is also the upper end of the fade
    // in LerpPaperMaterial, so the two must change together.
    protectedByWardTime = 5.0f;
    showItem(protectWardPageObj, true);
    setFloat(protectWardPageMat, "_Opacity", 1.0f);
    setFloat(protectWardTextMat, "_Opacity", 0.0f);
    usedProtectiveItem = true;
}

void PlayerController::LerpPaperMaterial() {
    // The page fades with the time left: 5 seconds give opacity 1, 2 seconds give 0.4 and 0 gives
    // 0.
    setFloat(protectWardPageMat, "_Opacity", engine::mathf::inverseLerp(0.0f, 5.0f, protectedByWardTime));
    engine::GameObject* fire = fireEffect.get();
    // The fire's active state doubles as the record that burning has begun, so the glow is set
    // once and not on each call.
    if (fire != nullptr && !fire->activeSelf()) {
        fire->setActive(true);
        setFloat(protectWardPageMat, "_RimLightColorPower", 1.5f);
    }
}

void PlayerController::DisablePaperFire() {
    engine::GameObject* fire = fireEffect.get();
    // If no fire is burning there is nothing to undo, so repeated calls have no effect.
    if (fire == nullptr || !fire->activeSelf()) return;
    fire->setActive(false);
    setFloat(protectWardPageMat, "_RimLightColorPower", 0.0f);
}

void PlayerController::PutMirtMask() {
    if (SoundManager* s = itemSounds()) s->PlayMaskOn();
    showItem(mirtMask, true);
    // LerpMirtUI fades over the same 15 seconds; changing one without the other would make the
    // overlay fade out of step with the protection.
    protectedByMirtTime = 15.0f;
    hasMirtMask = true;
    // Only the first overlay gets the sprite, and only when both lists have an entry; the colour
    // below goes to all of them.
    if (!mirtUIMask.empty() && !screenUI.empty())
        if (engine::Image* overlay = mirtUIMask[0].get()) overlay->sprite = screenUI[0];
    if (ZEMT_GameManager* gm = itemHub()) showItem(gm->maskUI, true);
    for (auto& image : mirtUIMask)
        if (engine::Image* overlay = image.get()) overlay->color = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    usedProtectiveItem = true;
}

void PlayerController::RemoveMirtMask() {
    if (SoundManager* s = itemSounds()) s->PlayMaskOff();
    if (engine::GameObject* mask = mirtMask.get())
        if (BurnoutMask* burn = mask->getComponentInChildren<BurnoutMask>(true)) burn->StartBurnOut();
    hasMirtMask = false;
    if (ZEMT_GameManager* gm = itemHub()) showItem(gm->maskUI, false);
    for (auto& image : mirtUIMask)
        if (engine::Image* overlay = image.get()) overlay->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
}

void PlayerController::LerpMirtUI() {
    // Full time gives an opaque black overlay, 7.5 seconds give half opacity and zero makes it
    // invisible.
    const float t = engine::mathf::inverseLerp(0.0f, 15.0f, protectedByMirtTime);
    const engine::Color colour =
        engine::Color::lerp(engine::Color(0.0f, 0.0f, 0.0f, 0.0f), engine::Color(0.0f, 0.0f, 0.0f, 1.0f), t);
    for (auto& image : mirtUIMask)
        if (engine::Image* overlay = image.get()) overlay->color = colour;
}

void PlayerController::TakeOffShoes() {
    hasShoes = false;
    if (CameraMotionController* rig = cameraMotionController.get()) rig->ToggleBodyParts(true, false, isSenpai);
}

// Registers members under text names. The names repeat the identifiers exactly, unusual spellings
// included, so a rename has to be made in both places.
void PlayerController::describeItemsInHand(engine::TypeInfo<PlayerController>& t) {
    using P = PlayerController;
    t.field("fpsKeyObj", &P::fpsKeyObj);
    t.field("secondFpsKeyObj", &P::secondFpsKeyObj);
    t.field("secondKeyMeshFilter", &P::secondKeyMeshFilter);
    t.field("keyTagMeshes", &P::keyTagMeshes);
    t.field("keyCode", &P::keyCode);
    t.field("lastDroppedKey", &P::lastDroppedKey);
    t.field("threatenPoint", &P::threatenPoint);
    t.field("holdingHeart", &P::holdingHeart);
    t.field("holdingEye", &P::holdingEye);
    t.field("holdingMeat", &P::holdingMeat);
    t.field("holdingFoot", &P::holdingFoot);
    t.field("holdingArm", &P::holdingArm);
    t.field("holdingHead", &P::holdingHead);
    t.field("currentlyInteractedNPC", &P::currentlyInteractedNPC);
    t.field("armInHand", &P::armInHand);
    t.field("leftHandRootBone", &P::leftHandRootBone);
    t.field("lastPageTexNum", &P::lastPageTexNum);
    t.field("protectWardPageObj", &P::protectWardPageObj);
    t.field("protectWardPageMat", &P::protectWardPageMat);
    t.field("protectWardTextMat", &P::protectWardTextMat);
    t.field("fireEffect", &P::fireEffect);
    t.field("hasMirtMask", &P::hasMirtMask);
    t.field("mirtMask", &P::mirtMask);
    t.method("SetKeyTagMeshBasedOnId", &P::SetKeyTagMeshBasedOnId);
    t.method("DropKey", &P::DropKey);
    t.method("RemoveKeyFromHand", &P::RemoveKeyFromHand);
    t.method("TakeHeart", &P::TakeHeart);
    t.method("TakeFoot", &P::TakeFoot);
    t.method("TakeArm", &P::TakeArm);
    t.method("TakeHead", &P::TakeHead);
    t.method("DropExcistingItems", &P::DropExcistingItems);
    t.method("RelaseHeart", &P::RelaseHeart);
    t.method("ReleaseEye", &P::ReleaseEye);
    t.method("ReleaseMeat", &P::ReleaseMeat);
    t.method("ReleaseFoot", &P::ReleaseFoot);
    t.method("ReleaseArm", &P::ReleaseArm);
    t.method("ReleaseHead", &P::ReleaseHead);
    t.method("GiveMeat", &P::GiveMeat);
    t.method("GiveArm", &P::GiveArm);
    t.method("PutHeartInNPC", &P::PutHeartInNPC);
    t.method("PutFootOnNPC", &P::PutFootOnNPC);
    t.method("PutHeadOnNPC", &P::PutHeadOnNPC);
    t.method("ArmBrokeOff", &P::ArmBrokeOff);
    t.method("DropArm", &P::DropArm);
    t.method("PutHeartInNarei", &P::PutHeartInNarei);
    t.method("GiveEyeToNarei", &P::GiveEyeToNarei);
    t.method("GiveMeatToNarei", &P::GiveMeatToNarei);
    t.method("GiveArmToNarei", &P::GiveArmToNarei);
    t.method("PutHeadOnNarei", &P::PutHeadOnNarei);
    t.method("PutFootOnNarei", &P::PutFootOnNarei);
    t.method("HoldHandWithZombie", &P::HoldHandWithZombie);
    t.method("HeadPatZombie", &P::HeadPatZombie);
    t.method("HeadPatDarozur", &P::HeadPatDarozur);
    t.method("CalmDownNarei", &P::CalmDownNarei);
    t.method("GiveBookToNarei", &P::GiveBookToNarei);
    t.method("StealKeyFromDarozur", &P::StealKeyFromDarozur);
    t.method("HoldBook", &P::HoldBook);
    t.method("GiveBook", &P::GiveBook);
    t.method("DropBook", &P::DropBook);
    t.method("OpenThisBook", &P::OpenThisBook);
    t.method("CloseThisBook", &P::CloseThisBook);
    t.method("OpenBookAndFlip", &P::OpenBookAndFlip);
    t.method("CloseBook", &P::CloseBook);
    t.method("TakePage", &P::TakePage);
    t.method("AddPageTexture", &P::AddPageTexture);
    t.method("HoldBrick", &P::HoldBrick);
    t.method("RelaseBrick", &P::RelaseBrick);
    t.method("GiveWardTimer", &P::GiveWardTimer);
    t.method("LerpPaperMaterial", &P::LerpPaperMaterial);
    t.method("DisablePaperFire", &P::DisablePaperFire);
    t.method("PutMirtMask", &P::PutMirtMask);
    t.method("RemoveMirtMask", &P::RemoveMirtMask);
    t.method("LerpMirtUI", &P::LerpMirtUI);
    t.method("PutShoesOn", &P::PutShoesOn);
    t.method("TakeOffShoes", &P::TakeOffShoes);
    // The same name is passed to startSequence in TakePage.
    t.sequence("openBookFlipAndClose", &P::openBookFlipAndClose);
}

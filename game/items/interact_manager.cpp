// The interaction ray: creation, the frame, what the ray hits, the prompt rows and the crosshair.
#include "game/items/interact_manager.hpp"

#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/layer_mask.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/characters/body_hit_collider.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/framework/input_controller.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/crosshair_reticle.hpp"
#include "game/items/examine_item.hpp"
#include "game/items/inventory.hpp"
#include "game/items/inventory_item.hpp"
#include "game/items/item_switcher.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/ui_object_info.hpp"
#include "game/world/dynamic_node.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/dynamic_object_plank.hpp"

namespace {

/// Icon of the book given to her (the touch button shows the book).
constexpr int kBookIcon = 16;
/// Prompt labels (indices of intereactText).
enum Label : int {
    // Each value is a position in intereactText, so the numbers must stay in step with the order
    // of that list.
    Use = 0,
    Jam = 1,
    UnlockOrUnjam = 2,
    Kick = 3,
    Push = 4,
    Calm = 5,
    Play = 6,
    TakeStolenKey = 7,
    Give = 8,
    PutHeart = 9,
    DropHead = 10,
    PutHead = 11,
    PutFoot = 12,
    HoldHand = 13,
    PatHead = 14,
    Shove = 15,
};

// An NPC without a brain counts as Idle, which is neither standing nor blind for the prompt rules
// below.
NPCAIState npcState(const NPCController& npc) {
    const NPCAI* brain = npc.npcAI.get();
    return brain != nullptr ? brain->currentState : NPCAIState::Idle;
}

/// The character a hit collider belongs to: a body part's owner, else the object's own controller.
NPCController* characterOf(const engine::GameObject& hit) {
    // A body part settles the answer: if it has no owner the result is null, even if the hit
    // object carried a controller itself.
    if (const BodyHitCollider* part = hit.getComponent<BodyHitCollider>()) {
        const engine::GameObject* owner = part->parentObject.get();
        return owner != nullptr ? owner->getComponent<NPCController>() : nullptr;
    }
    return hit.getComponent<NPCController>();
}

// Used as the opposite of empty-handed: an NPC already holding one part is not offered another.
bool holdsAnyPart(const NPCController& npc) {
    return npc.hasMeatInHand || npc.hasArmInHand || npc.hasFootInHand || npc.hasEyeInHand;
}

}  // namespace

// Without a brain she counts as Idle, which is not among the states that qualify for a prompt in
// promptNarei.
AIState InteractManager::herState(const DarozurController& her) {
    const DarozurAI* brain = her.aI.get();
    return brain != nullptr ? brain->currentState : AIState::Idle;
}

void InteractManager::AimRay::describe(engine::TypeInfo<AimRay>& t) {
    t.field("origin", &AimRay::origin);
    t.field("direction", &AimRay::direction);
}

void InteractManager::onCreate() {
    if (const ScriptManager* registry = getComponent<ScriptManager>()) {
        inputManager = registry->GetScript<InputController>();
        gameManager = registry->GetScript<ZEMT_GameManager>();
        itemSelector = registry->GetScript<ItemSwitcher>();
    }
    if (ZEMT_GameManager* gm = hub()) CrosshairUI = gm->Crosshair;
    // The scene's crosshair and sizes are remembered here, before a reticle can replace them;
    // ResetCrosshair goes back to these copies.
    default_interactCrosshair = interactCrosshair;
    default_interactSize = interactSize;
    default_crosshairSize = crosshairSize;
    playerCam = engine::Camera::main();
    RaycastObject = nullptr;
    dynamic = nullptr;
    canPushEnemy = false;
    canKickDoor = false;
    // With the joystick preference at 1 the two fill images are swapped for their alternatives
    // once, at creation, so the rest of the class needs no case for it.
    if (engine::Preferences::getInt("joystick") == 1) {
        loadingDoorOpen = loadingDoorOpenOther;
        loadingLock = loadingLockOther;
    }
}

void InteractManager::onFrame() {
    // Keys come first so that the buttons test this frame's bindings. The ray then picks the new
    // target, and endOfFrame must come last because it judges the flags the ray has just set.
    readKeys();
    PlayerController* pc = player();
    // the buttons act on the target and prompt the previous frame's ray left
    handleButtons(pc);
    castRay(pc);
    endOfFrame();
}

// -- the frame's steps --

PlayerController* InteractManager::player() {
    ZEMT_GameManager* gm = hub();
    if (gm == nullptr) return nullptr;
    // The hub's direct reference wins; the component lookup on the Player object is the fallback
    // while that reference is empty.
    if (PlayerController* pc = gm->playerController.get()) return pc;
    engine::GameObject* root = gm->Player.get();
    return root != nullptr ? root->getComponent<PlayerController>() : nullptr;
}

engine::Camera* InteractManager::camera() {
    // The camera found at creation may have been missing, so the lookup is repeated as long as the
    // reference is empty.
    if (!playerCam) playerCam = engine::Camera::main();
    return playerCam.get();
}

void InteractManager::readKeys() {
    currentInventory();
    // The controller is looked up again while it is missing, which covers a registry that could
    // not supply it at creation.
    if (!inputManager) {
        if (const ScriptManager* registry = getComponent<ScriptManager>()) inputManager = registry->GetScript<InputController>();
    }
    // The bindings are read anew each frame, so a changed key is picked up; while the controller
    // reports no inputs, the last keys stay in force.
    if (InputController* input = inputManager.get(); input != nullptr && input->HasInputs()) {
        UseKey = input->GetInput("Use");
        PickupKey = input->GetInput("Pickup");
    }
}

void InteractManager::castRay(PlayerController* pc) {
    headDropPrompt_ = false;
    engine::GameObject* hitObject = nullptr;
    if (engine::Camera* cam = camera()) {
        engine::RaycastHit hit;
        // Viewport coordinates run from 0 to 1, so 0.5, 0.5 is the middle of the screen, whatever
        // the resolution. A miss leaves hitObject null.
        if (engine::Physics::raycast(cam->viewportPointToRay({0.5f, 0.5f, 0.0f}), hit, RayLength, cullLayers)) {
            hitObject = hit.gameObject();
        }
    }
    // A head in hand takes over the whole classification: doors and items get no prompts of their
    // own until it is put on somebody or dropped.
    if (pc != nullptr && pc->hasHeadInHand) {
        classifyWithHead(pc, hitObject);
        return;
    }
    // Nothing is within reach. Clearing correctLayer is what makes endOfFrame release the object
    // aimed at before and restore the crosshair.
    if (hitObject == nullptr) {
        RaycastNPC = nullptr;
        correctLayer = false;
        canPushEnemy = false;
        hideRows();
        return;
    }
    if (hitObject->layer() == engine::LayerMask::nameToLayer(InteractLayer)) {
        classifyInteractable(pc, *hitObject);
        return;
    }
    const std::string& tag = hitObject->tag();
    // Characters are recognised by tag first and by component afterwards. "Untagged" is let
    // through as well, so ordinary scenery can arrive in classifyCharacter and must be turned away
    // there.
    if (tag == "Narei" || tag == "Flesh" || tag == "Untagged") {
        classifyCharacter(pc, *hitObject);
        return;
    }
    // Something that is neither interactable nor a possible character now stands in front of the
    // object aimed at before, so that object is given up and its rows go.
    if (RaycastObject) {
        correctLayer = false;
        RaycastNPC = nullptr;
        canPushEnemy = false;
        hideRows();
    }
}

void InteractManager::classifyWithHead(PlayerController* pc, engine::GameObject* hit) {
    (void)pc;
    if (hit == nullptr) {
        prompt(2, DropHead);
        // The drop prompt counts as an active prompt: the clean-up at the end of the frame would
        // otherwise cancel the drop hold every frame, and the head could never be dropped.
        headDropPrompt_ = true;
        return;
    }
    // The head can be put on a character only, so other hits add no prompt.
    if (hit->tag() != "Narei" && hit->tag() != "Flesh") return;
    NPCController* npc = characterOf(*hit);
    // The NPC must be headless and following the player. canPushEnemy then marks an active
    // character prompt, which keeps endOfFrame from hiding the row, and RaycastNPC records whom
    // the prompt is about.
    if (npc != nullptr && npc->headsOff && npcState(*npc) == NPCAIState::FollowPlayer) {
        prompt(2, PutHead);
        canPushEnemy = true;
        RaycastNPC = npc;
    } else {
        canPushEnemy = false;
    }
}

void InteractManager::classifyInteractable(PlayerController* pc, engine::GameObject& hit) {
    // chooseRows writes only the rows it needs, so a second row left by the previous object would
    // stay on screen without this.
    if (&hit != RaycastObject.get()) hideRows();
    RaycastObject = &hit;
    RaycastTag = hit.tag();
    correctLayer = true;
    DynamicObject* door = hit.getComponent<DynamicObject>();
    // A node that is not itself a door stands in for the one it refers to; the prompts and the
    // reticle then follow that door's state.
    if (door == nullptr) {
        if (const DynamicNode* node = hit.getComponent<DynamicNode>()) door = node->door.get();
    }
    dynamic = door;

    if (const CrosshairReticle* reticle = hit.getComponent<CrosshairReticle>()) {
        std::shared_ptr<engine::Sprite> sprite;
        bool taken = false;
        // An object without a door takes the reticle's sprite even when it is empty. The door
        // cases take theirs only if one is set, and otherwise the crosshair stays as it was.
        if (door == nullptr) {
            sprite = reticle->interactSprite;
            // The key is tested before FoundLocked, so a locked door already tried by the player
            // shows the unlock sprite once he holds its key.
            taken = true;
        } else if (door->CheckHasKey() && door->isLocked) {
            sprite = reticle->interactUnlockSprite;
            taken = sprite != nullptr;
        } else if (door->FoundLocked && door->isLocked) {
            sprite = reticle->interactSprite;
            taken = sprite != nullptr;
        } else {
            sprite = reticle->interactOpenSprite;
            taken = sprite != nullptr;
        }
        if (taken) {
            interactCrosshair = sprite;
            interactSize = reticle->size;
        }
    }
    useTexture = true;
    // a new target shows the default interact crosshair for its first frame
    if (LastRaycastObject && LastRaycastObject.get() != RaycastObject.get()) ResetCrosshair();
    // endOfFrame does not clear this one. Looking away and back at the same object therefore does
    // not count as a new target, while moving from one object to another does.
    LastRaycastObject = RaycastObject;

    if (const UIObjectInfo* info = hit.getComponent<UIObjectInfo>()) {
        if (ZEMT_GameManager* gm = hub()) gm->ShowInteractInfo(info->objectTitle);
    }
    // While something is in use the rows are not chosen again; the target and the crosshair set
    // above still apply.
    if (inUse) {
        canPushEnemy = false;
        return;
    }
    // The target is an object, so canPushEnemy is cleared afterwards: a character prompt from an
    // earlier frame must not stay active beside it.
    chooseRows(pc, hit);
    canPushEnemy = false;
}

void InteractManager::chooseRows(PlayerController* pc, engine::GameObject& hit) {
    // Row 1 mostly carries the plain use of the target and row 2 the second action. The door's
    // useType decides first, and the tag and ExamineItem tests further down may replace what it
    // wrote.
    if (DynamicObject* door = dynamic.get()) {
        switch (door->useType) {
            case Type_Use::Locked:
                // With the key in hand the row offers unlocking, unless the door is broken.
                // Without it the row still says Use, so the player can try the door.
                if (door->CheckHasKey()) {
                    if (!door->isBroken) prompt(1, UnlockOrUnjam);
                } else {
                    prompt(1, Use);
                }
                break;
            case Type_Use::Jammed:
                if (door->isDoor) {
                    const DarozurController* her = pc != nullptr ? pc->darozurController.get() : nullptr;
                    // canKickDoor is worked out even when no row is shown. For a closed, unbroken
                    // door, her being in HoldTheDoor gives label 3, Kick; any other state, or no
                    // reference to her, gives label 2.
                    canKickDoor = her != nullptr && herState(*her) == AIState::HoldTheDoor;
                    if (!door->isOpened && door->isReallyClosed && !door->isBroken)
                        prompt(2, canKickDoor ? Kick : UnlockOrUnjam);
                }
                break;
            case Type_Use::Normal:
                // An open door keeps its Use row, but the Jam row needs it closed and unbroken and
                // the player in a room. canKickDoor is cleared so that an answer from a jammed
                // door does not linger.
                if (!door->isBroken) prompt(1, Use);
                if (door->isDoor) {
                    canKickDoor = false;
                    if (!door->isOpened && door->isReallyClosed && !door->isBroken && pc != nullptr && pc->currentRoom)
                        prompt(2, Jam);
                }
                break;
        }
    } else if (hit.getComponent<DynamicObjectPlank>() != nullptr) {
        // These texts are fields of their own, not entries of intereactText, so they skip prompt()
        // and its index check.
        promptText(1, RemoveText, UseKey, 0);
    } else if (hit.tag() != "OnlyGrab") {
        prompt(1, Use);
    }

    // later rows overwrite earlier ones
    const std::string& tag = hit.tag();
    if (tag == "OnlyGrab") {
        promptText(1, GrabText, PickupKey, 0);
    } else if (tag == "Grab") {
        prompt(1, Use);
        promptText(2, GrabText, PickupKey, -1);
    } else if (tag == "Paper") {
        promptText(1, ExamineText, PickupKey, 0);
    }
    // This test comes last and so has the final word. A "Grab" object with a usable ExamineItem
    // ends with Use in row 1 and Examine in row 2; if it is not usable, Examine replaces Use and
    // the Grab row stays.
    if (const ExamineItem* examine = hit.getComponent<ExamineItem>()) {
        if (examine->isUsable) {
            prompt(1, Use);
            promptText(2, ExamineText, PickupKey, -1);
        } else {
            promptText(1, ExamineText, PickupKey, -1);
        }
    }
}

void InteractManager::classifyCharacter(PlayerController* pc, engine::GameObject& hit) {
    // The NPC lookup comes first; her controller is searched for through the body part only when
    // neither lookup on the hit found anyone.
    NPCController* npc = characterOf(hit);
    DarozurController* her = hit.getComponent<DarozurController>();
    if (her == nullptr && npc == nullptr) {
        if (const BodyHitCollider* part = hit.getComponent<BodyHitCollider>()) {
            if (const engine::GameObject* owner = part->parentObject.get()) her = owner->getComponent<DarozurController>();
        }
    }
    // A character in front of the object aimed at before takes its place: the buttons must act on
    // the character, not on an object no longer aimed at, and the object's rows go.
    if ((npc != nullptr || her != nullptr) && RaycastObject) hideRows();
    if (npc != nullptr) {
        correctLayer = false;
        // When no prompt applies, canPushEnemy is false and RaycastNPC is left alone here;
        // endOfFrame, seeing correctLayer false as well, hides the rows and clears it.
        canPushEnemy = promptUndeadOrOther(pc, *npc);
        if (canPushEnemy) RaycastNPC = npc;
        return;
    }
    // Plain scenery ends here, and so does she until she is loaded.
    if (her == nullptr || !her->isLoaded) {
        clearCharacterPrompt();
        return;
    }
    // Aiming at her breaks off a hold in progress: both the counter and its fill return to zero,
    // whether or not a prompt follows.
    loadValue = 0.0f;
    setFill(loadingDoorOpen, 0.0f);
    correctLayer = false;
    if (promptNarei(pc, *her)) canPushEnemy = true;
    else clearCharacterPrompt();
}

bool InteractManager::promptUndeadOrOther(PlayerController* pc, NPCController& npc) {
    if (pc == nullptr || npc.inAction) return false;
    // A missing heart comes before all other rules: such an NPC accepts a heart and nothing else.
    if (npc.hasNoHeart) {
        if (!pc->hasHeartInHand) return false;
        prompt(2, PutHeart);
        return true;
    }
    NPCDetectionTag* tag = npc.myDetectionTag.get();
    // The NPC must have the player's detection point in its own field of view. A missing tag or
    // point counts as not seeing, which rules out the Give prompts.
    const bool sees = tag != nullptr && pc->npcDetect && tag->isInNpcBodyFOV(pc->npcDetect);
    const NPCAIState state = npcState(npc);
    const bool standing = state == NPCAIState::StandStillAction || state == NPCAIState::FollowPlayer;
    const bool blindOrStanding = standing || state == NPCAIState::BlindNPC;
    const bool emptyHanded = !holdsAnyPart(npc);
    const StandStillActionType action = npc.currentStandStillAction;

    // The first matching rule wins, and -1 means that none did. An Evil NPC that neither sees nor
    // targets the player is shoved, even if it is also waiting for a head pat.
    int label = -1;
    if (npc.charType == NPCController::CharacterType::Evil && !sees && npc.currentTarget.get() != pc->npcDetect.get()) {
        // Not being seen is not enough: an NPC that already has the player as its target cannot be
        // shoved from behind.
        label = Shove;
    } else if (sees && blindOrStanding && npc.currentHungerLevel != NPCController::HungerLevel::NoHunger &&
               emptyHanded && pc->hasMeatInHand) {
        // Each Give rule pairs something the NPC lacks with the matching part in the player's
        // hand, and needs the NPC's hands empty. Food and eyes may also go to a blind NPC; an arm
        // needs one that is standing.
        label = Give;
    } else if (sees && standing && npc.hasNoArm && emptyHanded && pc->hasArmInHand) {
        label = Give;
    } else if (sees && (npc.hasNoEyes || npc.hasNoRightEye) && blindOrStanding && emptyHanded && pc->hasEyeInHand) {
        label = Give;
    } else if (!npc.headsOff && state == NPCAIState::StandStillAction && action == StandStillActionType::WantHeadPat) {
        label = PatHead;
    } else if (npc.headsOff && sees && state == NPCAIState::FollowPlayer && pc->hasHeadInHand) {
        label = PutHead;
    } else if (action == StandStillActionType::RaiseLeg && npc.hasNoFoot && pc->hasFootInHand) {
        label = PutFoot;
    } else if (!npc.hasNoArm && state == NPCAIState::StandStillAction && action == StandStillActionType::WantHoldHand) {
        label = HoldHand;
    }
    if (label < 0) return false;
    prompt(2, label);
    return true;
}

bool InteractManager::promptNarei(PlayerController* pc, DarozurController& her) {
    if (pc == nullptr) return false;
    const AIState s = herState(her);
    const DarozurMoodController* mood = her.mood.get();
    // Without a mood controller she is treated as Yangire, which is the mood that both the
    // SwitchNareiState case and the book rule below ask for.
    const NareiState m = mood != nullptr ? mood->nareiState : NareiState::Yangire;
    const bool book = pc->hasBookInHand;
    // The book may still be offered while she has found or is attacking the player, but not once
    // he has been attacked or has fallen.
    const bool giveDuringAttack = book && (s == AIState::FoundYou || s == AIState::Attacking) && !pc->attacked &&
                                  m == NareiState::Yangire && !pc->fellDown && her.CheckIfCanAttack();
    bool qualifies = false;
    // This only sorts out the states in which she can be approached at all; which prompt appears
    // is settled further down.
    switch (s) {
        case AIState::GiveSpace:
        case AIState::GiveSenpaiGift:
        case AIState::PassiveMode:
        case AIState::TellPlayerCode:
        case AIState::TalkInPlace:
        case AIState::TalkToPlayer:
        case AIState::TeasePlayerWithKey:
        case AIState::TiredNarei:
        case AIState::GiveMeDiary:
        case AIState::LetsPlayRPS:
        case AIState::LetsPlayRPSKey: qualifies = true; break;
        case AIState::SwitchNareiState: qualifies = m == NareiState::Yangire; break;
        default: qualifies = giveDuringAttack; break;
    }
    DarozurAI* brain = her.aI.get();
    // The null test on the brain must stay ahead of the two calls through it. She has to be within
    // 1.8 and looked at, and a nightmare gets no prompt.
    if (!qualifies || brain == nullptr || !brain->DistanceReachedPlayerAndAI(1.8f) || !brain->playerLookingAt() ||
        her.nightmare) {
        return false;
    }
    const bool holdsStolenKey = her.stolenKey.get() != nullptr;
    // The order of these cases matters. In TiredNarei with the Rovedov mood and the book in hand,
    // Give is chosen before taking the key or calming her; without the book, the key decides
    // between those two.
    if (s == AIState::SwitchNareiState && m == NareiState::Yangire) {
        if (book) prompt(2, Give, PickupKey, kBookIcon);
        else prompt(2, Calm);
    } else if (m == NareiState::Rovedov && book) {
        prompt(2, Give, PickupKey, kBookIcon);
    } else if ((s == AIState::TeasePlayerWithKey || s == AIState::TiredNarei) && holdsStolenKey) {
        prompt(2, TakeStolenKey);
    } else if (s == AIState::LetsPlayRPS) {
        prompt(2, Play);
    } else if (giveDuringAttack) {
        prompt(2, Give);
    } else if (s == AIState::TiredNarei && !holdsStolenKey) {
        prompt(2, Calm);
    } else if (!her.yangirebunny && !her.nightmare) {
        // The fallback for qualifying states with no prompt of their own: TalkToPlayer without the
        // book ends here, and so does TeasePlayerWithKey when she has no key.
        prompt(2, Push);
    } else {
        return false;
    }
    return true;
}

// Leaves every flag endOfFrame looks at in its no-target state, so the rest of the clean-up
// follows in the same frame.
void InteractManager::clearCharacterPrompt() {
    RaycastNPC = nullptr;
    canPushEnemy = false;
    correctLayer = false;
    hideRows();
}

void InteractManager::endOfFrame() {
    // correctLayer is set while an interactable is hit; without it the object, its tag and its
    // door are dropped together, so the next frame's buttons find no stale target.
    if (!correctLayer) {
        useTexture = false;
        RaycastTag.clear();
        RaycastObject = nullptr;
        dynamic = nullptr;
        ResetCrosshair();
    }
    // Three things keep a prompt alive: an object, a character or the drop prompt. With none of
    // them the rows go and a hold in progress starts again from zero.
    if (!RaycastObject && !canPushEnemy && !headDropPrompt_) {
        hideRows();
        doorDynamic = nullptr;
        RaycastNPC = nullptr;
        isPressed = false;
        loadValue = 0.0f;
        setFill(loadingLock, 0.0f);
        // the "Use" fill too: a cancelled hold must not leave its fill standing
        setFill(loadingDoorOpen, 0.0f);
    }
    // correctLayer can still be true when the object reference is empty, so the door and the
    // interact crosshair are also released by this test.
    if (!RaycastObject) {
        dynamic = nullptr;
        useTexture = false;
    }
    CrosshairUpdate();
}

// -- prompts and crosshair --

void InteractManager::prompt(int row, int label, engine::KeyCode key, int icon) {
    // The list is a registered field and may be shorter than the enum. With 12 labels, indices 0
    // to 11 work and PutFoot, which is 12, is refused.
    if (label < 0 || static_cast<std::size_t>(label) >= intereactText.size()) {
        // Prompts are asked for again every frame; the set lets each missing label be logged once
        // instead of flooding the log.
        if (reportedLabels_.insert(label).second) {
            engine::log::warning("InteractManager: prompt label " + std::to_string(label) +
                                 " is missing from intereactText (" + std::to_string(intereactText.size()) +
                                 " labels); the prompt is not shown.");
        }
        return;
    }
    promptText(row, intereactText[static_cast<std::size_t>(label)], key, icon);
}

void InteractManager::promptText(int row, const std::string& text, engine::KeyCode key, int icon) {
    // Without a hub the prompt is dropped silently, and so is the request in hideRows.
    if (ZEMT_GameManager* gm = hub()) gm->ShowInteractSprite(row, text, key, icon);
}

void InteractManager::hideRows() {
    if (ZEMT_GameManager* gm = hub()) gm->HideSprites(hideType::Interact);
}

void InteractManager::setFill(const engine::Ref<engine::Image>& image, float amount) {
    if (engine::Image* fill = image.get()) fill->setFillAmount(amount);
}

void InteractManager::CrosshairVisible(bool state) {
    if (engine::Image* crosshair = CrosshairUI.get()) crosshair->setEnabled(state);
}

bool InteractManager::GetInteractBool() { return RaycastObject.get() != nullptr; }

void InteractManager::CrosshairUpdate() {
    engine::Image* crosshair = CrosshairUI.get();
    if (crosshair == nullptr) return;
    // useTexture selects both the size and the sprite, so the two cannot disagree. The size is
    // used for width and height alike.
    const int size = useTexture ? interactSize : crosshairSize;
    if (engine::RectTransform* rect = crosshair->rectTransform()) {
        rect->sizeDelta = {static_cast<float>(size), static_cast<float>(size)};
    }
    crosshair->sprite = useTexture ? interactCrosshair : defaultCrosshair;
}

// Undoes what a reticle changed. CrosshairUpdate must run afterwards for it to show, and in
// endOfFrame it does.
void InteractManager::ResetCrosshair() {
    crosshairSize = default_crosshairSize;
    interactSize = default_interactSize;
    interactCrosshair = default_interactCrosshair;
}

// The strings are the registered names and do not follow a renamed member. The spelling
// "intereactText" belongs to the key, so changing it here changes the name under which the labels
// are known.
void InteractManager::describe(engine::TypeInfo<InteractManager>& t) {
    using M = InteractManager;
    t.field("inputManager", &M::inputManager);
    t.field("gameManager", &M::gameManager);
    t.field("itemSelector", &M::itemSelector);
    t.field("inventory", &M::inventory);
    t.field("RayLength", &M::RayLength);
    t.field("cullLayers", &M::cullLayers);
    t.field("InteractLayer", &M::InteractLayer);
    t.field("defaultCrosshair", &M::defaultCrosshair);
    t.field("interactCrosshair", &M::interactCrosshair);
    t.field("lockedCrosshair", &M::lockedCrosshair);
    t.field("default_interactCrosshair", &M::default_interactCrosshair);
    t.field("CrosshairUI", &M::CrosshairUI);
    t.field("crosshairSize", &M::crosshairSize);
    t.field("interactSize", &M::interactSize);
    t.field("UseText", &M::UseText);
    t.field("UnlockText", &M::UnlockText);
    t.field("GrabText", &M::GrabText);
    t.field("ExamineText", &M::ExamineText);
    t.field("RemoveText", &M::RemoveText);
    t.field("calmText", &M::calmText);
    t.field("playText", &M::playText);
    t.field("disabledText", &M::disabledText);
    t.field("stealText", &M::stealText);
    t.field("default_interactSize", &M::default_interactSize);
    t.field("default_crosshairSize", &M::default_crosshairSize);
    t.field("intereactText", &M::intereactText);
    t.field("isHeld", &M::isHeld);
    t.field("inUse", &M::inUse);
    t.field("playerAim", &M::playerAim);
    t.field("RaycastObject", &M::RaycastObject);
    t.field("RaycastNPC", &M::RaycastNPC);
    t.field("UseKey", &M::UseKey);
    t.field("PickupKey", &M::PickupKey);
    t.field("playerCam", &M::playerCam);
    t.field("dynamic", &M::dynamic);
    t.field("doorDynamic", &M::doorDynamic);
    t.field("keyItem", &M::keyItem);
    t.field("LastRaycastObject", &M::LastRaycastObject);
    t.field("RaycastTag", &M::RaycastTag);
    t.field("correctLayer", &M::correctLayer);
    t.field("isInteracting", &M::isInteracting);
    t.field("isPressed", &M::isPressed);
    t.field("useTexture", &M::useTexture);
    t.field("canPushEnemy", &M::canPushEnemy);
    t.field("canKickDoor", &M::canKickDoor);
    t.field("loadingDoorOpen", &M::loadingDoorOpen);
    t.field("loadingLock", &M::loadingLock);
    t.field("loadingDoorOpenOther", &M::loadingDoorOpenOther);
    t.field("loadingLockOther", &M::loadingLockOther);
    t.field("loadValue", &M::loadValue);
    t.method("Interact", &M::Interact);
    t.method("Pickup", &M::Pickup);
    t.method("LockUnlockDoor", &M::LockUnlockDoor);
    t.method("HoldInHand", &M::HoldInHand);
    t.method("CrosshairVisible", &M::CrosshairVisible);
    t.method("GetInteractBool", &M::GetInteractBool);
    t.method("CrosshairUpdate", &M::CrosshairUpdate);
    t.method("ResetCrosshair", &M::ResetCrosshair);
}

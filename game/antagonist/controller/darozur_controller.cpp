// Her controller's core: organs, first enabling, per-frame snapshots, animator mapping, resets and the type table.
#include "game/antagonist/controller/darozur_controller.hpp"

#include <algorithm>
#include <type_traits>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/own_components.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/antagonist/mind/npc_tag_manager.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/levels/items_manager.hpp"
#include "game/levels/random_spawner.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_skin_manager.hpp"

using namespace darozur;

// Fills in the references that her other methods read through null checks. The door, the locker
// and the neck-break flag are cleared whatever they held: all three are also entries in
// describeCore, so a value written through the table before this call does not survive it.
void DarozurController::onCreate() {
    // Her organs live on her own object; a reference the scene already set is kept when none is found there.
    engine::takeOwnComponents(gameObject(), playerAgent, anim, aI, facial, mood, source, myDetectionTag);
    // Only an empty reference starts the search, so a player chosen in the scene wins. The search
    // may find nobody, and playerChar then stays empty.
    if (playerChar.get() == nullptr) playerChar = engine::GameObject::findObjectOfType<PlayerController>();
    doorToCheck = nullptr;
    lockerToCheck = nullptr;
    breakNeck = false;
}

// Setup that runs once, although the hook is called on each enabling: firstEnableDone_ makes later
// calls return at once, so switching her off and on again does not reset her texture, her opacity
// or the drips.
void DarozurController::onEnable() {
    if (firstEnableDone_) return;
    // Raised before the work starts, so an enabling that happens during the setup below returns at
    // the check above instead of running it twice.
    firstEnableDone_ = true;
    SetNormalTexture();
    // 0.6 while she can be seen and 0 while she is invisible. onFrame writes the same pair of
    // numbers each frame in the nightmare variant, so a new rate has to be changed in both places.
    const float drip = turnedInvisible ? 0.0f : 0.6f;
    if (nightmare) {
        if (turnedInvisible) {
            // A nightmare that starts invisible needs three things together: opacity 0 on each
            // material, the body capsule switched off, and the eye sequence started on her mind.
            // The sequence is chosen by its string, and it is skipped when she has no mind.
            for (const auto& material : nightmareMats)
                if (material) material->setFloat("_Opacity", 0.0f);
            setBodyCapsuleEnabled(false);
            if (DarozurAI* mind = aI.get()) mind->startSequence("switchNightmareEye", false);
        }
        // The drip objects are activated even when the rate is 0. That way onFrame only has to
        // raise the rate when she becomes visible and need not activate anything.
        for (const auto& ref : ArmDrips) {
            if (engine::ParticleSystem* drips = ref.get()) {
                drips->gameObject().setActive(true);
                drips->emission.rateOverTime = drip;
            }
        }
    }
    // Outside the nightmare branch on purpose of order: the damaged material starts at opacity 0
    // for each variant that has one.
    if (yangireDamagedMat) yangireDamagedMat->setFloat("_Opacity", 0.0f);
    RefreshNPCDetectionTags();
    // Raised only after the detection tags are refreshed, so code that waits for isLoaded finds
    // that step done. The next line replaces whatever itemsHolder held with the current instance,
    // even when that instance is empty.
    isLoaded = true;
    itemsHolder = ItemsManager::instance;
}

// Refreshes the animator snapshots first, then places bodies according to her state, then sets the
// drips. The snapshots come first because other methods, such as FixAllAnimation, judge the
// animation by them and do not ask the animator themselves. Without an animator the old snapshots
// stay as they are.
void DarozurController::onFrame() {
    if (engine::Animator* animator = anim.get()) {
        animator->readCurrentAnimatorStateInfo(0, stateInfo);
        // Layer 1 is read only when the animator has it. Otherwise the snapshot is reset to an
        // empty one, so a state read earlier from another layer setup does not linger.
        if (animator->layerCount() > 1)
            animator->readCurrentAnimatorStateInfo(1, topStateInfo);
        else
            topStateInfo = engine::AnimatorStateInfo{};
        transInfo = animator->getAnimatorTransitionInfo(0);
    }
    NPCDetectionTag* target = currentTarget.get();
    // Read once, so the ride, haunt and drag tests below all judge the same state even if a call
    // in between changes it.
    const AIState current = state(*this);
    // Her state alone is not enough: the target must also report that it is being ridden, or
    // haunted on the next line. Until both sides agree she is not moved here.
    const bool riding = current == AIState::RideOnTheBack && target != nullptr && target->BeingRide();
    const bool haunting = current == AIState::Haunt && target != nullptr && target->BeingHaunted();
    if (riding || haunting) {
        PlayerController* player = playerOf(*this);
        // The ride point belongs to the player found through playerOf, while the back spot and the
        // facing come from the target. Without a ride point nothing is moved, and lerpingToPos
        // does not advance either.
        const engine::Transform* ridePoint = player != nullptr ? player->playerRidePos.get() : nullptr;
        const engine::Transform* backPoint = target->BackSpot().get();
        if (ridePoint != nullptr) {
            if (lerpingToPos < 1.0f) {
                // Grows by 5 per second, so a full glide takes about 0.2 s: frames of 0.02 s add
                // 0.1 each, which makes about ten frames. Nothing in this method sets it back to
                // 0, so a ride entered with the value at 1 snaps to the point at once.
                lerpingToPos += engine::Time::deltaTime() * 5.0f;
                // The start is taken anew each frame. With a back spot the glide runs evenly
                // between two points that may both be moving; without one it starts from where she
                // is now, so each frame covers a share of what is left.
                const engine::Vector3 from = backPoint != nullptr ? backPoint->position() : transform().position();
                // The clamp matters on a long frame: 0.9 plus a step of 0.5 gives 1.4, which would
                // carry her past the point. It is cut to 1 here, and the other branch stores the 1
                // on the next frame.
                transform().setPosition(engine::Vector3::lerp(from, ridePoint->position(), std::clamp(lerpingToPos, 0.0f, 1.0f)));
            } else {
                // From here on she is fixed to the ride point each frame and follows it as it
                // moves. She is turned towards the target only in this branch; during the glide
                // her rotation is left alone.
                lerpingToPos = 1.0f;
                transform().setPosition(ridePoint->position());
                RotateTowardsObject(target->transform().position());
            }
        }
        if (riding) engine::log::info("lerpingride : " + std::to_string(lerpingToPos));
    }
    // While dragging, the position goes to the target's transform and the rotation to the
    // player's. Both are rewritten each frame from dragPoint, and the pinning ends as soon as
    // isDragged drops, even if her state has not changed yet.
    if (current == AIState::DragPlayerToRoom && target != nullptr) {
        PlayerController* player = target->playerController.get();
        if (const engine::Transform* pin = dragPoint.get(); player != nullptr && player->isDragged && pin != nullptr) {
            target->transform().setPosition(pin->position());
            player->transform().setRotation(pin->rotation());
        }
    }
    // Polling the flag each frame means that whoever flips turnedInvisible needs no extra call:
    // the drips follow the next time this runs.
    if (nightmare) {
        for (const auto& ref : ArmDrips)
            if (engine::ParticleSystem* drips = ref.get()) drips->emission.rateOverTime = turnedInvisible ? 0.0f : 0.6f;
    }
}

// Searches anew on each call instead of keeping a pointer, so a capsule that was replaced or
// destroyed leaves nothing stale behind. The result may be null, which setBodyCapsuleEnabled
// accepts by doing nothing.
engine::CapsuleCollider* DarozurController::bodyCapsule() {
    return gameObject().getComponentInChildren<engine::CapsuleCollider>(true);
}

void DarozurController::setBodyCapsuleEnabled(bool enabled) {
    if (engine::CapsuleCollider* capsule = bodyCapsule()) capsule->setEnabled(enabled);
}

// Turns an action state into animator flags. With disableOthers the shared flags are lowered first
// and those of the new state raised afterwards; the other order would wipe out what was just set.
// Without it old flags stay up: Moving followed by Stalking leaves isRunning and isWalking true
// beside the stalking flag.
void DarozurController::SetAnimatorState(ActionState value, bool disableOthers) {
    if (disableOthers) {
        // isLookingAround is not in this list, and in this method only Idle lowers it. BreakIn is
        // the reverse case: it is lowered here, but no case below raises it.
        for (const char* name : {"isRunning", "isWalking", "Searching", "isStalkingRight", "isStalkingLeft", "BreakIn",
                                 "IsAmbushingLeft", "IsAmbushingRight"})
            setBool(*this, name, false);
    }
    // Recorded for each value, including those that raise no flag, so the field can be trusted to
    // hold the last state asked for here, not what the animator is showing.
    currentActionState = value;
    // The side comes from the name of the chosen stalk point's object, and the match is
    // case-sensitive: "Point_Right_2" gives right, "point_right" gives left. No mind, no chosen
    // point or any other name also means left, so renaming a scene object can switch the
    // animation.
    const auto stalkPointOnRight = [this] {
        const DarozurAI* mind = aI.get();
        const StalkPoint* point = mind != nullptr ? mind->chosenStalkPoint.get() : nullptr;
        return point != nullptr && point->gameObject().name().find("Right") != std::string::npos;
    };
    switch (value) {
    // Lowers its three flags itself, so a call without disableOthers still ends running and
    // walking. Searching and the stalking and ambush flags are not touched by this case.
    case ActionState::Idle:
        setBool(*this, "isRunning", false);
        setBool(*this, "isWalking", false);
        setBool(*this, "isLookingAround", false);
        break;
    // Raises both flags at once; no choice between walking and running is made here.
    case ActionState::Moving:
        setBool(*this, "isRunning", true);
        setBool(*this, "isWalking", true);
        break;
    case ActionState::Stalking: {
        // Both sides are written from one answer, so exactly one of the pair is true afterwards,
        // even when the other side was still up from an earlier call without disableOthers. The
        // ambush case works the same way.
        const bool right = stalkPointOnRight();
        setBool(*this, "isStalkingRight", right);
        setBool(*this, "isStalkingLeft", !right);
        break;
    }
    case ActionState::LookingARound: setBool(*this, "Searching", true); break;
    case ActionState::AmbushingOnCorner: {
        const bool right = stalkPointOnRight();
        setBool(*this, "IsAmbushingRight", right);
        setBool(*this, "IsAmbushingLeft", !right);
        break;
    }
    // No flag belongs to these two. They change only currentActionState, plus the lowering above
    // when it was asked for.
    case ActionState::Interacting:
    case ActionState::Jumping: break;
    }
}

// Narrower than the clearing in SetAnimatorState: stalking and ambush flags stay, and
// currentActionState is not changed. After this call the field may still say Moving while the
// movement flags are down.
void DarozurController::DisablePendingAnimations() {
    setBool(*this, "isRunning", false);
    setBool(*this, "isWalking", false);
    setBool(*this, "Searching", false);
}

// Walks the animator's own parameter list rather than a list of names, so a trigger added to the
// graph later is covered without a change here. A trigger that was set but not yet used could
// otherwise start its transition at a later, unrelated moment. Bools and numbers keep their
// values.
void DarozurController::ResetAllTriggers() {
    engine::Animator* animator = anim.get();
    if (animator == nullptr) return;
    for (const engine::AnimatorParameterInfo& parameter : animator->parameters())
        if (parameter.type == engine::AnimatorParameterType::Trigger) animator->resetTrigger(parameter.name);
}

// Sends the trigger that leads out of a hop or lying state. It reads the base-layer snapshot from
// onFrame, so its view is as old as that read. Leaving the hop loop takes two calls: the first
// sends bunnyhopend, and only once a snapshot shows BunnyHopEnd does a further call send
// getUpFromDown.
void DarozurController::FixAllAnimation() {
    if (stateInfo.isName("BUnnyHopLoop")) setTrigger(*this, "bunnyhopend");
    if (stateInfo.isName("BunnyHopEnd")) setTrigger(*this, "getUpFromDown");
    if (stateInfo.isName("LoopDown")) setTrigger(*this, "getUpFromDown");
}

// Undoes only what it finds running. Each lock is released together with the animator flag that
// goes with it, so a dontLookForced or a stopped agent that came from something else is left as it
// was.
void DarozurController::CancelAllAnimations() {
    if (getBool(*this, "DontHurt")) {
        hasTopAnimationForced = false;
        setBool(*this, "DontHurt", false);
    }
    // Either of the two escape animations holds her gaze and her agent, so finding one of them up
    // frees both. When neither is up the loop changes nothing.
    for (const char* name : {"LookingToEscape", "LookingToEscapeCrazy"}) {
        if (!getBool(*this, name)) continue;
        dontLookForced = false;
        if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setIsStopped(false);
        setBool(*this, name, false);
    }
    // Switching state is recognised by her AI state and not by an animator flag, so there is
    // nothing to lower; a trigger is sent instead, and the AI state itself is not changed here.
    if (state(*this) == AIState::SwitchNareiState) setTrigger(*this, "snapout");
}

// Gives one warning for each distinct text, so a check that fails every frame does not fill the
// log. Passing "headPos" twice writes "missing scene entry: DarozurController.headPos" once. The
// match is on the whole text, so a frame number or position inside it would defeat the filter.
void DarozurController::logMissingOnce(const std::string& what) const {
    if (std::find(missingSaid_.begin(), missingSaid_.end(), what) != missingSaid_.end()) return;
    missingSaid_.push_back(what);
    engine::log::warning("missing scene entry: DarozurController." + what);
}

// The light reset: eye, gaze and top-layer lock. Her AI state, position and isActive are not set
// here; ResetToNormalPosition runs this first and deals with activity and state itself.
void DarozurController::ResetDarozur() {
    hasCountedDown = true;
    if (DarozurAI* mind = aI.get()) {
        // The forced light is dropped before the eye is switched, so the switch does not run with
        // the old override still set. Without a mind both steps are skipped, and the flags below
        // are reset all the same.
        mind->forcedEyeLit = false;
        mind->SwitchNareiEye(NareiState::Yangire);
    }
    dontLookForced = false;
    hasTopAnimationForced = false;
}

// Ends a scene and returns to normal play in a fixed order: reset her, free the player, make her
// inactive, then either send her searching or, on the Rovedov difficulty, place the player at the
// office window. She ends up active only when she has a mind and the difficulty is a different
// one.
void DarozurController::ResetToNormalPosition() {
    ResetDarozur();
    // The start screen calls this before she has a target: the player is reached through the scene's player.
    if (PlayerController* player = playerOf(*this)) {
        // The camera side of freeing the player: the roped chair is hidden, the camera's animator
        // runs again and the follow cameras are dropped. Each link is tested by itself, so a
        // missing chair does not keep the animator from coming back.
        if (CameraMotionController* camera = player->cameraMotionController.get()) {
            if (engine::GameObject* chair = camera->chairWithRope.get()) chair->setActive(false);
            if (engine::Animator* cameraAnim = camera->cameraMotionAnim.get()) cameraAnim->setEnabled(true);
            camera->DisableAllCameraFollow();
        }
        if (engine::Animator* body = player->playerAnimModel.get()) {
            // The flag is lowered before the trigger is sent, so the sitting condition is already
            // gone when the model is told to get up.
            body->setBool("Sitting", false);
            body->setTrigger("GetUp");
        }
    }
    // Lowered for each path and raised again only as the last step of the branch below. During
    // SpawnEnemy and the change to Searching it therefore still reads false, and on the Rovedov
    // difficulty it stays false.
    isActive = false;
    const GameData* data = GameData::instance.get();
    // Missing game data counts as an ordinary difficulty, so she is then sent searching as usual.
    const bool sweetDifficulty = data != nullptr && data->difficultyChosen == DifficultyChosen::Rovedov;
    if (aI.get() != nullptr && !sweetDifficulty) {
        // The agent is released only when it is enabled; a disabled one keeps its stopped setting.
        if (engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->enabled()) agent->setIsStopped(false);
        const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
        // The spawner is reached through the game manager, and either may be missing. Nothing is
        // spawned then, but she still goes on to Searching and becomes active.
        if (RandomSpawner* spawner = hub != nullptr ? hub->spawner.get() : nullptr) spawner->SpawnEnemy();
        setState(*this, AIState::Searching);
        isActive = true;
    }
    // Runs on both paths, so the normal background sound returns whether or not she is hunting.
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayNormalBackground();
    if (sweetDifficulty) SpawnPlayerAtOfficeWindow();
}

void DarozurController::SetHasCountedDown() { hasCountedDown = true; }
// This and the setters below share one flag whose sense is negative: true means that she is not
// made to look. It is a plain switch without a count, so one EnableLookAt undoes any number of
// DisableLookAt calls and the last caller wins. The pairs that do the same are kept apart because
// describeCore offers each under its own name.
void DarozurController::DontLookForcedEnabled() { dontLookForced = true; }
void DarozurController::DisableLookAt() { dontLookForced = true; }
void DarozurController::DontLookForcedDisabled() { dontLookForced = false; }
void DarozurController::EnableLookAt() { dontLookForced = false; }
void DarozurController::CanLookAtPlayer() { dontLookForced = false; }
void DarozurController::SetDontForceLook(bool toggle) { dontLookForced = toggle; }
bool DarozurController::GetDorLookForced() { return dontLookForced; }

// Takes no weight: it sets layer 1 to 0, which removes that layer's influence on the pose. The
// layer count is tested first because an animator with only the base layer has no index 1.
void DarozurController::SetTopWeight() {
    if (engine::Animator* animator = anim.get(); animator != nullptr && animator->layerCount() > 1) animator->setLayerWeight(1, 0.0f);
}

// Only gives the answer; the caller has to apply the state. A passive mood turns the finding into
// PassiveMode, and a missing mood component counts as not passive, so the result is then FoundYou.
AIState DarozurController::GetFoundState() {
    const DarozurMoodController* feelings = mood.get();
    return feelings != nullptr && feelings->passiveNarei ? AIState::PassiveMode : AIState::FoundYou;
}

// The same rule as GetFoundState for the moment when she would look for a spot. Both have to treat
// passiveNarei alike, or a passive Narei could slip into a hunting state through one of them.
AIState DarozurController::GetFindingSpotState() {
    const DarozurMoodController* feelings = mood.get();
    return feelings != nullptr && feelings->passiveNarei ? AIState::PassiveMode : AIState::FindingSpot;
}

// Answers whether she may act on her target now, but it is not a pure test: once the refusals are
// passed she is turned towards the target, and she stays turned even if the path check then says
// no. Calling it merely to look therefore changes her rotation.
bool DarozurController::CheckToSeeIfCanPerformActions() {
    // Any value above 0 refuses: 0.1 blocks, 0 does not. Without a mood component this test is
    // passed.
    if (const DarozurMoodController* feelings = mood.get(); feelings != nullptr && feelings->canStealKeyFromPlayer > 0.0f)
        return false;
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return false;
    // Applies only to a target that has a player; one without a player controller passes. Key id
    // 11 in the player's hand refuses, and other ids do not.
    if (const PlayerController* player = target->playerController.get(); player != nullptr && player->currentKeyIdInHand == 11)
        return false;
    const AIRoomManager* rooms = AIRoomManager::instance.get();
    // The infirmary must be known before the rooms are compared. Without that test a target in no
    // known room would equal a missing infirmary, null against null, and she would be refused
    // everywhere outside a room.
    if (rooms != nullptr && rooms->infirmaryRoom.get() != nullptr && target->GetCurrentRoom().get() == rooms->infirmaryRoom.get())
        return false;
    // The turn comes before the path check, so the check is made with her already turned by this
    // call. Its answer is negated: an object in the path means no action.
    RotateTowardsObject(target->transform().position());
    return !CheckObjectInPathForActions();
}

// Puts the type table together from parts, one for each area of her behaviour. A new part has to
// be called here as well: without the call it still compiles, but its names are missing from the
// table.
void DarozurController::describe(engine::TypeInfo<DarozurController>& t) {
    describeCore(t);
    describeMovement(t);
    describeSenses(t);
    describeFrame(t);
    describeOther(t);
    describeDoors(t);
    describeRoomSearch(t);
    describeAmbushes(t);
    describeSearch(t);
    describeFoundYou(t);
    describeStalking(t);
    describeWakeup(t);
    describeSweet(t);
    describeKills(t);
    describeAttacks(t);
    describeCaptures(t);
    describeDrags(t);
    describeMoves(t);
    describeKnockdowns(t);
    describeBody(t);
    describeAppearance(t);
    describeHiding(t);
    describeKeyGames(t);
    describeRps(t);
    describeKeys(t);
    describeFear(t);
    describeGifts(t);
    describeEncounters(t);
    describePassive(t);
    describeScenes(t);
}

// Ties strings to members so that code holding only a name can reach them. The string is the name
// others see: a member may be renamed in C++ while its string stays, but a changed string breaks
// whatever still uses the old one. firstEnableDone_ has no entry in this part.
void DarozurController::describeCore(engine::TypeInfo<DarozurController>& t) {
    // The first seven entries are the organs that onCreate takes from her own object. A component
    // found there replaces a reference written earlier.
    t.field("playerAgent", &DarozurController::playerAgent);
    t.field("anim", &DarozurController::anim);
    t.field("aI", &DarozurController::aI);
    t.field("mood", &DarozurController::mood);
    t.field("facial", &DarozurController::facial);
    t.field("source", &DarozurController::source);
    t.field("myDetectionTag", &DarozurController::myDetectionTag);
    t.field("playerChar", &DarozurController::playerChar);
    t.field("npcDetected", &DarozurController::npcDetected);
    t.field("itemsHolder", &DarozurController::itemsHolder);
    t.field("pathTester", &DarozurController::pathTester);
    t.field("npcSkinManager", &DarozurController::npcSkinManager);
    t.field("headPos", &DarozurController::headPos);
    t.field("introLookAtPos", &DarozurController::introLookAtPos);
    t.field("lookAtIK", &DarozurController::lookAtIK);
    t.field("eyeBlinkIK", &DarozurController::eyeBlinkIK);
    t.field("lookAtAnim", &DarozurController::lookAtAnim);
    t.field("attackPoint", &DarozurController::attackPoint);
    t.field("dragPoint", &DarozurController::dragPoint);
    t.field("ground", &DarozurController::ground);
    t.field("knifes", &DarozurController::knifes);
    t.field("scissors", &DarozurController::scissors);
    t.field("yangireWeapons", &DarozurController::yangireWeapons);
    // onEnable sets the opacity of these materials, and onFrame drives the drips, so values given
    // to them from outside can be overwritten.
    t.field("nightmareMats", &DarozurController::nightmareMats);
    t.field("ArmDrips", &DarozurController::ArmDrips);
    t.field("yangireDamagedMat", &DarozurController::yangireDamagedMat);
    t.field("crackMat", &DarozurController::crackMat);
    t.field("crackColors", &DarozurController::crackColors);
    t.field("keyObj", &DarozurController::keyObj);
    t.field("exitKeyOnPocket", &DarozurController::exitKeyOnPocket);
    t.field("otherSister", &DarozurController::otherSister);
    t.field("bodyMat", &DarozurController::bodyMat);
    t.field("clothMat", &DarozurController::clothMat);
    t.field("goAndResetPoint", &DarozurController::goAndResetPoint);
    t.field("checkObjectsInPath", &DarozurController::checkObjectsInPath);
    t.field("PushWallTester", &DarozurController::PushWallTester);
    t.field("objectDetectionOnly", &DarozurController::objectDetectionOnly);
    t.field("detectMask", &DarozurController::detectMask);
    t.field("backPathMask", &DarozurController::backPathMask);
    t.field("pushTesterMask", &DarozurController::pushTesterMask);
    t.field("nightmare", &DarozurController::nightmare);
    t.field("yangirebunny", &DarozurController::yangirebunny);
    t.field("isUlmira", &DarozurController::isUlmira);
    t.field("turnedInvisible", &DarozurController::turnedInvisible);
    // Both flags are also written by her own code: isLoaded becomes true at the first enabling
    // whatever was set before, and ResetToNormalPosition decides isActive anew.
    t.field("isActive", &DarozurController::isActive);
    t.field("isLoaded", &DarozurController::isLoaded);
    t.field("inAction", &DarozurController::inAction);
    t.field("currentTarget", &DarozurController::currentTarget);
    t.field("prevTarget", &DarozurController::prevTarget);
    t.field("lastTargetAttacked", &DarozurController::lastTargetAttacked);
    t.field("attackTarget", &DarozurController::attackTarget);
    t.field("targetToKill", &DarozurController::targetToKill);
    t.field("enemyKnows", &DarozurController::enemyKnows);
    t.field("inChase", &DarozurController::inChase);
    t.field("playerKnows", &DarozurController::playerKnows);
    t.field("lastPlayerPos", &DarozurController::lastPlayerPos);
    t.field("lastTimeDetected", &DarozurController::lastTimeDetected);
    // Writing this entry changes only the record. The animator flags follow when SetAnimatorState
    // is called, so a change by name that should be seen has to go through that method.
    t.field("currentActionState", &DarozurController::currentActionState);
    t.field("currentAttackState", &DarozurController::currentAttackState);
    t.field("isAttacking", &DarozurController::isAttacking);
    t.field("isComboAttack", &DarozurController::isComboAttack);
    t.field("isDodging", &DarozurController::isDodging);
    t.field("wasStabbing", &DarozurController::wasStabbing);
    t.field("isInteracting", &DarozurController::isInteracting);
    t.field("slowDownType", &DarozurController::slowDownType);
    t.field("healthState", &DarozurController::healthState);
    t.field("hasTask", &DarozurController::hasTask);
    t.field("isDead", &DarozurController::isDead);
    t.field("speed", &DarozurController::speed);
    t.field("isRunning", &DarozurController::isRunning);
    // Progress of the ride glide, from 0 to 1. Writing 0 during a ride makes onFrame play the
    // glide again from the back spot.
    t.field("lerpingToPos", &DarozurController::lerpingToPos);
    t.field("hasCountedDown", &DarozurController::hasCountedDown);
    t.field("dontLookForced", &DarozurController::dontLookForced);
    t.field("hasTopAnimationForced", &DarozurController::hasTopAnimationForced);
    t.field("attackingType", &DarozurController::attackingType);
    t.field("agressionTimer", &DarozurController::agressionTimer);
    t.field("nareiStamina", &DarozurController::nareiStamina);
    t.field("turningWeight", &DarozurController::turningWeight);
    t.field("isTurningAround", &DarozurController::isTurningAround);
    t.field("animationTime", &DarozurController::animationTime);
    t.field("prevRotY", &DarozurController::prevRotY);
    t.field("prevRotationAngle", &DarozurController::prevRotationAngle);
    t.field("dialoguesNeedToBeSaid", &DarozurController::dialoguesNeedToBeSaid);
    t.field("animationPicked", &DarozurController::animationPicked);
    t.field("eyeBlinkAnimationTrigger", &DarozurController::eyeBlinkAnimationTrigger);
    t.field("combineActionName", &DarozurController::combineActionName);
    t.field("combinePlayerActionName", &DarozurController::combinePlayerActionName);
    t.field("doorToCheck", &DarozurController::doorToCheck);
    t.field("lockerToCheck", &DarozurController::lockerToCheck);
    t.field("breakNeck", &DarozurController::breakNeck);
    t.field("playerInteractedDoor", &DarozurController::playerInteractedDoor);
    t.field("helpingRoom", &DarozurController::helpingRoom);
    t.field("hideRoom", &DarozurController::hideRoom);
    t.field("guardKey", &DarozurController::guardKey);
    t.field("delayBetweenGettingUp", &DarozurController::delayBetweenGettingUp);
    t.field("isRun", &DarozurController::isRun);
    t.field("numOfTimesGotAttackedByPlayer", &DarozurController::numOfTimesGotAttackedByPlayer);
    t.field("numberOfTimesPushed", &DarozurController::numberOfTimesPushed);
    // Tuning numbers such as these are entered without a default or a range, so the table itself
    // does not stop a negative speed or distance.
    t.field("FOVAngle", &DarozurController::FOVAngle);
    t.field("attackColliderHeight", &DarozurController::attackColliderHeight);
    t.field("smoothLookAt", &DarozurController::smoothLookAt);
    t.field("smoothStopAgent", &DarozurController::smoothStopAgent);
    t.field("patrolSpeed", &DarozurController::patrolSpeed);
    t.field("walkSpeed", &DarozurController::walkSpeed);
    t.field("runSpeed", &DarozurController::runSpeed);
    t.field("chaseSpeed", &DarozurController::chaseSpeed);
    t.field("seeDistance", &DarozurController::seeDistance);
    t.field("crouchSeeDistance", &DarozurController::crouchSeeDistance);
    t.field("hasKnife", &DarozurController::hasKnife);
    t.field("isFirstTimeSaw", &DarozurController::isFirstTimeSaw);
    t.field("firstTimeSayingFound", &DarozurController::firstTimeSayingFound);
    t.field("isPassiveStop", &DarozurController::isPassiveStop);
    t.field("hasBomb", &DarozurController::hasBomb);
    t.field("activeYangire", &DarozurController::activeYangire);
    t.field("forceAmount", &DarozurController::forceAmount);
    t.field("rateOfCombatAttacks", &DarozurController::rateOfCombatAttacks);
    t.field("nareiTotalStamina", &DarozurController::nareiTotalStamina);
    t.field("timeBeforeSpawnBlood", &DarozurController::timeBeforeSpawnBlood);
    t.field("doorOpenCoolDown", &DarozurController::doorOpenCoolDown);
    t.field("maxTimeBeforeLoseSight", &DarozurController::maxTimeBeforeLoseSight);
    t.field("shortPrediction", &DarozurController::shortPrediction);
    t.field("delayAfterGetAngry", &DarozurController::delayAfterGetAngry);
    t.field("canBreakGlass", &DarozurController::canBreakGlass);
    t.field("timeSinceNotBeenToOffice", &DarozurController::timeSinceNotBeenToOffice);
    t.field("timeBeforeExecutePlayer", &DarozurController::timeBeforeExecutePlayer);
    t.field("timeBeforeScarePlayerExpires", &DarozurController::timeBeforeScarePlayerExpires);
    t.field("numberOfMissedAttackConvert", &DarozurController::numberOfMissedAttackConvert);
    t.field("feetdecalscalemultiplier", &DarozurController::feetdecalscalemultiplier);
    t.field("canPaintFeetBlood", &DarozurController::canPaintFeetBlood);
    t.field("timeBeforeNightmareInduce", &DarozurController::timeBeforeNightmareInduce);
    t.field("canPlayIntro", &DarozurController::canPlayIntro);
    t.field("combatMoveRight", &DarozurController::combatMoveRight);
    t.field("currentCount", &DarozurController::currentCount);
    t.field("kickingTime", &DarozurController::kickingTime);
    t.field("dodgeType", &DarozurController::dodgeType);
    t.field("timeBeforeFinalWakeUp", &DarozurController::timeBeforeFinalWakeUp);
    t.field("timerToStartSpook", &DarozurController::timerToStartSpook);
    t.field("timeBeforeNextStandingAction", &DarozurController::timeBeforeNextStandingAction);
    t.field("prevTrick", &DarozurController::prevTrick);
    t.field("doorWasOpened", &DarozurController::doorWasOpened);
    t.field("directionOfTorque", &DarozurController::directionOfTorque);
    t.field("torqueSpeed", &DarozurController::torqueSpeed);
    t.field("accuracyAdjustment", &DarozurController::accuracyAdjustment);
    t.field("predictedAccuracy", &DarozurController::predictedAccuracy);
    t.field("numberOfTimesAttackBeforeGoesForStab", &DarozurController::numberOfTimesAttackBeforeGoesForStab);
    t.field("attackSpeed", &DarozurController::attackSpeed);
    t.field("frameOffset", &DarozurController::frameOffset);
    t.field("signType", &DarozurController::signType);
    t.field("timeAfterResultShown", &DarozurController::timeAfterResultShown);
    t.field("isDeadForSure", &DarozurController::isDeadForSure);
    t.field("actionPosition", &DarozurController::actionPosition);
    t.field("rotationTimerAngleScale", &DarozurController::rotationTimerAngleScale);
    // Methods follow from here. A member pointer carries no default arguments, so both arguments
    // of SetAnimatorState have to be supplied when it is called through its pointer.
    t.method("SetAnimatorState", &DarozurController::SetAnimatorState);
    t.method("DisablePendingAnimations", &DarozurController::DisablePendingAnimations);
    t.method("ResetAllTriggers", &DarozurController::ResetAllTriggers);
    t.method("FixAllAnimation", &DarozurController::FixAllAnimation);
    t.method("CancelAllAnimations", &DarozurController::CancelAllAnimations);
    t.method("ResetDarozur", &DarozurController::ResetDarozur);
    t.method("ResetToNormalPosition", &DarozurController::ResetToNormalPosition);
    t.method("SetHasCountedDown", &DarozurController::SetHasCountedDown);
    t.method("DontLookForcedEnabled", &DarozurController::DontLookForcedEnabled);
    t.method("DisableLookAt", &DarozurController::DisableLookAt);
    t.method("DontLookForcedDisabled", &DarozurController::DontLookForcedDisabled);
    t.method("EnableLookAt", &DarozurController::EnableLookAt);
    t.method("CanLookAtPlayer", &DarozurController::CanLookAtPlayer);
    t.method("SetDontForceLook", &DarozurController::SetDontForceLook);
    t.method("GetDorLookForced", &DarozurController::GetDorLookForced);
    t.method("SetTopWeight", &DarozurController::SetTopWeight);
    t.method("GetFoundState", &DarozurController::GetFoundState);
    t.method("GetFindingSpotState", &DarozurController::GetFindingSpotState);
    // Calling this one by name also turns her towards her target, as any other call does.
    t.method("CheckToSeeIfCanPerformActions", &DarozurController::CheckToSeeIfCanPerformActions);
}

// Fields and methods are mixed here, and the entries follow no grouping by subject. Each method is
// named through its address, which works only while it has a single overload: adding a second one
// makes the expression ambiguous until a cast picks one.
void DarozurController::describeOther(engine::TypeInfo<DarozurController>& t) {
    t.field("keyPocket", &DarozurController::keyPocket);
    t.method("SpawnKeyInNareiFromStolen", &DarozurController::SpawnKeyInNareiFromStolen);
    t.method("RefreshTableConversation", &DarozurController::RefreshTableConversation);
    t.method("PlaySittingOnTableDialogues", &DarozurController::PlaySittingOnTableDialogues);
    t.field("isHaunting", &DarozurController::isHaunting);
    t.field("isStabbedOnTheGroundToDeath", &DarozurController::isStabbedOnTheGroundToDeath);
    t.field("isPushedDown", &DarozurController::isPushedDown);
    t.field("numberOfTimeHoldedDoorKicked", &DarozurController::numberOfTimeHoldedDoorKicked);
    t.field("handTransToFollow", &DarozurController::handTransToFollow);
    t.field("weakenStateIndex", &DarozurController::weakenStateIndex);
    t.field("numberOfTimeAttackMissed", &DarozurController::numberOfTimeAttackMissed);
    t.field("haveBook", &DarozurController::haveBook);
    t.field("exitDoor", &DarozurController::exitDoor);
    t.method("SwitchNareiState", &DarozurController::SwitchNareiState);
    // Also the first step of onEnable's one-time setup, so it has already run once by the time she
    // is loaded.
    t.method("SetNormalTexture", &DarozurController::SetNormalTexture);
    t.method("GetUpfromSleep", &DarozurController::GetUpfromSleep);
    t.method("RemoveAllGlass", &DarozurController::RemoveAllGlass);
    t.method("DropKickedPlayerAttack", &DarozurController::DropKickedPlayerAttack);
    t.method("ReleaseBookFromHand", &DarozurController::ReleaseBookFromHand);
    t.method("GetsPushedDown", &DarozurController::GetsPushedDown);
    t.field("draggingRoom", &DarozurController::draggingRoom);
    t.field("scareTimer", &DarozurController::scareTimer);
    t.method("SpawnOutSideRoomAndLockThePlayer", &DarozurController::SpawnOutSideRoomAndLockThePlayer);
    t.method("SpawnBehindPlayerAsPassive", &DarozurController::SpawnBehindPlayerAsPassive);
    t.method("SwitchKeyToOfficeKey", &DarozurController::SwitchKeyToOfficeKey);
    t.method("MurderPlayerAlert", &DarozurController::MurderPlayerAlert);
    t.method("PushPlayerAlert", &DarozurController::PushPlayerAlert);
    t.method("InstaKillPlayer", &DarozurController::InstaKillPlayer);
    t.method("GoOnAndStealKey", &DarozurController::GoOnAndStealKey);
    t.method("CalmNarei", &DarozurController::CalmNarei);
    t.method("CalmNareiFromAnger", &DarozurController::CalmNareiFromAnger);
    t.method("GiveBookToNarei", &DarozurController::GiveBookToNarei);
    // A field whose name differs from the method JumpOnPlayerOnGround below only in the case of
    // its first letter. Code that uses the names has to keep the case exact to reach the right
    // one.
    t.field("jumpOnPlayerOnGround", &DarozurController::jumpOnPlayerOnGround);
    t.field("sleeping", &DarozurController::sleeping);
    t.field("isChoking", &DarozurController::isChoking);
    t.field("kidnapExpireTimer", &DarozurController::kidnapExpireTimer);
    t.field("damageDealthSoFar", &DarozurController::damageDealthSoFar);
    t.field("stolenKey", &DarozurController::stolenKey);
    t.field("trail", &DarozurController::trail);
    t.field("trail2", &DarozurController::trail2);
    t.field("currentBehaviourPhase", &DarozurController::currentBehaviourPhase);
    t.method("JumpOnPlayerOnGround", &DarozurController::JumpOnPlayerOnGround);
    t.method("StranglingOnTheGround", &DarozurController::StranglingOnTheGround);
    t.method("StabbingOnTheGround", &DarozurController::StabbingOnTheGround);
    t.method("FallsDownWithPlayer", &DarozurController::FallsDownWithPlayer);
    t.method("SlamOnPlayerFace", &DarozurController::SlamOnPlayerFace);
    t.method("GoOutSideSchool", &DarozurController::GoOutSideSchool);
    t.method("SayFinalWords", &DarozurController::SayFinalWords);
    t.method("OpenTheDoorForPlayer", &DarozurController::OpenTheDoorForPlayer);
    t.field("getUpFromTired", &DarozurController::getUpFromTired);
    t.method("StopTrail", &DarozurController::StopTrail);
    t.method("AreYouOkSound", &DarozurController::AreYouOkSound);
    t.method("SpawnBloodFx", &DarozurController::SpawnBloodFx);
    t.method("ShakeCamera", &DarozurController::ShakeCamera);
    t.method("MoveToTauntPosition", &DarozurController::MoveToTauntPosition);
    t.method("StartDecapitationTrail", &DarozurController::StartDecapitationTrail);
    t.method("CloseTheDoorAndKeyLock", &DarozurController::CloseTheDoorAndKeyLock);
    t.method("GoToWaitForPlayerToSleepPosition", &DarozurController::GoToWaitForPlayerToSleepPosition);
    t.method("SpawnAtExtremeSittingPosition", &DarozurController::SpawnAtExtremeSittingPosition);
    t.method("SpawnAtExtremeStandingPosition", &DarozurController::SpawnAtExtremeStandingPosition);
    t.method("DestroyAllKeysInVicinity", &DarozurController::DestroyAllKeysInVicinity);
    t.method("SpawnTrapInRoom", &DarozurController::SpawnTrapInRoom);
    t.field("backSpot", &DarozurController::backSpot);
    t.field("frontKillPoint", &DarozurController::frontKillPoint);
    t.field("hasScissor", &DarozurController::hasScissor);
    t.method("CanDodgeAttack", &DarozurController::CanDodgeAttack);
    t.method("DodgeAttack", &DarozurController::DodgeAttack);
    t.method("EnrageDarozur", &DarozurController::EnrageDarozur);
    t.method("GiveSpace", &DarozurController::GiveSpace);
    t.method("GoSitOnTheTable", &DarozurController::GoSitOnTheTable);
    t.method("CheckIfCanGoToComeHerePosition", &DarozurController::CheckIfCanGoToComeHerePosition);
    t.method("GoToComeHerePosition", &DarozurController::GoToComeHerePosition);
    t.method("CheckIfCanHideBehindDesk", &DarozurController::CheckIfCanHideBehindDesk);
    t.method("DropStolenKey", &DarozurController::DropStolenKey);
    t.method("ScreamInFear", &DarozurController::ScreamInFear);
    t.method("DropCurrentHoldingWeapon", &DarozurController::DropCurrentHoldingWeapon);
    // An entry separate from stolenKey above. Writing one through its member pointer leaves the
    // other as it was, so a change from outside has to keep the two in step.
    t.field("stolenKeyId", &DarozurController::stolenKeyId);
    t.method("CheckIfCanAttack", &DarozurController::CheckIfCanAttack);
    t.method("StartRPSGame", &DarozurController::StartRPSGame);
    t.method("MakePassiveNareiAngry", &DarozurController::MakePassiveNareiAngry);
    t.method("TeaseTheKeyForPlayer", &DarozurController::TeaseTheKeyForPlayer);
    t.method("SwitchKeyPositionRandom", &DarozurController::SwitchKeyPositionRandom);
    t.field("headThrowPosition", &DarozurController::headThrowPosition);
    t.method("GetStunned", &DarozurController::GetStunned);
    t.method("ThrowKnifePlayer", &DarozurController::ThrowKnifePlayer);
    t.field("decapitationHeadHold", &DarozurController::decapitationHeadHold);
    t.field("grabHead", &DarozurController::grabHead);
    t.method("IfCanSwitch", &DarozurController::IfCanSwitch);
    t.method("GetIntoWaitingState", &DarozurController::GetIntoWaitingState);
    t.method("GetOutFromWaitingState", &DarozurController::GetOutFromWaitingState);
    t.method("GetUpAndAttackTogether", &DarozurController::GetUpAndAttackTogether);
    t.method("DestroyPocketKey", &DarozurController::DestroyPocketKey);
    t.method("LetsPlayRPSKeyExtreme", &DarozurController::LetsPlayRPSKeyExtreme);
}

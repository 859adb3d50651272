// The NPC controller's wiring, start, detection list, state setter, task start and the animator resets.
#include "game/characters/npc_controller.hpp"

#include <algorithm>
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/own_components.hpp"
#include "engine/core/random.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/npc_tag_manager.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/characters/npc_skin_manager.hpp"
#include "game/framework/game_data.hpp"
#include "game/items/pickable_item.hpp"
#include "game/items/skeleton_body.hpp"
#include "game/levels/hallway_teleporter.hpp"
#include "game/presentation/blood_on_floor.hpp"

namespace {

void offIfOn(engine::Animator& animator, std::string_view name) {
    // Reads before it writes, so a bool that is already off is left untouched.
    if (animator.getBool(name)) animator.setBool(name, false);
}

void show(const engine::Ref<engine::GameObject>& ref, bool shown) {
    // An empty reference is passed over quietly, so callers can name parts that a given character
    // does not have.
    if (engine::GameObject* object = ref.get()) object->setActive(shown);
}

}  // namespace

// -- creation and start --------------------------------------------------------------------------

void NPCController::onCreate() {
    // Companions on the same object; a reference the scene already set is kept when none is found.
    engine::takeOwnComponents(gameObject(), playerAgent, anim, npcAI, facial, source, capcollider);
    // The search through the scene runs only for an empty reference, so a player set beforehand
    // wins. The result can still be empty when the scene holds none.
    if (playerChar.get() == nullptr) playerChar = engine::GameObject::findObjectOfType<PlayerController>();
    if (darozurChar.get() == nullptr) darozurChar = engine::GameObject::findObjectOfType<DarozurController>();
    // Tops `tags` up from the bullet marks and stops at the number of marks. With three marks and
    // no tags it adds three; with three tags already there it adds none, so a filled list is not
    // doubled.
    for (const m_bulletmarks& mark : Bulletmarks)
        if (tags.size() < Bulletmarks.size()) tags.push_back(mark.Tag);
}

void NPCController::onFirstFrame() {
    const NPCTagManager* registry = NPCTagManager::instance.get();
    // The player goes into the list unless the registry says to ignore it. Without a registry the
    // argument is true, but the list stays empty all the same, because the refresh returns early.
    RefreshNPCDetectionData(registry == nullptr || !registry->ignorePlayer);
    if (NPCAI* brain = npcAI.get()) {
        // The brain chooses the task and StartTask then reads it from `currentTask`, so the
        // assignment has to come first. An empty choice is harmless, since StartTask returns on
        // it.
        currentTask = brain->GetTheTopMostImportantTask();
        StartTask();
    }
    NPCSkinManager* skins = skinManager.get();
    if (charType == CharacterType::Evil && skins != nullptr) skins->SwitchIntoUndeadSkin();
    const NPCDetectionTag* own = myDetectionTag.get();
    // Everything below is for ZombieNarei alone; an NPC without a detection tag stops here too.
    if (own == nullptr || own->npcCharacter != NPCCharacter::ZombieNarei) return;
    // Comes after the undead skin above, so for an Evil ZombieNarei the normal skin is the last
    // one applied.
    if (skins != nullptr) skins->SwitchIntoNormalSkin();
    const GameData* data = GameData::instance.get();
    // Without game data the challenge counts as Normal, which leads to SetZombieNareiNPC below. A
    // challenge that matches neither branch leaves the fields as they were set.
    const ChallengeChosen challenge = data != nullptr ? data->challengeChosen : ChallengeChosen::Normal;
    if (challenge == ChallengeChosen::Easy || challenge == ChallengeChosen::Normal) {
        SetZombieNareiNPC();
    } else if (challenge == ChallengeChosen::Hard) {
        // Whole and starving: the eye she would hold is in her head.
        if (const engine::GameObject* eye = eyeInHand.get(); eye != nullptr && skins != nullptr)
            if (const engine::MeshRenderer* mesh = eye->getComponent<engine::MeshRenderer>())
                skins->leftEyeMat = mesh->sharedMaterial();
        // The left eye's material has been taken from the eye in the hand by now, if there was one
        // with a mesh; this call follows it.
        if (skins != nullptr) skins->SetHeadBlendShape(false);
        // More than looks depends on this flag: while it is set, HasWeapon answers no and the
        // brain's sight checks towards tags and objects fail.
        hasNoEyes = false;
        hasEyeInHand = false;
        hungerLevel = 400.0f;
        // The objects and the flags are changed together: `foot` and `arm` are shown here, and
        // `hasNoArm` and `hasNoFoot` are cleared below. Changing one side alone would leave the
        // body and its state in disagreement.
        show(foot, true);
        show(arm, true);
        hasNoArm = false;
        hasNoFoot = false;
    }
}

// Refreshes the cached animator states once a frame, so code reading `stateInfo` or `topStateInfo`
// sees the state as of this call and not a change made later in the frame.
void NPCController::onFrame() {
    engine::Animator* animator = anim.get();
    if (animator == nullptr) return;
    animator->readCurrentAnimatorStateInfo(0, stateInfo);
    // Layers count from 0, so layer 1 exists only when there are at least two. Without it the top
    // state is reset to an empty one, so that no old reading is left behind.
    if (animator->layerCount() > 1) animator->readCurrentAnimatorStateInfo(1, topStateInfo);
    else topStateInfo = engine::AnimatorStateInfo{};
}

void NPCController::RefreshNPCDetectionData(bool canDetectPlayer) {
    // Emptied before the registry is looked up, so a missing registry leaves an empty list and not
    // an outdated one.
    npcDetected.clear();
    const NPCTagManager* registry = NPCTagManager::instance.get();
    if (registry == nullptr) return;
    const std::string& ownName = gameObject().name();
    // Every handle on an object of this NPC's own name goes, its own and any namesake's.
    for (const engine::Ref<NPCDetectionTag>& handle : registry->npcTags) {
        const NPCDetectionTag* tag = handle.get();
        // The registry may hold handles whose tag is gone; they are dropped here, before the
        // object behind the tag is read.
        if (tag == nullptr) continue;
        const engine::GameObject& object = tag->gameObject();
        // The tag of the object is what marks the player, and it matters only when the caller
        // asked to leave the player out.
        if (!canDetectPlayer && object.compareTag("Player")) continue;
        if (object.name() == ownName) continue;
        // The handle is stored and not the raw pointer, so a character that goes away later can be
        // noticed; PlayerAttactAI tests each entry for that before using it.
        npcDetected.push_back(handle);
    }
}

// -- state setter and tasks ----------------------------------------------------------------------

void NPCController::SetNewNPCState(NPCAIState state) {
    // The state lives in the brain and not in the controller, so without a brain there is nothing
    // to set and the request is dropped.
    NPCAI* brain = npcAI.get();
    if (brain == nullptr) return;
    // Escaping is the one request that can be turned into another state. A fearless NPC stands its
    // ground when it has no target or when the target has it in view; in other cases it escapes
    // like the rest.
    if (state == NPCAIState::LookingToEscape) {
        NPCDetectionTag* target = currentTarget.get();
        if (isFearLess && target == nullptr) {
            // Nobody to face: it simply stays on its guard.
            SetNewNPCState(NPCAIState::FoundPlayer);
            return;
        }
        // `target` cannot be null when it is dereferenced: a fearless NPC without a target has
        // returned above, and one that is not fearless stops at the first half of the condition.
        // Swapping the two halves would lose that.
        if (isFearLess && target->isInNpcBodyFOV(myDetectionTag)) {
            // Calls itself only one level deep, because FoundPlayer skips this whole block. The
            // state is set before the reaction below starts.
            SetNewNPCState(NPCAIState::FoundPlayer);
            // A target with a gun that is also aiming it gets KillMeNow; an unarmed one, or one
            // with the gun lowered, gets one of the two screams picked at random.
            if (target->HasGunWeapon() && target->IsAimingGun()) KillMeNow();
            else if (engine::Random::range(0, 2) == 0) ScreamAtTarget();
            else ScreamingCloseUp();
            return;
        }
        // Only an NPC that really goes into escape gets here, so the timers are not touched when
        // the request was turned into FoundPlayer.
        relaxTimer = 10.0f;
        scaredTimer = 20.0f;
    }
    // Must run while `currentState` still says InteractWithElevator; after the assignment below,
    // the ride could no longer be recognised. Asking for the elevator state again while riding
    // does not end the ride.
    if (brain->currentState == NPCAIState::InteractWithElevator && state != NPCAIState::InteractWithElevator)
        leaveElevatorRide();
    // The old state has to be saved before it is overwritten. Setting the same state twice loses
    // the one before: Idle, Moving, Moving leaves Moving in both fields.
    brain->prevState = brain->currentState;
    brain->currentState = state;
}

// Turns `currentTask` into a brain state and, for a walk, into a destination. Other kinds of task
// get just the state and the log lines.
void NPCController::StartTask() {
    NPCTask* task = currentTask.get();
    NPCAI* brain = npcAI.get();
    if (task == nullptr || brain == nullptr) return;
    engine::log::info("Task started : " + task->taskName);
    engine::log::info("Task state : " + std::string(engine::enumName(task->npcStateTrigger)));
    // The brain is written to directly here, so the escape handling and the elevator step of
    // SetNewNPCState do not take part in starting a task.
    brain->prevState = brain->currentState;
    brain->currentState = task->npcStateTrigger;
    if (task->npcStateTrigger == NPCAIState::Idle) {
        // An Idle task has no goal to reach; this field receives its waiting time.
        npcWaitingToDoNextTaskTimer = 5.0f;
    } else if (task->npcStateTrigger == NPCAIState::Moving) {
        // Only the task with this exact name has a voice line on setting off, so renaming the task
        // would silence it.
        if (task->taskName == "GoBackToStart")
            if (NPCFacialController* face = facial.get()) face->PlayVoiceNumber(7, false);
        engine::Vector3 goal;
        // A position other than zero wins over the waypoint. Zero is read as "not given", so a
        // walk to the exact origin has to be described by `positionPoint`.
        if (task->positionToGo != engine::Vector3()) {
            goal = task->positionToGo;
            engine::log::info("task with coordinate movement : " + goal.toString());
        } else if (const engine::Transform* point = task->positionPoint.get()) {
            // Read once, when the task starts; if the waypoint moves afterwards, the stored goal
            // does not follow it.
            goal = point->position();
            engine::log::info("task with waypoint movement : " + goal.toString());
        } else {
            // A walk with nowhere to go: the task fails and the postlude moves on.
            engine::log::warning(gameObject().name() + ": task \"" + task->taskName +
                                 "\" has neither a position nor a point to walk to; it fails");
            // The flag goes on the shared task, where others can read it. The brain is already in
            // Moving by now, but the return keeps the old move location and starts no walk.
            task->goalFailed = true;
            return;
        }
        // The goal is stored both as the place to walk to and as the place to look at, before the
        // walk itself begins.
        finalMoveLocation = goal;
        lastPositionToLook = goal;
        // An agent that is switched off, as ToggleCollision can do, is left alone. One that was
        // stopped earlier has to be released before the new destination is given.
        if (engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->enabled())
            agent->setIsStopped(false);
        PatrolToDestination(goal);
    }
}

// Changes the state only: the finished or dropped task stays in `currentTask` until something
// replaces it.
void NPCController::FindNewTask() {
    NPCAI* brain = npcAI.get();
    if (brain == nullptr) return;
    brain->prevState = brain->currentState;
    brain->currentState = NPCAIState::DoingTasks;
}

// -- animator ------------------------------------------------------------------------------------

void NPCController::SetAnimatorState(ActionState state, bool disableOthers) {
    engine::Animator* animator = anim.get();
    // Clears the six flags before the switch below sets its own, so the flags of the new state
    // survive. Done after the switch, it would wipe out Moving, Stalking and LookingARound at
    // once.
    if (animator != nullptr && disableOthers) {
        for (const char* name : {"isRunning", "isWalking", "Searching", "IsAmbushingLeft", "IsAmbushingRight", "BreakIn"})
            animator->setBool(name, false);
    }
    // Recorded even without an animator, so the controller's own idea of its action stays right
    // for a character that cannot show it.
    currentActionState = state;
    if (animator == nullptr) return;
    switch (state) {
    case ActionState::Idle:
        // These three go off even when `disableOthers` is false, so Idle ends walking and running
        // by itself. Flags such as Searching stay on unless the caller asked for the others to be
        // cleared.
        animator->setBool("isRunning", false);
        animator->setBool("isWalking", false);
        animator->setBool("isLookingAround", false);
        break;
    case ActionState::Moving:
        // Both flags go on together; Moving does not tell a walk from a run here.
        animator->setBool("isRunning", true);
        animator->setBool("isWalking", true);
        break;
    case ActionState::Stalking: {
        const NPCAI* brain = npcAI.get();
        // A missing brain or an empty stalk point counts as the left side, since `right` is then
        // false.
        const StalkPoint* point = brain != nullptr ? brain->chosenStalkPoint.get() : nullptr;
        const bool right = point != nullptr && point->isStalkingRight;
        // Both flags are written each time, so exactly one of them is on afterwards, even when the
        // side changes between two calls.
        animator->setBool("IsAmbushingRight", right);
        animator->setBool("IsAmbushingLeft", !right);
        break;
    }
    // Stays on until a call with `disableOthers` or DisablePendingAnimations clears it; no other
    // state in this switch turns it off.
    case ActionState::LookingARound: animator->setBool("Searching", true); break;
    // A trigger and not a bool, so it fires once and needs no later call to turn it off.
    // ResetAllTriggers can withdraw it while it is still waiting.
    case ActionState::Jumping: animator->setTrigger("DirectJump"); break;
    // These two are recorded in `currentActionState` but change no animator parameter.
    case ActionState::Interacting:
    case ActionState::AmbushingOnCorner: break;
    }
}

void NPCController::DisablePendingAnimations() {
    // Nearly the list that SetAnimatorState clears, but not the same: NPCHunger is in this one and
    // BreakIn is not. A new looping flag has to be considered for both.
    if (engine::Animator* animator = anim.get())
        for (const char* name : {"isRunning", "isWalking", "Searching", "NPCHunger", "IsAmbushingRight", "IsAmbushingLeft"})
            animator->setBool(name, false);
    // Fields of the controller, not animator parameters, so they are cleared even when there is no
    // animator.
    IsAmbushRight = false;
    IsAmbushLeft = false;
}

// Works in two stages. The first three flags go off whatever the NPC is doing; the others belong
// to standing still and go off only while the brain is in StandStillAction. Calling this after the
// state has changed would therefore leave the second group on.
void NPCController::CancelAllAnimations() {
    engine::Animator* animator = anim.get();
    if (animator == nullptr) return;
    offIfOn(*animator, "DontHurt");
    offIfOn(*animator, "CombatTired");
    offIfOn(*animator, "RunningTired");
    const NPCAI* brain = npcAI.get();
    if (brain == nullptr || brain->currentState != NPCAIState::StandStillAction) return;
    offIfOn(*animator, "StalkingBack");
    // Written out instead of using offIfOn, because the end delay may be set only when the flag
    // was really on. A pose that was not playing must not cause a wait.
    if (animator->getBool("Relaxed")) {
        animator->setBool("Relaxed", false);
        standStillActionEndDelay = 1.0f;
    }
    offIfOn(*animator, "NareiLookingForHerHeadLoop");
    offIfOn(*animator, "NPCHunger");
    // Same pattern as for Relaxed. If both were on, the delay is still 1 and not 2, because it is
    // assigned and not added up.
    if (animator->getBool("KillMeNow")) {
        animator->setBool("KillMeNow", false);
        standStillActionEndDelay = 1.0f;
    }
    offIfOn(*animator, "NareiRaisingLeg");
    offIfOn(*animator, "NPCWantHeadPat");
    offIfOn(*animator, "NPCHoldHand");
}

void NPCController::ResetAllTriggers() {
    engine::Animator* animator = anim.get();
    if (animator == nullptr) return;
    // Walks the animator's own parameter list, so a trigger added to the animator later is covered
    // without a change here. The type test keeps bools and numbers out.
    for (const engine::AnimatorParameterInfo& parameter : animator->parameters())
        if (parameter.type == engine::AnimatorParameterType::Trigger) animator->resetTrigger(parameter.name);
}

// Forwards to the behaviour's own call for stopping its sequences; the entries registered with
// `t.sequence` further down are routines of that kind.
void NPCController::StopAllCoroutine() { stopAllSequences(); }

void NPCController::SetTopWeight() {
    // At weight 0 the second layer no longer shows in the pose, though its state is kept. The
    // layer count is tested first, because a simple animator has just the base layer.
    if (engine::Animator* animator = anim.get(); animator != nullptr && animator->layerCount() > 1)
        animator->setLayerWeight(1, 0.0f);
}

void NPCController::ToggleCollision(bool toggle) {
    // The capsule and the agent are switched as a pair, and either may be missing. With the agent
    // off, StartTask skips releasing it.
    if (engine::CapsuleCollider* capsule = capcollider.get()) capsule->setEnabled(toggle);
    if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setEnabled(toggle);
}

// -- small queries -------------------------------------------------------------------------------

bool NPCController::HasWeapon() { return !hasNoEyes && (weaponType != WeaponType::None || undead); }

// Does not depend on the mood before: every call ends in Stalker.
void NPCController::YangireMoodShifter() { currentYangireMood = YangireMood::Stalker; }

// The field is a cooldown, so zero or anything below it means the jump is allowed, and a value
// such as 0.1 still forbids it.
bool NPCController::CanJumpOnTree() { return delayStalkingOnTheGround <= 0.0f; }

// Holds in every state of the NPC; code asking this must apply conditions of its own if it needs
// some.
bool NPCController::CanInstaKill() { return true; }

// -- type table ----------------------------------------------------------------------------------

void NPCController::describe(engine::TypeInfo<NPCController>& t) {
    using T = NPCController;
    // Each entry ties a text name to a member, and the text is a separate string: renaming the
    // member does not change it. The first six are the companions that onCreate looks for on the
    // same object.
    t.field("playerAgent", &T::playerAgent);
    t.field("anim", &T::anim);
    t.field("npcAI", &T::npcAI);
    t.field("facial", &T::facial);
    t.field("source", &T::source);
    t.field("capcollider", &T::capcollider);
    // This entry and the next are the two references onCreate searches the scene for, but only
    // when they are still empty.
    t.field("playerChar", &T::playerChar);
    t.field("darozurChar", &T::darozurChar);
    // The first-frame set-up reads the character from this tag and skips the ZombieNarei part
    // without it. SetNewNPCState also hands it to the target's view test.
    t.field("myDetectionTag", &T::myDetectionTag);
    // May be left empty; the first frame then goes through its state changes without touching a
    // skin.
    t.field("skinManager", &T::skinManager);
    t.field("headFacial", &T::headFacial);
    t.field("lookAtAnim", &T::lookAtAnim);
    t.field("lookAtIK", &T::lookAtIK);
    t.field("aimIK", &T::aimIK);
    t.field("eyeBlinkIK", &T::eyeBlinkIK);
    t.field("heartSpeedController", &T::heartSpeedController);
    t.field("pathTester", &T::pathTester);
    t.field("ground", &T::ground);
    // The eye of this NPC: the brain's line-of-sight checks start their rays here, and without it
    // they answer no.
    t.field("headPos", &T::headPos);
    t.field("backPoint", &T::backPoint);
    // The value Evil brings on the undead skin on the first frame.
    t.field("charType", &T::charType);
    t.field("yangire", &T::yangire);
    // Counts as being armed in HasWeapon even when `weaponType` is None, as long as the NPC has
    // eyes.
    t.field("undead", &T::undead);
    // Decides in SetNewNPCState whether a request to escape may be refused.
    t.field("isFearLess", &T::isFearLess);
    t.field("isDummy", &T::isDummy);
    t.field("weaponType", &T::weaponType);
    t.field("isActive", &T::isActive);
    t.field("health", &T::health);
    t.field("healthState", &T::healthState);
    t.field("patrolSpeed", &T::patrolSpeed);
    t.field("walkSpeed", &T::walkSpeed);
    t.field("runSpeed", &T::runSpeed);
    t.field("chaseSpeed", &T::chaseSpeed);
    t.field("FOVAngle", &T::FOVAngle);
    t.field("bodyFOVAngle", &T::bodyFOVAngle);
    t.field("seeDistance", &T::seeDistance);
    t.field("crouchSeeDistance", &T::crouchSeeDistance);
    t.field("shortPrediction", &T::shortPrediction);
    t.field("maxTimeBeforeLoseSight", &T::maxTimeBeforeLoseSight);
    t.field("smoothLookAt", &T::smoothLookAt);
    t.field("smoothStopAgent", &T::smoothStopAgent);
    t.field("attackColliderHeight", &T::attackColliderHeight);
    // Read by the brains of other NPCs, together with `isRunning`, when they work out whether they
    // hear this one. A wrong value here changes their hearing and not this NPC's own.
    t.field("speed", &T::speed);
    t.field("velMagnitude", &T::velMagnitude);
    t.field("isRunning", &T::isRunning);
    t.field("prevSpeeding", &T::prevSpeeding);
    // Written by SetAnimatorState; setting the field by itself changes no animation.
    t.field("currentActionState", &T::currentActionState);
    // Rebuilt on the first frame from the registry, so a list filled in before then is thrown
    // away.
    t.field("npcDetected", &T::npcDetected);
    // Empty is a normal value: a fearless NPC asked to escape without a target stays on guard, and
    // the brain's hearing check for a single tag answers no.
    t.field("currentTarget", &T::currentTarget);
    t.field("prevTarget", &T::prevTarget);
    t.field("lastTargetAttacked", &T::lastTargetAttacked);
    // The scan for the nearest noise skips this character, so the NPC is not drawn away by the one
    // it guards.
    t.field("guardingTarget", &T::guardingTarget);
    t.field("lastHostilePositionWhileGuarding", &T::lastHostilePositionWhileGuarding);
    t.field("lastHostilePositionLookerTimer", &T::lastHostilePositionLookerTimer);
    // Set to 10 on escape, while `scaredTimer` gets 20; the two are always set together there.
    t.field("relaxTimer", &T::relaxTimer);
    t.field("scaredTimer", &T::scaredTimer);
    t.field("cantGetHitMultipleTimes", &T::cantGetHitMultipleTimes);
    t.field("timeBeforeNextBloodSpawned", &T::timeBeforeNextBloodSpawned);
    t.field("npcKnows", &T::npcKnows);
    t.field("lastTimeDetected", &T::lastTimeDetected);
    // StartTask gives this and `finalMoveLocation` the same goal, but they are separate fields and
    // can drift apart afterwards.
    t.field("lastPositionToLook", &T::lastPositionToLook);
    t.field("wayPointChosenLocation", &T::wayPointChosenLocation);
    t.field("finalMoveLocation", &T::finalMoveLocation);
    t.field("playerKnows", &T::playerKnows);
    // Gets 5 when an Idle task starts; a walking task leaves it as it is.
    t.field("npcWaitingToDoNextTaskTimer", &T::npcWaitingToDoNextTaskTimer);
    t.field("inAction", &T::inAction);
    t.field("isInteracting", &T::isInteracting);
    t.field("isDodging", &T::isDodging);
    t.field("isAttacking", &T::isAttacking);
    t.field("isLookingAroundWithGun", &T::isLookingAroundWithGun);
    t.field("hasTopAnimationForced", &T::hasTopAnimationForced);
    t.field("dontLookForced", &T::dontLookForced);
    t.field("transThroughPortal", &T::transThroughPortal);
    t.field("activeRoomManager", &T::activeRoomManager);
    t.field("playerInteractedDoor", &T::playerInteractedDoor);
    t.field("doorToCheck", &T::doorToCheck);
    t.field("lockerToCheck", &T::lockerToCheck);
    t.field("ignoreLockedDoorTimer", &T::ignoreLockedDoorTimer);
    t.field("stamina", &T::stamina);
    t.field("totalStamina", &T::totalStamina);
    t.field("staminaRechargeMultiplier", &T::staminaRechargeMultiplier);
    t.field("combatMovementFatigue", &T::combatMovementFatigue);
    t.field("combatMovementTotalFatigue", &T::combatMovementTotalFatigue);
    t.field("cantDoCombat", &T::cantDoCombat);
    // Overwritten with 400 on the first frame for ZombieNarei on the Hard challenge, so a value
    // set beforehand does not last there.
    t.field("hungerLevel", &T::hungerLevel);
    t.field("currentHungerLevel", &T::currentHungerLevel);
    t.field("previousHungerLevel", &T::previousHungerLevel);
    t.field("coolDownHandHold", &T::coolDownHandHold);
    t.field("coolDownBullyTime", &T::coolDownBullyTime);
    t.field("specificSituationSoundsCooldown", &T::specificSituationSoundsCooldown);
    t.field("coolDownHeadPat", &T::coolDownHeadPat);
    // Switches off sight and, through HasWeapon, the use of weapons. Restoring the eyes means
    // clearing this flag, not just changing the face.
    t.field("hasNoEyes", &T::hasNoEyes);
    t.field("hasNoRightEye", &T::hasNoRightEye);
    t.field("hasNoArm", &T::hasNoArm);
    t.field("hasNoTongue", &T::hasNoTongue);
    t.field("hasNoFoot", &T::hasNoFoot);
    t.field("hasNoHeart", &T::hasNoHeart);
    t.field("headsOff", &T::headsOff);
    t.field("hasEyeInHand", &T::hasEyeInHand);
    t.field("hasArmInHand", &T::hasArmInHand);
    t.field("hasFootInHand", &T::hasFootInHand);
    t.field("hasMeatInHand", &T::hasMeatInHand);
    t.field("isDead", &T::isDead);
    t.field("isDeadForSure", &T::isDeadForSure);
    // YangireMoodShifter is the call that sets this to Stalker.
    t.field("currentYangireMood", &T::currentYangireMood);
    t.field("lookingAroundCoolDown", &T::lookingAroundCoolDown);
    t.field("holdingMeatInFrontOfHungryNPC", &T::holdingMeatInFrontOfHungryNPC);
    t.field("justAteMeat", &T::justAteMeat);
    t.field("firstTimeRevived", &T::firstTimeRevived);
    t.field("hasEatedPlayer", &T::hasEatedPlayer);
    t.field("offerType", &T::offerType);
    t.field("pickedUpItemsOnItsOwn", &T::pickedUpItemsOnItsOwn);
    t.field("armBrokeOff", &T::armBrokeOff);
    t.field("canLowerHunger", &T::canLowerHunger);
    t.field("isSpeedingFollow", &T::isSpeedingFollow);
    t.field("turnedUndead", &T::turnedUndead);
    t.field("timeBeforeHeadPops", &T::timeBeforeHeadPops);
    // The object that the first frame shows when `hasNoArm` is cleared; `foot` and `hasNoFoot`
    // form the same kind of pair.
    t.field("arm", &T::arm);
    t.field("foot", &T::foot);
    t.field("attachedArm", &T::attachedArm);
    t.field("attachedFoot", &T::attachedFoot);
    t.field("attachedArmParent", &T::attachedArmParent);
    t.field("attachedFootParent", &T::attachedFootParent);
    t.field("headAttachPointOnHand", &T::headAttachPointOnHand);
    // On the Hard challenge this object lends its mesh material to the left eye of the skin, so it
    // needs a mesh renderer for that step to have an effect.
    t.field("eyeInHand", &T::eyeInHand);
    t.field("armInHand", &T::armInHand);
    t.field("footInHand", &T::footInHand);
    t.field("footObject", &T::footObject);
    t.field("footParent", &T::footParent);
    t.field("meatInHand", &T::meatInHand);
    t.field("meatInHand2", &T::meatInHand2);
    t.field("meatObj", &T::meatObj);
    t.field("meatParent1", &T::meatParent1);
    t.field("meatParent2", &T::meatParent2);
    t.field("currentTargetPickableItem", &T::currentTargetPickableItem);
    t.field("currentInteractedSkeletonBody", &T::currentInteractedSkeletonBody);
    t.field("partBeingTaken", &T::partBeingTaken);
    t.field("currentInteractedBloodOnFloor", &T::currentInteractedBloodOnFloor);
    t.field("attacked", &T::attacked);
    t.field("hasKeyInHand", &T::hasKeyInHand);
    t.field("isPoisoned", &T::isPoisoned);
    t.field("timeUntilSlowed", &T::timeUntilSlowed);
    t.field("numberOfTimeSpooked", &T::numberOfTimeSpooked);
    t.field("isHoldedByAnotherNPC", &T::isHoldedByAnotherNPC);
    t.field("lastFloorTag", &T::lastFloorTag);
    t.field("backSpot", &T::backSpot);
    t.field("backSpotDetector", &T::backSpotDetector);
    // Source of the tags that onCreate copies into `tags`, the entry below. Later changes to the
    // marks are not carried over.
    t.field("Bulletmarks", &T::Bulletmarks);
    t.field("tags", &T::tags);
    t.field("inCall", &T::inCall);
    t.field("actionDelay", &T::actionDelay);
    t.field("countDownSafeFailTimer", &T::countDownSafeFailTimer);
    t.field("delayBetweenDialogue", &T::delayBetweenDialogue);
    t.field("timeBeforeNPCRelaxes", &T::timeBeforeNPCRelaxes);
    t.field("timeBeforeNpcFindsPlayerWhileRunning", &T::timeBeforeNpcFindsPlayerWhileRunning);
    t.field("timeBeforeFindSpotFails", &T::timeBeforeFindSpotFails);
    t.field("timeBeforeFindingPlaceToAmbush", &T::timeBeforeFindingPlaceToAmbush);
    t.field("nextWaypointMoveTimer", &T::nextWaypointMoveTimer);
    t.field("delayBetweenLooking", &T::delayBetweenLooking);
    // Shares its name with the animator bool that Idle turns off, but is a field of its own:
    // SetAnimatorState does not touch it.
    t.field("isLookingAround", &T::isLookingAround);
    t.field("timeBeforeAIStartsToAttract", &T::timeBeforeAIStartsToAttract);
    t.field("prevWaypoint", &T::prevWaypoint);
    t.field("stalkTimeCoolDown", &T::stalkTimeCoolDown);
    t.field("timerTreeStalkerCooldown", &T::timerTreeStalkerCooldown);
    t.field("delayBetweenNextInteract", &T::delayBetweenNextInteract);
    // The animator's flags are called IsAmbushingLeft and IsAmbushingRight. SetAnimatorState sets
    // those, while this field and the next are cleared by DisablePendingAnimations.
    t.field("IsAmbushLeft", &T::IsAmbushLeft);
    t.field("IsAmbushRight", &T::IsAmbushRight);
    t.field("lastSoundHeardPoint", &T::lastSoundHeardPoint);
    t.field("lastHeardSoundDistance", &T::lastHeardSoundDistance);
    t.field("lastSoundheardTime", &T::lastSoundheardTime);
    t.field("doorOpenCoolDown", &T::doorOpenCoolDown);
    t.field("timeBeforeNareiLoosePatience", &T::timeBeforeNareiLoosePatience);
    t.field("numberOfTimeNareiLoosePatience", &T::numberOfTimeNareiLoosePatience);
    t.field("hasKeyToLockedDoors", &T::hasKeyToLockedDoors);
    t.field("currentElevatorPhase", &T::currentElevatorPhase);
    t.field("currentlyUsedElevatorController", &T::currentlyUsedElevatorController);
    t.field("targetElevatorFloor", &T::targetElevatorFloor);
    t.field("currentFloorBtnToPress", &T::currentFloorBtnToPress);
    t.field("teleportingPortalUsed", &T::teleportingPortalUsed);
    t.field("transitionPortalTime", &T::transitionPortalTime);
    t.field("transitionEndLookAtPoint", &T::transitionEndLookAtPoint);
    t.field("bodyMeshVisible", &T::bodyMeshVisible);
    // The brain's state StandStillAction is what CancelAllAnimations tests, not this field.
    t.field("currentStandStillAction", &T::currentStandStillAction);
    t.field("standStillActionDelay", &T::standStillActionDelay);
    // CancelAllAnimations puts 1 here when it ends Relaxed or KillMeNow; the other poses it ends
    // leave the value alone.
    t.field("standStillActionEndDelay", &T::standStillActionEndDelay);
    t.field("angerLevel", &T::angerLevel);
    t.field("timeBeforeNPCStartsToQuestion", &T::timeBeforeNPCStartsToQuestion);
    t.field("combineActionName", &T::combineActionName);
    t.field("combinePlayerActionName", &T::combinePlayerActionName);
    t.field("waitingAfterCombinedAction", &T::waitingAfterCombinedAction);
    t.field("actionPosition", &T::actionPosition);
    t.field("actionTransform", &T::actionTransform);
    t.field("combinedActionAIState", &T::combinedActionAIState);
    t.field("frameOffset", &T::frameOffset);
    t.field("npcLongInteractionTarget", &T::npcLongInteractionTarget);
    t.field("animationStarted", &T::animationStarted);
    t.field("timeBeforeNextAttack", &T::timeBeforeNextAttack);
    t.field("combatFatigueCharging", &T::combatFatigueCharging);
    t.field("combatfatigueRechargeMultiplier", &T::combatfatigueRechargeMultiplier);
    t.field("targetAttackingTiming", &T::targetAttackingTiming);
    t.field("notYetAttacked", &T::notYetAttacked);
    t.field("rateOfCombatAttacks", &T::rateOfCombatAttacks);
    t.field("cooldownOfCombatAttackWithTaunts", &T::cooldownOfCombatAttackWithTaunts);
    t.field("movedCloserBefore", &T::movedCloserBefore);
    t.field("combatMoveRight", &T::combatMoveRight);
    t.field("moveCombatPoints", &T::moveCombatPoints);
    t.field("attackCoolDownTimerTotal", &T::attackCoolDownTimerTotal);
    t.field("rateOfAttack", &T::rateOfAttack);
    t.field("delayBetweenAttack", &T::delayBetweenAttack);
    t.field("isComboConnect", &T::isComboConnect);
    t.field("attackBlocked", &T::attackBlocked);
    t.field("numberOfTimeAttackMissed", &T::numberOfTimeAttackMissed);
    t.field("attackPoint", &T::attackPoint);
    t.field("trail", &T::trail);
    t.field("weaponObj", &T::weaponObj);
    t.field("currentHoldingWeapon", &T::currentHoldingWeapon);
    t.field("isPlayingTauntAnimation", &T::isPlayingTauntAnimation);
    t.field("wakeUpFromDeadTimer", &T::wakeUpFromDeadTimer);
    t.field("stunTimer", &T::stunTimer);
    t.field("ScratchType", &T::ScratchType);
    t.field("scratchAmount", &T::scratchAmount);
    t.field("currentKillType", &T::currentKillType);
    t.field("headlessbody", &T::headlessbody);
    t.field("normalBody", &T::normalBody);
    t.field("keySpawnInPocket", &T::keySpawnInPocket);
    t.field("headlessBodyKeyPocket", &T::headlessBodyKeyPocket);
    t.field("headAttachedCamera", &T::headAttachedCamera);
    t.field("frontKillPoint", &T::frontKillPoint);
    t.field("frontKillPointCloser", &T::frontKillPointCloser);
    t.field("backSpotNew", &T::backSpotNew);
    t.field("backSpotNewCloser", &T::backSpotNewCloser);
    t.field("isFlipping", &T::isFlipping);
    t.field("dodgeType", &T::dodgeType);
    t.field("sideAttackType", &T::sideAttackType);
    t.field("yangireFlipType", &T::yangireFlipType);
    t.field("undeadDodge", &T::undeadDodge);
    t.field("gunMuzzle", &T::gunMuzzle);
    t.field("gunSmoke", &T::gunSmoke);
    t.field("gunShootPosition", &T::gunShootPosition);
    t.field("aimTarget", &T::aimTarget);
    t.field("gunAimWeight", &T::gunAimWeight);
    t.field("gunAimingTime", &T::gunAimingTime);
    t.field("numberOfWarningBeforeShoot", &T::numberOfWarningBeforeShoot);
    t.field("slowDownType", &T::slowDownType);
    t.field("keyPocket", &T::keyPocket);
    t.field("canNowStalkTreeAfterHide", &T::canNowStalkTreeAfterHide);
    t.field("timeBeforeStalkingFromTreeExpires", &T::timeBeforeStalkingFromTreeExpires);
    t.field("timeWhileCanSeePlayer", &T::timeWhileCanSeePlayer);
    t.field("timeBeforeDistanceChanges", &T::timeBeforeDistanceChanges);
    t.field("jumpedOnTree", &T::jumpedOnTree);
    t.field("jumpSpeed", &T::jumpSpeed);
    t.field("jumpHeight", &T::jumpHeight);
    t.field("chosenLeftOrRightTreeGrabPoint", &T::chosenLeftOrRightTreeGrabPoint);
    t.field("currentTreeJumpIndex", &T::currentTreeJumpIndex);
    // CanJumpOnTree tests this field and nothing else: at zero or below the jump is open.
    t.field("delayStalkingOnTheGround", &T::delayStalkingOnTheGround);
    t.field("treePeaking", &T::treePeaking);
    t.field("treePeakingTime", &T::treePeakingTime);
    t.field("isJumpingToPoint", &T::isJumpingToPoint);
    t.field("scareTimer", &T::scareTimer);
    t.field("timeBeforeScarePlayerExpires", &T::timeBeforeScarePlayerExpires);
    t.field("justKilledNPC", &T::justKilledNPC);
    t.field("bloodPatches", &T::bloodPatches);
    t.field("smallBloodMesh", &T::smallBloodMesh);
    t.field("bloodPoolObj", &T::bloodPoolObj);
    t.field("bloodPoolSpawnPoint", &T::bloodPoolSpawnPoint);
    t.field("bloodPoolSpawnPoint2", &T::bloodPoolSpawnPoint2);
    t.field("bloodPoolSpawnPoint3", &T::bloodPoolSpawnPoint3);
    t.field("bloodPoolSpawnPoint4", &T::bloodPoolSpawnPoint4);
    t.field("spawnedBloodPool", &T::spawnedBloodPool);
    t.field("bloodFx", &T::bloodFx);
    t.field("bloodSprayNeck", &T::bloodSprayNeck);
    t.field("bloodSprayNeck2", &T::bloodSprayNeck2);
    t.field("bloodSprayNeck3", &T::bloodSprayNeck3);
    t.field("bodyMesh", &T::bodyMesh);
    t.field("itemsMesh", &T::itemsMesh);
    t.field("mobileLeftHand", &T::mobileLeftHand);
    t.field("currentZombieAnimationPhase", &T::currentZombieAnimationPhase);
    t.field("frontZombiePoint", &T::frontZombiePoint);
    t.field("frontZombiePointClose", &T::frontZombiePointClose);
    t.field("backSpotZombieGrab", &T::backSpotZombieGrab);
    t.field("frontSpotForPlayer", &T::frontSpotForPlayer);
    t.field("frontSpotForPlayer2", &T::frontSpotForPlayer2);
    t.field("frontSpotForPlayer3", &T::frontSpotForPlayer3);
    t.field("frontSpotForPlayer4", &T::frontSpotForPlayer4);
    t.field("frontSpotForPlayer5", &T::frontSpotForPlayer5);
    t.field("frontSpotForPlayer6", &T::frontSpotForPlayer6);
    // The task being worked on, as a list of none or one record.
    t.property(
        "currentTask",
        [](const T& self) {
            // The task is copied into the list, so editing the returned record does not change the
            // one the NPC is working on. No task gives an empty list and not an empty record.
            std::vector<NPCTask> out;
            if (self.currentTask) out.push_back(*self.currentTask);
            return out;
        },
        [](T& self, const std::vector<NPCTask>& tasks) {
            // An empty list clears the task; with several records the first is taken and the rest
            // are ignored. A new shared task is made, so whoever still holds the old one keeps it
            // unchanged. Nothing is started here: StartTask has to be called for the state and the
            // walk to follow.
            self.currentTask = tasks.empty() ? nullptr : std::make_shared<NPCTask>(tasks.front());
        });
    // From here on the entries name things to call instead of values. As with the fields, the text
    // has to be kept in step by hand when a method is renamed.
    t.method("RefreshNPCDetectionData", &T::RefreshNPCDetectionData);
    t.method("SetNewNPCState", &T::SetNewNPCState);
    // Takes no argument and works on `currentTask`, so a caller using it by name must have set the
    // task first; with none set, nothing happens.
    t.method("StartTask", &T::StartTask);
    t.method("FindNewTask", &T::FindNewTask);
    t.method("SetAnimatorState", &T::SetAnimatorState);
    t.method("DisablePendingAnimations", &T::DisablePendingAnimations);
    t.method("CancelAllAnimations", &T::CancelAllAnimations);
    t.method("ResetAllTriggers", &T::ResetAllTriggers);
    // Spelled without a final "s" in the method and in the text alike; the two must stay equal for
    // lookups by this name to reach it.
    t.method("StopAllCoroutine", &T::StopAllCoroutine);
    t.method("SetTopWeight", &T::SetTopWeight);
    t.method("ToggleCollision", &T::ToggleCollision);
    t.method("isInNpcFOV", &T::isInNpcFOV);
    t.method("isInNpcFOVObject", &T::isInNpcFOVObject);
    t.method("isInNpcBodyFOV", &T::isInNpcBodyFOV);
    t.method("IsInBodyViewRange", &T::IsInBodyViewRange);
    t.method("npcsDetectedInViews", &T::npcsDetectedInViews);
    t.method("PlayerFoundDetection", &T::PlayerFoundDetection);
    t.method("FoundPlayer", &T::FoundPlayer);
    t.method("IsMainTarget", &T::IsMainTarget);
    t.method("ToggleLookingAroundScared", &T::ToggleLookingAroundScared);
    t.method("PlayScaredBySound", &T::PlayScaredBySound);
    t.method("AlertAllNearbyNPCDetectionTags", &T::AlertAllNearbyNPCDetectionTags);
    t.method("HeardSoundInVicinity", &T::HeardSoundInVicinity);
    t.method("SetAgentSpeed", &T::SetAgentSpeed);
    t.method("SetNewDestination", &T::SetNewDestination);
    // The last step of StartTask for a walk, reached only once a goal has been found.
    t.method("PatrolToDestination", &T::PatrolToDestination);
    t.method("RunToDestination", &T::RunToDestination);
    t.method("ChaseToDestination", &T::ChaseToDestination);
    t.method("WalkToDestination", &T::WalkToDestination);
    t.method("JumpToDestination", &T::JumpToDestination);
    t.method("StopAgent", &T::StopAgent);
    t.method("PathCompleted", &T::PathCompleted);
    t.method("PathCompletedAccurate", &T::PathCompletedAccurate);
    t.method("PathCompletedFinal", &T::PathCompletedFinal);
    t.method("PathCompletedLastPos", &T::PathCompletedLastPos);
    t.method("RotateTowardsObject", &T::RotateTowardsObject);
    t.method("RotateTowardsObjectForward", &T::RotateTowardsObjectForward);
    t.method("RotateAwayObject", &T::RotateAwayObject);
    t.method("CanReachPath", &T::CanReachPath);
    t.method("CanReachPathNew", &T::CanReachPathNew);
    t.method("CheckFloorTile", &T::CheckFloorTile);
    t.method("SearchingForAmbushPoint", &T::SearchingForAmbushPoint);
    t.method("GoToPlayerSpotPoint", &T::GoToPlayerSpotPoint);
    t.method("IsDoorCanBeInteracted", &T::IsDoorCanBeInteracted);
    t.method("RunDoorCheckUp", &T::RunDoorCheckUp);
    t.method("AskToOpenDoorListOfLines", &T::AskToOpenDoorListOfLines);
    t.method("CheckToSeeIfCanUseElevator", &T::CheckToSeeIfCanUseElevator);
    t.method("UseElevatorOnThatFloor", &T::UseElevatorOnThatFloor);
    t.method("GetElevatorLocationBasedOnAILocation", &T::GetElevatorLocationBasedOnAILocation);
    t.method("CanUseElevator", &T::CanUseElevator);
    t.method("TeleportBehindPlayer", &T::TeleportBehindPlayer);
    t.method("GoThroughPortalToAnotherPlace", &T::GoThroughPortalToAnotherPlace);
    t.method("MoveNPCToPositionAtIndex", &T::MoveNPCToPositionAtIndex);
    t.method("BangDoor", &T::BangDoor);
    t.method("PressCurrentDoorBell", &T::PressCurrentDoorBell);
    t.method("PressCurrentElevatorControlCallButton", &T::PressCurrentElevatorControlCallButton);
    t.method("PressFloorElevatorControlCallButton", &T::PressFloorElevatorControlCallButton);
    // Routines go in through `sequence` and ordinary calls through `method`. A routine added to
    // this class needs the matching one of the two.
    t.sequence("playCombineAction", &T::playCombineAction);
    t.sequence("playDarozurCombineAction", &T::playDarozurCombineAction);
    t.sequence("playNPCCombineAction", &T::playNPCCombineAction);
    t.sequence("playCombineActionForPlayer", &T::playCombineActionForPlayer);
    t.sequence("playCombineActionForAnimator", &T::playCombineActionForAnimator);
    t.method("AttackingPlayer", &T::AttackingPlayer);
    t.method("ComboAttack", &T::ComboAttack);
    t.method("ComboAttackMissed", &T::ComboAttackMissed);
    t.method("GotCombatTired", &T::GotCombatTired);
    t.method("GotRunningTired", &T::GotRunningTired);
    t.method("BullyNPCNow", &T::BullyNPCNow);
    t.method("AggroToPlayerAttacker", &T::AggroToPlayerAttacker);
    t.method("MortalKickInGutsStunNPC", &T::MortalKickInGutsStunNPC);
    t.method("DropCurrentHoldingWeapon", &T::DropCurrentHoldingWeapon);
    t.method("DropCurrentHoldingWeaponForced", &T::DropCurrentHoldingWeaponForced);
    t.method("SetHeadlessBody", &T::SetHeadlessBody);
    t.method("HasWeapon", &T::HasWeapon);
    t.method("StopComboAttack", &T::StopComboAttack);
    t.method("CloseComboConnect", &T::CloseComboConnect);
    t.method("DelayTauntTarget", &T::DelayTauntTarget);
    t.method("ComboConnect", &T::ComboConnect);
    t.method("BlockBreakerComboConnect", &T::BlockBreakerComboConnect);
    t.method("SideComboConnect", &T::SideComboConnect);
    t.method("ComboAttackSucceed", &T::ComboAttackSucceed);
    t.method("GoBerserk", &T::GoBerserk);
    t.method("StopBerserk", &T::StopBerserk);
    t.method("BatStrikeOnHead", &T::BatStrikeOnHead);
    t.method("MakeTargetBleedWithScissor", &T::MakeTargetBleedWithScissor);
    t.method("MakeTargetDropWeapon", &T::MakeTargetDropWeapon);
    t.method("SetPlayerHeadless", &T::SetPlayerHeadless);
    t.method("inAttackCollider", &T::inAttackCollider);
    t.method("InstaKillPlayer", &T::InstaKillPlayer);
    t.method("CanInstaKill", &T::CanInstaKill);
    t.method("ExecutePlayerWithGun", &T::ExecutePlayerWithGun);
    t.method("ExecutePlayerWithGunBack", &T::ExecutePlayerWithGunBack);
    t.method("ExecuteDarozurWithGun", &T::ExecuteDarozurWithGun);
    t.method("ExecuteDarozurWithGunBack", &T::ExecuteDarozurWithGunBack);
    t.method("ExecuteNPCWithGun", &T::ExecuteNPCWithGun);
    t.method("ExecuteNPCWithGunBack", &T::ExecuteNPCWithGunBack);
    t.method("MortallyWoundDarozur", &T::MortallyWoundDarozur);
    t.method("MortallyWoundDarozurBack", &T::MortallyWoundDarozurBack);
    t.method("MortalWoundNPC", &T::MortalWoundNPC);
    t.method("MortalWoundNPCBack", &T::MortalWoundNPCBack);
    t.method("GetsKilled", &T::GetsKilled);
    t.method("ScratchMe", &T::ScratchMe);
    t.method("GetsShoved", &T::GetsShoved);
    t.method("AreYouGoingToHurtFriend", &T::AreYouGoingToHurtFriend);
    t.method("SwitchFromAllyToHostile", &T::SwitchFromAllyToHostile);
    t.method("ExecutedByNPC", &T::ExecutedByNPC);
    t.method("MortallyWoundedByNPC", &T::MortallyWoundedByNPC);
    // Also called on the first frame for ZombieNarei on Easy and Normal, and when there is no game
    // data.
    t.method("SetZombieNareiNPC", &T::SetZombieNareiNPC);
    t.method("ReviveByHeartWithPlayer", &T::ReviveByHeartWithPlayer);
    t.method("ReviveUndead", &T::ReviveUndead);
    t.sequence("unDeadReviveAfterTime", &T::unDeadReviveAfterTime);
    t.method("GetBackToLife", &T::GetBackToLife);
    t.method("EatingMeat", &T::EatingMeat);
    t.method("InsertHoldingEyesInSocket", &T::InsertHoldingEyesInSocket);
    t.method("InsertHoldingArm", &T::InsertHoldingArm);
    t.method("LickingBloodFromFloor", &T::LickingBloodFromFloor);
    t.method("CleaningMouth", &T::CleaningMouth);
    t.method("TryingToTouch", &T::TryingToTouch);
    t.method("UndeadCanSeeActionRandom", &T::UndeadCanSeeActionRandom);
    t.method("UndeadCantSeeAction", &T::UndeadCantSeeAction);
    t.method("LookingAroundCantSee", &T::LookingAroundCantSee);
    // The animator has a bool of this same name, which CancelAllAnimations turns off. The same
    // goes for StalkingBack, KillMeNow and Relaxed, so a search for one of these words finds both
    // a method and a parameter.
    t.method("NareiLookingForHerHeadLoop", &T::NareiLookingForHerHeadLoop);
    t.method("RaiseLeg", &T::RaiseLeg);
    t.method("WantHeadPat", &T::WantHeadPat);
    t.method("WantHoldHand", &T::WantHoldHand);
    t.method("GoAndPickUpHead", &T::GoAndPickUpHead);
    t.method("GoAndPickUpArm", &T::GoAndPickUpArm);
    t.method("GoAndPickUpItemFromGround", &T::GoAndPickUpItemFromGround);
    t.method("GoAndLickBlood", &T::GoAndLickBlood);
    t.method("GoAndInteractWithSkeletonToTakePart", &T::GoAndInteractWithSkeletonToTakePart);
    t.method("GiveFootToSenpai", &T::GiveFootToSenpai);
    t.method("GiveMeatToSenpai", &T::GiveMeatToSenpai);
    t.method("GettingEyeFromPlayer", &T::GettingEyeFromPlayer);
    t.method("GettingMeatFromPlayer", &T::GettingMeatFromPlayer);
    t.method("GettingHeadFromPlayer", &T::GettingHeadFromPlayer);
    t.method("GettingFootFromPlayer", &T::GettingFootFromPlayer);
    t.method("HoldingHandWithZombie", &T::HoldingHandWithZombie);
    t.method("HeadPatZombie", &T::HeadPatZombie);
    t.method("VoicesThatCanSay", &T::VoicesThatCanSay);
    t.method("SayZombieMainVoiceLines", &T::SayZombieMainVoiceLines);
    t.method("MakingYumYumSound", &T::MakingYumYumSound);
    t.method("PickItemFromGround", &T::PickItemFromGround);
    t.method("PickArmFromGround", &T::PickArmFromGround);
    t.method("PickUpEyes", &T::PickUpEyes);
    t.method("TakeMeatFromSenpaiHand", &T::TakeMeatFromSenpaiHand);
    t.method("EatingMeatFromHand", &T::EatingMeatFromHand);
    t.method("InsertEye", &T::InsertEye);
    t.method("AttachArmIntoSocket", &T::AttachArmIntoSocket);
    t.method("BreakArmFromSkeleton", &T::BreakArmFromSkeleton);
    t.method("BreakFootFromSkeleton", &T::BreakFootFromSkeleton);
    t.method("DropItemFromHand", &T::DropItemFromHand);
    t.method("DeattachFoot", &T::DeattachFoot);
    t.method("HeadFall", &T::HeadFall);
    t.method("DeattachHead", &T::DeattachHead);
    t.method("LookForHead", &T::LookForHead);
    t.method("PickUpHead", &T::PickUpHead);
    t.method("PutHead", &T::PutHead);
    t.method("AttachHead", &T::AttachHead);
    t.method("AtemptFixHunger", &T::AtemptFixHunger);
    t.method("DropDownOnBlood", &T::DropDownOnBlood);
    t.method("ChangeNPCSkin", &T::ChangeNPCSkin);
    t.method("GettingArmFromSkeleton", &T::GettingArmFromSkeleton);
    t.method("GettingFootFromSkeleton", &T::GettingFootFromSkeleton);
    t.method("ZombiePlayerAttackAction", &T::ZombiePlayerAttackAction);
    t.method("ZombieNPCAttackAction", &T::ZombieNPCAttackAction);
    t.method("ZombieNPCGrabBehindAction", &T::ZombieNPCGrabBehindAction);
    t.method("GettingUpFromPushedDown", &T::GettingUpFromPushedDown);
    t.sequence("playZombieBitingPhase", &T::playZombieBitingPhase);
    t.sequence("playZombieSittingRoutine", &T::playZombieSittingRoutine);
    t.sequence("playZombieNPCBitingPhase", &T::playZombieNPCBitingPhase);
    t.sequence("playZombieNPCSittingRoutine", &T::playZombieNPCSittingRoutine);
    t.sequence("playZombieNPCGrabbing", &T::playZombieNPCGrabbing);
    t.sequence("playZombieNPCGrabRoutine", &T::playZombieNPCGrabRoutine);
    t.method("StalkingTree", &T::StalkingTree);
    t.method("GoHideBehindTreeAndWait", &T::GoHideBehindTreeAndWait);
    t.method("GoHideBehindTreeAndWaitCloseBy", &T::GoHideBehindTreeAndWaitCloseBy);
    t.method("GoHideBehindTreeAndWaitCloseByWithOrigin", &T::GoHideBehindTreeAndWaitCloseByWithOrigin);
    t.method("GoHideBehindTreeCloseToMe", &T::GoHideBehindTreeCloseToMe);
    t.method("GoHideBehindTreeCloseToOrigin", &T::GoHideBehindTreeCloseToOrigin);
    t.method("ChargingForJumpTree", &T::ChargingForJumpTree);
    t.method("JumpToTreeBranchCloseRightOrLeft", &T::JumpToTreeBranchCloseRightOrLeft);
    t.sequence("TargetMove", &T::TargetMove);
    t.sequence("TargetLandBack", &T::TargetLandBack);
    // Answers from the cooldown alone; whether a tree is near is not part of it.
    t.method("CanJumpOnTree", &T::CanJumpOnTree);
    t.method("YangireMoodShifter", &T::YangireMoodShifter);
    t.method("ScarePlayer", &T::ScarePlayer);
    t.method("StalkingBack", &T::StalkingBack);
    t.method("StalkingBackOut", &T::StalkingBackOut);
    t.method("Raging", &T::Raging);
    // One of the two reactions picked at random when a fearless NPC is faced by a target that is
    // not aiming a gun; ScreamAtTarget is the other.
    t.method("ScreamingCloseUp", &T::ScreamingCloseUp);
    t.method("Threaten", &T::Threaten);
    t.method("KillMeNow", &T::KillMeNow);
    t.method("Relaxed", &T::Relaxed);
    t.method("DarozurPose", &T::DarozurPose);
    t.method("ScreamAtTarget", &T::ScreamAtTarget);
    t.method("ScreamInFear", &T::ScreamInFear);
    t.method("PlayAngryReaction", &T::PlayAngryReaction);
    t.method("SayISwearItWontHurt", &T::SayISwearItWontHurt);
    t.method("PlaySpecificCharacterSituationSound", &T::PlaySpecificCharacterSituationSound);
    t.method("DelayFullLaugh", &T::DelayFullLaugh);
    t.method("PlayFullLaughWithAnimation", &T::PlayFullLaughWithAnimation);
    t.method("SpawnBlood", &T::SpawnBlood);
    t.method("SpawnBloodFx", &T::SpawnBloodFx);
    t.method("SpawnBloodFxAtPoint", &T::SpawnBloodFxAtPoint);
    t.method("PlayFleshRipSound", &T::PlayFleshRipSound);
    t.method("PlayNareiQuickMoved", &T::PlayNareiQuickMoved);
    t.method("GoreTouch", &T::GoreTouch);
    t.method("ShakeCamera", &T::ShakeCamera);
    t.method("SpawnBloodAtPoint", &T::SpawnBloodAtPoint);
    t.method("SpawnBloodPoolBody", &T::SpawnBloodPoolBody);
    t.method("SpawnBloodPoolHead", &T::SpawnBloodPoolHead);
    t.method("SpawnBloodPool", &T::SpawnBloodPool);
    t.method("SpawnBloodPool4", &T::SpawnBloodPool4);
    t.method("HideFullBodyMesh", &T::HideFullBodyMesh);
    t.method("ShowFullBodyMesh", &T::ShowFullBodyMesh);
    t.method("EnableBloodSprayNeck", &T::EnableBloodSprayNeck);
    t.method("PlayBloodSpray", &T::PlayBloodSpray);
    t.method("PlayBloodSprayNeckBack", &T::PlayBloodSprayNeckBack);
    t.method("DisableBloodSprayNeck2", &T::DisableBloodSprayNeck2);
    t.method("DisableBloodSprayNeck3", &T::DisableBloodSprayNeck3);
    t.method("PutBloodOnNarei", &T::PutBloodOnNarei);
    t.method("SayThisIsGreatLookingGun", &T::SayThisIsGreatLookingGun);
    t.method("SorryAreYouHurt", &T::SorryAreYouHurt);
    t.method("SayIamSorry", &T::SayIamSorry);
    t.method("SayIMissedYou", &T::SayIMissedYou);
    t.method("SayVoice", &T::SayVoice);
    t.method("AttackingVoice", &T::AttackingVoice);
    t.method("EhhAtTarget", &T::EhhAtTarget);
    t.method("LetMeGo", &T::LetMeGo);
    t.method("ThatsEnough", &T::ThatsEnough);
    t.method("ICantHoldHerAnyMore", &T::ICantHoldHerAnyMore);
    t.method("MakeAttackSound", &T::MakeAttackSound);
    t.method("KickInGutsSound", &T::KickInGutsSound);
    t.method("StabSound", &T::StabSound);
    t.method("SliceSound", &T::SliceSound);
    t.method("PlayHeadChopSound", &T::PlayHeadChopSound);
    t.method("PlayNareiMovedWithHand", &T::PlayNareiMovedWithHand);
    t.method("PlayFastBoneMovementSound", &T::PlayFastBoneMovementSound);
    t.method("PlayNormalBoneMovementSound", &T::PlayNormalBoneMovementSound);
    t.method("PlaySlowBoneMovementSound", &T::PlaySlowBoneMovementSound);
    t.method("Calling", &T::Calling);
    t.method("TakeOutMobile", &T::TakeOutMobile);
    t.method("PutBackMobile", &T::PutBackMobile);
    t.method("PaintBloodyFeetDecalRight", &T::PaintBloodyFeetDecalRight);
    t.method("PaintBloodyFeetDecalLeft", &T::PaintBloodyFeetDecalLeft);
    t.method("NeckStabEyeBlink", &T::NeckStabEyeBlink);
    t.method("CanDodgeAttack", &T::CanDodgeAttack);
    t.method("DodgeAttack", &T::DodgeAttack);
    t.method("CanSideAttack", &T::CanSideAttack);
    t.method("SideAttack", &T::SideAttack);
    t.method("CanYangireFlip", &T::CanYangireFlip);
    t.method("YangireFlip", &T::YangireFlip);
    t.method("PlayRandomTauntAnimation", &T::PlayRandomTauntAnimation);
    t.method("PlayTauntAnimation", &T::PlayTauntAnimation);
    t.method("PlayFullBodyTaunt", &T::PlayFullBodyTaunt);
    t.method("LaughLittle", &T::LaughLittle);
    // The capital "L" is part of the member's name, unlike in PlayTaunt2 below, and the text
    // repeats it. Tidying up only one of the two spellings would make them differ.
    t.method("PLayTaunt1", &T::PLayTaunt1);
    t.method("PlayTaunt2", &T::PlayTaunt2);
    t.sequence("playFullBodyTauntAnimation", &T::playFullBodyTauntAnimation);
    t.method("GunShoot", &T::GunShoot);
    t.method("GunShootAnimation", &T::GunShootAnimation);
    t.method("StartGunSmoke", &T::StartGunSmoke);
    t.method("CancelAllGunAimingAnimations", &T::CancelAllGunAimingAnimations);
    t.method("StopGunPointing", &T::StopGunPointing);
    t.method("LookingAroundWithGun", &T::LookingAroundWithGun);
    t.method("CancelLookingAroundWithGun", &T::CancelLookingAroundWithGun);
    // Differs from the method LookingAroundWithGun above only in the case of its first letter.
    // They are two separate entries, so the case must be kept in both places.
    t.sequence("lookingAroundWithGun", &T::lookingAroundWithGun);
    t.sequence("stealingItem", &T::stealingItem);
    t.method("GoOnAndStealItem", &T::GoOnAndStealItem);
    t.method("PushPlayerDown", &T::PushPlayerDown);
    // The cast spells out the signature, no arguments and a bool result, because the address of an
    // overloaded method does not tell a template which one is meant.
    t.method("CanBeScared", static_cast<bool (T::*)()>(&T::CanBeScared));
    // Picks the form that takes a position and a float. If that signature changes, this cast stops
    // compiling, and it has to be changed along with it.
    t.method("SetDestinationOnly", static_cast<void (T::*)(engine::Vector3, float)>(&T::SetDestinationOnly));
}

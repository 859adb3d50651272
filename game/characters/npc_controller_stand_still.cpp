// The StandStillAction step: one row per action says what runs while its timer runs and how it ends;
// the few actions held by what the player does have a step of their own.
#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/presentation/blood_on_floor.hpp"
#include "game/presentation/blood_trail.hpp"

namespace {

using A = StandStillActionType;

/// What an action does while its timer runs.
enum class Run { Nothing, Count, FillerCount, FaceCount, KillMeNow, RaiseLeg, UndeadEyes, NoHead, Care };
/// How it ends once the timer ran out.
enum class End {
    Nothing, Raging, BoolEnd, Finish, Eating, StalkingBackOut, Touch, UndeadEyes, CantSee, NoHead, InsertEyes,
    DarozurPose, LickBlood,
};

// One action's settings: run picks the case in branchStandStillAction, end the case in
// endStandStillAction. The members after end are read only by a Bool end, so the other rows leave
// them at their defaults.
struct Row {
    A action;
    Run run;
    End end;
    /// The animator bool a Bool end clears.
    const char* flag = nullptr;
    /// The end delay a Bool end waits after clearing it.
    float endDelay = 1.0f;
    /// The cool-down a Bool end sets on clearing its bool, and its value.
    float NPCController::* coolDown = nullptr;
    float coolDownValue = 0.0f;
    /// The timer is set to 1 at Finish.
    bool delayOneAtFinish = false;
    /// The tree charge leaves to Idle and jumps instead of returning.
    bool treeJump = false;
};

// Rows are looked up by position, so each must stand at the index equal to its action's enum
// value.
constexpr std::array kRows{
    Row{A::Raging, Run::Count, End::Raging},
    Row{A::Relaxed, Run::FillerCount, End::BoolEnd, "Relaxed"},
    Row{A::Threatened, Run::Count, End::Finish},
    Row{A::ScreamingCloseUp, Run::Count, End::Finish},
    Row{A::StalkingBackOut, Run::Count, End::StalkingBackOut},
    Row{A::KillMeNow, Run::KillMeNow, End::BoolEnd, "KillMeNow"},
    Row{A::LookingForHead, Run::Nothing, End::Nothing},
    Row{A::TryingToTouch, Run::Count, End::Touch},
    Row{A::UndeadNoEyesAction, Run::Count, End::Finish},
    Row{A::UndeadEyesActionA, Run::UndeadEyes, End::UndeadEyes},
    Row{A::UndeadEyesActionB, Run::UndeadEyes, End::UndeadEyes},
    Row{A::CantSee, Run::Count, End::CantSee},
    Row{A::NoHead, Run::NoHead, End::NoHead},
    Row{A::InsertEyes, Run::Count, End::InsertEyes},
    Row{A::RaiseLeg, Run::RaiseLeg, End::BoolEnd, "NareiRaisingLeg", 1.0f, nullptr, 0.0f, true},
    Row{A::InsertArm, Run::Count, End::Finish},
    Row{A::DarozurPose, Run::Count, End::DarozurPose},
    Row{A::EatingMeat, Run::Count, End::Eating},
    Row{A::CleaningMouth, Run::FaceCount, End::Finish},
    Row{A::LickingBloodFromFloor, Run::Count, End::LickBlood},
    Row{A::WantHoldHand, Run::Care, End::BoolEnd, "NPCHoldHand", 1.0f, &NPCController::coolDownHandHold, 60.0f, true},
    Row{A::WantHeadPat, Run::Care, End::BoolEnd, "NPCWantHeadPat", 1.0f, &NPCController::coolDownHeadPat, 120.0f, true},
    Row{A::ChargeForJumpToTree, Run::FillerCount, End::BoolEnd, "NormalCharge", 0.25f, nullptr, 0.0f, false, true},
};

// Stops the build when a row is out of place. With the rows of actions 1 and 2 swapped, the loop
// finds action 2 at index 1 and the assertion fails.
static_assert([] {
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (static_cast<std::size_t>(kRows[i].action) != i) return false;
    return true;
}());

float standStep() { return engine::Time::fixedDeltaTime(); }

// Does nothing when the agent is missing or disabled.
void standAgentStopped(NPCController& npc, bool stopped) {
    if (engine::NavMeshAgent* agent = npc.playerAgent.get(); agent != nullptr && agent->enabled())
        agent->setIsStopped(stopped);
}

void standFaceTarget(NPCController& npc) {
    if (const NPCDetectionTag* target = npc.currentTarget.get()) npc.RotateTowardsObject(target->transform().position());
}

/// An "other" line 11..14 when nothing is being said, with a gap of 6.
void standFillerVoice(NPCController& npc) {
    NPCFacialController* face = npc.facial.get();
    if (face == nullptr || face->IsPlaying()) return;
    face->timeBeforeCanSayVoiceAgain = 6.0f;
    face->PlayOtherVoiceNumber(engine::Random::range(11, 15));
}

// The agent is stopped again in every counted step, so nothing that released it in between can
// make the NPC walk during its action.
void standCount(NPCController& npc) {
    npc.standStillActionDelay -= standStep();
    standAgentStopped(npc, true);
}

/// The common way out: fighting and looking allowed again, walking again, back to where it came from.
void standResume(NPCController& npc) {
    npc.cantDoCombat = false;
    npc.dontLookForced = false;
    standAgentStopped(npc, false);
}

// stateBeforeAction has to be set by whoever starts the action, as StalkingBackOut does. Without a
// brain the flags are still reset but the state stays.
void standFinish(NPCController& npc) {
    standResume(npc);
    if (const NPCAI* brain = npc.npcAI.get()) npc.SetNewNPCState(brain->stateBeforeAction);
}

// None for an NPC target, so the actions held by a player's hands simply run out on their timer
// with such a target.
PlayerController* standPlayer(const NPCController& npc) {
    const NPCDetectionTag* target = npc.currentTarget.get();
    return target != nullptr && target->type == NPCType::Player ? target->playerController.get() : nullptr;
}

/// The target sees the NPC in front of it.
bool standSeenFromFront(NPCController& npc) {
    // Needs both the brain's sight test and the target's body cone. True also means the target
    // exists, which the KillMeNow step relies on.
    NPCDetectionTag* target = npc.currentTarget.get();
    NPCAI* brain = npc.npcAI.get();
    return target != nullptr && brain != nullptr && brain->PlayerCanDetectAI(npc.currentTarget) &&
           target->isInNpcBodyFOV(npc.myDetectionTag);
}

}  // namespace

// Runs one step of the current action. In the switch below, "return false" keeps the action going
// and "break" leads to its ending. True means another behaviour has taken over at once.
bool NPCController::branchStandStillAction() {
    NPCDetectionTag* target = currentTarget.get();
    NPCDetectionTag* own = myDetectionTag.get();
    NPCAI* brain = npcAI.get();
    if (brain == nullptr) return false;
    // An ally of the player goes for whoever hurt it, whatever it was doing.
    if (target != nullptr && target->type == NPCType::Player && !hasNoEyes && own != nullptr &&
        own->IsAlly(currentTarget) && brain->DistanceReachedPlayerAndAI(10.0f)) {
        const PlayerController* you = target->playerController.get();
        if (you != nullptr && you->lastAttackedPlayer.get() != nullptr) {
            // This way out skips endStandStillAction, where an action's animator bool is normally
            // cleared, so the animations are cancelled here.
            CancelAllAnimations();
            AggroToPlayerAttacker();
            return true;
        }
    }
    const auto index = static_cast<std::size_t>(currentStandStillAction);
    // An action without a row does nothing, and the table is never read past its end.
    if (index >= kRows.size()) return false;
    const Row& row = kRows[index];
    const float dt = standStep();
    switch (row.run) {
    case Run::Nothing: return false;
    case Run::Count:
    case Run::FillerCount:
    case Run::FaceCount:
        // Tested before counting: with 0.02 left and a step of 0.02, this step brings the timer to
        // 0 and the next one runs the ending. The ending is then called in every step until the
        // state changes, which the Bool end uses for its delay.
        if (standStillActionDelay <= 0.0f) break;
        if (row.run == Run::FillerCount) standFillerVoice(*this);
        if (row.run == Run::FaceCount) standFaceTarget(*this);
        standCount(*this);
        return false;
    case Run::KillMeNow:
        // While the target aims a gun at it from the front, the timer is refilled to 1, so the
        // action lasts one more second after the aiming stops.
        if (standSeenFromFront(*this) && target->HasGunWeapon() && target->IsAimingGun()) {
            standFaceTarget(*this);
            standFillerVoice(*this);
            standAgentStopped(*this, true);
            standStillActionDelay = 1.0f;
            return false;
        }
        if (standStillActionDelay <= 0.0f) break;
        // Only the time is counted here; unlike standCount this leaves the agent as it is.
        standStillActionDelay -= dt;
        return false;
    case Run::RaiseLeg:
        // Held as long as the player has the foot in hand and sees the NPC from the front. The
        // timer is kept at 0.1, so the leg comes down almost at once afterwards.
        if (const PlayerController* you = standPlayer(*this); you != nullptr && you->hasFootInHand && standSeenFromFront(*this)) {
            standFaceTarget(*this);
            standAgentStopped(*this, true);
            standStillActionDelay = 0.1f;
            return false;
        }
        if (standStillActionDelay <= 0.0f) break;
        standStillActionDelay -= dt;
        return false;
    case Run::UndeadEyes:
        standFaceTarget(*this);
        // A target more than 3 units away ends the action at once, however much time is left.
        if (target != nullptr && engine::Vector3::distance(transform().position(), target->transform().position()) > 3.0f) {
            if (engine::Animator* animator = anim.get()) animator->setTrigger("CancelAction");
            break;
        }
        if (standStillActionDelay <= 0.0f) break;
        standCount(*this);
        return false;
    case Run::NoHead: {
        const PlayerController* you = standPlayer(*this);
        const bool headHeld = you != nullptr && you->hasHeadInHand;
        // Getting hold of the head ends the search early; the ending then asks again whether the
        // player has it.
        if (standStillActionDelay <= 0.0f || headHeld) break;
        if (NPCFacialController* face = facial.get(); face != nullptr && !face->IsPlaying()) {
            face->timeBeforeCanSayVoiceAgain = 6.0f;
            if (currentHungerLevel == HungerLevel::ExtremeHunger) face->PlayZombieBiting();
            else face->PlayOtherVoiceNumber(engine::Random::range(11, 15));
        }
        standCount(*this);
        return false;
    }
    case Run::Care:
        standAgentStopped(*this, true);
        standFaceTarget(*this);
        if (target == nullptr || target->type != NPCType::Player || !brain->DistanceReachedPlayerAndAI(5.0f)) {
            // Zeroing the timer makes the test after this chain fail, so a player who walks off
            // beyond 5 units ends the request in this same step.
            standStillActionDelay = 0.0f;
        } else if (standStillActionDelay > 0.0f) {
            standStillActionDelay -= dt;
            if (NPCFacialController* face = facial.get();
                row.action == A::WantHeadPat && face != nullptr && face->timeBeforeCanSayVoiceAgain <= 0.0f) {
                face->PlayFriendlyVoiceNumber(engine::Random::range(17, 19), false);
                // A random gap of 5 to 7 seconds keeps the request from being repeated in a steady
                // beat.
                face->timeBeforeCanSayVoiceAgain = engine::Random::range(5.0f, 7.0f);
            }
        }
        if (standStillActionDelay > 0.0f) return false;
        break;
    }
    // The index is passed and not the row, because Row is local to this file and the class
    // declaration cannot name it.
    return endStandStillAction(static_cast<int>(index));
}

// Ends the action in the given row and may be called over several steps. It uses the brain without
// a test of its own, so it must only be reached through branchStandStillAction, which has made
// that test.
bool NPCController::endStandStillAction(int index) {
    const Row& row = kRows[static_cast<std::size_t>(index)];
    NPCAI* brain = npcAI.get();
    engine::Animator* animator = anim.get();
    switch (row.end) {
    case End::Nothing: return false;
    case End::Raging:
        standAgentStopped(*this, false);
        cantDoCombat = false;
        // Anger above 60 needs calming first, so the rage passes into the Relaxed action;
        // otherwise the NPC simply goes back.
        if (angerLevel > 60.0f) {
            // Back to where the rage began first, so that relaxing returns there and not into this action.
            SetNewNPCState(brain->stateBeforeAction);
            Relaxed();
            return true;
        }
        SetNewNPCState(brain->stateBeforeAction);
        return false;
    case End::BoolEnd:
        // Runs once, since it clears the very bool it asks for. It starts the end delay, which
        // later steps count down, giving the animation time to play out. With 0.25 and steps of
        // 0.02, thirteen steps bring it below 0 and the fourteenth moves on.
        if (animator != nullptr && animator->getBool(row.flag)) {
            standStillActionEndDelay = row.endDelay;
            animator->setBool(row.flag, false);
            // coolDown points to a member of the controller, so one line serves both requests: 60
            // after holding hands, 120 after a head pat.
            if (row.coolDown != nullptr) this->*row.coolDown = row.coolDownValue;
        }
        if (standStillActionEndDelay > 0.0f) {
            standStillActionEndDelay -= standStep();
            return false;
        }
        if (row.treeJump) {
            standResume(*this);
            // Idle is set before the jump, so a state chosen by the jump is not overwritten.
            SetNewNPCState(NPCAIState::Idle);
            JumpToTreeBranchCloseRightOrLeft();
            return false;
        }
        standFinish(*this);
        if (row.delayOneAtFinish) standStillActionDelay = 1.0f;
        return false;
    case End::Finish: standFinish(*this); return false;
    case End::Eating:
        standFinish(*this);
        // A fed NPC poses for the meat it was given, but not for meat it picked up itself. That
        // flag is used up here so it does not carry over to the next meal. The pose comes after
        // standFinish, so what it sets comes last.
        if (currentHungerLevel == HungerLevel::NoHunger) {
            if (pickedUpItemsOnItsOwn) pickedUpItemsOnItsOwn = false;
            else DarozurPose(true);
        }
        justAteMeat = true;
        return false;
    case End::StalkingBackOut:
        cantDoCombat = false;
        if (animator != nullptr && animator->getBool("StalkingBack")) animator->setBool("StalkingBack", false);
        standAgentStopped(*this, false);
        SetNewNPCState(brain->stateBeforeAction);
        return false;
    case End::Touch:
    case End::CantSee: {
        // Both blind actions end by feeling for somebody within 2 units. With nobody there,
        // touching goes on to looking around, while looking around gives up and searches.
        engine::Ref<NPCDetectionTag> ahead = brain->DetectAnotherNPCDetectionTag(2.0f);
        NPCDetectionTag* found = ahead.get();
        if (found == nullptr) {
            if (row.end == End::Touch) {
                LookingAroundCantSee();
                return true;
            }
            cantDoCombat = false;
            standAgentStopped(*this, false);
            SetNewNPCState(NPCAIState::Searching);
            if (NPCFacialController* face = facial.get()) face->PlayRandomSearchingVoiceFriendly();
            return false;
        }
        // Whoever counts as senpai gets the pose; anybody else found ahead is attacked.
        if (found->IsSenpai()) {
            DarozurPose(false);
            return false;
        }
        // The voice gap only decides whether the line is spoken; the attack follows either way.
        if (NPCFacialController* face = facial.get(); face != nullptr && face->timeBeforeCanSayVoiceAgain <= 0.0f) {
            face->PlayVoiceNumber(45, false);
            face->timeBeforeCanSayVoiceAgain = 5.0f;
        }
        cantDoCombat = false;
        standAgentStopped(*this, false);
        AttackingPlayer();
        return true;
    }
    case End::UndeadEyes:
        standResume(*this);
        SetNewNPCState(NPCAIState::FollowPlayer);
        return false;
    case End::NoHead: {
        // Once its bool is cleared elsewhere it waits here until another behaviour moves it on.
        if (animator == nullptr || !animator->getBool("NareiLookingForHerHeadLoop")) return false;
        // Clearing the bool makes the rest run only once.
        animator->setBool("NareiLookingForHerHeadLoop", false);
        standResume(*this);
        const PlayerController* you = standPlayer(*this);
        // With the head in the player's hands the NPC follows the player, otherwise it goes to
        // fetch the head itself.
        if (you != nullptr && you->hasHeadInHand) SetNewNPCState(NPCAIState::FollowPlayer);
        else GoAndPickUpHead();
        return false;
    }
    case End::InsertEyes:
        standResume(*this);
        standFaceTarget(*this);
        // Eyes it found by itself send it searching, eyes it was given earn the pose. The flag is
        // used up as in the eating case.
        if (pickedUpItemsOnItsOwn) {
            pickedUpItemsOnItsOwn = false;
            SetNewNPCState(NPCAIState::Searching);
        } else {
            DarozurPose(true);
        }
        return false;
    case End::DarozurPose:
        standResume(*this);
        timeBeforeNPCStartsToQuestion = 5.0f;
        // An NPC still without eyes cannot follow by sight, so it returns to the blind behaviour.
        SetNewNPCState(hasNoEyes ? NPCAIState::BlindNPC : NPCAIState::FollowPlayer);
        return false;
    case End::LickBlood: {
        const NPCDetectionTag* target = currentTarget.get();
        BloodTrail* trailOfBlood = target != nullptr ? target->bloodTrail.get() : nullptr;
        if (trailOfBlood != nullptr) {
            auto& stains = trailOfBlood->bloodsOnFloor;
            BloodOnFloor* licked = currentInteractedBloodOnFloor.get();
            // The stain leaves the list before its object is destroyed. If the stain is already
            // gone, licked is null and every entry that no longer points to a stain is dropped
            // instead.
            stains.erase(std::remove_if(stains.begin(), stains.end(),
                                        [&](const engine::Ref<BloodOnFloor>& s) { return s.get() == licked; }),
                         stains.end());
            if (licked != nullptr) engine::destroy(licked->gameObject());
        }
        standFinish(*this);
        // Goes on to the first stain left, so the trail is licked up one by one until the list is
        // empty. standFinish runs first, so the next round starts from the restored state.
        if (trailOfBlood != nullptr && !trailOfBlood->bloodsOnFloor.empty())
            GoAndLickBlood(trailOfBlood->bloodsOnFloor.front());
        return false;
    }
    }
    return false;
}

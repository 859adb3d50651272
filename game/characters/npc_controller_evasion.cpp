// A fighting NPC's evasive moves (the dodge, the side attack and the flip) and Duz's taunts.
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_controller_steps.hpp"
#include "game/characters/npc_facial_controller.hpp"

namespace {

/// Fatigue below this refuses every evasive move; each move spends kMoveFatigue.
constexpr float kMinFatigue = 4.0f;
// The value is a reserve that moves use up. An NPC at 5 may move and drops to 3, which refuses the
// next move; one at exactly 4 may still move and drops to 2.
constexpr float kMoveFatigue = 2.0f;
constexpr float kDodgeSpeed = 6.0f;
constexpr float kLungeSpeed = 9.0f;
// Progress per second of the lunge, so the whole way takes about a third of a second. The flip
// uses no such factor and takes about one second.
constexpr float kSideAttackRate = 3.0f;
constexpr float kFullBodyTauntSeconds = 5.0f;

/// Inclusive bounds.
int randomBetween(int low, int high) { return engine::Random::range(low, high + 1); }

// An NPC without a detection tag counts as not being Duz.
bool isDuz(const NPCController& npc) {
    const NPCDetectionTag* own = npc.myDetectionTag.get();
    return own != nullptr && own->npcCharacter == NPCCharacter::Duz;
}

/// The fatigue and facing tests shared by the three moves.
bool fitAndFaced(NPCController& npc) {
    if (npc.combatMovementFatigue < kMinFatigue) {
        engine::log::info("because combat fatigue");
        return false;
    }
    NPCDetectionTag* target = npc.currentTarget.get();
    // The target is asked whether it lies in the view of this NPC's body, so a move is refused
    // when the NPC has its opponent outside that view.
    if (target == nullptr || !target->isInNpcBodyFOV(npc.myDetectionTag)) {
        engine::log::info("because not looking");
        return false;
    }
    return true;
}

void logFatigue(const NPCController& npc) {
    engine::log::info("combat fatigue : " + std::to_string(npc.combatMovementFatigue));
}

// The list must not be empty. Both callers return before this when they have found no free side.
// The upper bound of the draw is exclusive, so the size itself is never picked.
int pickOne(const std::vector<int>& choices) {
    return choices[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(choices.size())))];
}

/// The line said as a move starts.
void sayMoveLine(NPCController& npc) {
    NPCFacialController* face = npc.facial.get();
    if (face == nullptr) return;
    // One draw in three gives a combat line, and only if the voice delay has run out. If the delay
    // is still running, the same draw falls through to the scream or the yangire line below.
    if (randomBetween(0, 2) == 0 && face->timeBeforeCanSayVoiceAgain <= 0.0f) {
        if (isDuz(npc)) face->PlayCombatNumber(randomBetween(3, 6), false);
        else if (!face->combat.empty())
            face->PlayCombatNumber(engine::Random::range(0, static_cast<int>(face->combat.size())), false);
        return;
    }
    if (npc.yangire) face->PlayOtherVoiceNumber(randomBetween(6, 9));
    else if (!face->screamLittle.empty())
        face->PlayScreamLittleNumber(engine::Random::range(0, static_cast<int>(face->screamLittle.size())));
}

/// The opening shared by the three moves: the body is cleared and turned to the target, and the agent
/// runs at `agentSpeed` right up to where it is sent.
void openMove(NPCController& npc, float agentSpeed) {
    // Old animations are cleared first, because the callers set the trigger of their own move
    // right after this returns.
    npc.CancelAllAnimations();
    npc.DisablePendingAnimations();
    if (const NPCDetectionTag* target = npc.currentTarget.get()) npc.RotateTowardsObject(target->transform().position());
    // Blocks DodgeAttack, SideAttack and YangireFlip until backToLastOpponent clears it at the end
    // of the move.
    npc.isDodging = true;
    npc.SetAgentSpeed(agentSpeed);
    npc_steps::stoppingDistance(npc.playerAgent.get(), 0.0f);
    npc_steps::hold(npc.playerAgent.get(), false);
}

/// The landing shared by the three moves: ready to strike at once, the next side-step the other way.
void landMove(NPCController& npc) {
    // The waiting time is set to its full length, so it counts as already served. isDodging stays
    // up here: the move still has its 0.6 seconds of settling to go, and no other move may start
    // in them.
    npc.notYetAttacked = npc.cooldownOfCombatAttackWithTaunts;
    npc.SetAgentSpeed(npc.patrolSpeed);
    npc.combatMoveRight = !npc.combatMoveRight;
}

// The last step of each move. The opponent last attacked takes the place of whatever target was
// picked up meanwhile; without one the current target stays.
void backToLastOpponent(NPCController& npc) {
    npc.isDodging = false;
    if (npc.lastTargetAttacked) npc.currentTarget = npc.lastTargetAttacked;
}

}  // namespace

// ---- the dodge ----

bool NPCController::CanDodgeAttack() {
    // Besides answering, a true result leaves the chosen side in dodgeType, which DodgeAttack
    // reads. So this is called before DodgeAttack, and a refusal leaves the old side in place.
    if (hasNoFoot || !currentTarget) return false;
    logFatigue(*this);
    if (!fitAndFaced(*this)) return false;
    NPCAI* brain = npcAI.get();
    std::vector<int> free;
    if (brain != nullptr) {
        // Each free side goes in once, so the sides share the chance evenly. If back and right are
        // free, the list is 2 and 1, and each has one chance in two.
        if (brain->CheckIfCanDodgeBack()) free.push_back(2);
        if (brain->CheckIfCanDodgeLeft()) free.push_back(0);
        if (brain->CheckIfCanDodgeRight()) free.push_back(1);
    }
    if (free.empty()) {
        engine::log::info("because no place to dodge");
        return false;
    }
    dodgeType = pickOne(free);
    return true;
}

// Uses the side left in dodgeType by CanDodgeAttack. A call during a move is dropped and not
// queued.
void NPCController::DodgeAttack() {
    if (isDodging) return;
    startSequence("dodgeAttack", dodgeAttack());
}

// The agent walks the body to the dodge point, unlike the side attack and the flip, which move the
// transform themselves.
engine::Sequence NPCController::dodgeAttack() {
    SetNewNPCState(NPCAIState::CombatMode);
    openMove(*this, kDodgeSpeed);
    if (engine::Animator* animator = anim.get()) {
        animator->setFloat("DodgeType", static_cast<float>(dodgeType));
        animator->setTrigger("Dodge");
    }
    co_await engine::seconds(0.1f);
    // dodgePoints: [0] back, [1] left, [2] right; dodgeType: 0 left, 1 right, 2 back.
    const std::size_t point = dodgeType == 0 ? 1 : dodgeType == 1 ? 2 : 0;
    // The side codes and the point list are in different orders: dodgeType 2, back, reads point 0,
    // and dodgeType 0, left, reads point 1.
    const NPCAI* brain = npcAI.get();
    if (brain != nullptr && point < brain->dodgePoints.size() && brain->dodgePoints[point])
        SetDestinationOnly(brain->dodgePoints[point]->position(), 0.0f);
    else
        warnMissingOnce("dodgePoints");
    sayMoveLine(*this);
    // Spent by the move and not by CanDodgeAttack, so a check that leads to no dodge costs
    // nothing.
    combatMovementFatigue -= kMoveFatigue;
    while (!PathCompleted()) co_await engine::nextFrame();
    landMove(*this);
    co_await engine::nextFrame();
    co_await engine::seconds(0.6f);
    backToLastOpponent(*this);
    engine::log::info("Is coming here for dodge");
    if (!undead) co_return;
    engine::log::info("Is undead");
    if (hasNoFoot) co_return;
    // Counts the undead NPC's dodges. From 0, the first four raise the count to 4; the fifth finds
    // it above 3, resets it and costs the NPC its foot.
    if (undeadDodge > 3) {
        undeadDodge = 0;
        engine::log::info("has foot");
        PlayNareiQuickMoved();
        DeattachFoot();
    } else {
        ++undeadDodge;
    }
}

// ---- the side attack ----

bool NPCController::CanSideAttack() {
    engine::log::info("can side attack");
    if (hasNoFoot) return false;
    // The threshold is drawn anew on each call. Fewer than two blocked attacks never pass, two
    // pass half the time, and three or more always pass.
    if (attackBlocked < randomBetween(2, 3)) return false;
    engine::log::info("can side attack with block");
    // The blocks are used up here, before the remaining tests, so a refusal for fatigue, facing or
    // space also means they must be built up again.
    attackBlocked = 0;
    if (!currentTarget) return false;
    if (!fitAndFaced(*this)) return false;
    const PlayerController* player = currentTarget->playerController.get();
    NPCAI* brain = npcAI.get();
    std::vector<int> free;
    if (player != nullptr && brain != nullptr) {
        // A point the player does not have is passed on as the zero vector.
        const auto at = [](const engine::Ref<engine::GameObject>& point) {
            return point ? point->transform().position() : engine::Vector3{};
        };
        if (brain->CheckIfCanSideLeft(at(player->leftSidePointCast), at(player->leftSidePoint))) free.push_back(0);
        if (brain->CheckIfCanSideRight(at(player->rightSidePointCast), at(player->rightSidePoint))) free.push_back(1);
    }
    if (free.empty()) {
        engine::log::info("because no place to dodge");
        return false;
    }
    // Remembered for SideAttack: 0 is the player's left side point and 1 the right one.
    sideAttackType = pickOne(free);
    return true;
}

void NPCController::SideAttack() {
    if (isDodging) return;
    startSequence("sideAttack", sideAttack());
}

engine::Sequence NPCController::sideAttack() {
    openMove(*this, kLungeSpeed);
    if (engine::Animator* animator = anim.get()) {
        animator->setFloat("SideAttackType", static_cast<float>(sideAttackType));
        animator->setTrigger("SideAttack");
    }
    co_await engine::seconds(0.1f);
    // The NPC's own place is the fallback, so if the target or its side point has gone, the lunge
    // ends where it began.
    engine::Vector3 landing = transform().position();
    if (const NPCDetectionTag* target = currentTarget.get()) {
        if (const PlayerController* player = target->playerController.get()) {
            const engine::Ref<engine::GameObject>& side = sideAttackType == 0 ? player->leftSidePoint : player->rightSidePoint;
            if (side) landing = side->transform().position();
        }
    }
    sayMoveLine(*this);
    combatMovementFatigue -= kMoveFatigue;
    // The body is moved straight through space, so collision is off until it has landed. Any new
    // way out of this sequence must switch it on again.
    ToggleCollision(false);
    const engine::Vector3 start = transform().position();
    // The landing point was fixed before the loop, so the NPC keeps turning to a moving target but
    // does not chase it. With a step of 0.02 seconds, p grows by 0.06 and the last value used is
    // 0.96.
    for (float p = 0.0f; p < 1.0f; p += npc_steps::stepLength() * kSideAttackRate) {
        if (const NPCDetectionTag* target = currentTarget.get()) RotateTowardsObject(target->transform().position());
        transform().setPosition(engine::Vector3::lerp(start, landing, p));
        co_await engine::physicsStep();
    }
    // The loop ends before p reaches 1, so the rest of the way, 4 percent in that example, is
    // closed here before collision returns.
    transform().setPosition(landing);
    ToggleCollision(true);
    landMove(*this);
    co_await engine::nextFrame();
    co_await engine::seconds(0.6f);
    backToLastOpponent(*this);
}

// ---- the flip ----

bool NPCController::CanYangireFlip() {
    // Unlike CanDodgeAttack and CanSideAttack, this starts the move itself when all tests pass, so
    // a caller does not start it again. Two blocked attacks are always enough here, with no random
    // threshold.
    if (hasNoFoot || attackBlocked < 2) return false;
    engine::log::info("can side attack with block");
    // Used up even when a later test refuses the flip.
    attackBlocked = 0;
    if (!currentTarget) return false;
    logFatigue(*this);
    if (!fitAndFaced(*this)) return false;
    NPCAI* brain = npcAI.get();
    if (brain == nullptr) return false;
    const engine::Vector3 landing = brain->CheckIfCanYangireFlip(currentTarget, 1.0f);
    // The zero vector is the answer for no place to land, so a landing point exactly at the origin
    // would also be refused.
    if (landing == engine::Vector3{}) return false;
    YangireFlip(landing);
    return true;
}

void NPCController::YangireFlip(engine::Vector3 positionToMove) {
    if (isDodging) return;
    startSequence("yangireFlip", yangireFlip(positionToMove));
}

engine::Sequence NPCController::yangireFlip(engine::Vector3 positionToMove) {
    openMove(*this, kLungeSpeed);
    // Marks just the time in the air and is cleared on landing, while isDodging lasts through the
    // settling time as well.
    isFlipping = true;
    // The upper bound is exclusive, so the type is 0 or 1.
    yangireFlipType = engine::Random::range(0, 2);
    if (engine::Animator* animator = anim.get()) {
        animator->setFloat("YangireFlipType", static_cast<float>(yangireFlipType));
        animator->setTrigger("YangireFlip");
    }
    co_await engine::seconds(0.1f);
    sayMoveLine(*this);
    combatMovementFatigue -= kMoveFatigue;
    ToggleCollision(false);
    const engine::Vector3 start = transform().position();
    // Progress equals elapsed time, so the flip takes about a second whatever the distance: a far
    // landing means a faster flight, not a longer one.
    for (float p = 0.0f; p < 1.0f; p += npc_steps::stepLength()) {
        transform().setPosition(engine::Vector3::lerp(start, positionToMove, p));
        co_await engine::physicsStep();
    }
    isFlipping = false;
    transform().setPosition(positionToMove);
    // The NPC does not turn during the flight, so it is turned once here, from its new place.
    if (const NPCDetectionTag* target = currentTarget.get()) RotateTowardsObject(target->transform().position());
    ToggleCollision(true);
    landMove(*this);
    co_await engine::nextFrame();
    co_await engine::seconds(0.6f);
    backToLastOpponent(*this);
}

// ---- taunts ----

void NPCController::PlayRandomTauntAnimation() {
    if (!isDuz(*this) || isPlayingTauntAnimation) return;
    // Raised before the sequence starts so that a second call is refused at once.
    // playTauntAnimation lowers it when the time is up.
    isPlayingTauntAnimation = true;
    PlayTauntAnimation(randomBetween(0, 3));
}

// Indices 0 and 2 both give variant 0, so a random draw from 0 to 3 gives variant 0 half the time
// and variants 1 and 3 a quarter each. Any other index starts nothing.
void NPCController::PlayTauntAnimation(int index) {
    float duration = 0.0f;
    int variant = 0;
    switch (index) {
    case 0:
    case 2: duration = 2.0f; variant = 0; break;
    case 1: duration = 3.0f; variant = 1; break;
    case 3: duration = 2.0f; variant = 3; break;
    default: return;
    }
    startSequence("playTauntAnimation", playTauntAnimation(duration, variant));
}

engine::Sequence NPCController::playTauntAnimation(float duration, int variant) {
    // Held for the length of the taunt and given back together with the playing flag.
    hasTopAnimationForced = true;
    if (engine::Animator* animator = anim.get()) {
        animator->setFloat("TauntType", static_cast<float>(variant));
        animator->setTrigger("Taunt");
    }
    co_await engine::seconds(duration);
    isPlayingTauntAnimation = false;
    hasTopAnimationForced = false;
}

void NPCController::PlayFullBodyTaunt() {
    if (!isDuz(*this) || isPlayingTauntAnimation) return;
    isPlayingTauntAnimation = true;
    startSequence("playFullBodyTauntAnimation");
}

engine::Sequence NPCController::playFullBodyTauntAnimation() {
    // Repeats the test and raises the flag itself, so the sequence also keeps the rules when it is
    // started without PlayFullBodyTaunt.
    if (!isDuz(*this)) co_return;
    isPlayingTauntAnimation = true;
    npc_steps::trigger(anim.get(), "FullBodyTaunt");
    co_await engine::seconds(kFullBodyTauntSeconds);
    isPlayingTauntAnimation = false;
}

// ---- the taunt clips' voice events ----

void NPCController::LaughLittle() {
    if (NPCFacialController* face = facial.get()) face->PlayOtherVoiceNumber(randomBetween(5, 6));
}

void NPCController::PLayTaunt1() {
    // A coin toss between two lines that are not neighbours, which a plain range could not give.
    if (NPCFacialController* face = facial.get()) face->PlayCombatNumber(engine::Random::range(0, 2) == 0 ? 4 : 11, true);
}

void NPCController::PlayTaunt2() {
    if (NPCFacialController* face = facial.get()) face->PlayCombatNumber(randomBetween(7, 8), true);
}

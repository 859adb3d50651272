// The forest stalker at play: hiding at trees near its target and peeking out while its back is turned,
// hopping to another tree when the target walks off, scaring it from behind, sneaking up behind it, and
// bullying an eyeless target.
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_controller_steps.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/characters/npc_forest_access.hpp"
#include "game/characters/npc_sounds.hpp"

using npc_steps::stepLength;

// -- starters ------------------------------------------------------------------------------------

bool NPCController::FindPlayfulStalkingPositionForCurrentTarget(engine::Ref<NPCDetectionTag> npcTag, float minDist,
                                                                 float maxDistance) {
    // Each failing test returns before a field is written, so a false result leaves the NPC in the
    // state it had.
    ForestTileManager* manager = npc_forest::manager();
    NPCAI* brain = npcAI.get();
    if (manager == nullptr || brain == nullptr || npcTag.get() == nullptr) return false;
    const std::vector<engine::Ref<ForestTree>> trees =
        manager->GetClosestStalkableTrees(npcTag, minDist, maxDistance, nullptr, false);
    if (trees.empty()) return false;
    treePeakingTime = 1.0f;
    // While this runs down, branchPlayfullStalking hops between trees on the ground only; once it
    // is used up, the hop may become a jump into the trees.
    delayStalkingOnTheGround = engine::Random::range(10.0f, 15.0f);
    timeBeforeStalkingFromTreeExpires = 0.0f;
    brain->chosenTreePoint = npc_forest::anyOf(trees);
    movedCloserBefore = 2.0f;
    // Stays false until the NPC has first reached its hiding spot; branchPlayfullStalking holds
    // back the cover pose and the hops until then.
    canNowStalkTreeAfterHide = false;
    SetNewNPCState(NPCAIState::PlayfullStalking);
    ForestTree* tree = brain->chosenTreePoint.get();
    // npcTag chose the trees, but the tree is turned towards currentTarget. The turn comes before
    // the stalk point is read, so a point that moves with the tree is read at its new place.
    if (const NPCDetectionTag* target = currentTarget.get()) tree->RotateTowardsObject(target->transform().position());
    setStealth();
    if (const engine::Transform* spot = tree->npcPointToStalk.get()) RunToDestination(spot->position());
    return true;
}

bool NPCController::JumpToPlayfulStalkingPositionForCurrentTarget(bool canJumpOnTree, engine::Ref<NPCDetectionTag> npcTag,
                                                                   float minDist, float maxDistance) {
    engine::log::info(std::string("can jump tree : ") + (canJumpOnTree ? "True" : "False"));
    ForestTileManager* manager = npc_forest::manager();
    NPCAI* brain = npcAI.get();
    if (manager == nullptr || brain == nullptr) return false;
    // With stored tiles at hand the NPC charges for a tree jump instead. That path also returns
    // false, so false means "no ground hop started", not "nothing happened".
    if (canJumpOnTree && !manager->storedTiles.empty()) {
        ChargingForJumpTree();
        return false;
    }
    if (npcTag.get() == nullptr) return false;
    const std::vector<engine::Ref<ForestTree>> trees =
        manager->GetClosestStalkableTrees(npcTag, minDist, maxDistance, brain->chosenTreePoint, true);
    if (trees.empty()) return false;
    // From here on the hop is certain, so the peeking and hiding state may be reset for the new
    // tree.
    timeBeforeStalkingFromTreeExpires = 0.0f;
    brain->chosenTreePoint = npc_forest::anyOf(trees);
    canNowStalkTreeAfterHide = false;
    SetNewNPCState(NPCAIState::PlayfullStalking);
    ForestTree* tree = brain->chosenTreePoint.get();
    if (const NPCDetectionTag* target = currentTarget.get()) tree->RotateTowardsObject(target->transform().position());
    setStealth();
    if (NPCFacialController* face = facial.get())
        if (NPCSounds* sounds = face->sounds.get()) sounds->JumpSound();
    if (const engine::Transform* spot = tree->npcPointToStalk.get()) JumpToDestination(spot->position());
    return true;
}

void NPCController::ScarePlayer() {
    NPCAI* brain = npcAI.get();
    if (brain == nullptr) return;
    // Stopping distance 0 lets the agent run right up to the back spot; branchScarePlayer counts
    // it as there only within 0.5.
    npc_steps::stoppingDistance(playerAgent.get(), 0.0f);
    playerKnows = false;
    brain->chosenStalkPoint.reset();
    SetNewNPCState(NPCAIState::ScarePlayer);
    // Time to get a scare in. branchScarePlayer counts it down and moves off to a tree when it is
    // used up.
    scareTimer = 20.0f;
    if (NPCDetectionTag* target = currentTarget.get())
        if (const engine::Transform* back = target->BackSpot().get()) RunToDestination(back->position());
}

void NPCController::StalkingBack() {
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return;
    const engine::Transform* back = target->BackSpot().get();
    // With no back spot, or no path to it, sneaking up is pointless and the NPC threatens openly
    // instead.
    if (back == nullptr || !CanReachPath(back->position())) {
        Threaten();
        return;
    }
    stalkTimeCoolDown = 20.0f;
    SetAgentSpeed(chaseSpeed);
    // The agent is released before it gets the destination, since an earlier step may have left it
    // stopped.
    npc_steps::hold(playerAgent.get(), false);
    SetNewDestination(back->position());
    SetNewNPCState(NPCAIState::StalkingBack);
}

void NPCController::StalkingBackOut() {
    NPCAI* brain = npcAI.get();
    if (brain == nullptr) return;
    cantDoCombat = true;
    // FoundPlayer is entered first and left again a few lines below; stateBeforeAction then brings
    // the NPC back to it when the stand-still action ends.
    SetNewNPCState(NPCAIState::FoundPlayer);
    if (const NPCDetectionTag* target = currentTarget.get()) RotateTowardsObject(target->transform().position());
    // Counted down by branchStandStillAction, whose ending for this action also clears
    // cantDoCombat again.
    standStillActionDelay = 1.0f;
    brain->stateBeforeAction = NPCAIState::FoundPlayer;
    currentStandStillAction = StandStillActionType::StalkingBackOut;
    SetNewNPCState(NPCAIState::StandStillAction);
    if (NPCFacialController* face = facial.get()) face->PlayOtherVoiceNumber(engine::Random::range(15, 19));
    // branchStalkingBack zeroes the anger just before calling this, so by that way the NPC leaves
    // with 10.
    angerLevel += 10.0f;
}

// -- playful stalking ------------------------------------------------------------------------------

bool NPCController::mayPeek() {
    // A killer never peeks and a playful one may peek even while watched. Only the stalker mood
    // goes on to the test below, which allows it while the target's body cone does not hold this
    // NPC.
    switch (currentYangireMood) {
    case YangireMood::Killer: return false;
    case YangireMood::Playful: return true;
    case YangireMood::Stalker: break;
    }
    NPCDetectionTag* target = currentTarget.get();
    return target != nullptr && !target->isInNpcBodyFOV(myDetectionTag);
}

// One step of hiding at a tree. The first half moves the NPC to its spot and runs the hide and
// peek cycle, the second, open after the first arrival, handles the cover pose, the killer's
// attack and the hop to another tree. Returns true when the NPC attacked or hopped, false when it
// goes on as before.
bool NPCController::branchPlayfullStalking() {
    NPCAI* brain = npcAI.get();
    NPCDetectionTag* target = currentTarget.get();
    engine::Animator* animator = anim.get();
    const float dt = stepLength();
    ForestTree* tree = brain->chosenTreePoint.get();
    const engine::Transform* spot = tree != nullptr ? tree->npcPointToStalk.get() : nullptr;
    // A hop counts as landed within 3 units of the spot. Clearing the flag keeps the trigger from
    // firing again and lets peeking and further hops resume.
    if (isJumpingToPoint && spot != nullptr && npc_forest::distance(transform(), *spot) <= 3.0f) {
        isJumpingToPoint = false;
        npc_steps::trigger(animator, "JumpEnd");
    }
    if (spot != nullptr && target != nullptr) {
        // Being watched drops the peek at once and refills the timer, so a full second of hiding
        // has to pass before the next one.
        if (!mayPeek()) {
            npc_steps::setBool(animator, "TreeStalkPeak", false);
            treePeakingTime = 1.0f;
            treePeaking = false;
        } else if (!isJumpingToPoint) {
            // treePeaking is what the NPC wants, the animator bool what it shows. Acting only
            // where the two differ picks the side once per peek and not anew in every step.
            const bool peekShown = npc_steps::getBool(animator, "TreeStalkPeak");
            if (treePeaking && !peekShown) {
                int side = tree->GetTreePointLeftOrRightCanSeeTarget(5.0f, currentTarget);
                // A negative side means the tree offered neither, so 0 or 1 is drawn at random.
                if (side < 0) side = engine::Random::range(0, 2);
                if (animator != nullptr) animator->setFloat("TreeStalkPeakType", static_cast<float>(side));
                npc_steps::setBool(animator, "TreeStalkPeak", true);
            } else if (!treePeaking && peekShown) {
                npc_steps::setBool(animator, "TreeStalkPeak", false);
            }
        }
        tree->RotateTowardsObject(target->transform().position());
        // Away from the spot by more than 0.05, peek time runs down, or, when not peeking, the NPC
        // walks back. At the spot the hiding time runs down instead.
        if (npc_forest::distance(transform(), *spot) > 0.05f) {
            if (treePeaking) {
                treePeakingTime -= dt;
                if (treePeakingTime <= 0.0f) {
                    treePeaking = false;
                    treePeakingTime = 1.0f;
                }
            } else {
                // Held at 1 on the way, so the second of hiding begins on arrival and not during
                // the walk.
                treePeakingTime = 1.0f;
                SetDestinationOnly(spot->position(), 0.0f);
                // On the first approach it runs normally; after having hidden once it keeps its
                // face to the target while going back.
                if (canNowStalkTreeAfterHide) RotateTowardsObject(target->transform().position());
            }
        } else {
            if (!treePeaking) {
                treePeakingTime -= dt;
                if (treePeakingTime <= 0.0f) {
                    treePeaking = true;
                    treePeakingTime = 1.0f;
                }
            }
            canNowStalkTreeAfterHide = true;
        }
    }
    // Still on the way to a new tree: the cover pose is taken off if it is left over from the last
    // one, and nothing below may run yet.
    if (!canNowStalkTreeAfterHide) {
        if (npc_steps::getBool(animator, "TreeStalk")) npc_steps::setBool(animator, "TreeStalk", false);
        return false;
    }
    if (target == nullptr || !PathCompleted()) return false;
    npc_steps::setBool(animator, "TreeStalk", true);
    RotateTowardsObject(target->transform().position());
    if (ForestTileManager* manager = npc_forest::manager()) manager->GetTreeBundlesInBetweenMeAndTarget(currentTarget, myDetectionTag);
    // A killer that sees its target gives up hiding. The pose is cleared and the cover left before
    // FoundPlayer takes over.
    if (currentYangireMood == YangireMood::Killer && IsInViewRange(currentTarget)) {
        npc_steps::setBool(animator, "TreeStalk", false);
        leaveTreeCover();
        FoundPlayer();
        return true;
    }
    // Hops happen only behind the target's back. The waiting time below therefore counts only
    // steps in which the target looks elsewhere.
    if (isJumpingToPoint || target->isInNpcBodyFOV(myDetectionTag)) return false;
    if (movedCloserBefore > 0.0f) {
        movedCloserBefore -= dt;
        return false;
    }
    // Within 7 units the tree is close enough; the hop is for a target that has walked off.
    if (npc_forest::distance(transform(), target->transform()) <= 7.0f) return false;
    // Read before the timer is lowered, so the step that uses up the delay still hops on the
    // ground. With 0.02 left and a step of 0.02, this step passes false and the next one true.
    const bool groundDelayOver = delayStalkingOnTheGround <= 0.0f;
    if (delayStalkingOnTheGround > 0.0f) delayStalkingOnTheGround -= dt;
    // No hop in the middle of a peek, though the ground delay above has already been counted for
    // this step.
    if (treePeaking) return false;
    if (JumpToPlayfulStalkingPositionForCurrentTarget(groundDelayOver, currentTarget, 3.0f, 7.0f)) {
        treePeaking = false;
        isJumpingToPoint = true;
        npc_steps::setBool(animator, "TreeStalkPeak", false);
        treePeakingTime = 2.0f;
        npc_steps::setBool(animator, "TreeStalk", false);
        movedCloserBefore = 2.0f;
        return true;
    }
    // No tree was found, or a tree jump is being charged. Waiting half a second spares a new tree
    // search in every step.
    movedCloserBefore = 0.5f;
    return false;
}

// -- scares, stalking from behind, bullying --------------------------------------------------------

bool NPCController::killFromBehind() {
    // Shared end of both killer cases in branchScarePlayer. It always returns true, so the callers
    // can hand its result straight on.
    npc_steps::hold(playerAgent.get(), false);
    playerKnows = true;
    InstaKillPlayer(false);
    return true;
}

// One step of creeping to the target's back spot. Returns true when the NPC was found, killed, or
// hopped to a tree, false while the scare goes on.
bool NPCController::branchScarePlayer() {
    NPCAI* brain = npcAI.get();
    NPCDetectionTag* target = currentTarget.get();
    engine::Animator* animator = anim.get();
    const float dt = stepLength();
    if (npc_steps::getBool(animator, "TreeStalk")) npc_steps::setBool(animator, "TreeStalk", false);
    if (target == nullptr) return false;
    const float d = npc_forest::distance(transform(), target->transform());
    const bool faces = brain->playerLookingAt(currentTarget);
    if (faces || !brain->PlayerCanDetectAI(currentTarget)) {
        // Grace for a target that turns round at close range: within 2 units the timer falls from
        // 1 to about 0.25, some three quarters of a second, before the NPC counts as found.
        // Farther away, a target that faces it finds it at once. If only the sight test failed,
        // the NPC just waits.
        if (timeBeforeScarePlayerExpires > 0.25f && d <= 2.0f) {
            timeBeforeScarePlayerExpires -= dt;
        } else if (faces) {
            FoundPlayer();
            return true;
        }
        return false;
    }
    // Every step without being noticed gives the full grace back.
    timeBeforeScarePlayerExpires = 1.0f;
    if (scareTimer <= 0.0f) {
        // Passing false rules out the tree charge, so this is a ground hop. When no tree is found,
        // the scare carries on below and the hop is tried again next step.
        if (JumpToPlayfulStalkingPositionForCurrentTarget(false, currentTarget, 3.0f, 7.0f)) {
            isJumpingToPoint = true;
            treePeakingTime = 1.0f;
            movedCloserBefore = 2.0f;
            return true;
        }
    } else if (currentYangireMood != YangireMood::Stalker && !target->IsInLocker()) {
        // The timer stands still for the stalker mood and while the target is in a locker, so
        // neither is given up for lack of time.
        scareTimer -= dt;
    }
    const bool killer = currentYangireMood == YangireMood::Killer;
    const engine::Transform* back = target->BackSpot().get();
    if (back == nullptr) return false;
    // In place means within 0.5 of the back spot and more than 120 degrees off the target's view,
    // so standing near the spot at its side does not count.
    if (npc_forest::distance(transform(), *back) <= 0.5f && brain->GetAngleBetweenAIandPlayer(currentTarget) > 120.0f) {
        if (!target->IsInLocker()) {
            RotateTowardsObject(target->transform().position());
            StopAgent(true);
        }
        // The draw gives 0 to 199 and two of those pass, a chance of one in a hundred per step, so
        // the line comes now and then while the NPC waits.
        if (currentYangireMood == YangireMood::Playful && engine::Random::range(0, 200) < 2) {
            if (NPCFacialController* face = facial.get()) face->PlayOtherVoiceNumber(engine::Random::range(6, 10));
            if (target->type == NPCType::NPC)
                if (NPCController* other = target->npcController.get()) other->PlayScaredBySound(myDetectionTag);
        }
        if (brain->playerLookingAt(currentTarget)) {
            FoundPlayer();
            return true;
        }
        if (killer && d <= 3.0f) return killFromBehind();
        return false;
    }
    // A killer need not reach the back spot; 3 units from the target are enough on the way as
    // well.
    if (killer && d <= 3.0f) return killFromBehind();
    // The destination is set anew in each step because the back spot moves with the target. Once
    // the spot is no longer valid, the NPC stops and shows itself.
    if (brain->CheckIfSpookPointIsValid(currentTarget)) {
        SetAgentSpeed(chaseSpeed);
        npc_steps::hold(playerAgent.get(), false);
        SetDestinationOnly(back->position(), 0.0f);
        return false;
    }
    StopAgent(true);
    FoundPlayer();
    return true;
}

// One step of sneaking up to kill. Returns true once it ended, by backing out or by the kill.
bool NPCController::branchStalkingBack() {
    NPCDetectionTag* target = currentTarget.get();
    NPCDetectionTag* own = myDetectionTag.get();
    engine::Animator* animator = anim.get();
    if (target == nullptr || own == nullptr) return false;
    own->isStealth = true;
    RotateTowardsObject(target->transform().position());
    // Three ways to back out: the target's body cone holds the NPC, its patience is used up, or
    // the last step found no way to the back spot. Flag, stealth and anger are reset first so the
    // next attempt starts fresh.
    if (target->isInNpcBodyFOV(myDetectionTag) || angerLevel > 50.0f || backSpotLost_) {
        backSpotLost_ = false;
        own->isStealth = false;
        angerLevel = 0.0f;
        StalkingBackOut();
        return true;
    }
    // Anger serves as the patience clock here. At 2 per second, an NPC starting from 0 needs a
    // little over 25 seconds to pass 50.
    angerLevel += 2.0f * stepLength();
    const float d = npc_forest::distance(transform(), target->transform());
    const engine::Transform* back = target->BackSpot().get();
    // Goes on walking at patrol speed, slower than the chase speed StalkingBack set out with.
    // Without a back spot the old destination stays.
    const auto approach = [&]() {
        npc_steps::setBool(animator, "StalkingBack", false);
        SetAgentSpeed(patrolSpeed);
        npc_steps::hold(playerAgent.get(), false);
        if (back != nullptr) SetNewDestination(back->position());
    };
    if (PathCompleted()) {
        // Between 4 and 5 units it stands in the sneaking pose and waits; at 4 or less it kills.
        // At 4.5 nothing more happens until the distance changes.
        if (d <= 5.0f) {
            StopAgent(true);
            npc_steps::setBool(animator, "StalkingBack", true);
            if (d <= 4.0f) {
                own->isStealth = false;
                npc_steps::hold(playerAgent.get(), false);
                npc_steps::setBool(animator, "StalkingBack", false);
                InstaKillPlayer(false);
                return true;
            }
        } else if (back != nullptr && CanReachPath(back->position())) {
            approach();
        } else {
            npc_steps::setBool(animator, "StalkingBack", false);
            // Anger at 50 alone would never pass the back-out test: the lost back spot backs out next step.
            angerLevel = 50.0f;
            backSpotLost_ = true;
            StopAgent(true);
        }
    } else if (d > 5.0f) {
        // Still under way and far off: the destination is refreshed so the walk follows a moving
        // target. Within 5 units the current path is simply finished.
        approach();
    }
    return false;
}

bool NPCController::branchBullyNPC() {
    NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return false;
    RotateTowardsObject(target->transform().position());
    npc_steps::stoppingDistance(playerAgent.get(), 1.0f);
    // This one counts up: the bullying ends after more than 10 seconds, or at once when the target
    // has its eyes again.
    if (timeBeforeNareiLoosePatience > 10.0f || target->HasEyes()) {
        FoundPlayer();
        return true;
    }
    timeBeforeNareiLoosePatience += stepLength();
    return false;
}

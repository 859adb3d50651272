// Forest cover: hiding behind a tree and waiting there, and the tree stalk that creeps from tree to tree
// toward the target and pounces.
#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_controller_steps.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/characters/npc_forest_access.hpp"
#include "game/player/heart_speed_controller.hpp"
#include "game/player/player_controller.hpp"

using npc_steps::stepLength;

// -- starters ------------------------------------------------------------------------------------

void NPCController::StalkingTree() {
    // With no target the stalk does not start and the current state stays as it is.
    if (currentTarget.get() == nullptr) return;
    npc_steps::hold(playerAgent.get(), false);
    // The two-second give-up in branchFindingTreeStalk counts from this zero, and the searches
    // made there put the count back afterwards.
    timeBeforeFindSpotFails = 0.0f;
    SetNewNPCState(NPCAIState::FindingTreeStalk);
}

// Common entry of both kinds of hide. It returns before touching anything if the tree or the brain
// is missing, so a failed call leaves the current state and tree alone.
void NPCController::hideBehind(engine::Ref<ForestTree> tree, NPCAIState state) {
    ForestTree* chosen = tree.get();
    NPCAI* brain = npcAI.get();
    if (chosen == nullptr || brain == nullptr) return;
    brain->chosenTreePoint = tree;
    // Timer and arrival flag are cleared together. hideAtTree counts the wait only once the flag
    // is up, so a leftover flag would start the count during the walk and a leftover timer would
    // shorten the wait.
    timeBeforeStalkingFromTreeExpires = 0.0f;
    canNowStalkTreeAfterHide = false;
    SetNewNPCState(state);
    if (const NPCDetectionTag* target = currentTarget.get()) chosen->RotateTowardsObject(target->transform().position());
    if (const engine::Transform* spot = chosen->npcPointToStalk.get()) RunToDestination(spot->position());
}

void NPCController::GoHideBehindTreeAndWait() {
    HallwayGenerator* forest = npc_forest::generator();
    engine::Ref<ForestTree> tree = forest != nullptr ? forest->GetRandomTreeFromFurthestEndTile(&transform()) : nullptr;
    // No generator and no tree from the furthest end tile end up here alike, and the search is
    // repeated around the closest end tile.
    if (tree.get() == nullptr) {
        GoHideBehindTreeAndWaitCloseBy();
        return;
    }
    hideBehind(tree, NPCAIState::GoHideBehindTree);
}

void NPCController::GoHideBehindTreeAndWaitCloseBy() { GoHideBehindTreeAndWaitCloseByWithOrigin(&transform()); }

// Picks a tree near the end tile closest to the given origin, which need not be the NPC's own
// position. Without one the NPC goes to Searching, so the call changes the state either way.
void NPCController::GoHideBehindTreeAndWaitCloseByWithOrigin(engine::Ref<engine::Transform> origin) {
    HallwayGenerator* forest = npc_forest::generator();
    engine::Ref<ForestTree> tree = forest != nullptr ? forest->GetRandomTreeFromClosestEndTile(origin) : nullptr;
    if (tree.get() == nullptr) {
        // A forest without a dead end that has trees: stay here and look about instead.
        engine::log::warning(gameObject().name() + ": no tree to hide behind, searching where it stands");
        SetNewNPCState(NPCAIState::Searching);
        return;
    }
    hideBehind(tree, NPCAIState::HideBehindClosestTree);
}

void NPCController::GoHideBehindTreeCloseToMe() { GoHideBehindTreeCloseToOrigin(myDetectionTag); }

// Unlike the end-tile starters this one has no fallback: a missing manager, a missing tag or an
// empty list leaves the NPC in its present state.
void NPCController::GoHideBehindTreeCloseToOrigin(engine::Ref<NPCDetectionTag> tag) {
    ForestTileManager* manager = npc_forest::manager();
    if (manager == nullptr || tag.get() == nullptr) return;
    const std::vector<engine::Ref<ForestTree>> trees = manager->GetClosestStalkableTrees(tag);
    // Must come before anyOf, which picks one tree out of the list.
    if (trees.empty()) return;
    hideBehind(npc_forest::anyOf(trees),
               NPCAIState::HideBehindClosestTree);
}

// -- hiding ----------------------------------------------------------------------------------------

bool NPCController::branchGoHideBehindTree() { return hideAtTree(false); }

// Passing true adds two reactions to the shared hide: coming out as soon as the target is in view,
// and giving up once the player is more than 30 away.
bool NPCController::branchHideBehindClosestTree() { return hideAtTree(true); }

// Undoes what waiting in cover built up. The stalking timer is not touched here; hideBehind resets
// it when the next hide begins.
void NPCController::leaveTreeCover() {
    canNowStalkTreeAfterHide = false;
    relaxTimer = 0.0f;
    scaredTimer = 0.0f;
    npc_steps::setBool(anim.get(), "Scared", false);
}

// One step of hiding, in two phases parted by canNowStalkTreeAfterHide: walking to the spot, then
// waiting there. True means the hide ended in this step through comeOut or giveUp, false means it
// goes on.
bool NPCController::hideAtTree(bool closest) {
    NPCAI* brain = npcAI.get();
    ForestTree* tree = brain->chosenTreePoint.get();
    const engine::Transform* spot = tree != nullptr ? tree->npcPointToStalk.get() : nullptr;
    NPCDetectionTag* target = currentTarget.get();
    const PlayerController* player = playerChar.get();
    engine::Ref<NPCDetectionTag> playerTag = player != nullptr ? player->npcDetect : nullptr;
    const auto comeOut = [&]() {
        leaveTreeCover();
        FoundPlayer();
        return true;
    };
    // Drops back to Searching and releases the agent, so the search does not begin with it held in
    // place.
    const auto giveUp = [&]() {
        leaveTreeCover();
        SetNewNPCState(NPCAIState::Searching);
        npc_steps::hold(playerAgent.get(), false);
        return true;
    };
    if (spot != nullptr) {
        // The tree is turned before the distance is measured, so the test below uses the spot's
        // position after the turn.
        if (target != nullptr) tree->RotateTowardsObject(target->transform().position());
        if (npc_forest::distance(transform(), *spot) > 0.05f) {
            SetDestinationOnly(spot->position(), 0.0f);
            if (canNowStalkTreeAfterHide && target != nullptr) RotateTowardsObject(target->transform().position());
        } else {
            // Arrival is within 0.05 of the spot. The flag stays up if the NPC is later off the
            // spot again, so the wait keeps counting while it corrects its place.
            canNowStalkTreeAfterHide = true;
        }
    }
    // Stands ahead of the arrival test, so a closest-tree hide can end while the NPC is still
    // walking to the tree.
    if (closest && target != nullptr && IsInViewRange(currentTarget)) return comeOut();
    const NPCDetectionTag* you = playerTag.get();
    if (canNowStalkTreeAfterHide) {
        // Tested before the step is added, so the hide ends on the first step that finds more than
        // 30 seconds already counted.
        if (timeBeforeStalkingFromTreeExpires > 30.0f) return giveUp();
        timeBeforeStalkingFromTreeExpires += stepLength();
        // Hiding from another NPC lasts only while that one is at ExtremeHunger. Once its level is
        // anything else, or it has no controller, there is no more reason to hide.
        if (target != nullptr && target->type == NPCType::NPC) {
            const NPCController* other = target->npcController.get();
            if (other == nullptr || other->currentHungerLevel != HungerLevel::ExtremeHunger) return giveUp();
        }
        if (you == nullptr) return false;
        const float toPlayer = npc_forest::distance(transform(), you->transform());
        // Within 20 the player becomes the target and the former one is remembered. With the
        // player at 4, the first step only switches the target, and the next finds target and
        // player equal and comes out because 4 is under 5.
        if (toPlayer < 20.0f) {
            if (target != you) {
                lastTargetAttacked = currentTarget;
                currentTarget = playerTag;
            } else if (toPlayer < 5.0f) {
                return comeOut();
            }
        } else if (closest && toPlayer > 30.0f) {
            currentTarget = playerTag;
            timeBeforeStalkingFromTreeExpires = 0.0f;
            return giveUp();
        } else if (lastTargetAttacked.get() != nullptr && lastTargetAttacked.get() != target) {
            currentTarget = lastTargetAttacked;
        }
        return false;
    }
    // Still on the way to the tree: if the target is more than 20 off and the player is in view,
    // the nearer chance is taken. A target at 25 is dropped for the player and the NPC comes out
    // at once.
    if (target != nullptr && you != nullptr && target != you && npc_forest::distance(transform(), target->transform()) > 20.0f &&
        IsInViewRange(playerTag)) {
        currentTarget = playerTag;
        return comeOut();
    }
    return false;
}

// -- the tree stalk ----------------------------------------------------------------------------------

bool NPCController::inTargetsFrontView(float angle) {
    NPCDetectionTag* target = currentTarget.get();
    return target != nullptr && target->isInNpcBodyFOVOnObject(&gameObject(), angle);
}

// Begins a new tree search at the widest distance, 25. It also zeroes the give-up timer, which
// branchFindingTreeStalk therefore saves and restores around the call. The chosen tree may still
// be null afterwards, so callers read it again.
void NPCController::startTreeSearch() {
    NPCAI* brain = npcAI.get();
    timeBeforeFindSpotFails = 0.0f;
    brain->distanceToGetClose = 25.0f;
    brain->searchingForStalkPoints = true;
    brain->SearchForTreeStalkPoints(currentTarget);
}

void NPCController::pounceFromTree() {
    NPCAI* brain = npcAI.get();
    // branchTreeStalk turns the agent's own rotation off near the target; it has to be on again
    // for the agent to turn along its path during the chase.
    if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setUpdateRotation(true);
    timeWhileCanSeePlayer = 0.0f;
    timerTreeStalkerCooldown = 10.0f;
    // All three tree references go, so the next stalk does not start from a tree of this one.
    brain->chosenTreePoint.reset();
    brain->lastUsedTreePoint.reset();
    brain->prevTreePoint.reset();
    brain->searchingForStalkPoints = false;
    FoundPlayer();
}

bool NPCController::branchFindingTreeStalk() {
    NPCAI* brain = npcAI.get();
    NPCDetectionTag* target = currentTarget.get();
    const float dt = stepLength();
    ForestTree* tree = brain->chosenTreePoint.get();
    if (tree != nullptr && target != nullptr) {
        const bool close = IsInViewRange(currentTarget) && inTargetsFrontView(90.0f) &&
                           npc_forest::distance(transform(), target->transform()) <= 6.0f;
        if (!close) {
            // The second must be unbroken: one step without a clear, close view starts the count
            // again from zero.
            timeWhileCanSeePlayer = 0.0f;
        } else if ((timeWhileCanSeePlayer += dt) > 1.0f) {
            pounceFromTree();
            return true;
        }
    }
    if (!brain->searchingForStalkPoints) {
        // A search ends a frame after it starts, so restarting the give-up timer with each one would hold
        // a stalker that finds no tree here for good: the two seconds run from the start of the stalk.
        const float waited = timeBeforeFindSpotFails;
        startTreeSearch();
        timeBeforeFindSpotFails = waited;
    }
    // Read again because the search just started may have chosen a tree.
    tree = brain->chosenTreePoint.get();
    if (tree != nullptr) {
        npc_steps::hold(playerAgent.get(), false);
        if (target != nullptr) tree->RotateTowardsObject(target->transform().position());
        if (const engine::Transform* spot = tree->npcPointToStalk.get()) RunToDestination(spot->position());
        // Written straight to the brain, so nothing that SetNewNPCState does on a change happens
        // here.
        brain->currentState = NPCAIState::TreeStalk;
        npc_steps::stoppingDistance(playerAgent.get(), 0.0f);
        return false;
    }
    timeBeforeFindSpotFails += dt;
    // Reached only on steps without a tree. At 0.02 per step that is about a hundred steps before
    // the NPC turns to an open chase.
    if (timeBeforeFindSpotFails > 2.0f) {
        timeBeforeFindSpotFails = 0.0f;
        brain->isSearchingForWayPointsToRun = false;
        brain->chosenPoint.reset();
        FoundPlayer();
        return true;
    }
    return false;
}

// Seconds the present situation must last before the pounce, or -1 for no pounce. The order of the
// tests matters: at 5 outside the target's front view the answer is 2, not 1; at 11 it is 7; at 8
// inside the front view it is -1.
float NPCController::treePounceLimit() {
    const NPCDetectionTag* target = currentTarget.get();
    if (target == nullptr) return -1.0f;
    const float d = npc_forest::distance(transform(), target->transform());
    const bool inView = inTargetsFrontView(90.0f);
    if (IsInViewRange(currentTarget) && inView && d <= 6.0f) return 1.0f;
    if (d <= 9.5f && !inView) return 2.0f;
    if (d <= 12.0f && !inView) return 7.0f;
    // Reached only when the NPC is in the target's front view but its own view test failed.
    if (d <= 6.0f) return 1.0f;
    return -1.0f;
}

bool NPCController::branchTreeStalk() {
    NPCAI* brain = npcAI.get();
    NPCDetectionTag* target = currentTarget.get();
    const float dt = stepLength();
    dontLookForced = true;
    ForestTree* tree = brain->chosenTreePoint.get();
    if (tree != nullptr) {
        const float limit = treePounceLimit();
        if (limit < 0.0f) {
            timeWhileCanSeePlayer = 0.0f;
        } else if ((timeWhileCanSeePlayer += dt) > limit) {
            pounceFromTree();
            return true;
        }
    }
    // Beyond 10 the agent steers its own facing. Nearer than that, or without a target, it is
    // switched off so that it does not fight the turn toward the target at the end of the step.
    if (target != nullptr && npc_forest::distance(transform(), target->transform()) > 10.0f) {
        if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setUpdateRotation(true);
        NPCFacialController* face = facial.get();
        if (!inTargetsFrontView(90.0f) && face != nullptr && face->timeBeforeCanSayVoiceAgain <= 0.0f) {
            // The integer range leaves out its upper bound, so this is two chances in three, with
            // a line from 17 to 19.
            if (engine::Random::range(0, 3) < 2) face->PlayFriendlyVoiceNumber(engine::Random::range(17, 20), false);
            else face->PlayNumbered(VoiceFamily::Searching, 9, false);
            face->timeBeforeCanSayVoiceAgain = 15.0f;
        }
    } else if (engine::NavMeshAgent* agent = playerAgent.get()) {
        agent->setUpdateRotation(false);
    }
    speed = 0.0f;
    if (tree == nullptr || target == nullptr) return false;
    if (!brain->searchingForStalkPoints) {
        // While the target looks toward the tree the allowed distance creeps up with time, to 25
        // at most. When it looks away the distance drops by 5 about once a second, as in 25, 20,
        // 15, down to 5, which makes far trees invalid and draws the stalker closer.
        if (target->isInNpcBodyFOVOnObject(&tree->gameObject(), 90.0f)) {
            brain->distanceToGetClose = std::min(25.0f, brain->distanceToGetClose + dt);
        } else {
            if (npc_forest::distance(transform(), target->transform()) > 25.0f) brain->distanceToGetClose = 25.0f;
            if (timeBeforeDistanceChanges > 1.0f) {
                brain->distanceToGetClose = std::max(5.0f, brain->distanceToGetClose - 5.0f);
                timeBeforeDistanceChanges = 0.0f;
            } else {
                timeBeforeDistanceChanges += dt;
            }
            engine::log::info("distance to get close : " + std::to_string(brain->distanceToGetClose));
            // The tree gets 5 of slack: at a distance of 15 it is tested against 20. A failed test
            // starts a new search, which also sets the distance back to 25.
            if (!brain->IsCurrentStalkTreePointValidWithDistance(brain->distanceToGetClose + 5.0f)) {
                startTreeSearch();
                tree = brain->chosenTreePoint.get();
                if (tree == nullptr) return false;
            }
        }
    }
    tree->RotateTowardsObject(target->transform().position());
    if (const engine::Transform* spot = tree->npcPointToStalk.get(); spot != nullptr && npc_forest::distance(transform(), *spot) > 0.02f) {
        // Nearly at the spot: the heart goes quiet and this tree is noted as the last one used.
        // Within 0.02 none of this block runs.
        if (npc_forest::distance(transform(), *spot) <= 1.0f) {
            if (HeartSpeedController* heart = heartSpeedController.get()) heart->heartSpeed = 0.0f;
            brain->lastUsedTreePoint = brain->chosenTreePoint;
        }
        SetDestinationOnly(spot->position(), 0.0f);
        RotateTowardsObject(target->transform().position());
    }
    return false;
}

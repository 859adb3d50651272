// The forest stalker's jumps from tree to tree along the chain of trees that leads to its target: the
// charge, the choice of the next tree, and the two timed jumps (onto a tree, and down off the last one).
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/sequence.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_controller_steps.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/characters/npc_forest_access.hpp"
#include "game/characters/npc_skin_manager.hpp"
#include "game/characters/npc_sounds.hpp"
#include "game/framework/math_parabola.hpp"

using npc_steps::stepLength;

namespace {

const char* trueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// Enters a one-second stand-still action with the charge animation. Without a brain nothing is
// changed, as the state lives there.
void NPCController::ChargingForJumpTree() {
    NPCAI* brain = npcAI.get();
    if (brain == nullptr) return;
    standStillActionDelay = 1.0f;
    // Saved before SetNewNPCState replaces the current state; afterwards the old value would be
    // lost.
    brain->stateBeforeAction = brain->currentState;
    currentStandStillAction = StandStillActionType::ChargeForJumpToTree;
    SetNewNPCState(NPCAIState::StandStillAction);
    dontLookForced = true;
    npc_steps::setBool(anim.get(), "NormalCharge", true);
    angerLevel = 0.0f;
}

void NPCController::setStealth() {
    if (NPCDetectionTag* own = myDetectionTag.get()) own->isStealth = true;
}

// Decides the next move along the chain of trees. One call does one thing: ask for a new chain,
// start the first jump, jump to the next tree, or land by the target. The jumps themselves run as
// the sequences TargetMove and TargetLandBack.
void NPCController::JumpToTreeBranchCloseRightOrLeft() {
    // One jump at a time: the sequences hold this flag up until they are done.
    if (jumpedOnTree) return;
    if (NPCSkinManager* skin = skinManager.get(); skin != nullptr && !skin->hasTurnedDark) skin->ToggleWhite(false);
    NPCAI* brain = npcAI.get();
    ForestTileManager* manager = npc_forest::manager();
    if (brain == nullptr || manager == nullptr) return;
    // Asks the manager for the trees between NPC and target. Each use ends the call, so the result
    // is picked up by a later one.
    const auto rebuild = [&]() { manager->GetTreeBundlesInBetweenMeAndTarget(currentTarget, myDetectionTag); };
    if (manager->storedTiles.empty()) {
        rebuild();
        return;
    }
    const std::vector<engine::Ref<ForestTree>> chain = manager->GetTreesInStoredTiles(myDetectionTag);
    // Gives the change test below something to compare with before the first jump has recorded a
    // chain.
    if (manager->currentTreesInStoredTiles.empty()) manager->currentTreesInStoredTiles = chain;
    engine::log::info("treees amount : " + std::to_string(chain.size()));
    if (chain.empty()) {
        rebuild();
        return;
    }
    const int last = static_cast<int>(chain.size()) - 1;
    // First jump of a run, from the first tree. TargetMove itself switches to ClosestTreeMove, so
    // the next call skips this block and advances the index.
    if (brain->currentState != NPCAIState::ClosestTreeMove) {
        currentTreeJumpIndex = 0;
        brain->chosenTreePoint = chain[0];
        movedCloserBefore = 2.0f;
        canNowStalkTreeAfterHide = false;
        manager->currentTreesInStoredTiles = chain;
        setStealth();
        startSequence("TargetMove", TargetMove());
        return;
    }
    bool endReached = false;
    // The chain counts as changed by its length alone, so a same-length chain keeps the index it had.
    if (manager->IsChosenForestTreesChanged(chain)) {
        // A changed chain is started from its first tree, because the old index would point to an
        // unrelated one.
        currentTreeJumpIndex = 0;
    } else {
        engine::log::info("going forward");
        ++currentTreeJumpIndex;
    }
    // With three trees last is 2: stepping from 2 to 3 is pulled back to 2 and marks the end. A
    // chain of one tree is pulled back too, but does not count as an end.
    if (currentTreeJumpIndex > last) {
        currentTreeJumpIndex = last;
        endReached = chain.size() > 1;
    }
    if (currentTreeJumpIndex < 0) currentTreeJumpIndex = 0;
    NPCDetectionTag* own = myDetectionTag.get();
    NPCDetectionTag* target = currentTarget.get();
    const bool inView = own != nullptr && target != nullptr && own->isInNpcBodyFOVOnObject(&target->gameObject(), 60.0f);
    engine::log::info(std::string("is in view : ") + trueOrFalse(inView));
    if (endReached) {
        movedCloserBefore = 2.0f;
        setStealth();
        // The argument is true for each mood except Stalker and sends the NPC to the target's
        // back; a Stalker comes down at its tree.
        startSequence(TargetLandBack(currentYangireMood != YangireMood::Stalker));
        return;
    }
    const engine::Ref<ForestTree>& next = chain[static_cast<std::size_t>(currentTreeJumpIndex)];
    // A jump starts if the tree is a different one or the target is out of view. If the NPC is
    // already on this tree and sees the target, it stays and only refreshes the chain.
    if (next.get() != brain->chosenTreePoint.get() || !inView) {
        brain->chosenTreePoint = next;
        // Lets go of the current tree; TargetMove sets the grab again on arrival.
        npc_steps::setBool(anim.get(), "GrabWall", false);
        canNowStalkTreeAfterHide = false;
        jumpedOnTree = true;
        movedCloserBefore = 2.0f;
        manager->currentTreesInStoredTiles = chain;
        setStealth();
        startSequence("TargetMove", TargetMove());
        return;
    }
    rebuild();
}

// Runs once per step in this state. It returns false during a jump and during the pause after it,
// and true on the pass that looks for the next move. A pause of 2.0 at a step of 0.02 s lasts
// about 100 passes.
bool NPCController::branchClosestTreeMove() {
    if (jumpedOnTree) return false;
    if (movedCloserBefore > 0.0f) {
        movedCloserBefore -= stepLength();
        return false;
    }
    if (npc_steps::getBool(anim.get(), "TreeStalk")) npc_steps::setBool(anim.get(), "TreeStalk", false);
    JumpToTreeBranchCloseRightOrLeft();
    return true;
}

// Prepares both jumps by taking the NPC off the navigation mesh and out of collisions, so its
// position can be written directly. TargetMove leaves both off while the NPC clings to the tree;
// only TargetLandBack switches them on again.
void NPCController::leaveGround() {
    if (engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->enabled()) {
        // Has to precede the disabling, since hold() skips a disabled agent.
        npc_steps::hold(agent, true);
        agent->setEnabled(false);
    }
    if (engine::CapsuleCollider* capsule = capcollider.get()) capsule->setEnabled(false);
    if (NPCFacialController* face = facial.get())
        if (NPCSounds* sounds = face->sounds.get()) sounds->JumpSound();
}

// Jumps onto the chosen tree: turn the tree to the target, pick a side, fly an arc to the grab
// point, then cling to it. Target and tree are copied first, so a change of either on the NPC does
// not redirect a jump under way.
engine::Sequence NPCController::TargetMove() {
    jumpedOnTree = true;
    SetNewNPCState(NPCAIState::ClosestTreeMove);
    engine::Ref<NPCDetectionTag> targetRef = currentTarget;
    engine::Ref<ForestTree> treeRef = npcAI.get() != nullptr ? npcAI->chosenTreePoint : nullptr;
    engine::log::info("current target type : " +
                      (targetRef.get() != nullptr ? targetRef->gameObject().name() : std::string("none")));
    if (ForestTree* tree = treeRef.get(); tree != nullptr && targetRef.get() != nullptr)
        tree->RotateTowardsObject(targetRef->transform().position());
    co_await engine::seconds(0.1f);
    ForestTree* tree = treeRef.get();
    if (tree == nullptr || tree->npcPointToStalk.get() == nullptr) {
        // Without this reset the flag would stay up and branchClosestTreeMove would never look for
        // another tree.
        jumpedOnTree = false;
        co_return;
    }
    // The result is also the index into the tree's grab points and rotation points, so it has to
    // be valid for both lists.
    const int side = tree->GetClosestTreePointToGrab(5.0f, &transform());
    chosenLeftOrRightTreeGrabPoint = side;
    const float floating = side == 1 ? 1.0f : 0.0f;
    if (engine::Animator* animator = anim.get()) animator->setFloat("FloatingPosition", floating);
    const engine::Vector3 landing = tree->pointsLeftAndRight[static_cast<std::size_t>(side)]->position();
    leaveGround();
    const engine::Vector3 start = transform().position();
    float t = 0.0f;
    while (t < 1.0f) {
        // Progress runs from 0 to 1 whatever the distance, so a longer jump is faster, not longer.
        // With a jumpSpeed of 2 and a step of 0.02 s, t grows by 0.04 and the flight takes about
        // 25 steps.
        t += stepLength() * jumpSpeed;
        transform().setPosition(MathParabola::Parabola(start, landing, jumpHeight, t));
        // Waits for a physics step because the progress above is measured in fixed steps.
        co_await engine::physicsStep();
    }
    if ((tree = treeRef.get()) != nullptr) {
        // The last step can carry t beyond 1, so the NPC is set exactly on the point. The tree is
        // looked up again, as it may have gone during the flight.
        transform().setPosition(tree->pointsLeftAndRight[static_cast<std::size_t>(side)]->position());
        RotateTowardsObject(tree->pointsLeftAndRightRotationPoints[static_cast<std::size_t>(side)]->position());
    }
    if (engine::Animator* animator = anim.get()) {
        animator->setFloat("FloatingPosition", floating);
        animator->setBool("GrabWall", true);
    }
    co_await engine::nextFrame();
    movedCloserBefore = 2.0f;
    jumpedOnTree = false;
}

// Comes down from the last tree, either behind the target to scare it or at the tree to go on
// stalking from the ground. In both cases the agent and the capsule are working again at the end.
engine::Sequence NPCController::TargetLandBack(bool jumpToPlayerBack) {
    jumpedOnTree = true;
    engine::Ref<NPCDetectionTag> targetRef = currentTarget;
    engine::Ref<ForestTree> treeRef = npcAI.get() != nullptr ? npcAI->chosenTreePoint : nullptr;
    if (engine::Animator* animator = anim.get()) {
        animator->setBool("GrabWall", false);
        animator->setFloat("FloatingPosition", 2.0f);
    }
    if (const NPCDetectionTag* target = targetRef.get()) RotateTowardsObject(target->transform().position());
    co_await engine::seconds(0.1f);
    // Fallback for a missing target: the NPC jumps and lands where it is.
    engine::Vector3 landing = transform().position();
    if (ForestTree* tree = treeRef.get(); tree != nullptr && tree->npcPointToStalk.get() != nullptr)
        chosenLeftOrRightTreeGrabPoint = tree->GetClosestTreePointToGrab(5.0f, &transform());
    if (NPCDetectionTag* target = targetRef.get()) {
        // The back spot is the first choice and is replaced by the tree's point when the jump is
        // not meant for the target's back. If the tree is unusable, the back spot stays in force.
        if (const engine::Transform* back = target->BackSpot().get()) landing = back->position();
        if (ForestTree* tree = treeRef.get(); !jumpToPlayerBack && tree != nullptr && tree->npcPointToStalk.get() != nullptr) {
            tree->RotateTowardsObject(target->transform().position());
            landing = tree->npcPointToStalk->position();
        }
    }
    leaveGround();
    const engine::Vector3 start = transform().position();
    float t = 0.0f;
    bool firstStep = true;
    bool nearLanding = false;
    for (;;) {
        // Triggers the landing animation once, within one unit of the goal. The first pass is
        // excluded, because a jump starting that close would otherwise end its animation before it
        // had moved.
        if (!firstStep && !nearLanding && engine::Vector3::distance(transform().position(), landing) <= 1.0f) {
            nearLanding = true;
            if (NPCSkinManager* skin = skinManager.get(); skin != nullptr && skin->hasTurnedDark) skin->ToggleWhite(true);
            npc_steps::trigger(anim.get(), "JumpEnd");
        }
        firstStep = false;
        // Placed after the distance test, so the final position of the arc still gets its chance
        // to trigger JumpEnd.
        if (t >= 1.0f) break;
        t += stepLength() * jumpSpeed;
        transform().setPosition(MathParabola::Parabola(start, landing, jumpHeight, t));
        co_await engine::physicsStep();
    }
    transform().setPosition(landing);
    if (const NPCDetectionTag* target = targetRef.get()) RotateTowardsObject(target->transform().position());
    co_await engine::seconds(0.1f);
    movedCloserBefore = 2.0f;
    if (engine::NavMeshAgent* agent = playerAgent.get()) {
        // The order matters: the agent must be enabled before it can be warped, the warp puts it
        // at the landing instead of where it was switched off, and hold() works only for an agent
        // on the mesh.
        agent->setEnabled(true);
        agent->warp(transform().position());
        npc_steps::hold(agent, false);
    }
    if (engine::CapsuleCollider* capsule = capcollider.get()) capsule->setEnabled(true);
    if (jumpToPlayerBack) {
        ScarePlayer();
    } else {
        canNowStalkTreeAfterHide = false;
        // Leaves no time for stalking from the tree, as the NPC now stalks on the ground.
        timeBeforeStalkingFromTreeExpires = 0.0f;
        SetNewNPCState(NPCAIState::PlayfullStalking);
        delayStalkingOnTheGround = 10.0f;
        setStealth();
    }
    // Cleared last, so no new jump can be chosen before agent, capsule and state are set.
    jumpedOnTree = false;
}

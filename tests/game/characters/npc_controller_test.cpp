// The controller's start, the animator locomotion state and the cancelling of held poses.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/core/json.hpp"
#include "npc_fixture.hpp"

namespace {

using npc_test::NpcWorld;
using npc_test::task;

// The list is used twice: poseAnimator declares these names and switches them on, and the tests
// walk the same list to see which are still on. A name added here is therefore checked in each
// locomotion case as well. DirectJump is a trigger and is handled apart.
const std::vector<std::string> kBools = {"isRunning", "isWalking", "Searching", "IsAmbushingLeft", "IsAmbushingRight",
                                         "BreakIn", "isLookingAround", "DontHurt", "CombatTired", "RunningTired",
                                         "StalkingBack", "Relaxed", "KillMeNow", "NPCHoldHand"};

/// An animator holding the locomotion and pose parameters, every bool on.
engine::Animator& poseAnimator(NpcWorld& w) {
    // Every bool starts on, so each one that the controller clears shows up as off. The document
    // has one layer with one idle state and no transitions, which means the values read back are
    // just what was set.
    engine::Json doc = {{"kind", "AnimatorController"}, {"name", "Test"}, {"parameters", engine::Json::array()},
                        {"layers", engine::Json::array({{{"name", "Base"}, {"defaultState", "Idle"},
                                                         {"states", engine::Json::array({{{"name", "Idle"}, {"length", 1.0}}})}}})}};
    for (const std::string& name : kBools) doc["parameters"].push_back({{"name", name}, {"type", "Bool"}});
    doc["parameters"].push_back({{"name", "DirectJump"}, {"type", "Trigger"}});
    std::string error;
    std::shared_ptr<engine::AnimatorController> controller = engine::AnimatorController::fromJson(doc, error);
    EXPECT_NE(controller, nullptr) << error;
    engine::Animator& animator = w.npc.root.addComponent<engine::Animator>();
    animator.setController(controller);
    // The values are set after the controller is attached, because the parameters come from it.
    for (const std::string& name : kBools) animator.setBool(name, true);
    // Both callers run the world's start before they call this, so the start works without this
    // animator and cannot change the prepared values.
    w.controller().anim = &animator;
    return animator;
}

struct LocomotionCase {
    std::string name;
    ActionState state;
    bool disableOthers;
    // The bools that must be off after the call; those not named here must still be on.
    std::vector<std::string> off;
    bool jumps;
};

class NPCLocomotionTest : public ::testing::TestWithParam<LocomotionCase> {};

TEST_P(NPCLocomotionTest, EachStateTouchesOnlyItsOwnParameters) {
    const LocomotionCase& c = GetParam();
    NpcWorld w;
    w.start(NPCAIState::Defend);
    engine::Animator& animator = poseAnimator(w);
    w.controller().SetAnimatorState(c.state, c.disableOthers);
    EXPECT_EQ(w.controller().currentActionState, c.state);
    for (const std::string& name : kBools) {
        const bool expectedOff = std::find(c.off.begin(), c.off.end(), name) != c.off.end();
        EXPECT_EQ(animator.getBool(name), !expectedOff) << name;
    }
    // No frame runs after the call, so a fired trigger is still pending and reads as true.
    EXPECT_EQ(animator.getBool("DirectJump"), c.jumps);
}

// Interacting clears nothing by itself in the second case, so the six bools that go off in the
// last case are the work of the disableOthers flag alone. In the stalking case IsAmbushingLeft was
// on already, and only the right one changes.
INSTANTIATE_TEST_SUITE_P(
    States, NPCLocomotionTest,
    ::testing::Values(LocomotionCase{"JumpingOnlyFiresItsTrigger", ActionState::Jumping, false, {}, true},
                      LocomotionCase{"InteractingTouchesNothing", ActionState::Interacting, false, {}, false},
                      LocomotionCase{"AmbushingOnCornerTouchesNothing", ActionState::AmbushingOnCorner, false, {}, false},
                      LocomotionCase{"IdleStopsTheLegs", ActionState::Idle, false, {"isRunning", "isWalking", "isLookingAround"}, false},
                      LocomotionCase{"StalkingWithoutAPointAmbushesLeft", ActionState::Stalking, false, {"IsAmbushingRight"}, false},
                      LocomotionCase{"DisablingOthersClearsTheSix", ActionState::Interacting, true,
                                     {"isRunning", "isWalking", "Searching", "IsAmbushingLeft", "IsAmbushingRight", "BreakIn"}, false}),
    [](const ::testing::TestParamInfo<LocomotionCase>& info) { return info.param.name; });

TEST(NPCControllerTest, CancellingClearsThePosesOnlyWhileStandingStill) {
    NpcWorld w;
    w.start(NPCAIState::Searching);
    engine::Animator& animator = poseAnimator(w);
    NPCController& npc = w.controller();
    // Outside a stand-still action just the three tired and hurt poses are cleared and the end
    // delay stays 0. The other four remain on, ready for the second call.
    npc.CancelAllAnimations();
    for (const char* name : {"DontHurt", "CombatTired", "RunningTired"}) EXPECT_FALSE(animator.getBool(name)) << name;
    for (const char* name : {"StalkingBack", "Relaxed", "KillMeNow", "NPCHoldHand"}) EXPECT_TRUE(animator.getBool(name)) << name;
    EXPECT_EQ(npc.standStillActionEndDelay, 0.0f);
    // The state is written directly, so no transition runs that might touch the poses itself.
    w.brain().currentState = NPCAIState::StandStillAction;
    npc.CancelAllAnimations();
    for (const char* name : {"StalkingBack", "Relaxed", "KillMeNow", "NPCHoldHand"}) EXPECT_FALSE(animator.getBool(name)) << name;
    EXPECT_EQ(npc.standStillActionEndDelay, 1.0f);
}

TEST(NPCControllerTest, StartTakesTheMostImportantTaskAndTheStarvingGirlComesWholeOnHard) {
    // The world is not started here. Flags, tasks and challenge are all in place before the first
    // step, which runs the controller's own start.
    NpcWorld w;
    NPCController& girl = w.controller();
    w.npc.tag.npcCharacter = NPCCharacter::ZombieNarei;
    w.data.challengeChosen = ChallengeChosen::Hard;
    girl.undead = true;
    girl.hasNoEyes = true;
    girl.hasEyeInHand = true;
    girl.hasNoArm = true;
    girl.hasNoFoot = true;
    // The arm object begins inactive, so finding it active later proves that the start switched it
    // back on.
    engine::GameObject& arm = w.cw.tw.create("Arm");
    arm.setActive(false);
    girl.arm = &arm;
    // The more important task stands second, so taking the first in the list would fail.
    w.brain().npcTasks = {task("Wait", TaskPriority::Normal, NPCAIState::Idle), task("Go", TaskPriority::High, NPCAIState::Defend)};
    w.cw.tw.step();
    // An ASSERT, since the next line reads through the pointer.
    ASSERT_NE(girl.currentTask, nullptr);
    EXPECT_EQ(girl.currentTask->taskName, "Go");
    EXPECT_TRUE(w.cw.tw.logContains("Task started : Go"));
    EXPECT_FALSE(girl.hasNoEyes);
    EXPECT_FALSE(girl.hasEyeInHand);
    EXPECT_FALSE(girl.hasNoArm);
    EXPECT_FALSE(girl.hasNoFoot);
    EXPECT_TRUE(arm.activeSelf());
    EXPECT_EQ(girl.currentHungerLevel, NPCController::HungerLevel::ExtremeHunger) << "starving from the first step";
    EXPECT_EQ(girl.hungerLevel, 400.0f);
}

}  // namespace

#include "engine/animation/animator.hpp"

#include <gtest/gtest.h>

#include "engine/animation/animation_types.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

// 1/64 s frames keep every normalised time below exact in binary.
constexpr float kFrame = 1.0f / 64.0f;

constexpr const char* kController = R"({
  "name": "Hero",
  "parameters": [
    {"name": "Go", "type": "Trigger"},
    {"name": "Halt", "type": "Trigger"},
    {"name": "Dead", "type": "Bool"},
    {"name": "Speed", "type": "Float", "default": 1.5}
  ],
  "layers": [
    {"name": "Base Layer", "defaultState": "Idle",
     "states": [
       {"name": "Idle", "length": 1.0, "loop": true, "events": [{"time": 0.5, "method": "Step", "argument": 7}]},
       {"name": "Walk", "tag": "Moving", "length": 2.0},
       {"name": "Done", "length": 1.0}
     ],
     "transitions": [
       {"from": "AnyState", "to": "Done", "conditions": [{"parameter": "Dead", "mode": "If"}]},
       {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Go"}]},
       {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Halt"}]},
       {"from": "Walk", "to": "Done", "hasExitTime": true, "exitTime": 0.75, "duration": 0.5}
     ]},
    {"name": "Top", "weight": 0,
     "states": [{"name": "Rest", "length": 1.0}, {"name": "Wave", "length": 4.0}]}
  ]
})";

struct Listener : Behaviour {
    std::vector<int> steps;
    void Step(int value) { steps.push_back(value); }
    static void describe(TypeInfo<Listener>& t) { t.method("Step", &Listener::Step); }
};

struct AnimatorTest : ::testing::Test {
    engine::testing::TestWorld tw{kFrame};
    GameObject* hero = nullptr;
    Animator* animator = nullptr;

    void SetUp() override {
        registerAnimationTypes();
        std::string error;
        auto controller = AnimatorController::fromJson(Json::parse(kController), error);
        ASSERT_TRUE(controller) << error;
        hero = &tw.create("hero");
        animator = &hero->addComponent<Animator>();
        animator->setController(controller);
    }

    AnimatorStateInfo current(int layer = 0) const { return animator->getCurrentAnimatorStateInfo(layer); }
    AnimatorStateInfo next(int layer = 0) const { return animator->getNextAnimatorStateInfo(layer); }
};

}  // namespace

TEST_F(AnimatorTest, TriggerMovesTheLayerThroughItsTransitionAndIsConsumed) {
    ASSERT_TRUE(current().isName("Idle"));
    animator->setTrigger("Go");
    tw.step();
    EXPECT_TRUE(current().isName("Walk"));
    EXPECT_TRUE(current().isName("Base Layer.Walk"));
    EXPECT_TRUE(current().isTag("Moving"));
    EXPECT_EQ(current().shortNameHash, Animator::stringToHash("Walk"));
    EXPECT_FALSE(animator->getBool("Go")) << "the transition consumes its trigger";
}

TEST_F(AnimatorTest, UnconsumedTriggerStaysSetUntilReset) {
    animator->setTrigger(Animator::stringToHash("Halt"));  // only Walk listens to it
    tw.step(30);
    EXPECT_TRUE(current().isName("Idle"));
    EXPECT_TRUE(animator->getBool("Halt"));
    animator->setTrigger("Go");
    tw.step();  // Idle -> Walk
    tw.step();  // Walk -> Idle, consuming the old trigger
    EXPECT_TRUE(current().isName("Idle"));
    EXPECT_FALSE(animator->getBool("Halt"));
    animator->setTrigger("Halt");
    animator->resetTrigger("Halt");
    EXPECT_FALSE(animator->getBool("Halt"));
}

TEST_F(AnimatorTest, ExitTimeAndDurationAreHonouredAndReportedDuringTheTransition) {
    animator->setTrigger("Go");
    tw.step();  // Walk at 0; 2 s long, so 1/128 per frame
    tw.step(95);
    EXPECT_TRUE(current().isName("Walk"));
    EXPECT_FALSE(animator->isInTransition(0));
    EXPECT_TRUE(next().empty());

    tw.step();  // 0.75 reached: the exit starts a 0.5 s transition
    ASSERT_TRUE(animator->isInTransition(0));
    EXPECT_TRUE(animator->getAnimatorTransitionInfo(0).isName("Walk -> Done"));
    tw.step(16);
    EXPECT_TRUE(current().isName("Walk")) << "the source stays current while the transition runs";
    EXPECT_FLOAT_EQ(current().normalizedTime, 0.875f);
    EXPECT_TRUE(next().isName("Done"));
    EXPECT_FLOAT_EQ(next().normalizedTime, 0.25f);

    tw.step(16);
    EXPECT_FALSE(animator->isInTransition(0));
    EXPECT_TRUE(current().isName("Done"));
    EXPECT_FLOAT_EQ(current().normalizedTime, 0.5f);
    EXPECT_TRUE(next().empty());
}

TEST_F(AnimatorTest, LoopingNormalizedTimeGrowsPastOne) {
    tw.step(80);
    EXPECT_TRUE(current().loop);
    EXPECT_FLOAT_EQ(current().normalizedTime, 1.25f);
    EXPECT_FLOAT_EQ(current().length, 1.0f);
}

TEST_F(AnimatorTest, EventFiresOncePerLoopOnItsReceiverByName) {
    auto& listener = hero->addComponent<Listener>();
    tw.step(31);
    EXPECT_TRUE(listener.steps.empty());
    tw.step();  // 0.5 crossed
    EXPECT_EQ(listener.steps, std::vector<int>{7});
    tw.step(160);  // to 2.5
    EXPECT_EQ(listener.steps, (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(tw.logCount(LogLevel::Error), 0) << tw.logText();
}

TEST_F(AnimatorTest, MissingReceiverLogsOneErrorPerEventName) {
    tw.step(192);  // three loops
    EXPECT_EQ(tw.logCount(LogLevel::Error), 1) << tw.logText();
    EXPECT_TRUE(tw.logContains("'Animator' on 'hero' has no receiver for the animation event 'Step'")) << tw.logText();
}

TEST_F(AnimatorTest, DisabledAnimatorOrInactiveObjectNeitherAdvancesNorFires) {
    auto& listener = hero->addComponent<Listener>();
    animator->setEnabled(false);
    tw.step(64);
    EXPECT_FLOAT_EQ(current().normalizedTime, 0.0f);
    animator->setEnabled(true);
    hero->setActive(false);
    tw.step(64);
    EXPECT_FLOAT_EQ(current().normalizedTime, 0.0f);
    EXPECT_TRUE(listener.steps.empty());
}

TEST_F(AnimatorTest, EnablingAgainRebindsUnlessStateIsKept) {
    animator->setTrigger("Go");
    tw.step();
    animator->setEnabled(false);
    animator->setEnabled(true);
    EXPECT_TRUE(current().isName("Idle"));

    animator->keepStateOnDisable = true;
    animator->setTrigger("Go");
    tw.step();
    animator->setEnabled(false);
    animator->setEnabled(true);
    EXPECT_TRUE(current().isName("Walk"));
}

TEST_F(AnimatorTest, PlayJumpsAtANormalizedTimeOnTheLayerThatHasTheState) {
    animator->play("Wave", 1, 0.25f);
    EXPECT_TRUE(current(1).isName("Wave"));
    EXPECT_FLOAT_EQ(current(1).normalizedTime, 0.25f);
    EXPECT_TRUE(current(0).isName("Idle"));
    tw.step(64);  // 4 s long: a quarter more
    EXPECT_FLOAT_EQ(current(1).normalizedTime, 0.5f);

    animator->play("Rest", -1, 0.0f);  // found on layer 1
    EXPECT_TRUE(current(1).isName("Rest"));
    animator->play("Rest");  // already current: keeps its time
    tw.step(32);
    animator->play("Rest");
    EXPECT_FLOAT_EQ(current(1).normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, UnknownStateOrParameterLogsAWarningAndChangesNothing) {
    animator->play("Nope");
    EXPECT_TRUE(tw.logContains("Animator.Play: state 'Nope' could not be found")) << tw.logText();
    EXPECT_TRUE(current().isName("Idle"));
    animator->setFloat("Missing", 2.0f);
    EXPECT_TRUE(tw.logContains("Parameter 'Missing' does not exist.")) << tw.logText();
    EXPECT_FLOAT_EQ(animator->getFloat("Speed"), 1.5f);
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotReenterItsOwnDestination) {
    animator->setBool("Dead", true);
    tw.step();
    EXPECT_TRUE(current().isName("Done"));
    tw.step(32);
    EXPECT_FLOAT_EQ(current().normalizedTime, 0.5f) << "a held condition must not restart the state";
}

TEST_F(AnimatorTest, CrossFadeInFixedTimeBlendsForItsDuration) {
    animator->crossFadeInFixedTime("Walk", 0.25f);
    EXPECT_TRUE(animator->isInTransition(0));
    tw.step(15);
    EXPECT_TRUE(current().isName("Idle"));
    EXPECT_TRUE(next().isName("Walk"));
    tw.step();
    EXPECT_TRUE(current().isName("Walk"));
    EXPECT_FLOAT_EQ(current().normalizedTime, 0.125f);
}

TEST_F(AnimatorTest, LayerWeightsAndNamesAreReachable) {
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(animator->getLayerIndex("Top"), 1);
    EXPECT_EQ(animator->getLayerName(1), "Top");
    EXPECT_FLOAT_EQ(animator->getLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(animator->getLayerWeight(1), 0.0f);
    animator->setLayerWeight(1, 0.5f);
    EXPECT_FLOAT_EQ(animator->getLayerWeight(1), 0.5f);
}

TEST_F(AnimatorTest, AnimatorSpeedScalesTheAdvance) {
    animator->speed = 2.0f;
    tw.step(16);
    EXPECT_FLOAT_EQ(current().normalizedTime, 0.5f);
}

/*
 * Drives an Animator in a small test world frame by frame and reads back its states, transitions,
 * events, root motion and look-at. The fixtures load a controller from a JSON constant, attach an
 * Animator to a game object and hand it the controller; tests then set parameters or call play,
 * and step the world. Step counts are positions on the state timelines, so a changed length, exit
 * time or duration in the JSON shifts the counts in the tests. The behaviours defined here receive
 * the animator's callbacks through methods registered by name.
 */
#include "engine/animation/animator.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/animation/animation_types.hpp"
#include "engine/core/json.hpp"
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

// Records the argument of each event it receives, so a test can check both how often the event
// fired and what it carried.
struct Listener : Behaviour {
    std::vector<int> steps;
    void Step(int value) { steps.push_back(value); }
    // The event in the JSON names its method as text; this registration is what lets "Step" be
    // found on the component.
    static void describe(TypeInfo<Listener>& t) { t.method("Step", &Listener::Step); }
};

struct AnimatorTest : ::testing::Test {
    engine::testing::TestWorld tw{kFrame};
    GameObject* hero = nullptr;
    Animator* animator = nullptr;

    // Runs anew for each test, so registerAnimationTypes is called many times in one process. A
    // failed ASSERT here keeps the test body from running with a null animator.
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
    // Outside a transition this gives an info whose empty() is true.
    AnimatorStateInfo next(int layer = 0) const { return animator->getNextAnimatorStateInfo(layer); }
};

}  // namespace

TEST_F(AnimatorTest, TriggerMovesTheLayerThroughItsTransitionAndIsConsumed) {
    // The default state is already current before the first step.
    ASSERT_TRUE(current().isName("Idle"));
    animator->setTrigger("Go");
    tw.step();
    EXPECT_TRUE(current().isName("Walk"));
    // isName accepts the short name as well as the path with the layer's name in front.
    EXPECT_TRUE(current().isName("Base Layer.Walk"));
    EXPECT_TRUE(current().isTag("Moving"));
    // shortNameHash leaves out the layer name, so it equals the hash of plain "Walk".
    EXPECT_EQ(current().shortNameHash, Animator::stringToHash("Walk"));
    EXPECT_FALSE(animator->getBool("Go")) << "the transition consumes its trigger";
}

TEST_F(AnimatorTest, UnconsumedTriggerStaysSetUntilReset) {
    animator->setTrigger(Animator::stringToHash("Halt"));  // only Walk listens to it
    tw.step(30);
    EXPECT_TRUE(current().isName("Idle"));
    EXPECT_TRUE(animator->getBool("Halt"));
    // Both triggers are now set, yet a step takes one transition: the first step uses Go to reach
    // Walk, and Halt waits for the second.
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
    // 95 frames bring Walk to 95/128, about 0.742, one frame short of its exit time.
    tw.step(95);
    EXPECT_TRUE(current().isName("Walk"));
    EXPECT_FALSE(animator->isInTransition(0));
    EXPECT_TRUE(next().empty());

    tw.step();  // 0.75 reached: the exit starts a 0.5 s transition
    ASSERT_TRUE(animator->isInTransition(0));
    EXPECT_TRUE(animator->getAnimatorTransitionInfo(0).isName("Walk -> Done"));
    EXPECT_EQ(animator->getAnimatorTransitionInfo(0).nameHash, Animator::stringToHash("Walk -> Done"));
    // 16 frames are 0.25 s, half of the transition, and both states advance meanwhile: Walk from
    // 0.75 by 16/128 to 0.875, Done from 0 by 16/64 to 0.25.
    tw.step(16);
    EXPECT_TRUE(current().isName("Walk")) << "the source stays current while the transition runs";
    EXPECT_FLOAT_EQ(current().normalizedTime, 0.875f);
    EXPECT_TRUE(next().isName("Done"));
    EXPECT_FLOAT_EQ(next().normalizedTime, 0.25f);

    // The remaining 16 frames complete the 0.5 s. Done keeps the time it gained while blending in,
    // 32/64, instead of starting again at 0.
    tw.step(16);
    EXPECT_FALSE(animator->isInTransition(0));
    EXPECT_TRUE(current().isName("Done"));
    EXPECT_FLOAT_EQ(current().normalizedTime, 0.5f);
    EXPECT_TRUE(next().empty());
}

// Both halves of the name must have the same form, two short names or two paths; a mixture does
// not match.
TEST_F(AnimatorTest, ARunningTransitionIsNamedByShortNamesOrByPaths) {
    animator->setTrigger("Go");
    tw.step(97);  // into Walk, then its exit into Done starts
    ASSERT_TRUE(animator->isInTransition(0));
    const AnimatorTransitionInfo t = animator->getAnimatorTransitionInfo(0);
    // The false entries are near misses: a letter short, a space too many, spaces left out, the
    // two forms mixed, the direction reversed, and empty text.
    const std::pair<const char*, bool> names[] = {
        {"Walk -> Done", true},
        {"Base Layer.Walk -> Base Layer.Done", true},
        {"Walk -> Don", false},
        {"Walk -> Done ", false},
        {"Walk->Done", false},
        {"Base Layer.Walk -> Done", false},
        {"Walk -> Base Layer.Done", false},
        {"Done -> Walk", false},
        {"", false},
    };
    for (const auto& [name, expected] : names) EXPECT_EQ(t.isName(name), expected) << '"' << name << '"';
    EXPECT_FALSE(AnimatorTransitionInfo{}.isName("")) << "no transition has no name";
}

TEST_F(AnimatorTest, LoopingNormalizedTimeGrowsPastOne) {
    // 80 frames are 1.25 s of a 1 s loop. The whole part counts finished loops and the fraction is
    // the place within the current one.
    tw.step(80);
    EXPECT_TRUE(current().loop);
    EXPECT_FLOAT_EQ(current().normalizedTime, 1.25f);
    EXPECT_FLOAT_EQ(current().length, 1.0f);
}

TEST_F(AnimatorTest, EventFiresOncePerLoopOnItsReceiverByName) {
    auto& listener = hero->addComponent<Listener>();
    // 31 frames stop at 31/64, just before the event at 0.5.
    tw.step(31);
    EXPECT_TRUE(listener.steps.empty());
    tw.step();  // 0.5 crossed
    EXPECT_EQ(listener.steps, std::vector<int>{7});
    tw.step(160);  // to 2.5
    // In 192 frames altogether Idle passes 0.5, 1.5 and 2.5, hence three entries of 7, the
    // argument given in the JSON.
    EXPECT_EQ(listener.steps, (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(tw.logCount(LogLevel::Error), 0) << tw.logText();
}

// No Listener is added here, so the event comes due three times without a receiver; the error is
// logged for the first and not repeated.
TEST_F(AnimatorTest, MissingReceiverLogsOneErrorPerEventName) {
    tw.step(192);  // three loops
    EXPECT_EQ(tw.logCount(LogLevel::Error), 1) << tw.logText();
    EXPECT_TRUE(tw.logContains("'Animator' on 'hero' has no receiver for the animation event 'Step'")) << tw.logText();
}

TEST_F(AnimatorTest, DisabledAnimatorOrInactiveObjectNeitherAdvancesNorFires) {
    auto& listener = hero->addComponent<Listener>();
    // Disabling the component and deactivating the whole object are separate ways to stop it, so
    // each gets its own 64 frames, long enough for the event at 0.5 to come due if time advanced.
    animator->setEnabled(false);
    tw.step(64);
    EXPECT_FLOAT_EQ(current().normalizedTime, 0.0f);
    animator->setEnabled(true);
    hero->setActive(false);
    tw.step(64);
    EXPECT_FLOAT_EQ(current().normalizedTime, 0.0f);
    // Checked once at the end, which covers both pauses.
    EXPECT_TRUE(listener.steps.empty());
}

// By default, disabling and enabling puts the layer back in its default state; with
// keepStateOnDisable the current state survives.
TEST_F(AnimatorTest, EnablingAgainRebindsUnlessStateIsKept) {
    animator->setTrigger("Go");
    tw.step();
    animator->setEnabled(false);
    animator->setEnabled(true);
    // The return to Idle also matters for the second half, where Go must lead from Idle to Walk
    // again.
    EXPECT_TRUE(current().isName("Idle"));

    animator->keepStateOnDisable = true;
    animator->setTrigger("Go");
    tw.step();
    animator->setEnabled(false);
    animator->setEnabled(true);
    EXPECT_TRUE(current().isName("Walk"));
}

TEST_F(AnimatorTest, PlayJumpsAtANormalizedTimeOnTheLayerThatHasTheState) {
    // play takes effect at once, without a step, and leaves the other layer alone.
    animator->play("Wave", 1, 0.25f);
    EXPECT_TRUE(current(1).isName("Wave"));
    EXPECT_FLOAT_EQ(current(1).normalizedTime, 0.25f);
    EXPECT_TRUE(current(0).isName("Idle"));
    tw.step(64);  // 4 s long: a quarter more
    EXPECT_FLOAT_EQ(current(1).normalizedTime, 0.5f);

    // With -1 the state is looked up across the layers; Rest exists on layer 1 alone.
    animator->play("Rest", -1, 0.0f);  // found on layer 1
    EXPECT_TRUE(current(1).isName("Rest"));
    animator->play("Rest");  // already current: keeps its time
    tw.step(32);
    // Without a time argument, play on the current state does not restart it: 32 frames have
    // brought Rest to 0.5, and a restart would show 0.
    animator->play("Rest");
    EXPECT_FLOAT_EQ(current(1).normalizedTime, 0.5f);
}

// A misspelt name is not fatal: it leaves a warning in the log, while the current state and the
// existing parameters stay as they were.
TEST_F(AnimatorTest, UnknownStateOrParameterLogsAWarningAndChangesNothing) {
    animator->play("Nope");
    EXPECT_TRUE(tw.logContains("Animator.Play: state 'Nope' could not be found")) << tw.logText();
    EXPECT_TRUE(current().isName("Idle"));
    animator->setFloat("Missing", 2.0f);
    EXPECT_TRUE(tw.logContains("Parameter 'Missing' does not exist.")) << tw.logText();
    EXPECT_FLOAT_EQ(animator->getFloat("Speed"), 1.5f);
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotReenterItsOwnDestination) {
    // Dead is a Bool, so unlike a trigger it is not consumed and the condition still holds on each
    // later frame.
    animator->setBool("Dead", true);
    tw.step();
    EXPECT_TRUE(current().isName("Done"));
    // 32 frames bring Done to 32/64. Had the transition fired again each frame, the time would
    // have stayed near 0.
    tw.step(32);
    EXPECT_FLOAT_EQ(current().normalizedTime, 0.5f) << "a held condition must not restart the state";
}

TEST_F(AnimatorTest, CrossFadeInFixedTimeBlendsForItsDuration) {
    // The duration is in seconds, here 16 frames, and the transition is already running before the
    // first step.
    animator->crossFadeInFixedTime("Walk", 0.25f);
    EXPECT_TRUE(animator->isInTransition(0));
    tw.step(15);
    EXPECT_TRUE(current().isName("Idle"));
    EXPECT_TRUE(next().isName("Walk"));
    // The 16th frame ends the blend. Walk has advanced since the call, so it becomes current at
    // 16/128, which is 0.125.
    tw.step();
    EXPECT_TRUE(current().isName("Walk"));
    EXPECT_FLOAT_EQ(current().normalizedTime, 0.125f);
}

// The base layer has no weight in the JSON and reads 1, while Top is given 0; a weight set at run
// time reads back at once.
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
    // 16 frames are 0.25 s, doubled by the speed to 0.5 s of the 1 s Idle.
    tw.step(16);
    EXPECT_FLOAT_EQ(current().normalizedTime, 0.5f);
}

namespace {

// One kind of condition on each transition out of Idle, so a test sees which value was read.
constexpr const char* kConditions = R"({
  "parameters": [
    {"name": "f", "type": "Float"}, {"name": "n", "type": "Int"}, {"name": "b", "type": "Bool"},
    {"name": "t", "type": "Trigger"}, {"name": "k", "type": "Int", "default": 0}
  ],
  "layers": [
    {"states": [{"name": "Idle", "loop": true}, {"name": "FloatHigh"}, {"name": "IntThree"}, {"name": "BoolOn"},
                {"name": "Triggered"}, {"name": "KLow"}],
     "transitions": [
       {"from": "AnyState", "to": "FloatHigh", "conditions": [{"parameter": "f", "mode": "Greater", "threshold": 0.5}]},
       {"from": "Idle", "to": "IntThree", "conditions": [{"parameter": "n", "mode": "Equals", "threshold": 3}]},
       {"from": "Idle", "to": "BoolOn", "conditions": [{"parameter": "b"}]},
       {"from": "AnyState", "to": "Triggered", "conditions": [{"parameter": "t"}]},
       {"from": "Idle", "to": "KLow", "conditions": [{"parameter": "k", "mode": "Less", "threshold": 1}]}
     ]}
  ]
})";

// Pairs a way of changing a parameter with the short name of the state the animator must be in one
// frame later.
struct ParameterChange {
    const char* name;
    std::function<void(Animator&)> change;
    const char* expected;
};

// Lets GoogleTest print the case by name, since a std::function has no readable form.
std::ostream& operator<<(std::ostream& os, const ParameterChange& c) { return os << c.name; }

// Writes the values through the type's described "parameters" field instead of a setter, which
// gives the tests a separate route into the same data.
void storeParameters(Animator& a, const char* json) {
    NullReferenceReader reader;
    std::string error;
    // Returns from this helper alone on failure; the calling test goes on, with the failure
    // recorded.
    ASSERT_TRUE(a.type().field("parameters")->set(a.type().self(&a), Json::parse(json), reader, error)) << error;
}

/// An animator that has rested in Idle for a while: none of its transitions held on those frames.
struct AnimatorRestingTest : ::testing::TestWithParam<ParameterChange> {
    engine::testing::TestWorld tw{kFrame};
    Animator* animator = nullptr;

    void SetUp() override {
        registerAnimationTypes();
        std::string error;
        auto controller = AnimatorController::fromJson(Json::parse(kConditions), error);
        ASSERT_TRUE(controller) << error;
        animator = &tw.create("rester").addComponent<Animator>();
        animator->setController(controller);
        animator->setInt("k", 4);  // its default, 0, would leave Idle at once
        // With k at 4 and the other parameters at their zero values no condition holds, so these
        // ten frames give the animator time to settle into not expecting a transition.
        tw.step(10);
        // If Idle had been left already, the expected states below would mean nothing.
        ASSERT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("Idle"));
    }
};

}  // namespace

// One step must be enough. An animator that skips testing transitions while nothing changes has to
// notice a write by whichever route it comes: setter by name or hash, stored values, or rebind.
TEST_P(AnimatorRestingTest, AValueChangedAfterQuietFramesFiresItsTransitionAtTheNextAdvance) {
    GetParam().change(*animator);
    tw.step();
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName(GetParam().expected))
        << "in " << animator->getCurrentAnimatorStateInfo(0).name;
}

// The cases run for each TEST_P of this fixture. Rebind sets no parameter itself: it brings k from
// 4 back to its default 0, which is less than 1, so KLow follows.
INSTANTIATE_TEST_SUITE_P(
    Changes, AnimatorRestingTest,
    ::testing::Values(
        ParameterChange{"FloatByName", [](Animator& a) { a.setFloat("f", 1.0f); }, "FloatHigh"},
        ParameterChange{"FloatByHash", [](Animator& a) { a.setFloat(Animator::stringToHash("f"), 1.0f); }, "FloatHigh"},
        ParameterChange{"IntByName", [](Animator& a) { a.setInt("n", 3); }, "IntThree"},
        ParameterChange{"IntByHash", [](Animator& a) { a.setInt(Animator::stringToHash("n"), 3); }, "IntThree"},
        ParameterChange{"BoolByName", [](Animator& a) { a.setBool("b", true); }, "BoolOn"},
        ParameterChange{"BoolByHash", [](Animator& a) { a.setBool(Animator::stringToHash("b"), true); }, "BoolOn"},
        ParameterChange{"TriggerByName", [](Animator& a) { a.setTrigger("t"); }, "Triggered"},
        ParameterChange{"TriggerByHash", [](Animator& a) { a.setTrigger(Animator::stringToHash("t")); }, "Triggered"},
        ParameterChange{"StoredValues", [](Animator& a) { storeParameters(a, R"([{"name": "n", "value": 3}])"); },
                        "IntThree"},
        ParameterChange{"Rebind", [](Animator& a) { a.rebind(); }, "KLow"},
        ParameterChange{"SetAndResetThenAnother",
                        [](Animator& a) {
                            // Setting and resetting t leaves no trace, but b must still be
                            // noticed. If t stayed set, Triggered would win over BoolOn, because
                            // transitions from any state are tried first.
                            a.setTrigger("t");
                            a.resetTrigger("t");
                            a.setBool("b", true);
                        },
                        "BoolOn"}),
    [](const auto& info) { return std::string(info.param.name); });

// Writes each parameter with the value it already has, by setter or through the stored field. That
// must not start a transition, nor may it hide the real change made afterwards.
TEST_P(AnimatorRestingTest, AValueWrittenAgainUnchangedFiresNothing) {
    animator->setFloat("f", 0.0f);
    animator->setInt("n", 0);
    animator->setBool("b", false);
    animator->resetTrigger("t");
    // Must be 4, the value from SetUp; anything below 1 would satisfy the condition of KLow.
    storeParameters(*animator, R"([{"name": "k", "value": 4}])");
    tw.step(3);
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("Idle"));
    GetParam().change(*animator);  // and the memo of the quiet frames is still given up by a change
    tw.step();
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName(GetParam().expected));
}

TEST_F(AnimatorTest, AnyStateTransitionsAreTriedBeforeTheStatesOwnWhateverTheFileOrder) {
    std::string error;
    auto controller = AnimatorController::fromJson(Json::parse(kConditions), error);
    ASSERT_TRUE(controller) << error;
    // Replaces the controller given in SetUp; the parameters and states used from here on are
    // those of kConditions.
    animator->setController(controller);
    // Keeps KLow out of the first contest, since k would otherwise start at 0.
    animator->setInt("k", 4);
    animator->setInt("n", 3);  // Idle's own, listed second
    animator->setTrigger("t");  // from any state, listed fourth
    tw.step();
    EXPECT_TRUE(current().isName("Triggered"));

    // Back to Idle for the second contest. The trigger t was consumed by the step above, so
    // Triggered cannot fire again.
    animator->play("Idle");
    animator->setFloat("f", 0.0f);
    animator->setBool("b", true);  // Idle's own, listed before KLow
    animator->setInt("k", 0);
    // n was still 3, and IntThree is listed before BoolOn, so it has to be cleared. That leaves
    // BoolOn and KLow both holding, and the one listed first wins.
    animator->setInt("n", 0);
    tw.step();
    EXPECT_TRUE(current().isName("BoolOn")) << "the state's own transitions keep their file order";
}

namespace {

// Walk moves 1.5 units a second along the body's own z, scaled by Pace, and TurnRight turns 90
// degrees a second on the spot. Base Layer and Upper ask for the look-at pass while Face does not,
// so a test can tell that the pass skips it.
constexpr const char* kWalker = R"({
  "name": "Walker",
  "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Pace", "type": "Float", "default": 1}],
  "layers": [
    {"name": "Base Layer", "ikPass": true,
     "states": [
       {"name": "Idle", "length": 1.0, "loop": true},
       {"name": "Walk", "length": 1.0, "loop": true, "rootVelocity": [0, 0, 1.5], "speedParameter": "Pace"},
       {"name": "TurnRight", "length": 1.0, "loop": true, "rootTurn": 90}
     ],
     "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Go"}]}]},
    {"name": "Upper", "weight": 1, "ikPass": true, "states": [{"name": "Rest", "length": 1.0}]},
    {"name": "Face", "weight": 1, "states": [{"name": "Rest", "length": 1.0}]}
  ]
})";

/// Places the body itself from the animator's root motion, as a character with its own mover does.
struct Mover : Behaviour {
    int moves = 0;
    Vector3 lastRootPosition;
    // Called once per frame in place of the animator's own placement. It takes x and z from the
    // root pose and keeps the body's own height, and the write is absolute, not an offset.
    void OnAnimatorMove() {
        ++moves;
        // Expects the Animator on the same object; the pointer is used without a check.
        Animator* a = getComponent<Animator>();
        lastRootPosition = a->rootPosition();
        transform().setPosition(Vector3(a->rootPosition().x, transform().position().y, a->rootPosition().z));
    }
    static void describe(TypeInfo<Mover>& t) { t.method("OnAnimatorMove", &Mover::OnAnimatorMove); }
};

/// Sets the look-at from the animator's look-at pass, as a character's head controller does.
struct Looker : Behaviour {
    std::vector<int> layers;
    Vector3 point;
    float weight = 1.0f;
    // Called once for each layer with the look-at pass, with that layer's index. Weight and point
    // are given on each call because the weight does not carry over from one pass to the next.
    void OnAnimatorIK(int layer) {
        layers.push_back(layer);
        Animator* a = getComponent<Animator>();
        a->setLookAtWeight(weight, 0.2f, 0.5f, 0.7f, 0.5f);
        a->setLookAtPosition(point);
    }
    static void describe(TypeInfo<Looker>& t) { t.method("OnAnimatorIK", &Looker::OnAnimatorIK); }
};

struct AnimatorBodyTest : ::testing::Test {
    engine::testing::TestWorld tw{kFrame};
    // Initialised from tw, so tw has to be declared before it: members are constructed in order of
    // declaration.
    GameObject& walker = tw.create("walker");
    Animator* animator = nullptr;

    void SetUp() override {
        registerAnimationTypes();
        std::string error;
        auto controller = AnimatorController::fromJson(Json::parse(kWalker), error);
        ASSERT_TRUE(controller) << error;
        // A yaw of 90 turns the body's forward from +z to +x, so motion along the state's local z
        // shows up on world x.
        walker.transform().setEulerAngles({0.0f, 90.0f, 0.0f});  // facing +x
        animator = &walker.addComponent<Animator>();
        animator->setController(controller);
    }
};

}  // namespace

TEST_F(AnimatorBodyTest, RootMotionStateMovesTheCharacterAlongItsFacingAtTheStatesSpeed) {
    animator->applyRootMotion = true;
    animator->play("Walk");
    tw.step(64);  // one second
    EXPECT_NEAR(walker.transform().position().x, 1.5f, 1e-4f);
    EXPECT_NEAR(walker.transform().position().z, 0.0f, 1e-4f);
    // velocity is per second and deltaPosition covers the last frame alone, hence 1.5 against
    // 1.5/64.
    EXPECT_NEAR(animator->velocity().x, 1.5f, 1e-3f);
    EXPECT_NEAR(animator->deltaPosition().x, 1.5f / 64.0f, 1e-5f);
}

TEST_F(AnimatorBodyTest, RootMotionFollowsTheStateSpeedParameter) {
    animator->applyRootMotion = true;
    animator->play("Walk");
    animator->setFloat("Pace", 2.0f);
    // Half the time at twice the pace: 0.5 s times 1.5 times 2 gives the same 1.5 as a full second
    // at the default.
    tw.step(32);
    EXPECT_NEAR(walker.transform().position().x, 1.5f, 1e-4f);
}

// Root motion is off unless a test turns it on, so Walk's rootVelocity reaches neither the
// transform nor the reported delta.
TEST_F(AnimatorBodyTest, WithoutRootMotionTheAnimationLeavesTheBodyWhereItIs) {
    animator->play("Walk");
    tw.step(64);
    EXPECT_EQ(walker.transform().position(), Vector3::zero());
    EXPECT_EQ(animator->deltaPosition(), Vector3::zero());
    EXPECT_EQ(animator->rootPosition(), Vector3::zero());
}

TEST_F(AnimatorBodyTest, RootTurnTurnsTheBodyAboutItsUpAxis) {
    animator->applyRootMotion = true;
    animator->play("TurnRight");
    tw.step(64);
    // The starting yaw of 90 plus one second at 90 degrees a second.
    EXPECT_NEAR(walker.transform().eulerAngles().y, 180.0f, 0.05f);
    EXPECT_EQ(walker.transform().position(), Vector3::zero());
}

TEST_F(AnimatorBodyTest, AMoverOnTheObjectPlacesTheBodyInsteadOfTheAnimator) {
    auto& mover = walker.addComponent<Mover>();
    animator->applyRootMotion = true;
    animator->play("Walk");
    // A height that the animation itself never produces, so the root position's y shows whether it
    // starts from the body's actual pose.
    walker.transform().setPosition({0.0f, 3.0f, 0.0f});
    tw.step(64);
    // One call per frame. Each adds 1.5/64 to where the body stands, which gives 1.5 on x after 64
    // frames.
    EXPECT_EQ(mover.moves, 64);
    EXPECT_NEAR(mover.lastRootPosition.y, 3.0f, 1e-5f) << "the root pose is the body's pose plus the delta";
    EXPECT_NEAR(walker.transform().position().x, 1.5f, 1e-4f);
}

TEST_F(AnimatorBodyTest, AMoverAddedAfterFramesWithoutOneTakesOverTheBody) {
    animator->applyRootMotion = true;
    animator->play("Walk");
    tw.step(32);  // half a second moved by the animator itself
    EXPECT_NEAR(walker.transform().position().x, 0.75f, 1e-4f);
    // The animator has already run 32 frames without a receiver for its move callback, and must
    // still find one that is added later.
    auto& mover = walker.addComponent<Mover>();
    walker.transform().setPosition({0.0f, 3.0f, 0.0f});
    tw.step(32);
    EXPECT_EQ(mover.moves, 32);
    // 32 frames add 0.75 to the new x of 0. Carrying on from the old position would give 1.5.
    EXPECT_NEAR(walker.transform().position().x, 0.75f, 1e-4f) << "the mover placed the body from its new pose";
    EXPECT_NEAR(walker.transform().position().y, 3.0f, 1e-5f);
    // a second walker of the same kinds asks nothing again and still hands its body to its mover
    GameObject& other = tw.create("other");
    auto& otherAnimator = other.addComponent<Animator>();
    // The two animators share one controller object, but each plays its own state.
    otherAnimator.setController(animator->controller());
    otherAnimator.applyRootMotion = true;
    otherAnimator.play("Walk");
    auto& otherMover = other.addComponent<Mover>();
    tw.step(4);
    // Four calls in four frames: the mover was added before the first of them, so no frame may
    // pass without it.
    EXPECT_EQ(otherMover.moves, 4);
}

TEST_F(AnimatorBodyTest, LookAtPassReachesEachIkLayerAndTurnsTheHeadWithinTheClamp) {
    GameObject& head = tw.create("head");
    // With false the head keeps its local pose under the walker and so takes on the walker's turn,
    // facing +x as well.
    head.transform().setParent(&walker.transform(), false);
    head.transform().setLocalPosition({0.0f, 1.6f, 0.0f});
    animator->head = &head.transform();
    auto& looker = walker.addComponent<Looker>();
    // behind the head's left shoulder: 135 degrees from its facing (+x), beyond the clamp's 90
    looker.point = head.transform().position() + Vector3(-1.0f, 0.0f, 1.0f);
    tw.step();
    // Face has no ikPass, so layer 2 gets no call; the other two are called in layer order.
    EXPECT_EQ(looker.layers, (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(animator->lookAtWeight(), 1.0f);
    const Vector3 look = animator->lookDirection();
    // The point lies 135 degrees round from +x, and the look stops at 90, which on the point's
    // side is +z.
    EXPECT_NEAR(Vector3::angle(Vector3::right(), look), 90.0f, 0.01f);
    EXPECT_NEAR(look.z, 1.0f, 1e-4f) << "turned toward the point's side";
}

TEST_F(AnimatorBodyTest, LookAtWeightIsSetAnewEachPass) {
    GameObject& head = tw.create("head");
    animator->head = &head.transform();
    auto& looker = walker.addComponent<Looker>();
    looker.point = {0.0f, 0.0f, 10.0f};
    tw.step();
    EXPECT_NEAR(animator->lookDirection().z, 1.0f, 1e-4f);
    looker.setEnabled(false);
    animator->setLookAtWeight(1.0f);  // outside the pass: the next pass starts from 0 again
    tw.step();
    EXPECT_NEAR(Vector3::angle(animator->lookDirection(), Vector3::forward()), 0.0f, 0.01f);
}

namespace {

::testing::AssertionResult sameInfo(const AnimatorStateInfo& a, const AnimatorStateInfo& b) {
    // The floats are compared exactly, which holds because both infos are read from the same
    // animator with no step in between.
    const bool same = a.name == b.name && a.layerName == b.layerName && a.tag == b.tag &&
                      a.fullPathHash == b.fullPathHash && a.shortNameHash == b.shortNameHash &&
                      a.nameHash == b.nameHash && a.tagHash == b.tagHash && a.normalizedTime == b.normalizedTime &&
                      a.length == b.length && a.speed == b.speed && a.speedMultiplier == b.speedMultiplier &&
                      a.loop == b.loop;
    if (same) return ::testing::AssertionSuccess();
    // The message shows names, tags and times. If both halves look alike, the difference is in a
    // hash, a length, a speed or the loop flag.
    return ::testing::AssertionFailure() << "read '" << a.layerName << "." << a.name << "' tag '" << a.tag << "' at "
                                         << a.normalizedTime << ", got '" << b.layerName << "." << b.name << "' tag '"
                                         << b.tag << "' at " << b.normalizedTime;
}

}  // namespace

// One snapshot read into again and again, as a controller does every frame, holds exactly what a
// fresh copy holds: through state changes, a tagged state to an untagged one, and layers that are
// missing (where everything is cleared).
TEST_F(AnimatorTest, ReadingIntoAHeldSnapshotGivesWhatAFreshCopyGives) {
    AnimatorStateInfo held[4];
    // Layers 0 and 1 exist in kController; 2 and -1 do not and stand for the missing ones on
    // either side.
    const int layers[4] = {0, 1, 2, -1};
    const auto check = [&](const char* when) {
        for (int i = 0; i < 4; ++i) {
            // Adds the moment and the layer to a failure, since the same check runs many times.
            SCOPED_TRACE(std::string(when) + ", layer " + std::to_string(layers[i]));
            animator->readCurrentAnimatorStateInfo(layers[i], held[i]);
            EXPECT_TRUE(sameInfo(held[i], animator->getCurrentAnimatorStateInfo(layers[i])));
        }
    };
    check("at the start");
    animator->setTrigger("Go");
    tw.step();
    check("walking");
    animator->speed = 2.0f;
    // At double speed 60 frames are 1.875 s of Walk, past its exit at 1.5 s but with the
    // transition still running, so Walk with its tag is still current.
    tw.step(60);
    check("walking faster, into the exit");
    // Done has no tag, so the "Moving" left in the snapshot by Walk must be gone after this read.
    tw.step(60);
    check("done");
    // the layers swap snapshots: each now overwrites what another layer left in it
    std::swap(held[0], held[2]);
    std::swap(held[1], held[3]);
    // The snapshots for the missing layers now hold what layers 0 and 1 left and must be cleared,
    // while those for the existing layers start out empty and must be filled.
    check("after swapping the snapshots");
}

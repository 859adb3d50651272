/*
 * Tests the Animation component in a small world that advances by fixed frames, so every expected
 * time is a count of frames. The shared fixture puts a click counter and two clips on one object:
 * Draw, half a second and played once, and Idle, one second and looping. Tests start a clip, step
 * the world, then check which states play, how far they are and how often the clip events fired. A
 * second fixture first lets the player fall idle, then runs one check against several ways of
 * switching a state on.
 */
#include "engine/animation/animation.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/animation_types.hpp"
#include "engine/core/json.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

// A power of two, so times add up exactly in binary floating point: 32 frames are exactly 0.5 s,
// with no rounding to blur the frame a clip ends on.
constexpr float kAnimationFrame = 1.0f / 64.0f;

// Counts event calls. Clip events find the method by the string given in describe, so that string
// must match the one in the clips.
struct Flashlight : Behaviour {
    int clicks = 0;
    void Event_FlashlightOn() { ++clicks; }
    static void describe(TypeInfo<Flashlight>& t) { t.method("Event_FlashlightOn", &Flashlight::Event_FlashlightOn); }
};

struct AnimationTest : ::testing::Test {
    engine::testing::TestWorld tw{kAnimationFrame};
    GameObject* go = nullptr;
    Animation* anim = nullptr;
    Flashlight* light = nullptr;

    void SetUp() override {
        registerAnimationTypes();
        go = &tw.create("flashlight");
        light = &go->addComponent<Flashlight>();
        anim = &go->addComponent<Animation>();
        auto draw = std::make_shared<AnimationClip>("Draw", 0.5f);
        // Due at frame 16 of Draw's 32.
        draw->addEvent({0.25f, "Event_FlashlightOn", {}});
        auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, WrapMode::Loop);
        idle->addEvent({0.0f, "Event_FlashlightOn", {}});
        anim->clips = {draw, idle};
        // The clips were written straight into the field, so the component has to be told before
        // the tests look states up by clip name.
        anim->onFieldsChanged();
    }
};

}  // namespace

TEST_F(AnimationTest, OnceClipPlaysAtOnceAndStopsAfterItsLength) {
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_TRUE(anim->play("Draw"));
    EXPECT_TRUE(anim->isPlaying()) << "playing at once, before any frame";
    EXPECT_TRUE(anim->isPlaying("Draw"));
    tw.step(31);
    EXPECT_TRUE(anim->isPlaying());
    // 31 of 64 frames are 31/64 s, which is 31/32 of the half-second clip.
    EXPECT_FLOAT_EQ((*anim)["Draw"].normalizedTime(), 31.0f / 32.0f);
    // Frame 32 reaches 0.5 s and ends the clip; its single event fired on the way.
    tw.step();
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(light->clicks, 1);
}

TEST_F(AnimationTest, SpeedShortensTheClip) {
    (*anim)["Draw"].speed = 2.0f;
    anim->play("Draw");
    // At double speed 0.5 s of clip takes 16 frames, so it still plays after 15.
    tw.step(15);
    EXPECT_TRUE(anim->isPlaying());
    tw.step();
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, LoopFiresItsStartEventEveryPassAndPlayStopsTheOthers) {
    anim->play("Draw");
    anim->play("Idle");
    EXPECT_FALSE(anim->isPlaying("Draw"));
    // Draw was stopped before its own event at frame 16, so all three clicks come from Idle.
    tw.step(128);  // start, 1 s and 2 s
    EXPECT_TRUE(anim->isPlaying("Idle"));
    EXPECT_EQ(light->clicks, 3);
    anim->stop();
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, ComponentWrapModeAppliesToEveryState) {
    anim->setWrapMode(WrapMode::Loop);
    anim->play("Draw");
    tw.step(64);
    EXPECT_TRUE(anim->isPlaying("Draw"));
    // 64 frames are 1 s, two passes of Draw: normalized time keeps counting passes instead of
    // wrapping back to 0.
    EXPECT_FLOAT_EQ((*anim)["Draw"].normalizedTime(), 2.0f);
}

TEST_F(AnimationTest, CrossFadeKeepsBothPlayingForTheFadeThenOnlyTheTarget) {
    anim->play("Idle");
    anim->crossFade("Draw", 0.25f);
    EXPECT_TRUE(anim->isPlaying("Draw"));
    // 0.125 s, halfway through the fade.
    tw.step(8);
    EXPECT_TRUE(anim->isPlaying("Idle"));
    EXPECT_GT((*anim)["Draw"].weight, 0.0f);
    // 17 frames in all, one past the 16 that the 0.25 s fade takes, yet well short of Draw's 32.
    tw.step(9);
    EXPECT_FALSE(anim->isPlaying("Idle"));
    EXPECT_FLOAT_EQ((*anim)["Draw"].weight, 1.0f);
}

TEST_F(AnimationTest, UnknownClipIsRefusedWithAWarning) {
    EXPECT_FALSE(anim->play("Hide"));
    EXPECT_TRUE(tw.logContains("'Hide' could not be played")) << tw.logText();
    // The two lookups differ for an unknown name: state returns null, the index operator throws.
    EXPECT_EQ(anim->state("Hide"), nullptr);
    EXPECT_THROW((*anim)["Hide"], MissingReference);
}

TEST_F(AnimationTest, PlayAutomaticallyStartsTheDefaultClipWhenEnabled) {
    GameObject& other = tw.create("door");
    // Inactive while the clip is assigned, so that switching the object on finds a clip to start.
    other.setActive(false);
    auto& a = other.addComponent<Animation>();
    a.clip = std::make_shared<AnimationClip>("Open", 1.0f);
    other.setActive(true);
    EXPECT_TRUE(a.isPlaying("Open"));
}

namespace {

/// Plays Idle from the Draw clip's event, on the pass where Draw comes to its end.
struct Replayer : Behaviour {
    void Event_FlashlightOn() { getComponent<Animation>()->play("Idle"); }
    static void describe(TypeInfo<Replayer>& t) { t.method("Event_FlashlightOn", &Replayer::Event_FlashlightOn); }
};

struct SwitchOn {
    const char* name;
    std::function<void(Animation&, AnimationState& idle)> start;
};

// Lets GoogleTest print a case by its name; the std::function member has no readable form.
std::ostream& operator<<(std::ostream& os, const SwitchOn& c) { return os << c.name; }

/// A clip player that has had frames with nothing playing.
struct AnimationRestingTest : AnimationTest, ::testing::WithParamInterface<SwitchOn> {
    void SetUp() override {
        AnimationTest::SetUp();
        anim->play("Draw");
        // The remaining 8 frames pass with nothing playing, which is the resting condition under
        // test.
        tw.step(40);  // Draw ended after 32 frames
        ASSERT_FALSE(anim->isPlaying());
    }
};

}  // namespace

TEST_P(AnimationRestingTest, AStateSwitchedOnAfterQuietFramesAdvancesFromTheNextFrame) {
    AnimationState& idle = (*anim)["Idle"];
    GetParam().start(*anim, idle);
    tw.step(16);
    EXPECT_TRUE(idle.enabled);
    // 16 frames are 0.25 s of the one-second Idle. A frame lost on waking would give 15/64, one
    // too many 17/64.
    EXPECT_FLOAT_EQ(idle.normalizedTime(), 0.25f);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, AnimationRestingTest,
    ::testing::Values(SwitchOn{"Play", [](Animation& a, AnimationState&) { a.play("Idle"); }},
                      SwitchOn{"CrossFade", [](Animation& a, AnimationState&) { a.crossFade("Idle", 0.1f); }},
                      SwitchOn{"FlagOfAKeptState",
                               [](Animation&, AnimationState& idle) {
                                   // Written straight into the state, with no call on the
                                   // component that could wake it.
                                   idle.enabled = true;
                                   idle.weight = 1.0f;
                               }},
                      SwitchOn{"FlagCopiedFromAnotherState",
                               [](Animation& a, AnimationState& idle) {
                                   a.play("Draw");
                                   idle.enabled = a["Draw"].enabled;
                                   // Stopped after its flag was copied, so Idle is the only state
                                   // left on.
                                   a.stop("Draw");
                                   idle.weight = 1.0f;
                               }},
                      SwitchOn{"StoredValues",
                               [](Animation& a, AnimationState&) {
                                   NullReferenceReader reader;
                                   std::string error;
                                   const Json values = Json::parse(
                                       R"([{"name": "Idle", "time": 0, "speed": 1, "weight": 1, "enabled": true, "wrapMode": "Default"}])");
                                   // Sets the states through the described field, from JSON. A
                                   // failed ASSERT here leaves only this lambda, not the test that
                                   // called it.
                                   ASSERT_TRUE(a.type().field("states")->set(a.type().self(&a), values, reader, error)) << error;
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationTest, AStatePlayedFromAnEventOfThePassThatEndsTheLastOneGoesOn) {
    go->addComponent<Replayer>();
    // Ends at frame 16, the very pass on which its event is due.
    auto blink = std::make_shared<AnimationClip>("Blink", 0.25f);
    blink->addEvent({0.25f, "Event_FlashlightOn", {}});  // on its last pass, as it stops
    anim->addClip(blink, "Blink");
    anim->play("Blink");
    tw.step(16);
    ASSERT_FALSE(anim->isPlaying("Blink"));
    ASSERT_TRUE(anim->isPlaying("Idle"));
    // Idle was started during that pass and must not advance in it; the next 16 frames then bring
    // it to 0.25 s.
    EXPECT_FLOAT_EQ((*anim)["Idle"].time, 0.0f);
    tw.step(16);
    EXPECT_FLOAT_EQ((*anim)["Idle"].time, 0.25f);
}

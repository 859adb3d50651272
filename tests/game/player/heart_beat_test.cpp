/*
 * Checks the two components that turn the state of a heart into an animation speed and a sound.
 * HeartBeat works from the hub's fear level, matched against a table of bands, and also swaps the
 * HUD icons by whether the player has a heart. HeartSpeedController is handed a rate directly
 * through SetHeartRateSpeed. Both sit in a small TestWorld: a test sets the inputs, steps a frame
 * or two, then reads the animation state, the audio source or the icons.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animation.hpp"
#include "engine/animation/animation_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/testing/test_world.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/heart_beat.hpp"
#include "game/player/heart_speed_controller.hpp"
#include "game/player/player_controller.hpp"

namespace {

// Builds a new clip object on each call, so clips can be told apart by pointer as well as by name;
// the rate test relies on the pointer.
std::shared_ptr<engine::AudioClip> heartClip(const std::string& name) { return std::make_shared<engine::AudioClip>(name, 1.0f); }

engine::Animation& beatingAnimation(engine::GameObject& g, const std::string& name) {
    auto& anim = g.addComponent<engine::Animation>();
    anim.addClip(std::make_shared<engine::AnimationClip>(name, 1.0f, engine::WrapMode::Loop), name);
    return anim;
}

// The hub and the player only hold the fear level and the links here: their own work is switched off.
struct HeartWorld {
    // Has to stay the first member: the references below are initialised in declaration order, and
    // each comes from this world or from an object created in it.
    engine::testing::TestWorld tw{0.02f};
    ZEMT_GameManager& hub = tw.create("GAMEMANAGER").addComponent<ZEMT_GameManager>();
    PlayerController& pc = tw.create("Player").addComponent<PlayerController>();
    DarozurController& her = tw.create("Darozur").addComponent<DarozurController>();
    engine::GameObject& heartObject = tw.create("Heart");
    engine::Animation& anim = beatingAnimation(heartObject, "Beat");
    engine::AudioSource& sound = heartObject.addComponent<engine::AudioSource>();
    engine::GameObject& present = tw.create("HeartIcon");
    engine::GameObject& missing = tw.create("NoHeartIcon");
    HeartBeat& heart = heartObject.addComponent<HeartBeat>();

    HeartWorld() {
        hub.setEnabled(false);
        pc.setEnabled(false);
        hub.playerController = &pc;
        pc.darozurController = &her;
        her.nightmare = true;
        heart.m_animation = &heartObject;
        heart.heartAnimation = "Beat";
        heart.sound = &sound;
        heart.heartBeatSounds = {heartClip("calm"), heartClip("fast"), heartClip("racing")};
        heart.healthIcons = {&present, &missing};
        // Bands from the most afraid down; entry 4 is the calm band.
        heart.heartBeatSpeeds = {{80, 3.0f, 2, 1.0f, -60.0f}, {60, 2.5f, 2, 0.9f, -40.0f}, {40, 2.0f, 1, 0.8f, -20.0f},
                                 {20, 1.5f, 1, 0.6f, -10.0f}, {10, 1.0f, 0, 0.5f, 0.0f}};
        tw.step(1);
    }
};

struct FearCase {
    const char* name;
    float fear;
    float speed;
    const char* clip;
};

void PrintTo(const FearCase& c, std::ostream* os) { *os << c.name; }

struct HeartBeatTest : ::testing::TestWithParam<FearCase> {
    HeartWorld w;
};

// The band is the first entry, from the highest threshold down, that the fear reaches: 25.9 misses
// 80, 60 and 40 and lands on 20, which gives speed 1.5 and sound index 1. beatSpeed is set to 0.8,
// unlike the 1.0 in the calm entry, so the calm case shows that the resting speed comes from that
// field and not from the table.
TEST_P(HeartBeatTest, FearPicksTheFirstBandAtOrBelowIt) {
    const FearCase& c = GetParam();
    w.heart.beatSpeed = 0.8f;
    w.hub.fearLevel = c.fear;
    w.tw.step(2);
    EXPECT_FLOAT_EQ(w.anim.state("Beat")->speed, c.speed);
    // Ends the test on a null clip, because the next line dereferences it.
    ASSERT_NE(w.sound.clip, nullptr);
    EXPECT_EQ(w.sound.clip->name(), c.clip);
    EXPECT_TRUE(w.present.activeSelf());
    EXPECT_FALSE(w.missing.activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Bands, HeartBeatTest,
                         ::testing::Values(FearCase{"ExactlyTheCalmBandIsCalm", 10.0f, 0.8f, "calm"},
                                           FearCase{"TwentyFiveBeatsInTheTwentyBand", 25.9f, 1.5f, "fast"},
                                           FearCase{"NinetyRaces", 90.0f, 3.0f, "racing"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HudHeartTest, PlayerWithoutAHeartShowsTheMissingIcon) {
    HeartWorld w;
    // The constructor has already run a frame with the heart present, so the icons must switch
    // during play and not just at start-up.
    w.pc.hasHeart = false;
    w.tw.step(1);
    EXPECT_FALSE(w.present.activeSelf());
    EXPECT_TRUE(w.missing.activeSelf());
}

TEST(HudHeartTest, ShortBandTableDoesNotReadPastItsEnd) {
    HeartWorld w;
    // Leaves thresholds 80 and 60, so no entry 4 exists. Fear 70 misses 80 and reaches 60, hence
    // 2.5.
    w.heart.heartBeatSpeeds.resize(2);
    w.hub.fearLevel = 70.0f;
    w.tw.step(2);
    EXPECT_FLOAT_EQ(w.anim.state("Beat")->speed, 2.5f);
}

struct RateCase {
    const char* name;
    float heartSpeed;
    float clipSpeed;
    int sound;  // -1: stopped
};

void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }

struct HeartSpeedControllerTest : ::testing::TestWithParam<RateCase> {};

// Clip speeds follow fixed steps, not a ratio to 180: 120 / 180 would be about 0.67 where 0.7 is
// expected, and 60 / 180 about 0.33 where 0.4 is. A rate of zero freezes the clip and leaves the
// source silent with no clip at all.
TEST_P(HeartSpeedControllerTest, RateChoosesClipSpeedAndSound) {
    const RateCase& c = GetParam();
    engine::testing::TestWorld tw{0.02f};
    engine::GameObject& prop = tw.create("HeartProp");
    engine::Animation& anim = beatingAnimation(prop, "heartBeat");
    auto& source = prop.addComponent<engine::AudioSource>();
    auto& heart = prop.addComponent<HeartSpeedController>();
    heart.heartAnim = &anim;
    heart.source = &source;
    heart.heartRateSounds = {heartClip("r180"), heartClip("r120"), heartClip("r90"), heartClip("rest")};
    heart.SetHeartRateSpeed(c.heartSpeed);
    tw.step(1);
    EXPECT_FLOAT_EQ(anim.state("heartBeat")->speed, c.clipSpeed);
    EXPECT_EQ(heart.lastHeartSpeed, c.heartSpeed);
    if (c.sound < 0) {
        EXPECT_EQ(source.clip, nullptr);
        EXPECT_FALSE(source.isPlaying());
    } else {
        ASSERT_NE(source.clip, nullptr);
        EXPECT_EQ(source.clip, heart.heartRateSounds[static_cast<size_t>(c.sound)]);
        EXPECT_TRUE(source.isPlaying());
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, HeartSpeedControllerTest,
                         ::testing::Values(RateCase{"HundredEighty", 180.0f, 1.0f, 0}, RateCase{"HundredTwenty", 120.0f, 0.7f, 1},
                                           RateCase{"Ninety", 90.0f, 0.5f, 2}, RateCase{"Sixty", 60.0f, 0.4f, 3},
                                           RateCase{"StoppedHeart", 0.0f, 0.0f, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

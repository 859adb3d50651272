/*
 * Plays clips through audio sources in exact 1/64 s frames and checks how long they sound, what
 * pauses or stops them, and what is recorded at each start. Durations are measured by stepping the
 * world until a source no longer reports that it is playing. The same fixture serves the plain
 * tests and, joined with a parameter interface, the pitch cases.
 */
#include "engine/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/core/time.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

// 1/64 s frames: a 1 s clip ends after exactly 64 frames.
constexpr float kFrame = 1.0f / 64.0f;

struct AudioSourceTest : ::testing::Test {
    engine::testing::TestWorld tw{kFrame};
    std::shared_ptr<AudioClip> second = std::make_shared<AudioClip>("second", 1.0f);
    GameObject* speaker = nullptr;
    AudioSource* source = nullptr;

    void SetUp() override {
        registerAudioTypes();
        speaker = &tw.create("speaker");
        source = &speaker->addComponent<AudioSource>();
    }

    AudioSystem& audio() { return tw.world().system<AudioSystem>(); }

    /// Frames until the source stops playing (capped).
    int framesUntilSilent(AudioSource& s, int cap = 1000) {
        // The state is read before each step, so a silent source gives 0; the cap ends the loop
        // for a sound that never stops.
        int n = 0;
        while (s.isPlaying() && n < cap) {
            tw.step();
            ++n;
        }
        return n;
    }
};

struct PitchCase {
    const char* name;
    float pitch;
    int frames;
};

// The base fixture is not parameterised, so the interface is mixed in here and TEST_F can go on
// using the base alone.
struct OneShotPitchTest : AudioSourceTest, ::testing::WithParamInterface<PitchCase> {};

}  // namespace

TEST_P(OneShotPitchTest, OneShotPlaysForItsLengthDividedByPitch) {
    source->setPitch(GetParam().pitch);
    source->playOneShot(second, 0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(framesUntilSilent(*source), GetParam().frames);
}

// Frames are 64 / pitch: 64 / 2 = 32 and 64 / 0.5 = 128. The 0.5 volume scale passed to the
// one-shot has no part in it.
INSTANTIATE_TEST_SUITE_P(Pitches, OneShotPitchTest,
                         ::testing::Values(PitchCase{"Normal", 1.0f, 64}, PitchCase{"Double", 2.0f, 32},
                                           PitchCase{"Half", 0.5f, 128}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, PlaybackGoesOnAtTimeScaleZeroAndStopsWhilePaused) {
    source->clip = second;
    // The scale stays at zero to the end of the test, so the last 32 frames also show that
    // playback ignores it.
    Time::setTimeScale(0.0f);
    source->play();
    tw.step(32);
    EXPECT_FLOAT_EQ(source->time(), 0.5f) << "audio runs on real time";
    source->pause();
    // 64 frames would be enough to finish the clip; the 32 counted after unPause() show that the
    // pause kept the position at 0.5 s.
    tw.step(64);
    EXPECT_FALSE(source->isPlaying());
    source->unPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(framesUntilSilent(*source), 32);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsEverySourceButThoseThatIgnoreIt) {
    source->clip = second;
    source->play();
    auto& alarm = tw.create("alarm").addComponent<AudioSource>();
    alarm.ignoreListenerPause = true;
    alarm.clip = second;
    alarm.play();
    AudioListener::setPause(true);
    tw.step(64);
    // A listener pause differs from the source's own pause(): the source still counts as playing,
    // but its time stands still. The alarm, which ignores the pause, has played its 64 frames and
    // ended.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_FALSE(alarm.isPlaying());
    AudioListener::setPause(false);
    EXPECT_EQ(framesUntilSilent(*source), 64);
}

TEST_F(AudioSourceTest, LoopingClipPlaysForeverAndWraps) {
    source->clip = second;
    source->loop = true;
    source->play();
    // 208 frames are 3.25 s, so the 1 s clip has wrapped three times and stands at 0.25 s.
    tw.step(64 * 3 + 16);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    source->stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, EveryStartIsRecordedInOrder) {
    GameObject& parent = tw.create("rig");
    speaker->transform().setParent(&parent.transform());
    speaker->transform().setPosition({1, 2, 3});
    source->clip = std::make_shared<AudioClip>("loop", 4.0f);
    source->setVolume(0.8f);
    source->loop = true;
    source->play();
    // Changed after play(), so the new pitch is expected in the one-shot's record. All three
    // starts are recorded without a step.
    source->setPitch(2.0f);
    source->playOneShot(second, 0.5f);
    AudioSource::playClipAtPoint(second, {5, 0, 0}, 0.25f);

    const auto& r = audio().records();
    // An assert, because the indexing below needs three records.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].clip, "loop");
    EXPECT_EQ(r[0].sourcePath, "rig/speaker");
    EXPECT_TRUE(r[0].loop);
    EXPECT_FALSE(r[0].oneShot);
    EXPECT_FLOAT_EQ(r[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(r[0].position.y, 2.0f);
    EXPECT_EQ(r[0].source.get(), source);
    EXPECT_TRUE(r[1].oneShot);
    // The source's volume times the one-shot's scale: 0.8 * 0.5 = 0.4. The clip at a point has no
    // such source, so its 0.25 is recorded as given.
    EXPECT_FLOAT_EQ(r[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(r[1].pitch, 2.0f);
    EXPECT_EQ(r[2].sourcePath, "One shot audio");
    EXPECT_FLOAT_EQ(r[2].position.x, 5.0f);
    EXPECT_FLOAT_EQ(r[2].volume, 0.25f);
    ASSERT_NE(audio().lastRecord(), nullptr);
    EXPECT_EQ(audio().lastRecord()->sourcePath, "One shot audio");
    audio().clearRecords();
    EXPECT_EQ(audio().lastRecord(), nullptr);
}

TEST_F(AudioSourceTest, ClipAtPointObjectIsDestroyedWhenItsSoundEnds) {
    AudioSource::playClipAtPoint(second, {0, 0, 0});
    // One frame short of the clip's end, so the object must still exist. Of the next two, the
    // first ends the sound and the second leaves room for the object's removal.
    tw.step(63);
    EXPECT_NE(GameObject::find("One shot audio"), nullptr);
    tw.step(2);
    EXPECT_EQ(GameObject::find("One shot audio"), nullptr);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnEnableAndDisablingStops) {
    GameObject& g = tw.create("ambience");
    // Inactive while the component is added, so the clip is already set when activation starts the
    // playback.
    g.setActive(false);
    auto& s = g.addComponent<AudioSource>();
    s.clip = second;
    s.loop = true;
    g.setActive(true);
    EXPECT_TRUE(s.isPlaying());
    s.setEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    s.play();
    EXPECT_TRUE(tw.logContains("Can not play a disabled audio source")) << tw.logText();
    EXPECT_FALSE(s.isPlaying());
    s.setEnabled(true);
    EXPECT_TRUE(s.isPlaying()) << "enabled again, it plays on awake again";
}

TEST_F(AudioSourceTest, VolumeIsClampedAndListenerVolumeIsKept) {
    source->setVolume(3.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->setVolume(-1.0f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::setVolume(0.3f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.3f);
}

TEST_F(AudioSourceTest, DelayedPlayWaitsItsDelayOnRealTime) {
    source->clip = second;
    source->playDelayed(0.5f);
    // A source waiting out its delay already counts as playing, though its time stays 0. After the
    // 32 frames of delay the whole clip is still to come, 96 frames in all.
    EXPECT_TRUE(source->isPlaying());
    tw.step(32);
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_EQ(framesUntilSilent(*source), 64);
}

/*
 * Checks how using an object controls its audio source in two modes: a switch that toggles the
 * sound with a click, and a one-time start that leaves a running sound alone. The fixture builds a
 * radio with a five-second clip and runs one frame before a test may use it. Results are read from
 * the source's playing state and from the audio system's records, which tell clips apart by name.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/core/game_object.hpp"
#include "engine/testing/test_world.hpp"
#include "game/presentation/interact_audio.hpp"
#include "game/presentation/presentation_types.hpp"

using namespace engine;

namespace {

struct InteractAudioTest : ::testing::Test {
    engine::testing::TestWorld tw;
    AudioSource* source = nullptr;
    void SetUp() override {
        registerAudioTypes();
        registerPresentationTypes();
    }

    InteractAudio& build(AudioType type, bool withSwitchSound = true) {
        GameObject& radio = tw.create("Radio");
        source = &radio.addComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = std::make_shared<AudioClip>("music", 5.0f);
        auto& audio = radio.addComponent<InteractAudio>();
        audio.audioType = type;
        if (withSwitchSound) audio.switchSound = std::make_shared<AudioClip>("click", 0.1f);
        audio.switchVolume = 0.3f;
        tw.step();  // the source is taken at the first frame
        return audio;
    }

    // The records are not cleared here, so the result is a running total since the world was
    // built.
    int starts(const char* clip) {
        int n = 0;
        for (const SoundRecord& r : tw.world().system<AudioSystem>().records()) n += r.clip == clip ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(InteractAudioTest, SwitchUsedThreeTimesIsLeftOnWithAClickEachTime) {
    InteractAudio& audio = build(AudioType::Switch);
    // reached by the interaction ray's message
    audio.gameObject().sendMessage("UseObject");
    EXPECT_TRUE(source->isPlaying());
    audio.UseObject();
    EXPECT_FALSE(source->isPlaying());
    audio.UseObject();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(starts("click"), 3);
    // The uses go on, off, on: each one clicks, but the music starts just twice.
    EXPECT_EQ(starts("music"), 2);
    EXPECT_FLOAT_EQ(tw.world().system<AudioSystem>().records().front().volume, 0.3f);
}

TEST_F(InteractAudioTest, SwitchWithoutAClickStillToggles) {
    InteractAudio& audio = build(AudioType::Switch, false);
    audio.UseObject();
    EXPECT_TRUE(source->isPlaying());
    // A missing click is a valid setup and must not log a warning.
    EXPECT_EQ(tw.logCount(LogLevel::Warning), 0) << tw.logText();
}

TEST_F(InteractAudioTest, OnceDoesNotRestartWhilePlaying) {
    InteractAudio& audio = build(AudioType::Once);
    audio.UseObject();
    tw.stepSeconds(1.0f);
    audio.UseObject();
    EXPECT_EQ(starts("music"), 1);
    EXPECT_NEAR(source->time(), 1.0f, 0.05f) << "the running sound goes on from where it was";
    // Together with the first second this makes 5.5 s, past the end of the 5 s clip, so the next
    // use counts as a new start.
    tw.stepSeconds(4.5f);
    audio.UseObject();
    EXPECT_EQ(starts("music"), 2) << "once it is over a use starts it again";
    EXPECT_EQ(starts("click"), 0);
}

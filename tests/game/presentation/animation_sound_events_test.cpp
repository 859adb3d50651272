/*
 * Checks how AnimationSoundEvents turns an event name into sounds, both with and without an
 * AudioSource on the same object. A test builds the object, sends it event names and compares what
 * the AudioSystem recorded. heard() empties those records as it reads them, so two calls in one
 * test report separate stretches of play.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/core/game_object.hpp"
#include "engine/testing/test_world.hpp"
#include "game/presentation/animation_sound_events.hpp"
#include "game/presentation/presentation_types.hpp"

using namespace engine;

namespace {

std::shared_ptr<AudioClip> clip(const char* name) { return std::make_shared<AudioClip>(name, 1.0f); }

events entry(const char* name, const char* sound, SoundMode mode = SoundMode::Default) {
    events e;
    e.eventName = name;
    e.eventSound = sound != nullptr ? clip(sound) : nullptr;
    e.playMode = mode;
    return e;
}

struct AnimationSoundEventsTest : ::testing::Test {
    engine::testing::TestWorld tw;
    void SetUp() override {
        registerAudioTypes();
        registerPresentationTypes();
    }

    // playOnAwake is switched off so that the source adds no record of its own. The position (1,
    // 0, 2) is away from the origin, which lets the one-shot test tell the object's place from a
    // default one.
    AnimationSoundEvents& build(bool withSource) {
        GameObject& body = tw.create("Body");
        body.transform().setPosition(Vector3(1, 0, 2));
        if (withSource) body.addComponent<AudioSource>().playOnAwake = false;
        auto& events = body.addComponent<AnimationSoundEvents>();
        // Order matters here: the test for Once reads index 3, and the clipless "Step" comes after
        // "stepB" to show that it does not replace the clip left on the source.
        events.SoundEvents = {entry("Step", "stepA"), entry("Step", "stepB"), entry("Step", nullptr),
                              entry("Hit", "hitOnce", SoundMode::Once), entry("Hit", "hitAlways")};
        return events;
    }

    std::vector<std::string> heard() {
        std::vector<std::string> out;
        for (const SoundRecord& r : tw.world().system<AudioSystem>().records()) out.push_back(r.clip);
        tw.world().system<AudioSystem>().clearRecords();
        return out;
    }
};

}  // namespace

TEST_F(AnimationSoundEventsTest, EntriesOfOneNameAllPlayAndTheLastStaysOnTheSource) {
    AnimationSoundEvents& events = build(true);
    tw.world().invoke(events, "EventPlaySound", Value("Step"), true);
    EXPECT_EQ(heard(), (std::vector<std::string>{"stepA", "stepB"})) << "the entry without a clip is skipped";
    const AudioSource* source = events.getComponent<AudioSource>();
    EXPECT_EQ(source->clip->name(), "stepB");
    // The fixture sets no volume, so 0.75 is a default that this test pins.
    EXPECT_FLOAT_EQ(source->volume(), 0.75f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AnimationSoundEventsTest, WithoutASourceEachEntryPlaysAtTheObject) {
    AnimationSoundEvents& events = build(false);
    events.soundVolume = 0.4f;
    events.EventPlaySound("Step");
    // Reads the records directly because heard() keeps only the clip names, while position and
    // volume are needed here.
    const auto& records = tw.world().system<AudioSystem>().records();
    ASSERT_EQ(records.size(), 2u);
    for (const SoundRecord& r : records) {
        EXPECT_EQ(r.sourcePath, "One shot audio");
        EXPECT_EQ(r.position, Vector3(1, 0, 2));
        EXPECT_FLOAT_EQ(r.volume, 0.4f);
    }
}

TEST_F(AnimationSoundEventsTest, OnceEntryPlaysOnlyOnTheFirstEvent) {
    AnimationSoundEvents& events = build(true);
    events.EventPlaySound("Hit");
    EXPECT_EQ(heard(), (std::vector<std::string>{"hitOnce", "hitAlways"}));
    EXPECT_TRUE(events.SoundEvents[3].isPlayed);
    // Two more events give "hitAlways" twice and no "hitOnce", since isPlayed was set by the first
    // event.
    events.EventPlaySound("Hit");
    events.EventPlaySound("Hit");
    EXPECT_EQ(heard(), (std::vector<std::string>{"hitAlways", "hitAlways"}));
    events.EventPlaySound("Nothing");
    EXPECT_TRUE(heard().empty());
}

/*
 * Plays spoken lines with mouth shapes through an audio source and checks the shape shown, the
 * length of the line and what ends it. A line starts sound and mouth together, so these tests
 * compare the state of the lip component with that of the source it plays on. The last tests read
 * clips from JSON and expect bad input to give no clip and a message.
 */
#include "engine/audio/lip_sync.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

// 1/64 s frames: a 1 s line at pitch 1 ends after exactly 64 frames.
constexpr float kLipSyncFrame = 1.0f / 64.0f;

struct LipSyncTest : ::testing::Test {
    // Declared before `face`, which is created from it during initialisation.
    engine::testing::TestWorld tw{kLipSyncFrame};
    GameObject& face = tw.create("face");
    AudioSource* source = nullptr;
    LipSync* lips = nullptr;
    // The keys are out of order on purpose: the mouth must still show them by time, MBP, then O,
    // then Rest.
    std::shared_ptr<LipSyncClip> hello = std::make_shared<LipSyncClip>(
        "hello", 1.0f, std::vector<MouthShapeKey>{{0.5f, "O"}, {0.0f, "MBP"}, {0.75f, "Rest"}});

    void SetUp() override {
        registerAudioTypes();
        source = &face.addComponent<AudioSource>();
        // Keeps the source silent by itself, so a sound in these tests comes from an explicit
        // play.
        source->playOnAwake = false;
        lips = &face.addComponent<LipSync>();
    }

    int framesUntilSilent(int cap = 1000) {
        int n = 0;
        // Watches the lips, not the source, so it measures the line even where the two part. The
        // cap keeps a line that never ends from hanging the test.
        while (lips->isPlaying() && n < cap) {
            tw.step();
            ++n;
        }
        return n;
    }
};

struct LipSyncPitchCase {
    std::string name;
    float pitch;
    int frames;
};

struct LipSyncPitchTest : LipSyncTest, ::testing::WithParamInterface<LipSyncPitchCase> {};

}  // namespace

TEST_P(LipSyncPitchTest, ALinePlaysForItsClipsLengthAtTheSourcesPitch) {
    source->setPitch(GetParam().pitch);
    lips->play(hello);
    EXPECT_TRUE(lips->isPlaying()) << "playing at once";
    EXPECT_EQ(framesUntilSilent(), GetParam().frames);
    // The line must have gone through the source as an ordinary sound, recorded under the clip's
    // name and at the source's pitch.
    const SoundRecord* record = tw.world().system<AudioSystem>().lastRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->clip, "hello");
    EXPECT_FLOAT_EQ(record->pitch, GetParam().pitch);
}

INSTANTIATE_TEST_SUITE_P(Pitches, LipSyncPitchTest,
                         ::testing::Values(LipSyncPitchCase{"Normal", 1.0f, 64}, LipSyncPitchCase{"Half", 0.5f, 128},
                                           LipSyncPitchCase{"Double", 2.0f, 32}),
                         [](const auto& info) { return info.param.name; });

TEST_F(LipSyncTest, TheMouthFollowsTheLinesShapesAndRestsWhenSilent) {
    EXPECT_EQ(lips->mouthShape(), "");
    lips->play(hello);
    // The key at 0 s shows as soon as the line starts, before a step.
    EXPECT_EQ(lips->mouthShape(), "MBP");
    tw.step(32);
    // A key counts from its exact time: 32 frames are 0.5 s, and O begins there. After 16 more, at
    // 0.75 s, Rest takes over. At 64 frames the line is over and the shape is empty, not the last
    // key's.
    EXPECT_EQ(lips->mouthShape(), "O");
    tw.step(16);
    EXPECT_EQ(lips->mouthShape(), "Rest");
    tw.step(16);
    EXPECT_EQ(lips->mouthShape(), "");
}

TEST_F(LipSyncTest, StopEndsTheLineAndWithStopAudioItsSound) {
    lips->play(hello);
    tw.step(8);
    lips->stop(false);
    EXPECT_FALSE(lips->isPlaying());
    // With false the two come apart: the mouth ends while the sound has 56 of its 64 frames left.
    EXPECT_TRUE(source->isPlaying()) << "the sound plays out";
    lips->play(hello);
    lips->stop(true);
    EXPECT_FALSE(lips->isPlaying());
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(LipSyncTest, ANewLineCutsTheOldOneAndAnotherSoundOnTheSourceEndsIt) {
    // Built without shapes, so a line needs none to play for its length.
    auto other = std::make_shared<LipSyncClip>("other", 2.0f);
    lips->play(hello);
    tw.step(8);
    lips->play(other);
    EXPECT_EQ(lips->clip, other);
    // A full 128 frames, 2 s: the new line starts from its beginning, and the 8 frames of the old
    // one do not count.
    EXPECT_EQ(framesUntilSilent(), 128);
    lips->play(hello);
    source->clip = std::make_shared<AudioClip>("scream", 3.0f);
    // Started on the source directly, not through the lips, yet the line must read as ended at
    // once, with no step in between.
    source->play();
    EXPECT_FALSE(lips->isPlaying());
}

TEST_F(LipSyncTest, AFaceWithoutASourceOrAClipWarnsAndPlaysNothing) {
    GameObject& mute = tw.create("mute");
    auto& alone = mute.addComponent<LipSync>();
    // Needs a face of its own, because the fixture's has a source. The warning names the clip that
    // could not be played.
    alone.play(hello);
    EXPECT_FALSE(alone.isPlaying());
    EXPECT_TRUE(tw.logContains("has no AudioSource to play 'hello'"));
    lips->play(nullptr);
    EXPECT_FALSE(lips->isPlaying());
    EXPECT_TRUE(tw.logContains("was asked to play no clip"));
}

TEST_F(LipSyncTest, AnAssignedSourceElsewhereCarriesTheLine) {
    GameObject& mouth = tw.create("mouth");
    auto& voice = mouth.addComponent<AudioSource>();
    voice.playOnAwake = false;
    // The face still has its own source, so this shows that an assigned one is preferred to it.
    lips->audioSource = &voice;
    lips->play(hello);
    EXPECT_TRUE(voice.isPlaying());
    EXPECT_FALSE(source->isPlaying());
}

namespace {

// `reason` is a fragment that must occur in the error text, so the rest of the wording may change
// freely.
struct BadClip {
    std::string name;
    const char* json;
    const char* reason;
};

struct LipSyncClipBadInputTest : ::testing::TestWithParam<BadClip> {};

}  // namespace

TEST_P(LipSyncClipBadInputTest, IsRejectedWithAReason) {
    std::string error;
    // Failure is told by a null clip and by `error` filled in. The JSON itself must be well
    // formed, as the fault under test lies in its content.
    EXPECT_EQ(LipSyncClip::fromJson(Json::parse(GetParam().json), error), nullptr);
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// The second case gives an object where a list belongs. In the third, shapes are counted from 0 in
// the message. The last puts a shape at 2 s in a clip of 1 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, LipSyncClipBadInputTest,
    ::testing::Values(BadClip{"NoLength", R"({"name": "a"})", "length"},
                      BadClip{"ShapesNotAList", R"({"length": 1, "shapes": {"time": 0}})", "must be a list"},
                      BadClip{"ShapeWithoutName", R"({"length": 1, "shapes": [{"time": 0}]})", "shape 0: needs"},
                      BadClip{"ShapePastTheEnd", R"({"length": 1, "shapes": [{"time": 2, "shape": "O"}]})",
                              "within the clip"}),
    [](const auto& info) { return info.param.name; });

TEST(LipSyncClipTest, ReadsItsSoundAndSortsItsShapes) {
    std::string error;
    auto clip = LipSyncClip::fromJson(
        Json::parse(R"({"name": "line", "length": 2.5, "shapes": [{"time": 1, "shape": "E"}, {"time": 0, "shape": "A"}]})"),
        error);
    ASSERT_TRUE(clip) << error;
    EXPECT_FLOAT_EQ(clip->length(), 2.5f);
    EXPECT_EQ(clip->audioClip()->name(), "line");
    // The JSON gives E at 1 s before A at 0 s. At 0.5 s A must be found, and at exactly 1 s E has
    // taken over.
    EXPECT_EQ(clip->shapeAt(0.5f), "A");
    EXPECT_EQ(clip->shapeAt(1.0f), "E");
}

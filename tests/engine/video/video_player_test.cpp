/*
 * Checks a VideoPlayer's path from preparing to playing, pausing, looping, ending and stopping,
 * for clips, files and bundled clips. Time moves only when a test steps the world by a fixed
 * frame, so end points and positions can be stated as exact frame counts. The fixture counts the
 * player's events and collects its errors, so a test can tell an event raised once from one
 * repeated each frame.
 */
#include "engine/video/video_player.hpp"

#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/platform/files.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/video/data_bundle.hpp"
#include "engine/video/video_types.hpp"
#include "tests/engine/video/video_test_support.hpp"

using namespace engine;

namespace {

// A power of two is exact in binary floating point, so 64 frames add up to precisely one second
// and an end falls on a known step.
constexpr float kFrame = 1.0f / 64.0f;

struct VideoPlayerTest : ::testing::Test {
    engine::testing::TestWorld tw{kFrame};
    GameObject* screen = nullptr;
    VideoPlayer* player = nullptr;
    int prepared = 0;
    int ends = 0;
    int starts = 0;
    std::vector<std::string> errors;

    void SetUp() override {
        registerVideoTypes();
        screen = &tw.create("screen");
        player = &screen->addComponent<VideoPlayer>();
        // Each test starts preparation or playback itself.
        player->playOnAwake = false;
        player->prepareCompleted.add([this](VideoPlayer&) { ++prepared; });
        player->loopPointReached.add([this](VideoPlayer&) { ++ends; });
        player->started.add([this](VideoPlayer&) { ++starts; });
        player->errorReceived.add([this](VideoPlayer&, const std::string& e) { errors.push_back(e); });
    }
};

}  // namespace

TEST_F(VideoPlayerTest, MissingClipNeverPreparesAndReportsOneError) {
    player->prepare();
    tw.step(30);
    EXPECT_FALSE(player->isPrepared());
    EXPECT_EQ(prepared, 0);
    // Thirty frames give a failed preparation time to repeat; one error shows that it is not
    // retried each frame.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(tw.logCount(LogLevel::Error), 1) << tw.logText();
    EXPECT_TRUE(tw.logContains("VideoPlayer on 'screen' cannot prepare")) << tw.logText();
}

TEST_F(VideoPlayerTest, ExistingClipIsPreparedOnTheNextFrame) {
    player->clip = std::make_shared<VideoClip>("intro.mp4", 1.0);
    player->prepare();
    EXPECT_FALSE(player->isPrepared());
    // A frame of -1 means that nothing is prepared yet.
    EXPECT_EQ(player->frame(), -1);
    tw.step();
    EXPECT_TRUE(player->isPrepared());
    EXPECT_EQ(prepared, 1);
    EXPECT_DOUBLE_EQ(player->length(), 1.0);
    EXPECT_EQ(player->frameCount(), 30u);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(VideoPlayerTest, PlayPreparesThenReachesTheEndAfterTheClipsLength) {
    player->clip = std::make_shared<VideoClip>("ending.mp4", 1.0);
    player->play();
    EXPECT_FALSE(player->isPlaying()) << "not before it is prepared";
    // The first step both prepares the clip and advances it, so 63 steps leave it at 63/64 of a
    // second, one frame short of the end.
    tw.step(63);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 0);
    tw.step();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    // Another second of steps must not raise the end event again for a player that has stopped at
    // its end.
    tw.step(64);
    EXPECT_EQ(ends, 1);
}

TEST_F(VideoPlayerTest, LoopingVideoWrapsAndReportsEachLoop) {
    player->clip = std::make_shared<VideoClip>("menu.mp4", 0.5);
    player->isLooping = true;
    player->play();
    // A loop of 0.5 seconds takes 32 frames, so this runs three loops and 8 frames more, which
    // leaves the time at 8/64 = 0.125.
    tw.step(32 * 3 + 8);
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->time(), 0.125, 1e-9);
}

TEST_F(VideoPlayerTest, RealTimePlaybackGoesOnAtTimeScaleZeroAndGameTimeDoesNot) {
    player->clip = std::make_shared<VideoClip>("a.mp4", 10.0);
    auto& other = tw.create("other").addComponent<VideoPlayer>();
    other.clip = player->clip;
    other.timeReference = VideoTimeReference::GameTime;
    player->play();
    other.play();
    // One step at normal scale moves both players to 1/64. The 64 steps at scale zero then take
    // the first to 65/64 and leave the one on game time where it was.
    tw.step();
    Time::setTimeScale(0.0f);
    tw.step(64);
    EXPECT_NEAR(player->time(), 65.0 / 64.0, 1e-9);
    EXPECT_NEAR(other.time(), 1.0 / 64.0, 1e-9);
}

TEST_F(VideoPlayerTest, StopRewindsAndReleasesThePreparation) {
    player->clip = std::make_shared<VideoClip>("a.mp4", 2.0);
    player->play();
    tw.step(10);
    player->pause();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->isPaused());
    player->play();
    // Pausing keeps the preparation, so play resumes at once without a step, unlike the first play
    // of an unprepared clip.
    EXPECT_TRUE(player->isPlaying());
    player->stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->isPrepared());
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
}

TEST_F(VideoPlayerTest, UrlPlaysAnExistingFileOrABundledClipAndFailsOtherwise) {
    engine::testing::StreamingFolder folder;
    const std::string file = folder.path() + "/clip.json";
    ASSERT_TRUE(files::writeText(file, R"({"length": 0.25})"));
    player->source = VideoSource::Url;
    player->url = file;
    player->play();
    // The file gives a length of 0.25 seconds, which is 16 frames, counting the one that prepares
    // it.
    tw.step(16);
    EXPECT_EQ(ends, 1) << "the file's own length";

    folder.addBundle("databundle", R"({"clips": [{"name": "goodending.mp4", "length": 3}]})");
    auto op = DataBundle::loadFromFileAsync(folder.path() + "/databundle");
    tw.step();
    ASSERT_TRUE(op->bundle());
    // No such file exists in the folder; the name is found among the clips of the loaded bundle,
    // so the bundle has to finish loading first.
    player->url = folder.path() + "/goodending.mp4";
    player->play();
    tw.step();
    EXPECT_TRUE(player->isPrepared());
    EXPECT_DOUBLE_EQ(player->length(), 3.0);

    player->url = folder.path() + "/missing.mp4";
    player->prepare();
    tw.step();
    // The new address fails, and the preparation of the previous one must not remain in force.
    EXPECT_FALSE(player->isPrepared());
    EXPECT_EQ(errors.size(), 1u);
    // The bundle list outlives this test and its fixture does not clear it, so the bundle is
    // unloaded here.
    DataBundle::unloadAllAssetBundles(true);
}

TEST_F(VideoPlayerTest, AudioTrackRoutingIsKeptAsState) {
    auto& speaker = screen->addComponent<AudioSource>();
    player->audioOutputMode = VideoAudioOutputMode::AudioSource;
    player->setControlledAudioTrackCount(1);
    player->enableAudioTrack(0, true);
    player->setTargetAudioSource(0, &speaker);
    EXPECT_EQ(player->getTargetAudioSource(0), &speaker);
    EXPECT_TRUE(player->isAudioTrackEnabled(0));
    // With one controlled track, 0 is the only valid index, so track 3 is refused with a log line.
    player->setTargetAudioSource(3, &speaker);
    EXPECT_TRUE(tw.logContains("track 3 is not controlled")) << tw.logText();
}

/*
 * Checks loading, lookup and unloading of data bundles in a temporary streaming-assets folder. A
 * load returns an operation at once and completes when the world steps, so the tests step before
 * they read a result, either directly or from a sequence awaiting the operation. Loaded bundles
 * sit in a list shared by the whole process, which the fixture empties around each test.
 */
#include "engine/video/data_bundle.hpp"

#include <gtest/gtest.h>

#include "engine/testing/test_world.hpp"
#include "engine/video/video_player.hpp"
#include "engine/video/video_types.hpp"
#include "tests/engine/video/video_test_support.hpp"

using namespace engine;

namespace {

struct Loader : Behaviour {
    std::shared_ptr<DataBundle> databundle;
    int frameDone = -1;
    // The path is taken by value because the sequence suspends at co_await: the copy lives in the
    // coroutine frame, while a reference to the caller's temporary string would dangle on resume.
    Sequence load(std::string path) {
        auto op = DataBundle::loadFromFileAsync(path);
        co_await op;
        databundle = op->bundle();
        // Reached after the await, so this records the frame in which the sequence resumed; -1
        // means it never got this far.
        frameDone = gameObject().world().timeState().frameCount;
    }
};

struct DataBundleTest : ::testing::Test {
    engine::testing::TestWorld tw{1.0f / 60.0f};
    engine::testing::StreamingFolder folder;

    void SetUp() override {
        registerVideoTypes();
        // A bundle left loaded by an earlier test would make this test's load of the same files
        // fail, so the list is cleared before the test as well as after it.
        DataBundle::unloadAllAssetBundles(true);
        folder.addBundle("databundle", R"({"clips": [{"name": "goodending.mp4", "length": 42.5}, {"name": "badending.mp4", "length": 30}]})");
    }
    void TearDown() override { DataBundle::unloadAllAssetBundles(true); }
};

}  // namespace

TEST_F(DataBundleTest, LoadFinishesOnALaterFrameWithItsClips) {
    auto op = DataBundle::loadFromFileAsync(folder.path() + "/databundle");
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(op->bundle(), nullptr);
    // A pending load is not listed as loaded; the bundle appears in the list after the step that
    // completes it.
    EXPECT_TRUE(DataBundle::loadedBundles().empty());
    tw.step();
    ASSERT_TRUE(op->isDone());
    auto bundle = op->bundle();
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->name(), "databundle");
    EXPECT_TRUE(bundle->contains("goodending.mp4"));
    EXPECT_TRUE(bundle->contains("BadEnding")) << "names match without case or extension";
    auto clip = bundle->loadAsset<VideoClip>("goodending.mp4");
    ASSERT_NE(clip, nullptr);
    EXPECT_DOUBLE_EQ(clip->length(), 42.5);
    EXPECT_EQ(bundle->loadAsset<VideoClip>("nareiending.mp4"), nullptr);
    EXPECT_EQ(DataBundle::loadedBundles().size(), 1u);
    EXPECT_EQ(tw.logCount(LogLevel::Error), 0) << tw.logText();
}

TEST_F(DataBundleTest, SequenceAwaitingTheLoadResumesOnALaterFrame) {
    auto& loader = tw.create("loader").addComponent<Loader>();
    loader.startSequence("LoadAssetBundle", loader.load(folder.path() + "/databundle"));
    const int started = tw.world().timeState().frameCount;
    tw.step(3);
    ASSERT_NE(loader.databundle, nullptr);
    EXPECT_GT(loader.frameDone, started);
}

struct BadBundle {
    const char* name;
    const char* request;  // relative to the streaming folder unless absolute
    const char* log;
};

// GoogleTest prints parameters through this operator, so a failing case shows its name instead of
// its raw bytes.
std::ostream& operator<<(std::ostream& os, const BadBundle& b) { return os << b.name; }

// The fixture already derives from ::testing::Test, so the parameter interface is added alone;
// TestWithParam would bring in a second Test base.
struct DataBundleFailureTest : DataBundleTest, ::testing::WithParamInterface<BadBundle> {};

TEST_P(DataBundleFailureTest, GivesNoBundleAndOneErrorLine) {
    folder.addBundle("broken", "{\"clips\": [");
    // A relative request is joined to the streaming folder, so "../databundle" climbs out of it; a
    // request starting with a slash is passed on unchanged.
    const std::string request = GetParam().request[0] == '/' ? GetParam().request : folder.path() + "/" + GetParam().request;
    auto op = DataBundle::loadFromFileAsync(request);
    tw.step();
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(op->bundle(), nullptr);
    EXPECT_EQ(tw.logCount(LogLevel::Error), 1) << tw.logText();
    EXPECT_TRUE(tw.logContains(GetParam().log)) << tw.logText();
    EXPECT_TRUE(DataBundle::loadedBundles().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, DataBundleFailureTest,
                         ::testing::Values(BadBundle{"Unknown", "databundle9", "Unable to open data bundle 'databundle9'"},
                                           BadBundle{"Malformed", "broken", "Unable to read data bundle 'broken'"},
                                           BadBundle{"EscapesTheFolder", "../databundle", "not a bundle of the streaming assets folder"},
                                           BadBundle{"OtherFolder", "/tmp/databundle", "not a bundle of the streaming assets folder"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataBundleTest, UnloadAllEmptiesTheListAndRetiresItsClips) {
    // A bare bundle name is resolved against the streaming-assets folder, unlike the full paths
    // the other tests pass.
    auto op = DataBundle::loadFromFileAsync("databundle");
    tw.step();
    auto bundle = op->bundle();
    ASSERT_NE(bundle, nullptr);
    auto clip = bundle->loadAsset<VideoClip>("badending.mp4");

    // The first bundle is still loaded, so this second load completes without a bundle.
    auto again = DataBundle::loadFromFileAsync("databundle");
    tw.step();
    EXPECT_EQ(again->bundle(), nullptr);
    EXPECT_TRUE(tw.logContains("another data bundle with the same files is already loaded")) << tw.logText();

    DataBundle::unloadAllAssetBundles(true);
    EXPECT_TRUE(DataBundle::loadedBundles().empty());
    // The local shared pointers keep the bundle and the clip alive past the unload. They stay
    // readable but are marked unloaded, and lookups in the bundle find nothing.
    EXPECT_TRUE(bundle->isUnloaded());
    EXPECT_FALSE(bundle->contains("badending.mp4"));
    EXPECT_TRUE(clip->isUnloaded());

    auto& player = tw.create("screen").addComponent<VideoPlayer>();
    player.clip = clip;
    player.prepare();
    tw.step();
    EXPECT_FALSE(player.isPrepared()) << "a clip unloaded with its bundle cannot play";

    auto reload = DataBundle::loadFromFileAsync("databundle");
    tw.step();
    EXPECT_NE(reload->bundle(), nullptr) << "the same bundle loads again once unloaded";
}

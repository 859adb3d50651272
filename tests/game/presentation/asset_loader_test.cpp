/*
 * Checks the life of the data bundle that AssetLoader holds: loading on creation, swapping when
 * the difficulty changes, and staying empty when there is nothing to load. The bundles are small
 * files written into a streaming folder. Loads finish on a later frame, so a test steps the world
 * before it expects a bundle. The current loader and the set of loaded bundles are static and
 * outlive a test, which is why the fixture resets both before and after each one.
 */
#include "game/presentation/asset_loader.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/video/video_clip.hpp"
#include "game/presentation/presentation_types.hpp"
#include "tests/engine/video/video_test_support.hpp"

using namespace engine;

namespace {

struct AssetLoaderTest : ::testing::Test {
    engine::testing::TestWorld tw{1.0f / 60.0f};
    engine::testing::StreamingFolder folder;

    void SetUp() override {
        registerPresentationTypes();
        DataBundle::unloadAllAssetBundles(true);
        AssetLoader::loader = nullptr;
        folder.addBundle("databundle", R"({"clips": [{"name": "goodending.mp4", "length": 40}]})");
        folder.addBundle("databundle3", R"({"clips": [{"name": "goodendingyangire.mp4", "length": 30}]})");
    }
    void TearDown() override {
        AssetLoader::loader = nullptr;
        DataBundle::unloadAllAssetBundles(true);
    }

    // Holding the lifecycle lets InGameLoader be set before the component's start-up code runs.
    // Without the hold, the component could already have chosen whether to load by the time the
    // flag is written.
    AssetLoader& makeLoader(const char* name = "AssetLoader", bool inGame = false) {
        tw.world().holdLifecycle();
        AssetLoader& loader = tw.create(name).addComponent<AssetLoader>();
        loader.InGameLoader = inGame;
        tw.world().releaseLifecycle();
        return loader;
    }
    // Gives "none" for a loader without a bundle, so a failed comparison prints a readable word
    // instead of dereferencing null.
    static std::string bundleName(const AssetLoader& loader) {
        return loader.databundle ? loader.databundle->name() : std::string("none");
    }
};

}  // namespace

TEST_F(AssetLoaderTest, CreationLoadsTheNormalBundleOnALaterFrameAndASecondLoaderDestroysItself) {
    AssetLoader& first = makeLoader();
    EXPECT_EQ(AssetLoader::loader.get(), &first);
    EXPECT_EQ(first.databundle, nullptr) << "the load is asynchronous";
    tw.step();
    ASSERT_EQ(bundleName(first), "databundle");
    auto bundle = first.databundle;

    AssetLoader& second = makeLoader("AssetLoader (next scene)");
    // A Ref reads as null once its object is destroyed, so it can be checked after the step, when
    // the plain reference `second` may no longer be used.
    Ref<GameObject> secondObject = &second.gameObject();
    tw.step();
    EXPECT_EQ(AssetLoader::loader.get(), &first);
    EXPECT_EQ(first.databundle, bundle) << "the first keeps its bundle";
    EXPECT_FALSE(bundle->isUnloaded());
    EXPECT_EQ(secondObject.get(), nullptr) << "the second instance's object is destroyed";
}

TEST_F(AssetLoaderTest, InGameLoaderLoadsNothingOnCreation) {
    AssetLoader& loader = makeLoader("AssetLoader", true);
    tw.step(2);
    EXPECT_EQ(loader.databundle, nullptr);
    // An empty global list shows that no bundle was loaded at all, not merely that the loader's
    // own field stayed null.
    EXPECT_TRUE(DataBundle::loadedBundles().empty());
}

TEST_F(AssetLoaderTest, SameDifficultyKeepsItsBundleAndAnotherReloadsWithNoBundleMeanwhile) {
    AssetLoader& loader = makeLoader();
    tw.step();
    auto normal = loader.databundle;
    ASSERT_NE(normal, nullptr);

    // A loader starts on Normal, so this asks for what it already has and must neither unload nor
    // log.
    loader.UpdateBundle(DifficultyChosen::Normal);
    EXPECT_EQ(loader.databundle, normal);
    EXPECT_FALSE(tw.logContains("Data reloaded"));

    // Easy uses the same file as Normal, yet the change of difficulty still forces a reload. The
    // old bundle is dropped at once and the new one arrives on the next step, with null in
    // between.
    loader.UpdateBundle(DifficultyChosen::Easy);
    EXPECT_EQ(loader.databundle, nullptr) << "no reader may use the unloaded bundle";
    EXPECT_TRUE(normal->isUnloaded());
    EXPECT_TRUE(tw.logContains("Data reloaded"));
    tw.step();
    ASSERT_EQ(bundleName(loader), "databundle") << "Easy shares the Normal file but is loaded again";
    EXPECT_NE(loader.databundle, normal);

    loader.UpdateBundle(DifficultyChosen::Hard);
    tw.step();
    EXPECT_EQ(bundleName(loader), "databundle3");
    ASSERT_NE(loader.databundle->loadAsset<VideoClip>("goodendingyangire.mp4"), nullptr);
}

TEST_F(AssetLoaderTest, DebugModeUnloadsTheBundleAndLoadsNothing) {
    AssetLoader& loader = makeLoader();
    tw.step();
    auto normal = loader.databundle;
    // The clip is held across the switch to show that unloading the bundle also unloads the assets
    // taken from it.
    auto clip = normal->loadAsset<VideoClip>("goodending.mp4");
    loader.UpdateBundle(DifficultyChosen::DebugMode);
    tw.step(2);
    EXPECT_EQ(loader.databundle, nullptr);
    EXPECT_TRUE(clip->isUnloaded());
    EXPECT_TRUE(DataBundle::loadedBundles().empty());
}

TEST_F(AssetLoaderTest, AnOvertakenLoadNeverInstallsItsBundle) {
    AssetLoader& loader = makeLoader();
    tw.step();
    loader.UpdateBundle(DifficultyChosen::Hard);
    // No step separates the two calls, so the load for Hard is still pending when Normal is asked
    // for. The two steps that follow give both loads time to finish, and only the later request
    // may set the bundle.
    loader.UpdateBundle(DifficultyChosen::Normal);
    tw.step(2);
    EXPECT_EQ(bundleName(loader), "databundle");
    EXPECT_EQ(loader.currentChosen, DifficultyChosen::Normal);
}

TEST_F(AssetLoaderTest, MissingBundleStaysWithoutOneAndTheSameDifficultyTriesAgain) {
    AssetLoader& loader = makeLoader();
    tw.step();
    loader.UpdateBundle(DifficultyChosen::Nightmare);
    tw.step();
    EXPECT_EQ(loader.databundle, nullptr);
    // The file appears only after the first attempt has failed. The repeated request must load it,
    // so an unchanged difficulty is skipped only while a bundle is present.
    folder.addBundle("databundle4", R"({"clips": [{"name": "nightmareintro.mp4", "length": 12}]})");
    loader.UpdateBundle(DifficultyChosen::Nightmare);
    tw.step();
    EXPECT_EQ(bundleName(loader), "databundle4");
}

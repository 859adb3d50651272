#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/text.hpp"
#include "engine/video/video_player.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/presentation/asset_loader.hpp"
#include "tests/engine/video/video_test_support.hpp"
#include "tests/game/framework/config_test_support.hpp"

namespace {

using engine::GameObject;

/// The hub with its video screen, player and complete screen; a "databundle" holding only
/// "nightmareintro.mp4" (2 s) and "goodending.mp4" (1 s).
struct HubEndingsTest : ::testing::Test {
    config_test::Sandbox box;
    engine::testing::StreamingFolder folder;
    engine::testing::TestWorld tw{0.1f};
    GameData* data = nullptr;
    ZEMT_GameManager* hub = nullptr;
    engine::VideoPlayer* player = nullptr;
    GameObject* screen = nullptr;
    GameObject* complete = nullptr;
    GameObject* hud = nullptr;
    engine::Text* timer = nullptr;
    engine::Text* reward = nullptr;

    void build(bool withLoader) {
        engine::DataBundle::unloadAllAssetBundles(true);
        AssetLoader::loader = nullptr;
        folder.addBundle("databundle", R"({"clips": [{"name": "nightmareintro.mp4", "length": 2}, {"name": "goodending.mp4", "length": 1}]})");
        tw.world().holdLifecycle();
        data = &tw.create("GameData").addComponent<GameData>();
        if (withLoader) tw.create("AssetLoader").addComponent<AssetLoader>();
        hub = &tw.create("GAMEMANAGER").addComponent<ZEMT_GameManager>();
        screen = &tw.create("VideoScreen");
        screen->setActive(false);
        complete = &tw.create("CompletePanel");
        complete->setActive(false);
        hud = &tw.create("MainGamePanel");
        timer = &tw.create("Timer").addComponent<engine::Text>();
        reward = &tw.create("Reward").addComponent<engine::Text>();
        reward->gameObject().setActive(false);
        GameObject& playerObject = tw.create("EndingPlayer");
        player = &playerObject.addComponent<engine::VideoPlayer>();
        player->playOnAwake = false;
        playerObject.addComponent<engine::AudioSource>();
        hub->VideoPlayer = screen;
        hub->CompletePanel = complete;
        hub->MainGamePanel = hud;
        hub->completionTimerText = timer;
        hub->rewardText = reward;
        hub->endingPlayer = player;
        tw.world().releaseLifecycle();
        tw.step(2);
    }
    void TearDown() override {
        AssetLoader::loader = nullptr;
        engine::DataBundle::unloadAllAssetBundles(true);
    }
};

struct TimeCase {
    const char* name;
    DifficultyChosen difficulty;
    int seconds;
    const char* shown;
    bool reward;
};

struct HubCompleteTimeTest : HubEndingsTest, ::testing::WithParamInterface<TimeCase> {};

}  // namespace

TEST_F(HubEndingsTest, NoBundleAndNoFallbackClipGoStraightToTheCompleteScreen) {
    build(false);
    hub->PlayStreamingClipAssetBundle("badending.mp4", 0, false);
    EXPECT_TRUE(complete->activeSelf());
    EXPECT_FALSE(screen->activeSelf());
}

TEST_F(HubEndingsTest, ABundleWithoutTheClipDoesNotHang) {
    build(true);
    hub->PlayStreamingClipAssetBundle("badendingyangirex.mp4", 7, false);
    tw.step();
    EXPECT_TRUE(complete->activeSelf());
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(HubEndingsTest, EndingVideoPlaysToItsEndThenTheCompleteScreenShows) {
    build(true);
    hub->PlayStreamingClipAssetBundle("goodending.mp4", 2, false);
    tw.stepSeconds(0.3f);
    ASSERT_TRUE(player->isPlaying());
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_FALSE(complete->activeSelf());
    tw.stepSeconds(1.5f);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(complete->activeSelf());
}

TEST_F(HubEndingsTest, SkipDuringTheNightmareIntroReturnsToPlay) {
    build(true);
    hud->setActive(false);
    hub->uiInteractive = false;
    hub->PlayStreamingClipAssetBundleContinue("nightmareintro.mp4", 10);
    tw.stepSeconds(0.3f);
    ASSERT_TRUE(screen->activeSelf());
    hub->SkipEnding();
    EXPECT_FALSE(complete->activeSelf()) << "the intro continues the game";
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_TRUE(hub->uiInteractive);
    EXPECT_FALSE(player->isPlaying());
}

TEST_P(HubCompleteTimeTest, ShowsThePlayTimeAndTheRewardUnderFiveMinutesOnHard) {
    build(false);
    data->difficultyChosen = GetParam().difficulty;
    hub->seconds = GetParam().seconds;
    hub->ShowCompletePanel();
    EXPECT_EQ(timer->text, GetParam().shown);
    EXPECT_EQ(reward->gameObject().activeSelf(), GetParam().reward);
}

INSTANTIATE_TEST_SUITE_P(Cases, HubCompleteTimeTest,
                         ::testing::Values(TimeCase{"HardJustUnder", DifficultyChosen::Hard, 299, "00h:04m:59s", true},
                                           TimeCase{"HardAtFive", DifficultyChosen::Hard, 300, "00h:05m:00s", false},
                                           TimeCase{"NormalFast", DifficultyChosen::Normal, 10, "00h:00m:10s", false},
                                           TimeCase{"Hours", DifficultyChosen::Hard, 3 * 3600 + 61, "03h:01m:01s", false}),
                         [](const auto& info) { return std::string(info.param.name); });

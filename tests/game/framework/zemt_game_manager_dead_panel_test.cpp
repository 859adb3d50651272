#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animation.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/image.hpp"
#include "game/framework/save_game_handler.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/presentation/fade_panel_control.hpp"
#include "tests/game/framework/config_test_support.hpp"

namespace {

using engine::GameObject;

/// The hub with its panels, a save handler on its object and a black panel whose fade lasts 1 s.
struct HubDeadPanelTest : ::testing::Test {
    config_test::Sandbox box;
    engine::testing::TestWorld tw{0.1f};
    ZEMT_GameManager* hub = nullptr;
    SaveGameHandler* handler = nullptr;
    engine::Animation* cover = nullptr;
    GameObject* pauseMenu = nullptr;
    GameObject* hud = nullptr;
    GameObject* deadPanel = nullptr;

    void build(bool dataBetweenScenes) {
        tw.world().holdLifecycle();
        GameObject& manager = tw.create("GAMEMANAGER");
        hub = &manager.addComponent<ZEMT_GameManager>();
        hub->m_sceneLoader = "Loader";
        pauseMenu = &tw.create("PauseGamePanel");
        hud = &tw.create("MainGamePanel");
        deadPanel = &tw.create("PlayerDeadPanel");
        deadPanel->setActive(false);
        hub->PauseGamePanel = pauseMenu;
        hub->MainGamePanel = hud;
        hub->PlayerDeadPanel = deadPanel;
        handler = &manager.addComponent<SaveGameHandler>();
        handler->dataBetweenScenes = dataBetweenScenes;
        handler->lastSave = "Save3.sav";
        GameObject& panel = tw.create("BlackPanel");
        auto& image = panel.addComponent<engine::Image>();
        cover = &panel.addComponent<engine::Animation>();
        cover->playAutomatically = false;
        cover->addClip(std::make_shared<engine::AnimationClip>("FadeIn", 1.0f), "FadeIn");
        cover->addClip(std::make_shared<engine::AnimationClip>("FadeOut", 1.0f), "FadeOut");
        auto& fade = tw.create("Fade").addComponent<FadePanelControl>();
        fade.fadePanel = &image;
        fade.FadeIn = "FadeIn";
        fade.FadeOut = "FadeOut";
        fade.anim = cover;
        handler->fadeControl = &fade;
        hub->saveHandler = handler;
        tw.world().releaseLifecycle();
        tw.stepSeconds(1.5f);  // whatever the level's start fades, it has finished
        ASSERT_FALSE(cover->isPlaying());
    }
};

}  // namespace

TEST_F(HubDeadPanelTest, DeadPanelLocksTheHudAndHidingItGivesItBack) {
    build(false);
    hub->ShowDeadPanel();
    EXPECT_TRUE(deadPanel->activeSelf());
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_FALSE(pauseMenu->activeSelf());
    EXPECT_FALSE(hub->uiInteractive);
    hub->HideDeadPanel();
    EXPECT_FALSE(deadPanel->activeSelf());
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_TRUE(hub->uiInteractive);
}

TEST_F(HubDeadPanelTest, LoadNextSceneWithoutDataBetweenScenesDoesNothing) {
    build(false);
    hub->LoadNextScene("Level2");
    tw.stepSeconds(2.0f);
    EXPECT_FALSE(cover->isPlaying()) << "no fade";
    EXPECT_FALSE(engine::Preferences::hasKey("LevelToLoad"));
    EXPECT_FALSE(hub->isSequenceRunning("LoadScene"));
}

TEST_F(HubDeadPanelTest, LoadNextSceneWritesTheLoadersEntriesOnlyAfterTheFade) {
    build(true);
    hub->LoadNextScene("Level2");
    EXPECT_TRUE(cover->isPlaying()) << "the panel fades to black";
    tw.stepSeconds(0.5f);
    EXPECT_FALSE(engine::Preferences::hasKey("LevelToLoad"));
    tw.stepSeconds(1.0f);
    EXPECT_EQ(engine::Preferences::getString("LevelToLoad"), "Level2");
    EXPECT_EQ(engine::Preferences::getInt("LoadGame", -1), 0);
    EXPECT_EQ(engine::Preferences::getString("LoadSaveName"), "Save3.sav");
}

TEST_F(HubDeadPanelTest, RetryReloadsTheActiveLevelFromItsSave) {
    build(false);
    tw.world().setActiveScene(tw.world().createScene("TestLevel", 2));
    hub->Retry();
    tw.step();
    EXPECT_EQ(engine::Preferences::getString("LevelToLoad"), "TestLevel");
    EXPECT_EQ(engine::Preferences::getInt("LoadGame", -1), 1);
}

// The hub's death screen, revive, retry and the scene changes that leave the level.
#include <utility>

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/button.hpp"
#include "game/framework/save_game_handler.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/item_switcher.hpp"
#include "game/presentation/fade_panel_control.hpp"
#include "game/presentation/steam_achievement_manager.hpp"

namespace {

void selectButton(const engine::Ref<engine::Button>& button) {
    if (engine::Button* b = button.get()) b->select();
}

}  // namespace

void ZEMT_GameManager::ShowDeadPanel() {
    if (ItemSwitcher* switcher = scriptManager ? scriptManager->GetScript<ItemSwitcher>() : nullptr) switcher->DisableItems();
    show(PauseGamePanel, false, "PauseGamePanel");
    show(MainGamePanel, false, "MainGamePanel");
    show(PlayerDeadPanel, true, "PlayerDeadPanel");
    setTouchControls(false);
    uiInteractive = false;
    ShowCursor(true);
    if (SteamAchievementManager* achievements = SteamAchievementManager::instance.get()) achievements->SetAchievement(8);
    selectButton(deathRetryButton);
}

void ZEMT_GameManager::HideDeadPanel() {
    show(PauseGamePanel, false, "PauseGamePanel");
    show(MainGamePanel, true, "MainGamePanel");
    show(PlayerDeadPanel, false, "PlayerDeadPanel");
    setTouchControls(true);
    uiInteractive = true;
    ShowCursor(true);
}

void ZEMT_GameManager::Revive() { show(reviveBtn, false, "reviveBtn"); }

void ZEMT_GameManager::Retry() {
    startSequence("LoadScene", LoadScene(engine::SceneManager::activeSceneName(), true));
}

void ZEMT_GameManager::LoadNextScene(std::string scene) {
    SaveGameHandler* handler = saveHandler.get();
    if (handler == nullptr || !handler->dataBetweenScenes) return;
    handler->SaveNextSceneData();
    if (FadePanelControl* fade = handler->fadeControl.get()) fade->FadeInPanel();
    startSequence("LoadScene", LoadScene(std::move(scene), false));
}

engine::Sequence ZEMT_GameManager::LoadScene(std::string scene, bool LoadSceneData) {
    if (SaveGameHandler* handler = saveHandler.get()) {
        if (handler->fadeControl.get() != nullptr) {
            co_await engine::whileTrue([this] {
                SaveGameHandler* h = saveHandler.get();
                FadePanelControl* fade = h ? h->fadeControl.get() : nullptr;
                return fade != nullptr && fade->isFading();
            });
        }
        // The next level reads the hand-over file on its first frame: it must be complete by then.
        if (handler->isWriting()) co_await handler->waitForWrite();
    }
    SaveGameHandler* handler = gameObject().getComponent<SaveGameHandler>();
    engine::Preferences::setString("LoadSaveName", handler ? handler->lastSave : std::string());
    engine::Preferences::setInt("LoadGame", LoadSceneData ? 1 : 0);
    engine::Preferences::setString("LevelToLoad", scene);
    if (!engine::SceneManager::loadScene(m_sceneLoader)) {
        engine::log::error("ZEMT_GameManager: the loader scene '" + m_sceneLoader + "' could not be loaded");
    }
}

void ZEMT_GameManager::ChangeScene(std::string SceneName) {
    if (!engine::SceneManager::loadScene(SceneName)) {
        engine::log::error("ZEMT_GameManager: the scene '" + SceneName + "' could not be loaded");
    }
}

void ZEMT_GameManager::ExitGame() { engine::Application::quit(); }

void ZEMT_GameManager::describeDeadPanel(engine::TypeInfo<ZEMT_GameManager>& t) {
    t.method("ShowDeadPanel", &ZEMT_GameManager::ShowDeadPanel);
    t.method("HideDeadPanel", &ZEMT_GameManager::HideDeadPanel);
    t.method("Revive", &ZEMT_GameManager::Revive);
    t.method("Retry", &ZEMT_GameManager::Retry);
    t.method("LoadNextScene", &ZEMT_GameManager::LoadNextScene);
    t.method("ChangeScene", &ZEMT_GameManager::ChangeScene);
    t.method("ExitGame", &ZEMT_GameManager::ExitGame);
}

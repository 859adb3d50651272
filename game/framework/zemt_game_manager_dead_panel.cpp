// The hub's death screen, revive, retry, scene changes, and the level operations scene data calls by name.
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/button.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/framework/math_parabola.hpp"
#include "game/framework/save_game_handler.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/item_switcher.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/fade_panel_control.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/presentation/steam_achievement_manager.hpp"

namespace {

// An unset button, or one that is gone, leaves the current selection alone, so callers need no
// check of their own.
void selectButton(const engine::Ref<engine::Button>& button) {
    if (engine::Button* b = button.get()) b->select();
}

}  // namespace

// Takes the player out of play: items off, death panel in place of the pause and main panels,
// touch controls and uiInteractive off. HideDeadPanel reverses the panels, touch controls and
// uiInteractive, but does not turn the items back on.
void ZEMT_GameManager::ShowDeadPanel() {
    if (ItemSwitcher* switcher = scriptManager ? scriptManager->GetScript<ItemSwitcher>() : nullptr) switcher->DisableItems();
    show(PauseGamePanel, false, "PauseGamePanel");
    show(MainGamePanel, false, "MainGamePanel");
    show(PlayerDeadPanel, true, "PlayerDeadPanel");
    setTouchControls(false);
    uiInteractive = false;
    ShowCursor(true);
    if (SteamAchievementManager* achievements = SteamAchievementManager::instance.get()) achievements->SetAchievement(8);
    // Comes last, after the panel that goes with the button has been shown.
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

// Hides the button and nothing more. Neither ShowDeadPanel nor HideDeadPanel shows it again, and
// the return to the play panels is HideDeadPanel's work.
void ZEMT_GameManager::Revive() { show(reviveBtn, false, "reviveBtn"); }

// Reloads the running scene through the loader scene. The true ends up as LoadGame = 1, where
// LoadNextScene leaves 0.
void ZEMT_GameManager::Retry() {
    startSequence("LoadScene", LoadScene(engine::SceneManager::activeSceneName(), true));
}

// Needs a save handler with dataBetweenScenes set; otherwise the call does nothing, with no fade,
// no log line and no scene change.
void ZEMT_GameManager::LoadNextScene(std::string scene) {
    SaveGameHandler* handler = saveHandler.get();
    if (handler == nullptr || !handler->dataBetweenScenes) return;
    handler->SaveNextSceneData();
    // The fade has to start before the sequence does: LoadScene waits while isFading() holds, and
    // would find nothing to wait for.
    if (FadePanelControl* fade = handler->fadeControl.get()) fade->FadeInPanel();
    startSequence("LoadScene", LoadScene(std::move(scene), false));
}

// Waits for the fade, then for a pending save, and then leaves its request in the preferences for
// the next scene. The name is taken by value because the coroutine outlives the caller's string.
engine::Sequence ZEMT_GameManager::LoadScene(std::string scene, bool LoadSceneData) {
    if (SaveGameHandler* handler = saveHandler.get(); handler != nullptr && handler->fadeControl.get() != nullptr) {
        co_await engine::whileTrue([this] {
            // Looked up again on each poll, since handler and panel can vanish between frames. A
            // missing one gives false, which ends the wait instead of hanging it.
            SaveGameHandler* h = saveHandler.get();
            FadePanelControl* fade = h ? h->fadeControl.get() : nullptr;
            return fade != nullptr && fade->isFading();
        });
    }
    // The next level reads the hand-over file on its first frame: it must be complete by then. The
    // handler is read again after the fade: it may be gone by now.
    if (SaveGameHandler* handler = saveHandler.get(); handler != nullptr && handler->isWriting()) {
        co_await handler->waitForWrite();
    }
    SaveGameHandler* handler = gameObject().getComponent<SaveGameHandler>();
    engine::Preferences::setString("LoadSaveName", handler ? handler->lastSave : std::string());
    engine::Preferences::setInt("LoadGame", LoadSceneData ? 1 : 0);
    // The requested scene is only written down here; the scene loaded below is m_sceneLoader. The
    // three preferences must therefore be set before that load.
    engine::Preferences::setString("LevelToLoad", scene);
    if (!engine::SceneManager::loadScene(m_sceneLoader)) {
        engine::log::error("ZEMT_GameManager: the loader scene '" + m_sceneLoader + "' could not be loaded");
    }
}

// The direct route: no fade, no wait for a running save and no hand-over preferences, unlike
// LoadScene.
void ZEMT_GameManager::ChangeScene(std::string SceneName) {
    if (!engine::SceneManager::loadScene(SceneName)) {
        engine::log::error("ZEMT_GameManager: the scene '" + SceneName + "' could not be loaded");
    }
}

void ZEMT_GameManager::ExitGame() { engine::Application::quit(); }

void ZEMT_GameManager::ThrowKnifeAtPlayer() { startSequence("knifeMoving", knifeMoving()); }

// Spawns a knife and moves it along an arc, one position per physics step, until progress reaches
// 1 or the knife is gone.
engine::Sequence ZEMT_GameManager::knifeMoving() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayKnifeThrowSound();
    engine::GameObject* knifeTemplate = knifeProjectile.get();
    engine::Transform* from = knifeThrowPos.get();
    engine::GameObject* root = Player.get();
    if (knifeTemplate == nullptr || from == nullptr || root == nullptr) {
        engine::log::warning("ZEMT_GameManager: knifeProjectile, knifeThrowPos or Player is not set; no knife is thrown");
        co_return;
    }
    engine::GameObject& made = gameObject().world().instantiate(*knifeTemplate, from->position(), from->rotation());
    const engine::Ref<engine::GameObject> knife(&made);
    // Read once, so the knife flies to where the player stood at the throw and does not home in.
    // The start point, by contrast, is read again at each step.
    const engine::Vector3 target = root->transform().position();
    float progress = 0.0f;
    while (progress < 1.0f) {
        // With a step of 0.02 and a knifeThrowSpeed of 2, progress grows by 0.04, so a flight
        // takes about 25 steps. The last value may lie slightly above 1.
        progress += engine::Time::fixedDeltaTime() * knifeThrowSpeed;
        engine::GameObject* flying = knife.get();
        engine::Transform* start = knifeThrowPos.get();
        if (flying == nullptr || start == nullptr) co_return;
        flying->transform().setPosition(MathParabola::Parabola(start->position(), target, knifeThrowHeight, progress));
        co_await engine::physicsStep();
        // The knife destroys itself on its first contact.
        if (knife.get() == nullptr) co_return;
    }
    co_await engine::nextFrame();
}

void ZEMT_GameManager::SetRPSSign(int sign) {
    PlayerController* controller = player("SetRPSSign");
    // A sign chosen while the hands are switching is dropped, not queued.
    if (controller == nullptr || controller->isInSwitchingHands) return;
    // Stored first, because SetSignOnHand takes no argument.
    controller->playerChosenSign = sign;
    controller->SetSignOnHand();
}

void ZEMT_GameManager::DeactivateDarozur() {
    PlayerController* controller = player("DeactivateDarozur");
    DarozurController* her = controller ? controller->darozurController.get() : nullptr;
    if (her == nullptr) {
        warnOnce("darozur", "ZEMT_GameManager: the player has no antagonist to deactivate.");
        return;
    }
    her->gameObject().setActive(false);
    if (engine::NavMeshAgent* agent = her->playerAgent.get()) agent->setEnabled(false);
}

// The objects appear even when there is no antagonist, since DeactivateDarozur then just warns and
// returns.
void ZEMT_GameManager::SecondPhase() {
    DeactivateDarozur();
    for (const auto& object : objectsToApearLater) show(object, true, "objectsToApearLater");
}

void ZEMT_GameManager::RespawnDarozurBack() {
    // Hides the first object only, though SecondPhase showed the whole list. This happens before
    // the antagonist check, so it takes effect without one too.
    show(element(objectsToApearLater, 0, "objectsToApearLater"), false, "objectsToApearLater");
    PlayerController* controller = player("RespawnDarozurBack");
    DarozurController* her = controller ? controller->darozurController.get() : nullptr;
    if (her == nullptr) {
        warnOnce("darozur", "ZEMT_GameManager: the player has no antagonist to respawn.");
        return;
    }
    her->GetUpfromSleep();
}

// Works in two passes, first collecting handles and then sending, so that a command which destroys
// objects cannot disturb the search.
void ZEMT_GameManager::SendCommandToNPC(NPCCharacter npcChar, std::string command) {
    std::vector<engine::Ref<NPCDetectionTag>> receivers;
    for (NPCDetectionTag* tag : engine::GameObject::findObjectsOfType<NPCDetectionTag>()) {
        if (tag->type != NPCType::NPC) continue;
        NPCController* npc = tag->npcController.get();
        // The character is compared on the controller's own tag, not on the tag found. An NPC with
        // several tags of type NPC gets the command once for each of them.
        NPCDetectionTag* own = npc ? npc->myDetectionTag.get() : nullptr;
        if (own != nullptr && own->npcCharacter == npcChar) receivers.emplace_back(tag);
    }
    // A receiver may change the scene; send only to handles that are still there.
    for (const auto& receiver : receivers) {
        if (NPCDetectionTag* tag = receiver.get()) tag->gameObject().sendMessage(command, engine::Value(false));
    }
}

// The strings are the names scene data uses, so renaming a C++ method must leave its string
// unchanged.
void ZEMT_GameManager::describeDeadPanel(engine::TypeInfo<ZEMT_GameManager>& t) {
    t.method("ShowDeadPanel", &ZEMT_GameManager::ShowDeadPanel);
    t.method("HideDeadPanel", &ZEMT_GameManager::HideDeadPanel);
    t.method("Revive", &ZEMT_GameManager::Revive);
    t.method("Retry", &ZEMT_GameManager::Retry);
    t.method("LoadNextScene", &ZEMT_GameManager::LoadNextScene);
    t.method("ChangeScene", &ZEMT_GameManager::ChangeScene);
    t.method("ExitGame", &ZEMT_GameManager::ExitGame);
    t.method("ThrowKnifeAtPlayer", &ZEMT_GameManager::ThrowKnifeAtPlayer);
    t.sequence("knifeMoving", &ZEMT_GameManager::knifeMoving);
    t.method("SetRPSSign", &ZEMT_GameManager::SetRPSSign);
    t.method("DeactivateDarozur", &ZEMT_GameManager::DeactivateDarozur);
    t.method("SecondPhase", &ZEMT_GameManager::SecondPhase);
    t.method("RespawnDarozurBack", &ZEMT_GameManager::RespawnDarozurBack);
}

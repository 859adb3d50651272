/*
 * Saves the game once when an object tagged "Player" enters the zone. Entering sets both flags and
 * starts a sequence that calls the save handler, waits for the background write and then settles
 * the flags. A failure at any step makes the zone ready again, so onCreate must have found the
 * handler for a save to succeed.
 */
#include "game/framework/autosave.hpp"

#include <memory>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/background_task.hpp"
#include "game/framework/json_manager.hpp"
#include "game/framework/save_game_handler.hpp"

using Orvanthe::JsonManager::JsonManager;

void Autosave::describe(engine::TypeInfo<Autosave>& t) {
    t.saveable("isPlayed", &Autosave::isPlayed);
    t.field("gamemanager", &Autosave::gamemanager);
    t.field("saveGame", &Autosave::saveGame);
    t.sequence("autoSave", &Autosave::autoSave);
}

void Autosave::onCreate() {
    gamemanager = engine::GameObject::find("GAMEMANAGER");
    saveGame = gamemanager ? gamemanager->getComponent<SaveGameHandler>() : nullptr;
}

void Autosave::onTriggerEnter(engine::Collider& other) {
    if (isPlayed || saving_ || !other.gameObject().compareTag("Player")) return;
    // Marked before the save so the zone's own record says it is spent; a failed save unmarks it.
    isPlayed = true;
    saving_ = true;
    startSequence("autoSave", autoSave());
}

engine::Sequence Autosave::autoSave() {
    // When onTriggerEnter starts the sequence, isPlayed is already true and the condition is met.
    co_await engine::until([this] { return isPlayed; });
    SaveGameHandler* handler = saveGame.get();
    if (!handler) {
        engine::log::error("Autosave " + gameObject().name() + ": no SaveGameHandler on GAMEMANAGER; nothing is saved");
        isPlayed = false;
        saving_ = false;
        co_return;
    }
    bool stored = handler->Save(true);
    if (stored) {
        // The write runs in the background; the zone is spent only once the file is really there.
        std::shared_ptr<engine::BackgroundTask> task = JsonManager::pendingWrite();
        // Without a pending write, the result of Save stands; with one, finishWrite has the last
        // word.
        if (task) {
            co_await task;
            stored = JsonManager::finishWrite(task);
        }
    }
    // Cleared on success and failure alike, while isPlayed goes back to false only on failure.
    saving_ = false;
    if (!stored) {
        isPlayed = false;
        engine::log::warning("Autosave " + gameObject().name() + ": the save failed; the zone saves again when entered");
    }
}

// The level's save component: restores a save or the carried-over state at the first frame, and saves.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/json_fwd.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"

class SaveLoadScriptable;
class FadePanelControl;
class ItemSwitcher;
class SaveObject;
class Inventory;
class HealthManager;
class MouseLook;
class ZEMT_GameManager;
namespace engine {
class BackgroundTask;
class GameObject;
}

/// Sits on the hub object "GAMEMANAGER" beside ZEMT_GameManager and Inventory.
class SaveGameHandler : public engine::Behaviour {
public:
    std::shared_ptr<SaveLoadScriptable> SaveLoadSettings;
    /// The level hands state over to the next level and takes it from the previous one.
    bool dataBetweenScenes = false;
    /// The black cover panel; may be absent.
    engine::Ref<FadePanelControl> fadeControl;
    engine::Ref<ItemSwitcher> switcher;
    bool loadGame = false;
    std::vector<engine::Ref<SaveObject>> saveableObjects;
    /// File name of the last save loaded or written in this level; empty for none.
    std::string lastSave;

    void onFirstFrame() override;

    /// Fills the document and starts its write: a full save, or the hand-over file when false.
    /// False when nothing is written (a missing settings asset, a bad document, no free save name).
    bool Save(bool allData);
    /// Empties the document and saves the hand-over state for the next level.
    void SaveNextSceneData();
    /// Writes the document just filled by Save, in the background; false when no write started.
    /// The save notice and lastSave follow only a write that succeeded.
    bool SaveGame(bool betweenScenes);
    /// Applies the document read last to the level; false when it could not be applied.
    bool LoadSavedSceneData(bool allData);
    /// Refills the inventory from the "inventoryData" member once the inventory has slots.
    engine::Sequence LoadInventory(engine::Json token);

    /// True while a write started by a save of this run has not finished. The level change awaits
    /// it, so the next level never reads a half-written hand-over file.
    bool isWriting() const;
    /// `co_await handler.waitForWrite()` in a sequence: resumes once no write is in progress.
    engine::WaitRequest waitForWrite() const;

    static void describe(engine::TypeInfo<SaveGameHandler>& t);

private:
    engine::Sequence awaitWrite(std::shared_ptr<engine::BackgroundTask> task, bool betweenScenes,
                                std::string fileName);
    bool restore();
    bool fillPlayerData(bool allData, engine::Json& out) const;
    bool fillSwitcherData(engine::Json& out) const;
    bool fillInventoryData(engine::Json& out) const;
    void applyPlayerData(bool allData, const engine::Json& document);
    void applySwitcherData(const engine::Json& document);
    void applyObjectRecords(const engine::Json& document);
    std::string nextSaveName(bool& ok) const;
    engine::GameObject* playerRoot() const;
    HealthManager* playerHealth() const;
    MouseLook* mouseLook() const;
    Inventory* inventory() const;

    bool settingsApplied_ = false;
};

/*
 * Turns the state of a running level into one JSON document and back: the player, the hand items,
 * the inventory and, in a full save, the level's saveable objects. At the first frame restore()
 * picks a source (a named save, the hand-over file or the copy kept in memory), and
 * LoadSavedSceneData applies it part by part. Saving runs the other way: Save fills the document,
 * SaveGame picks the file and starts a background write, and awaitWrite follows it up. Both
 * directions share JsonManager's single document, so each waits for a pending write before using
 * it. A bad member is logged and skipped on load, while on save one failing part refuses the whole
 * save.
 */
#include "game/framework/save_game_handler.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <exception>
#include <set>
#include <sstream>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/platform/background_task.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/camera.hpp"
#include "game/framework/json_manager.hpp"
#include "game/framework/save_helper.hpp"
#include "game/framework/save_load_scriptable.hpp"
#include "game/framework/save_object.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/inventory.hpp"
#include "game/items/inventory_item_data.hpp"
#include "game/items/item_switcher.hpp"
#include "game/player/health_manager.hpp"
#include "game/player/mouse_look.hpp"
#include "game/presentation/fade_panel_control.hpp"

using Orvanthe::JsonManager::FilePath;
using Orvanthe::JsonManager::JsonManager;

namespace {

constexpr const char* kHandOverFile = "_nextSceneData.dat";
constexpr int kMaxListedSaves = 10;  // the load menu lists "Save?.sav": numbers 0 to 9

// The hand-over state applied in the current level. Retry reloads the level with "LoadGame" 1 and no
// save name when no save was made yet; the file is gone by then, so the level restarts from this copy.
struct CarriedState {
    // The level the text was applied in; restore() drops the copy once another scene is active.
    std::string scene;
    std::string text;
};
// The static lives for the whole run and not with one handler, so the handler of a reloaded level
// still finds the copy.
CarriedState& carried() {
    static CarriedState c;
    return c;
}

std::string handOverPath() {
    return JsonManager::GetFilePath(FilePath::GameDataPath) + kHandOverFile;
}

// The text has 19 characters and a terminator, which fits the buffer; localtime_r fills the
// caller's own struct instead of a shared one.
std::string localDateTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// Readers of stored members: each refuses a missing member or a value of the wrong form.
const engine::Json* member(const engine::Json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

// Whole numbers are accepted too. Finiteness is tested again after the narrowing because a finite
// double such as 1e300 does not fit a float. Use the output only when the result is true.
bool readFloat(const engine::Json* value, float& out) {
    if (!value || !value->is_number()) return false;
    const double d = value->get<double>();
    if (!std::isfinite(d)) return false;
    out = static_cast<float>(d);
    return std::isfinite(out);
}

// A number stored with a fraction part, even 3.0, is refused. On failure the output keeps the
// caller's value, which LoadInventory uses to report -1 and 0 for unreadable members.
bool readInt(const engine::Json* value, int& out) {
    if (!value || !value->is_number_integer()) return false;
    const long long v = value->get<long long>();
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// A stream prints 75 as "75", where std::to_string would give "75.000000".
std::string numberText(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

void badMember(std::string_view name) {
    engine::log::warning("<color=yellow>Load: </color> \"" + std::string(name) +
                         "\" is missing or not a valid value; it is left as the level has it");
}

}  // namespace

void SaveGameHandler::describe(engine::TypeInfo<SaveGameHandler>& t) {
    t.field("SaveLoadSettings", &SaveGameHandler::SaveLoadSettings);
    t.field("dataBetweenScenes", &SaveGameHandler::dataBetweenScenes);
    t.field("fadeControl", &SaveGameHandler::fadeControl);
    t.field("switcher", &SaveGameHandler::switcher);
    t.field("loadGame", &SaveGameHandler::loadGame);
    t.field("saveableObjects", &SaveGameHandler::saveableObjects);
    t.field("lastSave", &SaveGameHandler::lastSave);
    t.method("Save", &SaveGameHandler::Save);
    t.method("SaveNextSceneData", &SaveGameHandler::SaveNextSceneData);
    t.method("SaveGame", &SaveGameHandler::SaveGame);
    t.method("LoadSavedSceneData", &SaveGameHandler::LoadSavedSceneData);
}

// -- the player rig -------------------------------------------------------------------------------

engine::GameObject* SaveGameHandler::playerRoot() const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    return &camera->transform().root().gameObject();
}

HealthManager* SaveGameHandler::playerHealth() const {
    engine::GameObject* root = playerRoot();
    return root ? root->getComponent<HealthManager>() : nullptr;
}

MouseLook* SaveGameHandler::mouseLook() const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    engine::Transform* parent = camera->transform().parent();
    // The usual rig has the look component two levels above the camera, so that object is tried
    // before the wider search.
    engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    if (grandparent) {
        if (MouseLook* look = grandparent->gameObject().getComponent<MouseLook>()) return look;
    }
    // A rig laid out differently still has one look component above (or on) its camera.
    return camera->gameObject().getComponentInParent<MouseLook>();
}

Inventory* SaveGameHandler::inventory() const {
    return gameObject().getComponent<Inventory>();
}

// -- restore at the first frame -------------------------------------------------------------------

void SaveGameHandler::onFirstFrame() {
    // The cover panel must come off whatever the files hold, or the level stays black for good.
    try {
        restore();
    } catch (const std::exception& e) {
        engine::log::error(std::string("<color=red>Load error: </color> the level restore stopped: ") + e.what());
    }
    // Reached after success, failure and "nothing to restore" alike, which is why the result of
    // restore() is not used. The inventory sequence may still be waiting for its slots at this
    // point.
    if (FadePanelControl* fade = fadeControl.get()) fade->FadeOutPanel();
}

// True only when saved state was applied. The switcher and the saveable objects are looked up
// before the first return, because Save needs both even in a level that restores nothing.
bool SaveGameHandler::restore() {
    if (engine::GameObject* root = playerRoot()) {
        if (ScriptManager* registry = root->getComponentInChildren<ScriptManager>()) {
            switcher = registry->GetScript<ItemSwitcher>();
        }
    }
    saveableObjects.clear();
    for (SaveObject* object : engine::GameObject::findObjectsOfType<SaveObject>(false)) {
        saveableObjects.emplace_back(object);
    }
    if (!SaveLoadSettings) {
        engine::log::error("<color=red>Load error: </color> the save handler has no SaveLoadSettings asset; nothing is restored");
        return false;
    }
    // Settings go in before any path is asked for or any file is read. The flag spares Save from
    // applying them a second time.
    JsonManager::Settings(*SaveLoadSettings, true);
    settingsApplied_ = true;
    // A hand-over still being written by the level before must land before the files are looked at.
    JsonManager::waitForPendingWrite();

    const std::string sceneName = gameObject().world().activeScene().name();
    if (carried().scene != sceneName) carried() = CarriedState{};

    // Without this key nothing is restored, not even a hand-over file that is present.
    if (!engine::Preferences::hasKey("LoadGame")) return false;
    loadGame = engine::Preferences::getInt("LoadGame") != 0;
    // Kept apart because loadGame turns false below when the named save is not found, and the
    // later branches still need to tell a retry from an ordinary entry.
    const bool reloadOfLevel = loadGame;
    if (loadGame) {
        if (!engine::Preferences::hasKey("LoadSaveName")) return false;
        const std::string name = engine::Preferences::getString("LoadSaveName");
        const std::string path = JsonManager::CheckFilename(name);
        // A save that is not found does not end the restore: control goes on to the hand-over file
        // and the copy in memory.
        if (path.empty() || !engine::files::exists(path)) {
            engine::log::info("No load found: " + name);
            loadGame = false;
        } else {
            // From here the level is defined by a full save, so a later retry must not bring back
            // the state it was once entered with.
            carried() = CarriedState{};
            if (!JsonManager::DeserializeData(name)) return false;
            lastSave = name;
            std::optional<engine::Json> document = JsonManager::Json();
            if (!document) return false;
            const engine::Json* scene = member(*document, "scene");
            // The player position and the object records only fit the scene they were taken in, so
            // the names must match exactly. On a mismatch nothing is applied and the hand-over
            // branch is not tried either.
            if (scene && scene->is_string() && scene->get<std::string>() == sceneName) {
                return LoadSavedSceneData(true);
            }
            if (scene && scene->is_string()) {
                engine::log::warning("<color=yellow>Load: </color> " + name + " is a save of " + scene->get<std::string>() +
                                     ", not of " + sceneName + "; it is left unapplied");
            } else {
                engine::log::warning("<color=yellow>Load: </color> " + name + " names no \"scene\"; it is left unapplied");
            }
            return false;
        }
    }
    if (!dataBetweenScenes) return false;
    JsonManager::ClearArray();
    // An ordinary entry starts afresh. Otherwise a copy from an earlier visit to this same scene
    // would pass the name check above and be used by a later retry.
    if (!reloadOfLevel) carried() = CarriedState{};
    if (engine::files::exists(handOverPath())) {
        if (!JsonManager::DeserializeData(FilePath::GameDataPath, kHandOverFile)) return false;
        // The text is taken before the call below, which deletes the file, and is kept only once
        // that call has succeeded.
        const std::string text = JsonManager::JsonOut();
        if (!LoadSavedSceneData(false)) return false;
        carried() = CarriedState{sceneName, text};
        return true;
    }
    if (reloadOfLevel && !carried().text.empty()) {
        engine::log::info("<color=green>Load: </color> the level restarts with the state it was entered with");
        // LoadSavedSceneData takes its document from JsonManager, so the copy is put there first.
        JsonManager::jsonString = carried().text;
        return LoadSavedSceneData(false);
    }
    return false;
}

// With allData false, the position, the camera rotation and the object records are left out. True
// means the document could be read, not that each member was good: bad parts are logged and the
// rest is still applied.
bool SaveGameHandler::LoadSavedSceneData(bool allData) {
    std::optional<engine::Json> document = JsonManager::Json();
    if (!document) return false;
    applyPlayerData(allData, *document);
    applySwitcherData(*document);
    if (const engine::Json* inventoryData = member(*document, "inventoryData"); inventoryData && inventoryData->is_object()) {
        // The sequence gets its own copy of the member, because the document ends with this call
        // while the sequence may still be waiting for slots.
        startSequence("LoadInventory", LoadInventory(*inventoryData));
    } else {
        badMember("inventoryData");
    }
    if (allData) applyObjectRecords(*document);
    if (!allData) {
        // Hand-over data is applied once; a retry of this level uses the copy kept in memory.
        engine::files::remove(handOverPath());
    }
    return true;
}

// Each value is checked and applied on its own, so a bad position does not stop the health from
// being restored. A hand-over carries only the health; the new level decides where the player
// stands and looks.
void SaveGameHandler::applyPlayerData(bool allData, const engine::Json& document) {
    const engine::Json* playerData = member(document, "playerData");
    if (!playerData || !playerData->is_object()) {
        badMember("playerData");
        return;
    }
    if (allData) {
        const engine::Json* positionMember = member(*playerData, "playerPosition");
        std::optional<engine::Vector3> position = positionMember ? JsonManager::readVector3(*positionMember) : std::nullopt;
        if (!position) badMember("playerPosition");
        else if (engine::GameObject* root = playerRoot()) root->transform().setPosition(*position);
        const engine::Json* rotationMember = member(*playerData, "cameraRotation");
        std::optional<engine::Vector2> rotation = rotationMember ? JsonManager::readVector2(*rotationMember) : std::nullopt;
        if (!rotation) badMember("cameraRotation");
        else if (MouseLook* look = mouseLook()) look->SetRotation(*rotation);
    }
    float health = 0.0f;
    if (!readFloat(member(*playerData, "playerHealth"), health)) {
        badMember("playerHealth");
    } else if (HealthManager* hm = playerHealth()) {
        // At 0 or below the player is dead; above the maximum the manager's frame would cut it anyway.
        const float clamped = std::clamp(health, 0.0f, std::max(hm->maximumHealth, 0.0f));
        if (clamped != health) {
            engine::log::warning("<color=yellow>Load: </color> \"playerHealth\" " + numberText(health) +
                                 " is outside 0 to " + numberText(hm->maximumHealth) + "; it is taken as " +
                                 numberText(clamped));
        }
        hm->Health = clamped;
    }
}

// The stored numbers are indexes into ItemList, with -1 for none. They are checked against the
// list of this level, which may be shorter than the one saved: with 3 items, -1 to 2 pass and 3 is
// refused.
void SaveGameHandler::applySwitcherData(const engine::Json& document) {
    ItemSwitcher* items = switcher.get();
    const engine::Json* data = member(document, "itemSwitcherData");
    if (!data || !data->is_object()) {
        badMember("itemSwitcherData");
        return;
    }
    if (!items) return;
    const int count = static_cast<int>(items->ItemList.size());
    int active = -1;
    if (!readInt(member(*data, "switcherActiveItem"), active) || active < -1 || active >= count) {
        badMember("switcherActiveItem");
    } else if (active != -1) {
        items->SetActiveItem(active);
    }
    // In a level without hand items both -1 and 0 pass here, whereas the active and weapon indexes
    // then accept -1 alone.
    int light = 0;
    // 0 is the switcher's own default, stored even when the level has no hand items at all.
    if (!readInt(member(*data, "switcherLightObject"), light) || light < -1 || (light >= count && light != 0)) {
        badMember("switcherLightObject");
    } else {
        items->currentLightObject = light;
    }
    int weapon = -1;
    if (!readInt(member(*data, "switcherWeaponItem"), weapon) || weapon < -1 || weapon >= count) {
        badMember("switcherWeaponItem");
    } else {
        items->weaponItem = weapon;
    }
    for (const engine::Ref<engine::GameObject>& entry : items->ItemList) {
        engine::GameObject* object = entry.get();
        SaveHelper* helper = object ? object->getComponent<SaveHelper>() : nullptr;
        if (!helper) continue;
        // Must be built exactly as in fillSwitcherData. The object's name is part of the key, so
        // renaming a hand item cuts it off from records in older saves.
        const std::string key = "switcheritem_" + object->name();
        const engine::Json* record = member(*data, key);
        if (!record || !record->is_object()) {
            badMember(key);
            continue;
        }
        helper->LoadSavedValues(*record);
    }
}

// Records lie at the top level of the document under each object's uniqueName. A missing or empty
// record is passed over without a warning, as for an object added to the level after the save was
// made.
void SaveGameHandler::applyObjectRecords(const engine::Json& document) {
    for (const engine::Ref<SaveObject>& ref : saveableObjects) {
        SaveObject* object = ref.get();
        if (!object) continue;
        const engine::Json* record = member(document, object->uniqueName);
        if (!record || !record->is_object() || record->empty()) continue;
        // One object's bad record must not keep the others from being restored.
        try {
            object->SetObjectData(*record);
        } catch (const std::exception& e) {
            engine::log::error("<color=red>Load error: </color> " + object->uniqueName + ": " + e.what());
        }
    }
}

engine::Sequence SaveGameHandler::LoadInventory(engine::Json token) {
    // Held as a Ref because the inventory can go away while the sequence waits; a plain pointer
    // would then dangle.
    engine::Ref<Inventory> target = inventory();
    if (!target) {
        engine::log::warning("<color=yellow>Load: </color> there is no Inventory beside the save handler; the inventory is not restored");
        co_return;
    }
    // Refilled at once when the slots are there: the switcher's next physics step forgets a saved
    // weapon whose record is not back in the inventory yet.
    if (target->slots.empty()) {
        // The condition also holds once the inventory is gone, so the wait ends instead of lasting
        // forever; the next line then stops the sequence.
        co_await engine::until([target] { return !target || !target->slots.empty(); });
        if (!target) co_return;
    }

    int saved = 0;
    // With 8 slots and a saved count of 12, four are added; with a saved count of 6, nothing
    // changes.
    const int current = static_cast<int>(target->slots.size());
    if (!readInt(member(token, "inv_slots_count"), saved) || saved < 0) {
        badMember("inv_slots_count");
    } else {
        // Grows only: a smaller saved count leaves the extra empty slots of the level in place. A
        // count above the maximum is refused whole by the inventory (the backpack warning), and the
        // records of the slots that are not there are named below.
        if (saved > current) target->ExpandSlots(saved - current);
    }
    const engine::Json* slotsData = member(token, "slotsData");
    if (!slotsData || !slotsData->is_object()) {
        badMember("slotsData");
        co_return;
    }
    // Read again after the growth instead of using the saved count, since the inventory may have
    // refused to grow.
    const int count = static_cast<int>(target->slots.size());
    for (int i = 0; i < count; ++i) {
        const std::string key = "inv_slot_" + std::to_string(i);
        const engine::Json* slot = member(*slotsData, key);
        // The string "null" marks a slot that was empty when saved. Nothing is cleared for it, so
        // the slot keeps what the level put there.
        if (!slot || (slot->is_string() && slot->get<std::string>() == "null")) continue;
        int slotID = 0;
        int itemID = 0;
        int itemAmount = 0;
        // The item goes to the slot named by slotID, not by the number in the key, so slotID is
        // checked against the slot count on its own.
        if (!slot->is_object() || !readInt(member(*slot, "slotID"), slotID) || !readInt(member(*slot, "itemID"), itemID) ||
            !readInt(member(*slot, "itemAmount"), itemAmount) || slotID < 0 || slotID >= count || itemID < 0 ||
            itemAmount < 0) {
            badMember(key);
            continue;
        }
        target->AddItemSlot(slotID, itemID, itemAmount);
    }
    // Slots the inventory could not grow to (above its maximum) are named, so nothing goes missing
    // unseen. The records present are walked, never up to the saved count, which an edited save may
    // make huge.
    for (const auto& [key, value] : slotsData->items()) {
        constexpr std::string_view prefix = "inv_slot_";
        if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = key.substr(prefix.size());
        // At most 18 digits always fit a long long, so std::stoll below cannot throw on a huge
        // number in a key.
        if (digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        // Numbers below the count were dealt with in the first loop. With 8 slots, "inv_slot_7" is
        // passed over here and "inv_slot_8" is reported.
        if (std::stoll(digits) < count) continue;
        const engine::Json* slot = &value;
        if (slot->is_string() && slot->get<std::string>() == "null") continue;
        int itemID = -1;
        int itemAmount = 0;
        if (slot->is_object()) {
            readInt(member(*slot, "itemID"), itemID);
            readInt(member(*slot, "itemAmount"), itemAmount);
        }
        engine::log::warning("<color=yellow>Load: </color> the saved slot " + key + " is beyond the inventory's " +
                             std::to_string(count) + " slots and is dropped (itemID " + std::to_string(itemID) +
                             ", amount " + std::to_string(itemAmount) + ")");
    }
}

// -- saving ---------------------------------------------------------------------------------------

void SaveGameHandler::SaveNextSceneData() {
    JsonManager::ClearArray();
    // The level is being left: what it was entered with no longer applies.
    carried() = CarriedState{};
    // The result is not handed on, as Save reports its own refusals. The write may still be
    // running on return, so a level change has to wait on isWriting or waitForWrite.
    Save(false);
}

// Collects everything first and starts the write only when each part succeeded, so a refusal
// leaves the document empty and starts no write. True means the write has started, not that it has
// finished.
bool SaveGameHandler::Save(bool allData) {
    // Every refusal below has logged why; the save counts as failed as a failed write does.
    auto refused = [] {
        JsonManager::reportRefusedSave("the save was refused (the line above)");
        return false;
    };
    if (!SaveLoadSettings) {
        engine::log::error("<color=red>Save error: </color> the save handler has no SaveLoadSettings asset; nothing is saved");
        return refused();
    }
    // Covers a save asked for before restore() has applied the settings.
    if (!settingsApplied_) {
        JsonManager::Settings(*SaveLoadSettings, true);
        settingsApplied_ = true;
    }
    // The next name depends on the files on disk, so an earlier write must have landed first.
    JsonManager::waitForPendingWrite();
    JsonManager::ClearArray();
    // restore() compares "scene" with the active level before it applies a full save. A hand-over
    // is meant for a different level, so it carries no scene name.
    if (allData) {
        JsonManager::UpdateArray("scene", gameObject().world().activeScene().name());
        JsonManager::UpdateArray("dateTime", localDateTime());
    }
    // The parts are built in locals and joined to the document only after all three have
    // succeeded.
    engine::Json playerData;
    engine::Json switcherData;
    engine::Json inventoryData;
    if (!fillPlayerData(allData, playerData) || !fillSwitcherData(switcherData) || !fillInventoryData(inventoryData)) {
        JsonManager::ClearArray();
        return refused();
    }
    bool ok = JsonManager::UpdateArray("playerData", std::move(playerData)) &&
              JsonManager::UpdateArray("itemSwitcherData", std::move(switcherData)) &&
              JsonManager::UpdateArray("inventoryData", std::move(inventoryData));
    if (ok && allData) {
        // Names are checked in a pass of their own before any object is asked for its data. Two
        // objects sharing a name would share one key, and on load both would receive the same
        // record.
        std::set<std::string> names;
        for (const engine::Ref<SaveObject>& ref : saveableObjects) {
            SaveObject* object = ref.get();
            if (!object) continue;
            if (!names.insert(object->uniqueName).second) {
                engine::log::error("<color=red>Save error: </color> two saveable objects are named \"" + object->uniqueName +
                                   "\"; every uniqueName of a scene must be unique, so nothing is saved");
                ok = false;
                break;
            }
        }
        for (const engine::Ref<SaveObject>& ref : saveableObjects) {
            if (!ok) break;
            SaveObject* object = ref.get();
            if (!object) continue;
            engine::Json record = object->GetObjectData();
            // A set-up error of the scene (logged by the object) ends the save with no file written.
            if (record.is_discarded()) {
                ok = false;
                break;
            }
            // An object that returns no map is simply left out of the save, and a later load
            // leaves it as the level has it.
            if (!record.is_object()) continue;
            // Each key goes to the top level of the document. applyObjectRecords looks there for
            // uniqueName, so an object must return its record wrapped under that name.
            for (auto& [key, value] : record.items()) {
                if (!JsonManager::UpdateArray(key, value)) {
                    ok = false;
                    break;
                }
            }
        }
    }
    if (!ok) {
        JsonManager::ClearArray();
        return refused();
    }
    // The flag is inverted: SaveGame asks whether this is a hand-over, Save whether this is a full
    // save.
    return SaveGame(!allData) || refused();
}

// Reads from the same components that applyPlayerData writes to, the rig's root for the position
// and MouseLook for the rotation, so a change to one side needs the same change to the other.
bool SaveGameHandler::fillPlayerData(bool allData, engine::Json& out) const {
    engine::GameObject* root = playerRoot();
    HealthManager* hm = playerHealth();
    if (!root || !hm) {
        engine::log::error("<color=red>Save error: </color> no player rig with a HealthManager under the main camera; nothing is saved");
        return false;
    }
    out = engine::Json::object();
    if (allData) {
        MouseLook* look = mouseLook();
        if (!look) {
            engine::log::error("<color=red>Save error: </color> no MouseLook above the main camera; nothing is saved");
            return false;
        }
        out["playerPosition"] = JsonManager::saveValue(root->transform().position());
        out["cameraRotation"] = JsonManager::saveValue(look->GetRotation());
    }
    out["playerHealth"] = hm->Health;
    return true;
}

bool SaveGameHandler::fillSwitcherData(engine::Json& out) const {
    ItemSwitcher* items = switcher.get();
    if (!items) {
        engine::log::error("<color=red>Save error: </color> the player's ItemSwitcher was not found; nothing is saved");
        return false;
    }
    out = engine::Json::object();
    out["switcherActiveItem"] = items->currentItem;
    out["switcherLightObject"] = items->currentLightObject;
    out["switcherWeaponItem"] = items->weaponItem;
    for (const engine::Ref<engine::GameObject>& entry : items->ItemList) {
        engine::GameObject* object = entry.get();
        SaveHelper* helper = object ? object->getComponent<SaveHelper>() : nullptr;
        if (!helper) continue;
        const std::string key = "switcheritem_" + object->name();
        // A JSON object holds one value for each key, so a second item of the same name would
        // replace the record of the first.
        if (out.contains(key)) {
            engine::log::error("<color=red>Save error: </color> two hand items are named \"" + object->name() +
                               "\"; nothing is saved");
            return false;
        }
        // Makes the item's components refill the map. It has to come before the next line, which
        // would otherwise store values from an earlier save.
        helper->CallScriptGetValues();
        out[key] = helper->m_dictionaryArray.is_object() ? helper->m_dictionaryArray : engine::Json::object();
    }
    return true;
}

bool SaveGameHandler::fillInventoryData(engine::Json& out) const {
    Inventory* inv = inventory();
    if (!inv) {
        engine::log::error("<color=red>Save error: </color> there is no Inventory beside the save handler; nothing is saved");
        return false;
    }
    out = engine::Json::object();
    // Stored separately so that LoadInventory can add missing slots before it places any item.
    out["inv_slots_count"] = static_cast<int>(inv->slots.size());
    engine::Json slotsData = engine::Json::object();
    for (std::size_t i = 0; i < inv->slots.size(); ++i) {
        const std::string key = "inv_slot_" + std::to_string(i);
        engine::GameObject* slot = inv->slots[i].get();
        // an item being dragged still belongs to its slot
        InventoryItemData* data = slot ? inv->slotItem(static_cast<int>(i)) : nullptr;
        if (!data || !data->item) {
            // A string and not a JSON null: LoadInventory skips this text but would report a real
            // null as a bad member.
            slotsData[key] = "null";
            continue;
        }
        slotsData[key] = engine::Json{{"slotID", data->slotID}, {"itemID", data->item->ID}, {"itemAmount", data->m_amount}};
    }
    out["slotsData"] = std::move(slotsData);
    return true;
}

// Sets ok to false and returns an empty name when all ten are taken. The folder path must end in a
// separator, since names are appended to it directly.
std::string SaveGameHandler::nextSaveName(bool& ok) const {
    ok = true;
    const std::string folder = JsonManager::folderPath;
    if (!engine::files::isDirectory(folder)) return "Save0.sav";
    auto nameFor = [](int n) { return "Save" + std::to_string(n) + ".sav"; };
    // With Save0 to Save2 present the count is 3 and Save3.sav is free. With only Save0 and Save2
    // the count is 2, Save2.sav is taken, and the loop below finds Save1.sav.
    const int count = static_cast<int>(engine::files::listFiles(folder, "Save?.sav").size());
    // The count names the next file as long as that file is free; a gap left by a deleted save is
    // filled instead of overwriting the save that already has the counted number.
    if (count < kMaxListedSaves && !engine::files::exists(folder + nameFor(count))) return nameFor(count);
    for (int n = 0; n < kMaxListedSaves; ++n) {
        if (!engine::files::exists(folder + nameFor(n))) return nameFor(n);
    }
    ok = false;
    engine::log::error("<color=red>Save refused: </color> Save0.sav to Save9.sav all exist in " + folder +
                       "; delete a save in the load menu to make room");
    return {};
}

// The name is picked from the files on disk right before the write, so the caller must have waited
// for any earlier write, as Save does.
bool SaveGameHandler::SaveGame(bool betweenScenes) {
    std::string path;
    std::string name;
    if (betweenScenes) {
        name = kHandOverFile;
        path = handOverPath();
    } else {
        bool ok = false;
        name = nextSaveName(ok);
        if (!ok) return false;
        path = JsonManager::folderPath + name;
    }
    std::shared_ptr<engine::BackgroundTask> task = JsonManager::SerializeJsonDataAsync(path, betweenScenes);
    if (!task) return false;
    // The task and the name move into the sequence, which goes on after this call has returned.
    startSequence("awaitWrite", awaitWrite(std::move(task), betweenScenes, std::move(name)));
    return true;
}

engine::Sequence SaveGameHandler::awaitWrite(std::shared_ptr<engine::BackgroundTask> task, bool betweenScenes,
                                             std::string fileName) {
    co_await task;
    if (!JsonManager::finishWrite(task)) co_return;
    // A hand-over file is not a save the player can load, so it leaves lastSave alone.
    if (!betweenScenes) lastSave = fileName;
    // The notice promises a stored save, so it waits for the write to have succeeded.
    if (ZEMT_GameManager* hub = gameObject().getComponent<ZEMT_GameManager>()) hub->ShowSaveNotification(1.0f);
}

// JsonManager holds the pending write, so one started by another handler counts as well.
bool SaveGameHandler::isWriting() const {
    std::shared_ptr<engine::BackgroundTask> task = JsonManager::pendingWrite();
    return task && !task->isDone();
}

engine::WaitRequest SaveGameHandler::waitForWrite() const {
    // The condition captures nothing from the handler and asks for the pending write anew at each
    // check, so it does not depend on this object and also notices a write started in the
    // meantime.
    return engine::until([] {
        std::shared_ptr<engine::BackgroundTask> task = JsonManager::pendingWrite();
        return !task || task->isDone();
    });
}

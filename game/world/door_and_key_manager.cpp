// The key manager's start: registration, difficulty tweaks, the sinks, the delayed set-up and its type table.
#include "game/world/door_and_key_manager.hpp"

#include <algorithm>
#include <bit>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/json_manager.hpp"
#include "game/framework/save_game_handler.hpp"
#include "game/framework/save_object.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/inventory.hpp"
#include "game/items/inventory_item.hpp"
#include "game/items/shoes_spawn_points.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/apply_force_head.hpp"
#include "game/world/dead_body.hpp"
#include "game/world/key_ids.hpp"
#include "game/world/key_name_tag.hpp"
#include "game/world/letters_puzzle_manager.hpp"

namespace {

// Without game data the level is treated as Normal, so it can run without that object.
DifficultyChosen difficulty() {
    const GameData* data = GameData::instance.get();
    return data != nullptr ? data->difficultyChosen : DifficultyChosen::Normal;
}

// An empty reference is ignored, which lets a level leave out optional objects.
void show(engine::Ref<engine::GameObject> object, bool visible) {
    if (engine::GameObject* o = object.get()) o->setActive(visible);
}

}  // namespace

void DoorAndKeyManager::onCreate() {
    // The level's doors may ask before the first frame; the start takes the registry for good.
    if (!instance) instance = this;
    // Keeps all 32 random bits in a signed field that can be saved: a draw of 4294967295 is stored
    // as -1, and the cast at each seeding turns it back into 4294967295.
    setupSeed = std::bit_cast<int>(engine::Random::next());
    // This seeding serves the draw in SetupBloodSink. The layout does not depend on it, because
    // runSetup seeds the generator again.
    rng_.seed(static_cast<std::uint32_t>(setupSeed));
}

void DoorAndKeyManager::onFirstFrame() {
    // In this mode the manager just registers itself, and gives way to another manager that
    // already holds the registry. No sinks, labels or key set-up follow.
    if (forestLevelMode) {
        if (!instance || instance.get() == this) instance = this;
        return;
    }
    instance = this;
    electricity = getComponent<Electricity>();
    const DifficultyChosen chosen = difficulty();
    if (chosen == DifficultyChosen::Rovedov) {
        // This difficulty closes the exit gate, starts the sequence that puts the player outside,
        // and swaps which of the two hair objects is visible.
        exitGateActivated = false;
        startSequence("startOutside", startOutside());
        show(exitPlayerHairs[0], false);
        show(exitPlayerHairs[1], true);
    } else if (chosen == DifficultyChosen::Hard) {
        exitGateActivated = false;
        if (InventoryItem* key = exitKey.get()) {
            // The item and its tag must carry the same number, so both become 0. The later
            // LabelKey call uses 10 to pick the text and does not write the number back.
            key->InventoryID = 0;
            if (KeyNameTag* tag = key->getComponent<KeyNameTag>()) tag->keyId = 0;
        } else {
            engine::log::warning("DoorAndKeyManager: no exit key to renumber");
        }
        show(linkOnlyYangire, true);
        show(extremeYangireActivator, true);
    }
    // Runs before the delayed set-up and may draw a random number. That does not shift the layout,
    // since runSetup starts the sequence afresh.
    SetupBloodSink();
    startSequence("delayAddLanguageText", delayAddLanguageText());
}

// Easy and Normal make one random sink bloody, Hard makes all of them bloody, and any other
// difficulty hides the blood object and leaves the infirmary key where it is.
void DoorAndKeyManager::SetupBloodSink() {
    const DifficultyChosen chosen = difficulty();
    const bool oneSink = chosen == DifficultyChosen::Normal || chosen == DifficultyChosen::Easy;
    if (chosen != DifficultyChosen::Hard && !oneSink) {
        if (engine::Transform* blood = bloodInSink.get()) blood->gameObject().setActive(false);
        return;
    }
    // An empty list leaves no index to draw, so the step ends with a warning and the infirmary key
    // is not moved either.
    if (bloodSinks.empty()) {
        skipStep("bloodSinks (no sink is made bloody)");
        return;
    }
    const int k = rng_.index(static_cast<int>(bloodSinks.size()));
    // Makes one sink bloody. The scene has a single blood object: the drawn sink receives that
    // object itself, and the further sinks on Hard receive copies of it.
    auto makeBloody = [&](int index, bool copyBlood) {
        engine::MeshRenderer* sink = bloodSinks[static_cast<std::size_t>(index)].get();
        if (sink == nullptr) return;
        // The material is changed before the blood object is looked at, so a sink still looks
        // bloody in a level that has no such object.
        if (bloodySinkMat) sink->setSharedMaterial(bloodySinkMat);
        engine::Transform* blood = bloodInSink.get();
        engine::Transform* parent = sink->transform().parent();
        if (blood == nullptr) return;
        engine::Transform* placed = blood;
        // A copy goes directly under the new parent and has its scale reset to 1; the original
        // keeps the scale set in the level.
        if (copyBlood) {
            placed = &engine::instantiate(blood->gameObject(), parent).transform();
            placed->setLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
        } else {
            blood->setParent(parent, false);
        }
        // The blood hangs beside the sink, under the sink's parent, so the zero position and
        // rotation place it at that parent's origin.
        placed->setLocalPosition(engine::Vector3::zero());
        placed->setLocalRotation(engine::Quaternion::identity());
    };
    // The original is placed before any copy is made, and stays the source for the copies below.
    makeBloody(k, false);
    // The key goes to the one fixed spot whichever sink was drawn, and stays put if either the key
    // or the spot is missing.
    if (engine::GameObject* key = infirmaryKey.get()) {
        if (engine::Transform* spot = infirmaryKeySpawns.get()) key->transform().setPositionAndRotation(spot->position(), spot->rotation());
    }
    if (chosen != DifficultyChosen::Hard) return;
    // The drawn sink is skipped because it already holds the original. With 3 sinks and k = 1,
    // sinks 0 and 2 get copies.
    for (int i = 0; i < static_cast<int>(bloodSinks.size()); ++i) {
        if (i != k) makeBloody(i, true);
    }
}

// The language and room managers are looked up after the short wait, so they can still register
// during it. Texts come first, then the set-up, either fresh or rebuilt from a save.
engine::Sequence DoorAndKeyManager::delayAddLanguageText() {
    co_await engine::seconds(0.1f);
    LanguageManagerGame* language = LanguageManagerGame::instance.get();
    // Both leaves of the exit door get the same text; without a language manager they keep the
    // text they had.
    if (DynamicObject* door = exitDoor.get(); door != nullptr && language != nullptr) {
        door->customText = language->GetMessageAtIndex(6);
        if (DynamicObject* other = door->attachedDoor.get()) other->customText = door->customText;
    }
    // The id here selects the label text and is not written to the key, which matters on Hard,
    // where the exit key is numbered 0 but labelled as 10.
    struct Named {
        engine::GameObject* key;
        int id;
        const char* fallback;
    };
    // The infirmary key falls back to "Office" as the level always named it.
    const Named named[] = {
        {exitKey ? &exitKey->gameObject() : nullptr, 10, "EXIT"},
        {officeRoomKey.get(), 11, "Office"},
        {infirmaryKey.get(), 13, "Office"},
    };
    for (const Named& n : named) {
        if (n.key == nullptr) continue;
        LabelKey(*n.key, n.id, n.fallback);
    }
    // The rooms are needed for the layout, so without their manager the sequence ends with the
    // texts done and no set-up. A manager already assigned in the level is kept.
    if (!AIRoomManager::instance) co_return;
    if (roomManager.isNull()) roomManager = AIRoomManager::instance;
    if (loadedThisLevel()) {
        setupFromSave();
    } else {
        runSetup();
    }
}

// Seeding from setupSeed at the start makes the draws repeatable: the same seed and the same level
// give the same sequence, which is how a loaded game gets its layout back.
void DoorAndKeyManager::runSetup() {
    rng_.seed(static_cast<std::uint32_t>(setupSeed));
    // The puzzle's seed is the first number of the sequence. Adding, removing or moving a draw
    // ahead of the layout would change what an already saved seed produces.
    if (LettersPuzzleManager* puzzle = letterPuzzleManager.get()) puzzle->rng.seed(rng_.next());
    if (difficulty() == DifficultyChosen::Rovedov) {
        SetupDoorsAndKeyForDarozur();
    } else {
        SetupDoorsAndKey();
    }
}

// The wait is longer than the 0.1 seconds of delayAddLanguageText, so the doors and keys are
// normally set up before the player is moved.
engine::Sequence DoorAndKeyManager::startOutside() {
    co_await engine::seconds(1.0f);
    // The save put the player, the office and the exit where they were: moving him outside again
    // would toggle the restored office door and unlock a locked exit.
    if (loadedThisLevel()) co_return;
    SpawnPlayerOutside();
}

// True when a load was asked for, a save is named, and the document's scene is the active one.
// Anything missing or of the wrong type gives false, and the level is then set up as new. The
// document is fetched again on each call.
bool DoorAndKeyManager::loadedThisLevel() const {
    const SaveGameHandler* handler = engine::GameObject::findObjectOfType<SaveGameHandler>();
    if (handler == nullptr || !handler->loadGame || handler->lastSave.empty()) return false;
    // A save of another level restores nothing here.
    std::optional<engine::Json> document = Orvanthe::JsonManager::JsonManager::Json();
    if (!document || !document->is_object()) return false;
    const auto scene = document->find("scene");
    return scene != document->end() && scene->is_string() && scene->get<std::string>() == gameObject().world().activeScene().name();
}

// Records the live use type and lock of each door that has an entry in the save. The values come
// from the door itself, not from the document, so this must run after the save was applied and
// before runSetup changes the doors.
std::vector<DoorAndKeyManager::DoorState> DoorAndKeyManager::restoredDoors() const {
    std::vector<DoorState> doors;
    std::optional<engine::Json> document = Orvanthe::JsonManager::JsonManager::Json();
    if (!document || !document->is_object()) return doors;
    for (SaveObject* save : engine::GameObject::findObjectsOfType<SaveObject>(true)) {
        if (save->saveType != SaveObject::SaveType::Door || !document->contains(save->uniqueName)) continue;
        DynamicObject* door = save->getComponent<DynamicObject>();
        if (door == nullptr) continue;
        doors.push_back(DoorState{door, door->useType, door->isLocked});
    }
    return doors;
}

// Can be true just during the set-up run inside setupFromSave, the one stretch where the flag is
// raised. In a new game it is false whatever the inventory holds. A missing hub or inventory also
// counts as not held.
bool DoorAndKeyManager::restoredInventoryHolds(int id) const {
    if (!loadedGame_) return false;
    const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    Inventory* inventory = hub != nullptr ? hub->inventoryScript.get() : nullptr;
    return inventory != nullptr && inventory->CheckItemIDInventory(id);
}

void DoorAndKeyManager::setupFromSave() {
    // The save restored the doors at the first frame; the layout is drawn again from the saved seed and
    // then the restored state wins over what the set-up just did.
    const std::vector<DoorState> saved = restoredDoors();
    // Raised around runSetup alone, so that inventory checks made by the set-up see the restored
    // items, and later calls do not.
    loadedGame_ = true;
    runSetup();
    loadedGame_ = false;
    for (const DoorState& s : saved) {
        // The set-up has run since the list was made, so each door is checked for existence before
        // its state is put back.
        if (DynamicObject* door = s.door.get()) {
            door->useType = s.useType;
            door->isLocked = s.isLocked;
        }
    }
    const AIRoomManager* registry = roomManager.get();
    if (registry == nullptr) return;
    // Brings rooms into line with the doors: the set-up locked a room again, but the save says its
    // door was already open. Such a room loses its locked flag and its key is taken out of play.
    for (const engine::Ref<AIRoom>& ref : registry->rooms) {
        AIRoom* room = ref.get();
        if (room == nullptr || !room->isLockedRoom || room->door.empty()) continue;
        // The first door stands for the room. The empty check above must come before this access.
        const AIInteractibleObject* main = room->door[0].get();
        const DynamicObject* door = main != nullptr ? main->dynamicObj.get() : nullptr;
        if (door == nullptr || door->isLocked) continue;
        // An unlocked door proves something just when it came from the save. A room whose door has
        // no entry there stays as the set-up left it.
        const bool restored = std::any_of(saved.begin(), saved.end(), [&](const DoorState& s) { return s.door.get() == door; });
        if (!restored) continue;
        room->isLockedRoom = false;
        // The key made for this room opened it in the saved game: it is gone.
        const int id = room->GetKeyID();
        // The key usually lies in a different room from the one it opens, so all rooms are
        // searched. If the opened room uses key 12, each room listing 12 drops it; the search does
        // not stop at the first.
        for (const engine::Ref<AIRoom>& other : registry->rooms) {
            AIRoom* holder = other.get();
            if (holder == nullptr) continue;
            const auto it = std::find(holder->keyObjects.begin(), holder->keyObjects.end(), id);
            if (it == holder->keyObjects.end()) continue;
            // The iterator is not used after this call, since removing the key may change the list
            // it points into.
            holder->RemoveKeyFromTheRoom(id);
            // The object lying in the room may be another key, so it is destroyed just when its
            // tag carries the same id. The reference is then cleared so that the room does not
            // point at a destroyed object.
            if (engine::GameObject* key = holder->keySpawnedInRoom.get()) {
                const KeyNameTag* tag = key->getComponent<KeyNameTag>();
                if (tag != nullptr && tag->keyId == id) {
                    engine::destroy(*key);
                    holder->keySpawnedInRoom = nullptr;
                }
            }
        }
    }
}

// Just logs; the caller must leave the step itself. The text completes the sentence, so
// "bloodSinks (no sink is made bloody)" reads as what the set-up lacks.
void DoorAndKeyManager::skipStep(const std::string& what) {
    engine::log::warning("DoorAndKeyManager: the set-up has no " + what + "; that step is skipped");
}

// -- naming ---------------------------------------------------------------------------------------

namespace {

// Gives an empty string when there is no sign name. The sign index is tested first, so a key
// without a sign returns quietly, and the warning is kept for a sign that exists but cannot be
// read in the player's language.
std::string signNameOf(int id) {
    const int sign = keyids::signIndexForKeyId(id);
    if (sign < 0) return std::string();
    LanguageManagerGame* language = LanguageManagerGame::instance.get();
    if (language == nullptr) {
        engine::log::warning("DoorAndKeyManager: no language manager for the sign name of key " + std::to_string(id) +
                             "; the key keeps its room name");
        return std::string();
    }
    return language->GetRoomSignsForKey(sign);
}

}  // namespace

// An empty result means the id has no sign or no language manager is present; callers need a name
// of their own for that case.
std::string DoorAndKeyManager::GetKeyNameFromId(int id) { return signNameOf(id); }

// Reads the fixed table of room names, so it works without a language manager, unlike
// GetKeyNameFromId.
std::string DoorAndKeyManager::GetRoomNameWithKeyId(int keyId) { return std::string(keyids::roomNameForKeyId(keyId)); }

// Gives a key its identity: the number on the item and on the tag, the room name, then the visible
// text. Use LabelKey alone to change the text and leave the numbers as they are.
void DoorAndKeyManager::NameKey(engine::GameObject& key, int id, const std::string& roomName) {
    if (InventoryItem* item = key.getComponentInChildren<InventoryItem>(true)) item->InventoryID = id;
    if (KeyNameTag* tag = key.getComponentInChildren<KeyNameTag>(true)) {
        tag->roomName = roomName;
        tag->keyId = id;
    }
    LabelKey(key, id, roomName);
}

// Builds one label from the sign name and the room name and uses it both in the pick-up message
// and on the tag. A key lacking the item or the tag gets the part it has.
void DoorAndKeyManager::LabelKey(engine::GameObject& key, int id, const std::string& roomName) {
    const std::string label = keyids::keyDisplayName(signNameOf(id), roomName);
    LanguageManagerGame* language = LanguageManagerGame::instance.get();
    // The message is a translated sentence around the label, so without a language manager the old
    // message stays.
    if (InventoryItem* item = key.getComponentInChildren<InventoryItem>(true); item != nullptr && language != nullptr) {
        item->message = keyids::keyPickupMessage(language->GetMessageAtIndex(17), label);
    }
    if (KeyNameTag* tag = key.getComponentInChildren<KeyNameTag>(true)) {
        // The label itself needs no language manager. The font is replaced just when the language
        // supplies one; otherwise the tag keeps its own.
        if (engine::TextLabel* text = tag->textMesh.get()) {
            text->text = label;
            if (language != nullptr) {
                if (std::shared_ptr<engine::Font> font = language->GetTextAsset()) text->font = font;
            }
        }
    }
}

void DoorAndKeyManager::describe(engine::TypeInfo<DoorAndKeyManager>& t) {
    t.field("roomManager", &DoorAndKeyManager::roomManager);
    t.field("letterPuzzleManager", &DoorAndKeyManager::letterPuzzleManager);
    t.field("superHealthBottlePrefab", &DoorAndKeyManager::superHealthBottlePrefab);
    t.field("antidoteBottlePrefab", &DoorAndKeyManager::antidoteBottlePrefab);
    t.field("firstAidKitPrefab", &DoorAndKeyManager::firstAidKitPrefab);
    t.field("keyPrefab", &DoorAndKeyManager::keyPrefab);
    t.field("keyPrefab2", &DoorAndKeyManager::keyPrefab2);
    t.field("infirmaryKey", &DoorAndKeyManager::infirmaryKey);
    t.field("bloodSinks", &DoorAndKeyManager::bloodSinks);
    t.field("infirmaryKeySpawns", &DoorAndKeyManager::infirmaryKeySpawns);
    t.field("bloodInSink", &DoorAndKeyManager::bloodInSink);
    t.field("bloodySinkMat", &DoorAndKeyManager::bloodySinkMat);
    t.field("exitDoor", &DoorAndKeyManager::exitDoor);
    t.field("exitGameTrigger", &DoorAndKeyManager::exitGameTrigger);
    t.field("fpsPlayer", &DoorAndKeyManager::fpsPlayer);
    t.field("darozurModeSpawn", &DoorAndKeyManager::darozurModeSpawn);
    t.field("sittingPosition", &DoorAndKeyManager::sittingPosition);
    t.field("extremeSittingPosition", &DoorAndKeyManager::extremeSittingPosition);
    t.field("ulmiraStandingPosition", &DoorAndKeyManager::ulmiraStandingPosition);
    t.field("outSideSchool", &DoorAndKeyManager::outSideSchool);
    t.field("schoolMiddle", &DoorAndKeyManager::schoolMiddle);
    t.field("powerRoomSideStand", &DoorAndKeyManager::powerRoomSideStand);
    t.field("exitRoomPoint", &DoorAndKeyManager::exitRoomPoint);
    t.field("exitRoomPointFinal", &DoorAndKeyManager::exitRoomPointFinal);
    t.field("infirmaryKeySpawnPos", &DoorAndKeyManager::infirmaryKeySpawnPos);
    t.field("specialCookingKey", &DoorAndKeyManager::specialCookingKey);
    t.field("lockersToEnableDisable", &DoorAndKeyManager::lockersToEnableDisable);
    t.field("gasBottlePrefab", &DoorAndKeyManager::gasBottlePrefab);
    t.field("spark", &DoorAndKeyManager::spark);
    t.field("exitGateActivated", &DoorAndKeyManager::exitGateActivated);
    t.field("rndOrder", &DoorAndKeyManager::rndOrder);
    t.field("keysToSpawn", &DoorAndKeyManager::keysToSpawn);
    t.field("roomsSelected", &DoorAndKeyManager::roomsSelected);
    t.field("storageRoom", &DoorAndKeyManager::storageRoom);
    t.field("electricity", &DoorAndKeyManager::electricity);
    t.field("powerSwitch", &DoorAndKeyManager::powerSwitch);
    t.field("deadbody", &DoorAndKeyManager::deadbody);
    t.field("SenpaiBody", &DoorAndKeyManager::SenpaiBody);
    t.field("roomsWithKeys", &DoorAndKeyManager::roomsWithKeys);
    t.field("noGlassMat", &DoorAndKeyManager::noGlassMat);
    t.field("glassPrefab", &DoorAndKeyManager::glassPrefab);
    t.field("glassTrapPrefab", &DoorAndKeyManager::glassTrapPrefab);
    t.field("shoes", &DoorAndKeyManager::shoes);
    t.field("firstAidKit", &DoorAndKeyManager::firstAidKit);
    t.field("officeRoomKey", &DoorAndKeyManager::officeRoomKey);
    t.field("startAntidoteBottle", &DoorAndKeyManager::startAntidoteBottle);
    t.field("specialPillBottle", &DoorAndKeyManager::specialPillBottle);
    t.field("cookingAntidoteBottle", &DoorAndKeyManager::cookingAntidoteBottle);
    t.field("nonGlowKeyMat", &DoorAndKeyManager::nonGlowKeyMat);
    t.field("deadHead", &DoorAndKeyManager::deadHead);
    t.field("shoesSpawnPoints", &DoorAndKeyManager::shoesSpawnPoints);
    t.field("endingWindow", &DoorAndKeyManager::endingWindow);
    t.field("exitKey", &DoorAndKeyManager::exitKey);
    t.field("powerSwitchShield", &DoorAndKeyManager::powerSwitchShield);
    t.field("officeDoor", &DoorAndKeyManager::officeDoor);
    t.field("officeLocker", &DoorAndKeyManager::officeLocker);
    t.field("linkOnlyYangire", &DoorAndKeyManager::linkOnlyYangire);
    t.field("exitPlayerHairs", &DoorAndKeyManager::exitPlayerHairs);
    t.field("extremeYangireActivator", &DoorAndKeyManager::extremeYangireActivator);
    t.field("forestLevelMode", &DoorAndKeyManager::forestLevelMode);
    t.field("numberOfTimeSwitchLight", &DoorAndKeyManager::numberOfTimeSwitchLight);
    t.field("spawnedRandomDoorKey", &DoorAndKeyManager::spawnedRandomDoorKey);
    // Registered as saveable, unlike the fields above, because a loaded game draws its layout
    // again from this number. Without it the keys and locks would be drawn from a new seed and
    // would not match the saved doors.
    t.saveable("setupSeed", &DoorAndKeyManager::setupSeed);

    t.method("SetupBloodSink", &DoorAndKeyManager::SetupBloodSink);
    t.sequence("delayAddLanguageText", &DoorAndKeyManager::delayAddLanguageText);
    t.method("SetupDoorsAndKey", &DoorAndKeyManager::SetupDoorsAndKey);
    t.method("SetupDoorsAndKeyForDarozur", &DoorAndKeyManager::SetupDoorsAndKeyForDarozur);
    t.method("SpawnFirstAidKitShoesAndDeadHead", &DoorAndKeyManager::SpawnFirstAidKitShoesAndDeadHead);
    t.method("SpawnDeadHead", &DoorAndKeyManager::SpawnDeadHead);
    t.method("UnlockExitDoor", &DoorAndKeyManager::UnlockExitDoor);
    t.method("LockExitDoor", &DoorAndKeyManager::LockExitDoor);
    t.method("SpawnPlayerOutside", &DoorAndKeyManager::SpawnPlayerOutside);
    t.method("GetKeyNameFromId", &DoorAndKeyManager::GetKeyNameFromId);
    t.method("GetRoomNameWithKeyId", &DoorAndKeyManager::GetRoomNameWithKeyId);
    t.method("LockTheDoorsForTheRoom", &DoorAndKeyManager::LockTheDoorsForTheRoom);
    t.method("SpawnRandomDoorLockKeyInRoomAndLockDoor", &DoorAndKeyManager::SpawnRandomDoorLockKeyInRoomAndLockDoor);
    t.method("RemoveSpawnRandomDoorKey", &DoorAndKeyManager::RemoveSpawnRandomDoorKey);
    t.method("CloseDoorAndLockRegistryRoom", &DoorAndKeyManager::CloseDoorAndLockRegistryRoom);
    t.method("CloseExitDoorAndLock", &DoorAndKeyManager::CloseExitDoorAndLock);
    t.method("DelayCloseExitDoor", &DoorAndKeyManager::DelayCloseExitDoor);
    t.method("OpenInfirmaryRoomDoors", &DoorAndKeyManager::OpenInfirmaryRoomDoors);
    t.method("CloseInfirmaryRoomDoors", &DoorAndKeyManager::CloseInfirmaryRoomDoors);
    t.method("SpawnInfirmaryKeyInRoom", &DoorAndKeyManager::SpawnInfirmaryKeyInRoom);
    t.method("RespawnShoes", &DoorAndKeyManager::RespawnShoes);
    t.method("SpawnSparkOnTransform", &DoorAndKeyManager::SpawnSparkOnTransform);
    t.method("SpawnGasTrapOnRoom", &DoorAndKeyManager::SpawnGasTrapOnRoom);
    // A sequence whose name differs from the method registered before it in the case of its first
    // letter alone; the two entries are separate.
    t.sequence("spawnGasTrapOnRoom", &DoorAndKeyManager::spawnGasTrapOnRoom);
    t.method("GetSpecificRoom", &DoorAndKeyManager::GetSpecificRoom);
    t.method("GetRandomRoomThatHasKey", &DoorAndKeyManager::GetRandomRoomThatHasKey);
    t.method("GetRandomUnlockedDoor", &DoorAndKeyManager::GetRandomUnlockedDoor);
    t.method("GetRandomRoomNotVisitedBefore", &DoorAndKeyManager::GetRandomRoomNotVisitedBefore);
    t.method("GetNumberOfRoomNotVisitedBefore", &DoorAndKeyManager::GetNumberOfRoomNotVisitedBefore);
    t.method("GetRandomRoomNotSearchedBefore", &DoorAndKeyManager::GetRandomRoomNotSearchedBefore);
    t.method("GetNumberOfRoomNotSearchedBefore", &DoorAndKeyManager::GetNumberOfRoomNotSearchedBefore);
    t.method("GetNumberOfRealNormalRoomUnlocked", &DoorAndKeyManager::GetNumberOfRealNormalRoomUnlocked);
    t.method("GetRoomWithLockedSenpai", &DoorAndKeyManager::GetRoomWithLockedSenpai);
    t.method("GetRoomToHideKey", &DoorAndKeyManager::GetRoomToHideKey);
    t.method("GetNumberOfKeysUnlocked", &DoorAndKeyManager::GetNumberOfKeysUnlocked);
    t.method("CheckIfNumberOfKeysAreUnlocked", &DoorAndKeyManager::CheckIfNumberOfKeysAreUnlocked);
    t.method("CheckIfRoomsHaveKeys", &DoorAndKeyManager::CheckIfRoomsHaveKeys);
}

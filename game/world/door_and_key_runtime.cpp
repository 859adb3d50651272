// Keys, locks and gas traps while the school runs: the key makers, the room and exit locks, the infirmary and the pickups.
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/shoes_spawn_points.hpp"
#include "game/levels/items_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/key_name_tag.hpp"

namespace {

// Looked up afresh on each call and null while the hub or its player is missing, so callers must
// test the result.
PlayerController* hubPlayer() {
    const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    return hub != nullptr ? hub->playerController.get() : nullptr;
}

DarozurController* antagonist() {
    PlayerController* p = hubPlayer();
    return p != nullptr ? p->darozurController.get() : nullptr;
}

// Spots without a door object are passed over, so `change` always gets a real door, and a room
// with no doors is left as it is.
template <class F>
void eachDoor(AIRoom& room, F change) {
    for (const engine::Ref<AIInteractibleObject>& spot : room.door) {
        if (DynamicObject* door = spot ? spot->dynamicObj.get() : nullptr) change(*door);
    }
}

// The main door is the first entry only. If that one is unset the answer is null, even when the
// room has a second door.
DynamicObject* mainDoor(AIRoom* room) {
    if (room == nullptr || room->door.empty() || !room->door[0]) return nullptr;
    return room->door[0]->dynamicObj.get();
}

}  // namespace

// -- key makers -----------------------------------------------------------------------------------

engine::Ref<engine::GameObject> DoorAndKeyManager::makeKey(const engine::GameObject& templ, int id, const std::string& roomName,
                                                           engine::Vector3 position) {
    engine::GameObject& key = engine::instantiate(templ, position, engine::Quaternion::identity());
    // Named before it is switched on, so a copy of an inactive template already has its id and
    // label when it becomes active.
    NameKey(key, id, roomName);
    key.setActive(true);
    return &key;
}

// The room here is the one the key lies in, not the one it opens. A second key in the same room
// replaces the first in keySpawnedInRoom, while AddKeyToTheRoom is told of both ids.
void DoorAndKeyManager::registerKeyInRoom(engine::GameObject& key, int id, AIRoom& room) {
    if (room.roomName == "Cooking") specialCookingKey = &key;
    room.AddKeyToTheRoom(id);
    room.keySpawnedInRoom = &key;
}

// Without an items manager, or a KeyNameTag on the key, the key still exists but is not listed.
void DoorAndKeyManager::listForFinding(engine::GameObject& key) {
    ItemsManager* items = ItemsManager::instance.get();
    KeyNameTag* tag = key.getComponentInChildren<KeyNameTag>(true);
    if (items != nullptr && tag != nullptr) items->keysInVicinity.emplace_back(tag);
}

// The id and roomName tell what the key opens, `room` where it is laid. This overload only picks
// the point; the next one records the key in the room, and the last one makes it.
engine::Ref<engine::GameObject> DoorAndKeyManager::SpawnKey(int id, std::string roomName, engine::Ref<AIRoom> room,
                                                            bool isTaggedForFinding) {
    AIRoom* target = room.get();
    if (target == nullptr) {
        skipStep("room for the key of " + roomName);
        return nullptr;
    }
    const auto& points = target->keySpawnPoints;
    engine::Transform* point = nullptr;
    // The cooking room always uses its fourth point and takes no draw from rng_. With three points
    // or fewer no key is made, as there is no fallback to another point.
    if (target->roomName == "Cooking") {
        point = points.size() > 3 ? points[3].get() : nullptr;
    } else if (!points.empty()) {
        // The draw comes from the seeded generator, so an added or removed draw shifts the ones
        // after it and changes the layout a saved seed gives. An unset point is not drawn again;
        // the key is skipped.
        point = points[static_cast<std::size_t>(rng_.index(static_cast<int>(points.size())))].get();
    }
    if (point == nullptr) {
        skipStep("key point in " + target->roomName + " for the key of " + roomName);
        return nullptr;
    }
    return SpawnKey(id, std::move(roomName), point->position(), room, isTaggedForFinding);
}

engine::Ref<engine::GameObject> DoorAndKeyManager::SpawnKey(int id, std::string roomName, engine::Vector3 chosenPoint,
                                                            engine::Ref<AIRoom> room, bool isTaggedForFinding) {
    engine::Ref<engine::GameObject> key = SpawnKey(id, std::move(roomName), chosenPoint, isTaggedForFinding);
    // Nothing is recorded when no key was made, so the room never claims a key that is held in the
    // inventory. Without a room the key still lies at its point, unrecorded.
    if (key && room) registerKeyInRoom(*key, id, *room);
    return key;
}

engine::Ref<engine::GameObject> DoorAndKeyManager::SpawnKey(int id, std::string roomName, engine::Vector3 location,
                                                            bool isTaggedForFinding) {
    // This test comes after the room overload has drawn its point. A key already held thus still
    // uses up its draw, and the keys after it land where the saved seed put them.
    if (restoredInventoryHolds(id)) return nullptr;  // the loaded game already holds this key
    const engine::GameObject* templ = keyPrefab.get();
    if (templ == nullptr) {
        skipStep("key template (keyPrefab) for the key of " + roomName);
        return nullptr;
    }
    engine::Ref<engine::GameObject> key = makeKey(*templ, id, roomName, location);
    // Named for the room it opens, so the dump and scripts tell the keys apart.
    key->setName("Key" + roomName);
    if (isTaggedForFinding) listForFinding(*key);
    return key;
}

void DoorAndKeyManager::SpawnKeyOnNarei(int id, std::string roomName) {
    DarozurController* her = antagonist();
    engine::Transform* pocket = her != nullptr ? her->keyPocket.get() : nullptr;
    const engine::GameObject* templ = keyPrefab2.get();
    if (pocket == nullptr || templ == nullptr) {
        skipStep(pocket == nullptr ? "antagonist's key pocket for the key of " + roomName : "pocket key template (keyPrefab2)");
        return;
    }
    if (restoredInventoryHolds(id)) return;
    // Made as a child of the pocket, so it moves along with her. The local position, rotation and
    // scale are then reset to sit it exactly on the pocket, whatever the template holds.
    engine::GameObject& key = engine::instantiate(*templ, pocket);
    key.setName("pocketkey");
    key.transform().setLocalPosition(engine::Vector3::zero());
    key.transform().setLocalRotation(engine::Quaternion::identity());
    key.transform().setLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
    NameKey(key, id, roomName);
    key.setActive(true);
    // `her` cannot be null here, because the pocket tested above could only come from her.
    her->exitKeyOnPocket = &key;
}

// For a key taken during play. Unlike the other makers it does not ask restoredInventoryHolds, and
// it gives up without logging.
void DoorAndKeyManager::SpawnKeyOnNareiStolen(int id, std::string roomName) {
    const engine::GameObject* templ = keyPrefab.get();
    DarozurController* her = antagonist();
    if (templ == nullptr || her == nullptr) return;
    engine::Ref<engine::GameObject> key = makeKey(*templ, id, roomName, engine::Vector3::zero());
    // The key is made at the world's origin, so it is switched off at once and handed over
    // inactive.
    key->setActive(false);
    her->SpawnKeyInNareiFromStolen(key);
}

// -- locks ----------------------------------------------------------------------------------------

void DoorAndKeyManager::LockTheDoorsForTheRoom(engine::Ref<AIRoom> room) {
    AIRoom* target = room.get();
    if (target == nullptr) return;
    // The flag and the doors' own isLocked are separate, and the room queries read one or the
    // other. Both must be set together or the queries disagree about the room.
    target->isLockedRoom = true;
    const int id = target->GetKeyID();
    eachDoor(*target, [id](DynamicObject& door) {
        door.useType = Type_Use::Locked;
        door.isLocked = true;
        door.SetOnceUnlocked();
        // Each door gets the same id, so one key fits all of them: a room with id 7 and two doors
        // has 7 on both.
        door.keyID = id;
    });
}

// Differs from LockTheDoorsForTheRoom in the use type, and leaves the doors' keyID and
// once-unlocked state untouched.
void DoorAndKeyManager::SpawnRandomDoorLockKeyInRoomAndLockDoor(engine::Ref<AIRoom> room) {
    AIRoom* target = room.get();
    if (target == nullptr) return;
    target->isLockedRoom = true;
    eachDoor(*target, [](DynamicObject& door) {
        door.useType = Type_Use::Jammed;
        door.isLocked = true;
    });
}

void DoorAndKeyManager::RemoveSpawnRandomDoorKey() {
    KeyNameTag* key = spawnedRandomDoorKey.get();
    if (key == nullptr) return;
    PlayerController* p = hubPlayer();
    // A key in the player's hand is removed through the player, who keeps hasKeyInHand and
    // currentKeyIdInHand; destroying only the object here would not clear them. The match is by
    // id. A key not in hand is simply destroyed.
    if (p != nullptr && p->hasKeyInHand && p->currentKeyIdInHand == key->keyId) {
        p->RemoveKeyFromHand();
    } else {
        engine::destroy(key->gameObject());
    }
}

void DoorAndKeyManager::CloseDoorAndLockRegistryRoom() {
    if (!roomManager) return;
    for (const engine::Ref<AIRoom>& ref : roomManager->rooms) {
        AIRoom* room = ref.get();
        if (room == nullptr || room->roomType != RoomType::StaffRoom) continue;
        // Closed first, while the door still has its former use type and lock state. Only the main
        // door is closed, whereas the step below locks every door of the room.
        if (DynamicObject* door = mainDoor(room); door != nullptr && door->isOpened) door->UseObject(false);
        // The room's isLockedRoom flag and the doors' keyID stay as they were.
        eachDoor(*room, [](DynamicObject& door) {
            door.useType = Type_Use::Locked;
            door.isLocked = true;
            door.SetOnceUnlocked();
        });
    }
}

void DoorAndKeyManager::CloseExitDoorAndLock() {
    if (DynamicObject* door = exitDoor.get(); door != nullptr && door->isOpened) door->UseObject(false);
    if (engine::GameObject* trigger = exitGameTrigger.get()) trigger->setActive(true);
    exitGateActivated = true;
    // The lock follows one second after the closing. The call goes by name, so renaming the method
    // means changing this text too.
    callLater("DelayCloseExitDoor", 1.0f);
}

void DoorAndKeyManager::DelayCloseExitDoor() {
    // The door is looked up again, since it may have gone during the wait.
    if (DynamicObject* door = exitDoor.get()) door->KeyLockTheDoor();
}

// Finds the room by name in this manager's list, unlike SpawnInfirmaryKeyInRoom, which asks the
// AIRoomManager instance. A missing room, spot or door ends it quietly.
void DoorAndKeyManager::OpenInfirmaryRoomDoors() {
    if (DynamicObject* door = mainDoor(GetSpecificRoom("Infirmary").get())) door->UnlockTheDoorAndOpen(true);
}

void DoorAndKeyManager::CloseInfirmaryRoomDoors() {
    if (DynamicObject* door = mainDoor(GetSpecificRoom("Infirmary").get())) door->UseObject(false);
}

// -- pickups and effects --------------------------------------------------------------------------

void DoorAndKeyManager::SpawnInfirmaryKeyInRoom() {
    const AIRoomManager* registry = AIRoomManager::instance.get();
    AIRoom* infirmary = registry != nullptr ? registry->infirmaryRoom.get() : nullptr;
    // A key object already in the infirmary stops a second one from being made.
    if (infirmary == nullptr || !infirmary->keyObjects.empty()) return;
    if (!infirmaryKeySpawnPos) {
        engine::log::warning("DoorAndKeyManager: no infirmaryKeySpawnPos; no infirmary key is made");
        return;
    }
    // The key is recorded in the infirmary itself, but the false keeps it off the items manager's
    // list for finding.
    SpawnKey(13, "Infirmary", infirmaryKeySpawnPos->position(), infirmary, false);
}

void DoorAndKeyManager::RespawnShoes() { placeShoes(); }

// The field name serves only the warning, so each caller passes the name of its own template.
// Callers that go on to use the copy must test for null.
engine::Ref<engine::GameObject> DoorAndKeyManager::spawnAt(engine::Ref<engine::GameObject> templ, std::string_view field,
                                                           engine::Vector3 position) {
    const engine::GameObject* original = templ.get();
    if (original == nullptr) {
        engine::log::warning("DoorAndKeyManager: " + std::string(field) + " is not set; nothing is made from it");
        return nullptr;
    }
    engine::GameObject& copy = engine::instantiate(*original, position, engine::Quaternion::identity());
    copy.setActive(true);
    return &copy;
}

void DoorAndKeyManager::SpawnSparkOnTransform(engine::Ref<engine::Transform> trans) {
    if (trans) spawnAt(spark, "spark", trans->position());
}

void DoorAndKeyManager::SpawnGasTrapOnRoom(engine::Ref<AIRoom> room) {
    if (room && room->gasTrapSpawnPoint) startSequence("spawnGasTrapOnRoom", spawnGasTrapOnRoom(room));
}

// The room is taken by value, so the sequence keeps its own reference across the waits; a
// reference parameter could dangle once the starter has returned.
engine::Sequence DoorAndKeyManager::spawnGasTrapOnRoom(engine::Ref<AIRoom> room) {
    co_await engine::seconds(0.2f);
    // Tested again although the starter did so, because the room or its point can vanish during
    // the 0.2 s wait.
    if (!room || !room->gasTrapSpawnPoint) co_return;
    engine::Ref<engine::GameObject> bottle = spawnAt(gasBottlePrefab, "gasBottlePrefab", room->gasTrapSpawnPoint->position());
    if (!bottle) co_return;
    engine::Ref<engine::Rigidbody> body = bottle->getComponent<engine::Rigidbody>();
    if (body) {
        body->setUseGravity(true);
        // A kinematic body ignores forces, so this must be off before the push below can have any
        // effect.
        body->setIsKinematic(false);
    }
    co_await engine::seconds(0.1f);
    // The bottle may be gone after the wait, hence the second test. As an impulse the push acts
    // once and is divided by the mass: a mass of 2 gains a downward speed of 25.
    if (body) body->addForce(engine::Vector3{0.0f, -50.0f, 0.0f}, engine::ForceMode::Impulse);
}

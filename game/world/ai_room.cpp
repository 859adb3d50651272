/*
 * Holds the state of one room and answers questions about it: lights, traps, keys, lockers, and
 * how recently the player hid or was searched for there. The physics step ages the hiding and
 * search memory that HiddenHere and outside code feed through shared fields. Hall traps and hall
 * tiles share one slot order, A to D, reached by letter. The lock queries look at the first entry
 * in the door list, and the locker queries compare against the player controller's current locker.
 */
#include "game/world/ai_room.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/render/light.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/antagonist/mind/hide_behind.hpp"
#include "game/antagonist/mind/key_points_in_room.hpp"
#include "game/antagonist/mind/stalk_point.hpp"
#include "game/antagonist/mind/waypoint.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/key_ids.hpp"
#include "game/world/light_switch.hpp"
#include "game/world/room_mesh_link.hpp"

namespace {

// Null while there is no game manager or it has no player controller; callers have to check.
PlayerController* player() {
    ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    return hub != nullptr ? hub->playerController.get() : nullptr;
}

std::string trimmed(const std::string& text) {
    // The unsigned char parameter matters: std::isspace is undefined for negative values, which a
    // plain char can hold for non-ASCII text.
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(text.begin(), text.end(), blank);
    auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    // For a text of blanks alone, `first` stops at the end and `last` at the beginning, so the
    // test fails and the result is empty.
    return first < last ? std::string(first, last) : std::string();
}

/// Slot 0 to 3 of a hall letter "A" to "D" (after trimming); -1 for any other name.
int hallSlot(const std::string& hallName) {
    // Case counts: " B " gives slot 1, while "b" gives -1.
    const std::string letter = trimmed(hallName);
    if (letter == "A") return 0;
    if (letter == "B") return 1;
    if (letter == "C") return 2;
    if (letter == "D") return 3;
    return -1;
}

}  // namespace

void AIRoom::onFirstFrame() {
    if (RoomMeshLink* link = roomWindowLink.get()) link->gameObject().setActive(false);
    // lightSwitch refers to the spot; the switch component itself is taken from that spot's object
    // once, here.
    if (AIInteractibleObject* spot = lightSwitch.get()) lightSwitchobj = spot->getComponent<LightSwitch>();
    // Drops whatever the slots held before, so a trap set ahead of the first frame is forgotten.
    hallsTrapped = {};
}

void AIRoom::onPhysicsStep() {
    const float dt = engine::Time::deltaTime();
    // Forgets one hiding at a time: a count of 2 falls to 1 after kForgetSeconds and to 0 after as
    // long again. With the timer at zero nothing is forgotten until HiddenHere starts it.
    if (numberOfTimeHiddenHere > 0 && timeBeforeRoomIsForgotton > 0.0f) {
        timeBeforeRoomIsForgotton -= dt;
        if (timeBeforeRoomIsForgotton <= 0.0f) {
            --numberOfTimeHiddenHere;
            // Restarted for the next hiding in the count; without this the remaining ones would
            // never fade.
            timeBeforeRoomIsForgotton = kForgetSeconds;
        }
    }
    // Only rooms with two or more lockers are worth searching again for a player who stays.
    if (lockers.size() < 2) return;
    if (playerInRoom) {
        timeSincePlayerInRoom += dt;
        // Once the stay exceeds the limit, the flag is cleared on each further step, so a new
        // search is possible for as long as the player remains.
        if (timeSincePlayerInRoom > kStayBeforeSearchAgain && searchedForPlayer) searchedForPlayer = false;
    } else if (timeSincePlayerInRoom > 0.0f) {
        // Absence runs the stay down at the rate it built up: after 30 s inside, the room needs 30
        // s without the player before its search memory is wiped. Coming back sooner resumes from
        // what is left.
        timeSincePlayerInRoom -= dt;
    } else {
        searchedForPlayer = false;
        // Removes the small negative remainder that the last subtraction can leave.
        timeSincePlayerInRoom = 0.0f;
        numOfroomSearchedForPlayer = 0;
    }
}

// -- lights --

void AIRoom::setAllowLights(bool value) {
    // Stores the permission and applies it at once to both the lamps and objectsToHide, which are
    // shown and hidden together with the lights.
    allowLights = value;
    ToggleLights(value);
    ToggleObjects(allowLights);
}

// Leaves allowLights unchanged, so lamps can be switched without altering the room's permission.
void AIRoom::ToggleLights(bool toggle) {
    for (const engine::Ref<engine::Light>& lamp : lights) {
        engine::Light* light = lamp.get();
        if (light == nullptr) continue;
        // The lamp's parent is switched rather than the light itself, so everything else under
        // that parent appears and disappears with it.
        engine::Transform* parent = light->transform().parent();
        if (parent == nullptr) {
            engine::log::warning("AIRoom " + roomName + ": lamp " + light->gameObject().name() +
                                 " has no parent object to switch; it is left as it is");
            continue;
        }
        parent->gameObject().setActive(toggle);
    }
}

void AIRoom::ToggleObjects(bool toggle) {
    for (const engine::Ref<engine::GameObject>& object : objectsToHide) {
        if (engine::GameObject* g = object.get()) g->setActive(toggle);
    }
}

// -- hallway traps --

void AIRoom::SetHallTrap(std::string hallName, engine::Ref<engine::GameObject> trap) {
    engine::log::info("Setting hallway trap : " + hallName);
    const int slot = hallSlot(hallName);
    // An unknown hall name is logged above and otherwise ignored. Passing an empty reference for a
    // known hall clears its slot.
    if (slot < 0) return;
    if (slot == 0) engine::log::info("Setting trap A");
    if (slot == 1) engine::log::info("Setting trap B");
    hallsTrapped[static_cast<std::size_t>(slot)] = trap;
}

engine::Ref<engine::GameObject> AIRoom::GetHallTrap(std::string hallName) {
    const int slot = hallSlot(hallName);
    // An empty result means either an unknown hall or a hall without a trap; the two look the same
    // to the caller.
    return slot < 0 ? engine::Ref<engine::GameObject>() : hallsTrapped[static_cast<std::size_t>(slot)];
}

engine::Ref<CustomTag> AIRoom::GetHallwayTile(std::string hallName) {
    const int slot = hallSlot(hallName);
    // hallWayEndTiles has to be filled in the order A, B, C, D, since it is indexed with the same
    // slots as the traps.
    return slot < 0 ? engine::Ref<CustomTag>() : hallWayEndTiles[static_cast<std::size_t>(slot)];
}

void AIRoom::DestroyAllHallwayTraps() {
    // Iterates by reference so that the reset reaches the stored slot and not a copy.
    for (engine::Ref<engine::GameObject>& trap : hallsTrapped) {
        if (engine::GameObject* g = trap.get()) engine::destroy(*g);
        trap.reset();
    }
}

void AIRoom::ResetTraps() {
    engine::GameObject* trap = classRoomTrap.get();
    // A trap that is installed but not yet triggered stays in place; only a used one is cleared
    // away, which frees the room for another.
    if (!hasTrapInstalled || !hasTrapTriggered || trap == nullptr) return;
    engine::destroy(*trap);
    hasTrapInstalled = false;
    hasTrapTriggered = false;
}

void AIRoom::DestroyKeySpawnedInRoom() {
    // Destroys the object alone; the key's id stays in keyObjects until RemoveKeyFromTheRoom takes
    // it out.
    if (engine::GameObject* key = keySpawnedInRoom.get()) engine::destroy(*key);
}

// -- keys --

void AIRoom::AddKeyToTheRoom(int keyid) {
    // Ids are kept unique, which is why RemoveKeyFromTheRoom can stop after erasing one match.
    if (std::find(keyObjects.begin(), keyObjects.end(), keyid) == keyObjects.end()) keyObjects.push_back(keyid);
}

void AIRoom::RemoveKeyFromTheRoom(int keyid) {
    auto it = std::find(keyObjects.begin(), keyObjects.end(), keyid);
    if (it != keyObjects.end()) keyObjects.erase(it);
}

// An id set on the room wins; -1 means none was set, and the id is then looked up from roomName.
int AIRoom::GetKeyID() { return keyId != -1 ? keyId : keyids::keyIdForRoomName(roomName); }

// -- lockers --

engine::Ref<AIInteractibleObject> AIRoom::GetLockerWherePlayerIsAT() {
    const PlayerController* pc = player();
    const AIInteractibleObject* current = pc != nullptr ? pc->currentLocker.get() : nullptr;
    // Without this check an empty entry in `lockers` would compare equal to a missing current
    // locker and be returned.
    if (current == nullptr) return {};
    for (const engine::Ref<AIInteractibleObject>& locker : lockers) {
        if (locker.get() == current) return locker;
    }
    return {};
}

engine::Ref<AIInteractibleObject> AIRoom::GetLockerWherePlayerIsNotAT() {
    const PlayerController* pc = player();
    const AIInteractibleObject* current = pc != nullptr ? pc->currentLocker.get() : nullptr;
    // Returns the first set locker in list order that isn't the player's. With no player, or a
    // player outside any locker, that is simply the first set one.
    for (const engine::Ref<AIInteractibleObject>& locker : lockers) {
        if (locker.get() != nullptr && locker.get() != current) return locker;
    }
    return {};
}

engine::Ref<AIInteractibleObject> AIRoom::GetRandomUnOpenedLocker() {
    // A copy is shuffled so that `lockers` keeps its order, on which the first-match searches
    // depend.
    std::vector<engine::Ref<AIInteractibleObject>> shuffled = lockers;
    Shuffle(shuffled);
    for (const engine::Ref<AIInteractibleObject>& locker : shuffled) {
        const AIInteractibleObject* spot = locker.get();
        const DynamicObject* doorOfLocker = spot != nullptr ? spot->dynamicObj.get() : nullptr;
        // Lockers without a door object are passed over like opened ones, and the result is empty
        // when none qualifies.
        if (doorOfLocker != nullptr && !doorOfLocker->isOpened) return locker;
    }
    return {};
}

engine::Ref<AIInteractibleObject> AIRoom::GetLockerAtTheGivenPosition(engine::Vector3 position) {
    // The main hall's lockers stand further apart from where she looks for them.
    const float reach = roomName == "Main" ? 4.0f : 2.0f;
    for (const engine::Ref<AIInteractibleObject>& locker : lockers) {
        const AIInteractibleObject* spot = locker.get();
        if (spot == nullptr) continue;
        // List order decides, not closeness: with a reach of 2, a locker 1.8 away listed before
        // one 0.5 away is returned. A distance equal to the reach doesn't count.
        if (engine::Vector3::distance(spot->transform().position(), position) < reach) return locker;
    }
    return {};
}

// -- queries --

bool AIRoom::mainDoorLocked() {
    // Only the first door in the list decides whether the room counts as locked; further doors are
    // not looked at.
    const AIInteractibleObject* main = door.empty() ? nullptr : door.front().get();
    const DynamicObject* mechanics = main != nullptr ? main->dynamicObj.get() : nullptr;
    if (mechanics == nullptr) {
        // The flag limits the warning to once per room, since the queries below may ask again and
        // again.
        if (!warnedNoDoor_) {
            engine::log::warning("AIRoom " + roomName + ": no main door with a door behind it; the room counts as unlocked");
            warnedNoDoor_ = true;
        }
        return false;
    }
    return mechanics->isLocked;
}

// A locked room also passes if the player holds the key whose id matches GetKeyID, and keyObjects
// is not consulted then. An unlocked room passes when at least one key id is listed in it.
bool AIRoom::CheckIfRoomHasKeyAndItsNotLocked() {
    if (mainDoorLocked()) {
        const PlayerController* pc = player();
        return pc != nullptr && pc->hasKeyInHand && pc->currentKeyIdInHand == GetKeyID();
    }
    return !keyObjects.empty();
}

// Not the exact opposite of the query above: a locked room whose key the player lacks fails both.
bool AIRoom::CheckIfRoomHasNoKeyAndIsNotLocked() { return !mainDoorLocked() && keyObjects.empty(); }

bool AIRoom::CheckIfRoomNotTrappedAndNotSearchedBefore() {
    // Any room type number other than Normal rules the room out, whether or not it has been
    // searched.
    return realNumType == RoomRealNumberType::Normal && !roomSearched;
}

bool AIRoom::CheckIfRoomNotTrappedAndNotVisitedBefore() { return realNumType == RoomRealNumberType::Normal; }

// Each hiding adds one to the count and restarts the full forget period, so hiding again soon also
// delays the loss of the earlier ones.
void AIRoom::HiddenHere() {
    ++numberOfTimeHiddenHere;
    timeBeforeRoomIsForgotton = kForgetSeconds;
}

void AIRoom::describe(engine::TypeInfo<AIRoom>& t) {
    t.field("roomName", &AIRoom::roomName);
    t.field("stalkPoints", &AIRoom::stalkPoints);
    t.field("lockers", &AIRoom::lockers);
    t.field("isVisitedRoom", &AIRoom::isVisitedRoom);
    t.field("roomPoint", &AIRoom::roomPoint);
    t.field("door", &AIRoom::door);
    t.field("lightSwitch", &AIRoom::lightSwitch);
    t.field("keyHandles", &AIRoom::keyHandles);
    t.field("lightSwitchobj", &AIRoom::lightSwitchobj);
    t.field("lights", &AIRoom::lights);
    t.field("hidingSpots", &AIRoom::hidingSpots);
    t.field("keypointSpawns", &AIRoom::keypointSpawns);
    t.field("canBreakDoor", &AIRoom::canBreakDoor);
    t.field("roomWindowLink", &AIRoom::roomWindowLink);
    t.field("realNumType", &AIRoom::realNumType);
    t.field("enemyVisited", &AIRoom::enemyVisited);
    t.field("hasGasTrap", &AIRoom::hasGasTrap);
    t.field("gasTrapSpawnPoint", &AIRoom::gasTrapSpawnPoint);
    t.field("roomDoorMainPoints", &AIRoom::roomDoorMainPoints);
    t.field("trapPoint", &AIRoom::trapPoint);
    t.field("returnPoint", &AIRoom::returnPoint);
    t.field("hasTrapInstalled", &AIRoom::hasTrapInstalled);
    t.field("hasTrapTriggered", &AIRoom::hasTrapTriggered);
    t.field("classRoomTrap", &AIRoom::classRoomTrap);
    t.field("hallsTrapped", &AIRoom::hallsTrapped);
    t.field("hallWayEndTiles", &AIRoom::hallWayEndTiles);
    t.field("objectsToHide", &AIRoom::objectsToHide);
    t.field("keySpawnedInRoom", &AIRoom::keySpawnedInRoom);
    t.field("roomWithNoVisibleWindow", &AIRoom::roomWithNoVisibleWindow);
    t.field("hasSenpaiLocked", &AIRoom::hasSenpaiLocked);
    t.field("allowLights", &AIRoom::allowLights);
    // Setting the property goes through setAllowLights and switches the lamps and objects; writing
    // the allowLights field above changes the stored value alone.
    t.property("AllowLights", &AIRoom::AllowLights, &AIRoom::setAllowLights);
    t.field("playerInRoom", &AIRoom::playerInRoom);
    t.field("isLockedRoom", &AIRoom::isLockedRoom);
    t.field("roomType", &AIRoom::roomType);
    t.field("keySpawnPoints", &AIRoom::keySpawnPoints);
    t.field("pointsForWaitingPlayer", &AIRoom::pointsForWaitingPlayer);
    t.field("pointsForWaitingInside", &AIRoom::pointsForWaitingInside);
    t.field("windowsPositions", &AIRoom::windowsPositions);
    t.field("doorBreakPositions", &AIRoom::doorBreakPositions);
    t.field("standAndStare", &AIRoom::standAndStare);
    t.field("trappedInside", &AIRoom::trappedInside);
    t.field("chairSittingPos", &AIRoom::chairSittingPos);
    t.field("pointToDrag", &AIRoom::pointToDrag);
    t.field("pointTowards", &AIRoom::pointTowards);
    t.field("spawnLocations", &AIRoom::spawnLocations);
    t.field("numberOfTimeHiddenHere", &AIRoom::numberOfTimeHiddenHere);
    t.field("timeBeforeRoomIsForgotton", &AIRoom::timeBeforeRoomIsForgotton);
    t.field("keyObjects", &AIRoom::keyObjects);
    t.field("powerTurnedOn", &AIRoom::powerTurnedOn);
    t.field("numberOfTimesDoorInteracted", &AIRoom::numberOfTimesDoorInteracted);
    t.field("roomSearched", &AIRoom::roomSearched);
    t.field("timeSincePlayerInRoom", &AIRoom::timeSincePlayerInRoom);
    t.field("numOfroomSearchedForPlayer", &AIRoom::numOfroomSearchedForPlayer);
    t.field("searchedForPlayer", &AIRoom::searchedForPlayer);
    t.field("keyId", &AIRoom::keyId);

    t.method("ToggleLights", &AIRoom::ToggleLights);
    t.method("ToggleObjects", &AIRoom::ToggleObjects);
    t.method("GetHallTrap", &AIRoom::GetHallTrap);
    t.method("GetHallwayTile", &AIRoom::GetHallwayTile);
    t.method("DestroyAllHallwayTraps", &AIRoom::DestroyAllHallwayTraps);
    t.method("ResetTraps", &AIRoom::ResetTraps);
    t.method("DestroyKeySpawnedInRoom", &AIRoom::DestroyKeySpawnedInRoom);
    t.method("AddKeyToTheRoom", &AIRoom::AddKeyToTheRoom);
    t.method("RemoveKeyFromTheRoom", &AIRoom::RemoveKeyFromTheRoom);
    t.method("GetKeyID", &AIRoom::GetKeyID);
    t.method("GetLockerWherePlayerIsAT", &AIRoom::GetLockerWherePlayerIsAT);
    t.method("GetLockerWherePlayerIsNotAT", &AIRoom::GetLockerWherePlayerIsNotAT);
    t.method("GetRandomUnOpenedLocker", &AIRoom::GetRandomUnOpenedLocker);
    t.method("GetLockerAtTheGivenPosition", &AIRoom::GetLockerAtTheGivenPosition);
    t.method("CheckIfRoomHasKeyAndItsNotLocked", &AIRoom::CheckIfRoomHasKeyAndItsNotLocked);
    t.method("CheckIfRoomHasNoKeyAndIsNotLocked", &AIRoom::CheckIfRoomHasNoKeyAndIsNotLocked);
    t.method("CheckIfRoomNotTrappedAndNotSearchedBefore", &AIRoom::CheckIfRoomNotTrappedAndNotSearchedBefore);
    t.method("CheckIfRoomNotTrappedAndNotVisitedBefore", &AIRoom::CheckIfRoomNotTrappedAndNotVisitedBefore);
    t.method("HiddenHere", &AIRoom::HiddenHere);
}

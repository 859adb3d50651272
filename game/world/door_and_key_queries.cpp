// The questions the antagonist asks about rooms and keys; none of them changes anything.
#include <algorithm>

#include "engine/core/random.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/key_setup_choices.hpp"

namespace {

// The caller gets its own copy of the list, empty when the manager reference is unset, so the
// loops below need no null test for the manager.
std::vector<engine::Ref<AIRoom>> roomsOf(const engine::Ref<AIRoomManager>& manager) {
    return manager ? manager->rooms : std::vector<engine::Ref<AIRoom>>{};
}

// Skips null entries and tests the room type before the caller's test, so that `test` always gets
// a real classroom. The result keeps the order of the manager's list, on which
// GetRoomWithLockedSenpai relies.
template <class P>
std::vector<AIRoom*> classroomsWhere(const engine::Ref<AIRoomManager>& manager, P test) {
    std::vector<AIRoom*> out;
    for (const engine::Ref<AIRoom>& ref : roomsOf(manager)) {
        AIRoom* room = ref.get();
        if (room != nullptr && room->roomType == RoomType::ClassRoom && test(*room)) out.push_back(room);
    }
    return out;
}

// Uses the upper bound as exclusive: three rooms give an index of 0 to 2. The empty list must be
// caught first, since there is no valid index into it.
engine::Ref<AIRoom> drawOne(const std::vector<AIRoom*>& rooms) {
    if (rooms.empty()) return nullptr;
    return rooms[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(rooms.size())))];
}

bool normal(const AIRoom& room) { return room.realNumType == RoomRealNumberType::Normal; }

}  // namespace

// The name must match exactly, case included. It looks at rooms of every type, not only
// classrooms, and the first in list order wins if two share a name.
engine::Ref<AIRoom> DoorAndKeyManager::GetSpecificRoom(std::string roomName) {
    for (const engine::Ref<AIRoom>& ref : roomsOf(roomManager)) {
        if (ref && ref->roomName == roomName) return ref;
    }
    return nullptr;
}

engine::Ref<AIRoom> DoorAndKeyManager::GetRandomRoomThatHasKey() {
    // Despite the name the first such room answers, every time.
    for (const engine::Ref<AIRoom>& ref : roomsOf(roomManager)) {
        if (ref && ref->CheckIfRoomHasKeyAndItsNotLocked()) return ref;
    }
    return nullptr;
}

// Two calls give the same room as long as the rooms and the player's keys have not changed.
engine::Ref<AIRoom> DoorAndKeyManager::GetRandomUnlockedDoor() { return GetRandomRoomThatHasKey(); }

engine::Ref<AIRoom> DoorAndKeyManager::GetRandomRoomNotVisitedBefore() {
    return drawOne(classroomsWhere(roomManager, [](AIRoom& r) { return r.CheckIfRoomNotTrappedAndNotVisitedBefore(); }));
}

// Must use the same test as GetRandomRoomNotVisitedBefore, so that a count of 0 means that the
// draw gives null.
int DoorAndKeyManager::GetNumberOfRoomNotVisitedBefore() {
    return static_cast<int>(classroomsWhere(roomManager, [](AIRoom& r) { return r.CheckIfRoomNotTrappedAndNotVisitedBefore(); }).size());
}

// Leaves out a room with hasSenpaiLocked set, which GetNumberOfRoomNotSearchedBefore does count.
// The draw can therefore give null while that count is 1.
engine::Ref<AIRoom> DoorAndKeyManager::GetRandomRoomNotSearchedBefore() {
    return drawOne(classroomsWhere(roomManager, [](AIRoom& r) { return normal(r) && !r.roomSearched && !r.hasSenpaiLocked; }));
}

int DoorAndKeyManager::GetNumberOfRoomNotSearchedBefore() {
    return static_cast<int>(classroomsWhere(roomManager, [](AIRoom& r) { return normal(r) && !r.roomSearched; }).size());
}

// Judges by the main door, not by the room's isLockedRoom flag.
int DoorAndKeyManager::GetNumberOfRealNormalRoomUnlocked() {
    return static_cast<int>(classroomsWhere(roomManager, [](AIRoom& r) { return normal(r) && !keysetup::mainDoorLocked(r); }).size());
}

engine::Ref<AIRoom> DoorAndKeyManager::GetRoomWithLockedSenpai() {
    const std::vector<AIRoom*> rooms = classroomsWhere(roomManager, [](AIRoom& r) { return r.hasSenpaiLocked; });
    return rooms.empty() ? nullptr : engine::Ref<AIRoom>(rooms.front());
}

engine::Ref<AIRoom> DoorAndKeyManager::GetRoomToHideKey(engine::Ref<CustomTag> playerFloorTag) {
    const CustomTag* tag = playerFloorTag.get();
    // In a hall, each room whose name contains the hall's Tag is dropped: a Tag of "B" drops "B1"
    // and "B2". Elsewhere "X" stands in, which drops only names with a capital X. A hall's Tag
    // must not be empty, because an empty text is found in every name and no room would be left.
    const std::string avoid = tag != nullptr && tag->aiFloorType == AIFloor::Hall ? tag->Tag : std::string("X");
    const AIRoom* playerRoom = tag != nullptr ? tag->room.get() : nullptr;
    std::vector<AIRoom*> candidates = classroomsWhere(roomManager, [&](AIRoom& r) {
        return !r.isLockedRoom && r.roomName.find(avoid) == std::string::npos && &r != playerRoom;
    });
    // One trapped candidate is enough to rule out the untrapped ones: of five candidates with two
    // trapped, the draw is between those two. Null comes back only when there were no candidates
    // at all.
    std::vector<AIRoom*> trapped;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(trapped), [](AIRoom* r) { return r->hasTrapInstalled; });
    return drawOne(trapped.empty() ? candidates : trapped);
}

int DoorAndKeyManager::GetNumberOfKeysUnlocked() {
    return static_cast<int>(std::count_if(roomsSelected.begin(), roomsSelected.end(),
                                          [](const engine::Ref<AIRoom>& r) { return r && !keysetup::mainDoorLocked(*r); }));
}

bool DoorAndKeyManager::CheckIfNumberOfKeysAreUnlocked(int number) { return GetNumberOfKeysUnlocked() >= number; }

// With locked rooms of ids 3, 5 and 8 and a list holding 5, the draw is between 3 and 8. The -1
// cannot be mistaken for a room's key, as those ids start at 0.
int DoorAndKeyManager::GetRandomLockedRoomKeyId(std::vector<int> listedKeysSpawned) {
    std::vector<int> ids;
    for (const engine::Ref<AIRoom>& ref : roomsSelected) {
        AIRoom* room = ref.get();
        if (room == nullptr || !keysetup::mainDoorLocked(*room)) continue;
        const int id = room->GetKeyID();
        if (!IsListedKeyInLockedRoom(id, listedKeysSpawned)) ids.push_back(id);
    }
    if (ids.empty()) return -1;
    return ids[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(ids.size())))];
}

// Looks only in the list; the lock itself is tested by GetRandomLockedRoomKeyId before it calls
// this.
bool DoorAndKeyManager::IsListedKeyInLockedRoom(int keyId, std::vector<int> listedKeysSpawned) {
    return std::find(listedKeysSpawned.begin(), listedKeysSpawned.end(), keyId) != listedKeysSpawned.end();
}

// Reads isLockedRoom, not the door. One locked room left gives false, two give true.
bool DoorAndKeyManager::CheckIfRoomsHaveKeys() {
    return std::count_if(roomsWithKeys.begin(), roomsWithKeys.end(), [](const engine::Ref<AIRoom>& r) { return r && r->isLockedRoom; }) > 1;
}

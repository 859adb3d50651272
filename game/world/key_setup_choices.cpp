// The set-up's room-list choices.
#include "game/world/key_setup_choices.hpp"
#include <algorithm>

#include "game/world/ai_interactible_object.hpp"
#include "game/world/dynamic_object.hpp"

namespace keysetup {

// The search is case-sensitive and the letter may stand anywhere in the name. The order of kWings
// decides, not the position in the name: "B2A" gives 0, because A is tested before B.
int wingIndex(std::string_view roomName) {
    for (std::size_t w = 0; w < kWings.size(); ++w) {
        if (roomName.find(kWings[w]) != std::string_view::npos) return static_cast<int>(w);
    }
    return -1;
}

// Empty references are dropped here, so the lists hold only rooms that exist at this moment. A
// classroom without a wing letter is still listed in classrooms, just in no wing.
RoomLists sortRooms(const std::vector<engine::Ref<AIRoom>>& rooms) {
    RoomLists lists;
    for (const engine::Ref<AIRoom>& ref : rooms) {
        const AIRoom* room = ref.get();
        if (room == nullptr) continue;
        if (room->roomType == RoomType::ClassRoom) {
            lists.classrooms.push_back(ref);
            const int w = wingIndex(room->roomName);
            // The test keeps -1 from being cast to a huge unsigned index.
            if (w >= 0) lists.wings[static_cast<std::size_t>(w)].push_back(ref);
        } else if (room->roomType == RoomType::UtilityRoom) {
            lists.utilityRooms.push_back(ref);
        }
    }
    return lists;
}

// Only the first door entry counts; a null spot or one without a dynamic object reads as unlocked.
bool mainDoorLocked(const AIRoom& room) {
    if (room.door.empty()) return false;
    const AIInteractibleObject* spot = room.door[0].get();
    const DynamicObject* door = spot != nullptr ? spot->dynamicObj.get() : nullptr;
    return door != nullptr && door->isLocked;
}

std::vector<engine::Ref<AIRoom>> roomsOutsideWing(const std::vector<engine::Ref<AIRoom>>& rooms, std::string_view letter) {
    std::vector<engine::Ref<AIRoom>> out;
    for (const engine::Ref<AIRoom>& ref : rooms) {
        const AIRoom* room = ref.get();
        if (room == nullptr) continue;
        // An empty string is found in every name, so without the empty test no letter would mean
        // no rooms.
        if (!letter.empty() && room->roomName.find(letter) != std::string::npos) continue;
        if (mainDoorLocked(*room)) continue;
        out.push_back(ref);
    }
    return out;
}

void removeWing(std::vector<engine::Ref<AIRoom>>& rooms, std::string_view letter) {
    if (letter.empty()) return;
    // Erasing invalidates the iterator, so each pass searches again from the front. With five
    // matching rooms, the last two stay.
    for (int removed = 0; removed < 3; ++removed) {
        auto it = std::find_if(rooms.begin(), rooms.end(), [&](const engine::Ref<AIRoom>& r) {
            return r && r->roomName.find(letter) != std::string::npos;
        });
        if (it == rooms.end()) return;
        rooms.erase(it);
    }
}

}  // namespace keysetup

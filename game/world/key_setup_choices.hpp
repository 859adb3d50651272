// The school set-up's choices over room lists: wings by letter, the rooms a key may lie in.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.hpp"
#include "game/world/ai_room.hpp"

namespace keysetup {

/// Wing letters in the order they are tested.
inline constexpr std::array<char, 4> kWings{'A', 'B', 'C', 'D'};

/// The wing of a classroom: the first of "A", "B", "C", "D" that its name contains; -1 for none.
int wingIndex(std::string_view roomName);

struct RoomLists {
    std::vector<engine::Ref<AIRoom>> classrooms;
    std::array<std::vector<engine::Ref<AIRoom>>, 4> wings;
    std::vector<engine::Ref<AIRoom>> utilityRooms;
};

/// Classrooms (also by wing) and utility rooms, in array order.
RoomLists sortRooms(const std::vector<engine::Ref<AIRoom>>& rooms);

/// Rooms whose name does not contain `letter` and whose main door is not locked, in list order.
std::vector<engine::Ref<AIRoom>> roomsOutsideWing(const std::vector<engine::Ref<AIRoom>>& rooms, std::string_view letter);

/// Removes up to three rooms whose names contain `letter`, the first match each time.
void removeWing(std::vector<engine::Ref<AIRoom>>& rooms, std::string_view letter);

/// The main door is there and locked; a room without one counts as unlocked.
bool mainDoorLocked(const AIRoom& room);

}  // namespace keysetup

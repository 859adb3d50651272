// Key ids of the school's rooms: the name-to-id table, its inverse, the room-sign indices and the key naming rule.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace keyids {

struct RoomKey {
    std::string_view roomName;
    int keyId;
};

/// Exact, case-sensitive room names; no room has id 12.
inline constexpr std::array<RoomKey, 21> kRoomKeys{{
    {"A1", 0},      {"A2", 1},           {"A3", 2},       {"B1", 3},       {"B2", 4},       {"B3", 17},
    {"C1", 5},      {"C2", 6},           {"C3", 7},       {"D1", 8},       {"D2", 9},       {"D3", 16},
    {"Exit", 10},   {"RegistryRoom", 11}, {"Infirmary", 13}, {"Library", 14}, {"Meeting", 15}, {"Cafeteria", 18},
    {"Cooking", 19}, {"Storage", 20},    {"ComputerRoom", 21},
}};

/// Room name by key id 0 to 21; 12 has none.
inline constexpr std::array<std::string_view, 22> kRoomNameByKeyId{
    "A1", "A2", "A3", "B1", "B2", "C1", "C2", "C3", "D1", "D2", "Exit",
    "RegistryRoom", "", "Infirmary", "Library", "Meeting", "D3", "B3", "Cafeteria", "Cooking", "Storage", "ComputerRoom",
};

struct KeySign {
    int keyId;
    int signIndex;
};

/// The keys whose rooms carry a sign text, and the sign's index in the level's language.
inline constexpr std::array<KeySign, 8> kKeySigns{{
    {10, 6}, {11, 0}, {13, 11}, {14, 1}, {15, 2}, {18, 5}, {20, 3}, {21, 4},
}};

namespace detail {
constexpr bool tablesAgree() {
    for (const RoomKey& r : kRoomKeys) {
        if (r.keyId < 0 || r.keyId >= static_cast<int>(kRoomNameByKeyId.size())) return false;
        if (kRoomNameByKeyId[static_cast<std::size_t>(r.keyId)] != r.roomName) return false;
    }
    for (const KeySign& s : kKeySigns) {
        if (s.keyId < 0 || s.keyId >= static_cast<int>(kRoomNameByKeyId.size())) return false;
        if (kRoomNameByKeyId[static_cast<std::size_t>(s.keyId)].empty()) return false;
    }
    return kRoomNameByKeyId[12].empty();
}
}  // namespace detail

static_assert(kRoomKeys.size() + 1 == kRoomNameByKeyId.size(), "every school key id but 12 names a room");
static_assert(detail::tablesAgree(), "the name-to-id table and its inverse disagree");

/// The id of the room name; a name that is not in the table gives 0, the id of "A1".
int keyIdForRoomName(std::string_view roomName);
/// The room name of a school key id; "" for 12 and for ids outside 0 to 21.
std::string_view roomNameForKeyId(int keyId);
/// The room-sign index of a key id; -1 when its room has no sign.
int signIndexForKeyId(int keyId);

/// A key's display name: its sign name when that is not empty, else the room it was made for.
std::string keyDisplayName(std::string_view signName, std::string_view roomName);
/// A key's pickup message: the level's message 17 with the display name in its one placeholder.
std::string keyPickupMessage(std::string_view message17, std::string_view displayName);

}  // namespace keyids

#include "game/world/key_ids.hpp"

#include "game/presentation/language_manager_game.hpp"

namespace keyids {

int keyIdForRoomName(std::string_view roomName) {
    for (const RoomKey& r : kRoomKeys) {
        if (r.roomName == roomName) return r.keyId;
    }
    // Deliberate: a room missing from the table shares the "A1" key; scenes use table names for locked rooms.
    return 0;
}

std::string_view roomNameForKeyId(int keyId) {
    if (keyId < 0 || keyId >= static_cast<int>(kRoomNameByKeyId.size())) return {};
    return kRoomNameByKeyId[static_cast<std::size_t>(keyId)];
}

int signIndexForKeyId(int keyId) {
    for (const KeySign& s : kKeySigns) {
        if (s.keyId == keyId) return s.signIndex;
    }
    return -1;
}

std::string keyDisplayName(std::string_view signName, std::string_view roomName) {
    return std::string(signName.empty() ? roomName : signName);
}

std::string keyPickupMessage(std::string_view message17, std::string_view displayName) {
    return LanguageManagerGame::formatMessage(message17, displayName);
}

}  // namespace keyids

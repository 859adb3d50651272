// What the camera rig's sequences reach in the level: the hub, the sound director and the message table.
#pragma once

#include <string>

#include "game/framework/zemt_game_manager.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/presentation/sound_manager.hpp"

namespace camera_sequences {

inline ZEMT_GameManager* hub() { return ZEMT_GameManager::instance.get(); }

inline SoundManager* sound() { return SoundManager::instance.get(); }

/// Entry `index` of the game-wide message table; empty without a language manager.
inline std::string message(int index) {
    LanguageManagerGame* language = LanguageManagerGame::instance.get();
    return language != nullptr ? language->GetMessageAtIndex(index) : std::string();
}

}  // namespace camera_sequences

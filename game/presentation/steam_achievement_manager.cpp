/*
 * Keeps an in-memory list of reported achievement numbers behind a range check, reached through a
 * shared instance.
 */
#include "game/presentation/steam_achievement_manager.hpp"

#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"

// A second component reaching its first frame takes over the shared instance.
void SteamAchievementManager::onFirstFrame() { instance = this; }

void SteamAchievementManager::SetAchievement(int achivementId) {
    if (achivementId < 0 || achivementId >= kAchievementCount) {
        engine::log::warning("SetAchievement: there is no achievement " + std::to_string(achivementId));
        return;
    }
    // Duplicates are kept: reporting 4 twice leaves two entries.
    reportedAchievements.push_back(achivementId);
}

void SteamAchievementManager::describe(engine::TypeInfo<SteamAchievementManager>& t) {
    t.field("reportedAchievements", &SteamAchievementManager::reportedAchievements);
    t.method("SetAchievement", &SteamAchievementManager::SetAchievement);
}

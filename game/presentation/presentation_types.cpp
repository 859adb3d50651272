#include "game/presentation/presentation_types.hpp"

#include "engine/core/type_info.hpp"
#include "game/presentation/fade_panel_control.hpp"
#include "game/presentation/steam_achievement_manager.hpp"
#include "game/presentation/steam_manager.hpp"
#include "game/presentation/ui_fade_panel.hpp"

void registerPresentationTypes() {
    engine::TypeRegistry::add<UIFadePanel>("UIFadePanel");
    engine::TypeRegistry::add<FadePanelControl>("FadePanelControl");
    engine::TypeRegistry::add<SteamAchievementManager>("SteamAchievementManager");
    engine::TypeRegistry::add<SteamManager>("SteamManager");
}

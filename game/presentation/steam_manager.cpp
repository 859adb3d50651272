#include "game/presentation/steam_manager.hpp"

void SteamManager::describe(engine::TypeInfo<SteamManager>& t) {
    // Read-only: writes by name are ignored.
    t.property("Initialized", [](const SteamManager&) { return SteamManager::Initialized(); },
               [](SteamManager&, bool) {});
}

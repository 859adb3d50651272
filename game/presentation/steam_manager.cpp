#include "game/presentation/steam_manager.hpp"

#include "engine/core/field_codecs.hpp"

void SteamManager::describe(engine::TypeInfo<SteamManager>& t) {
    // Read-only: writes by name are ignored.
    t.property("Initialized", [](const SteamManager&) { return SteamManager::Initialized(); },
               [](SteamManager&, bool) {});
}

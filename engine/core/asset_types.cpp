/*
 * Keeps one process-wide map from kind name to loader, filled by add() and looked up by find().
 */
#include "engine/core/asset_types.hpp"

#include <map>

namespace engine {
namespace {
std::map<std::string, AssetKindLoader, std::less<>>& loaders() {
    // Built on first use, so static initialisers elsewhere may call add().
    static std::map<std::string, AssetKindLoader, std::less<>> m;
    return m;
}
}  // namespace

void AssetTypes::add(std::string kind, AssetKindLoader loader) { loaders()[std::move(kind)] = std::move(loader); }

const AssetKindLoader* AssetTypes::find(std::string_view kind) {
    auto it = loaders().find(kind);
    return it == loaders().end() ? nullptr : &it->second;
}

}  // namespace engine

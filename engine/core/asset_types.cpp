#include "engine/core/asset_types.hpp"

#include <map>

namespace engine {
namespace {
std::map<std::string, AssetLoader, std::less<>>& loaders() {
    static std::map<std::string, AssetLoader, std::less<>> m;
    return m;
}
}  // namespace

void AssetTypes::add(std::string kind, AssetLoader loader) { loaders()[std::move(kind)] = std::move(loader); }

const AssetLoader* AssetTypes::find(std::string_view kind) {
    auto it = loaders().find(kind);
    return it == loaders().end() ? nullptr : &it->second;
}

}  // namespace engine

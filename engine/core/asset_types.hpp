// Loaders of content assets by kind ("AudioClip", "AnimatorController", ...), registered per module.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/asset.hpp"
#include "engine/core/json_fwd.hpp"

namespace engine {

/// Builds an asset from its JSON document; null with an error text for a malformed one.
using AssetKindLoader = std::function<std::shared_ptr<Asset>(const Json& document, std::string& error)>;

class AssetTypes {
public:
    static void add(std::string kind, AssetKindLoader loader);
    static const AssetKindLoader* find(std::string_view kind);
};

}  // namespace engine

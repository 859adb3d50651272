// Resolves asset references found inside asset documents and settings, through a hook the asset registry fills in.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/asset.hpp"
#include "engine/core/json_fwd.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

/// Asset loaders receive only their own document; references in it ({"asset": "path"}) are resolved
/// through this hook. Without a resolver, callers fall back to a named placeholder.
class AssetLookup {
public:
    using Resolver = std::function<std::shared_ptr<Asset>(const Json& reference, std::string& error)>;

    static void setResolver(Resolver resolver);
    static bool hasResolver();
    /// The asset a reference names; null with an error when it cannot be had.
    static std::shared_ptr<Asset> resolve(const Json& reference, std::string& error);
};

/// Reads field values of settings and asset documents: assets through AssetLookup, object references
/// refused (nothing in an asset document can point at a scene object).
class AssetLookupReader : public ReferenceReader {
public:
    Object* readObject(const Json& value, std::string& error) override;
    std::shared_ptr<Asset> readAsset(const Json& value, std::string& error) override;
};

}  // namespace engine

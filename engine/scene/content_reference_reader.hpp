// Resolves the references of scene files, prefabs and scripts: local ids, assets, prefabs, named objects.
#pragma once

#include <unordered_map>

#include "engine/core/type_info.hpp"

namespace engine {

class AssetRegistry;

/// {"ref": id} is an object or component of the same file (ids given to the reader);
/// {"asset": "path"} or {"asset": "file.json#name"} an asset; {"prefab": "path"} a prefab's template
/// object (or the Prefab asset, for an asset field); {"object": "Name" or "A/B"} the first active
/// object of that name in the loaded scenes (what input scripts use).
class ContentReferenceReader : public ReferenceReader {
public:
    using IdMap = std::unordered_map<long long, Object*>;

    /// Either may be null: then local ids or assets cannot be read.
    ContentReferenceReader(const IdMap* ids, AssetRegistry* assets) : ids_(ids), assets_(assets) {}

    Object* readObject(const Json& value, std::string& error) override;
    std::shared_ptr<Asset> readAsset(const Json& value, std::string& error) override;

private:
    const IdMap* ids_;
    AssetRegistry* assets_;
};

}  // namespace engine

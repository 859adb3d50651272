/*
 * Forwards asset references to one process-wide resolver; a null reference yields no asset and
 * leaves the error untouched, while a missing resolver is reported through it.
 */
#include "engine/render/asset_lookup.hpp"

#include "engine/core/json.hpp"

namespace engine {
namespace {
// Built on first call, so a resolver can be installed even during another source file's static
// initialisation.
AssetLookup::Resolver& resolverSlot() {
    static AssetLookup::Resolver r;
    return r;
}
}  // namespace

void AssetLookup::setResolver(Resolver resolver) { resolverSlot() = std::move(resolver); }

bool AssetLookup::hasResolver() { return static_cast<bool>(resolverSlot()); }

std::shared_ptr<Asset> AssetLookup::resolve(const Json& reference, std::string& error) {
    if (reference.is_null()) return nullptr;
    if (!resolverSlot()) {
        error = "no asset registry to resolve " + reference.dump();
        return nullptr;
    }
    return resolverSlot()(reference, error);
}

Object* AssetLookupReader::readObject(const Json& value, std::string& error) {
    // Null is a valid empty reference; only other values are errors.
    if (!value.is_null()) error = "an asset document cannot refer to a scene object";
    return nullptr;
}

std::shared_ptr<Asset> AssetLookupReader::readAsset(const Json& value, std::string& error) {
    if (value.is_null()) return nullptr;
    return AssetLookup::resolve(value, error);
}

}  // namespace engine

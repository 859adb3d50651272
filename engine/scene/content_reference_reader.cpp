/*
 * Decides what a JSON reference points to and returns it as an object or as an asset. Local ids
 * come from a map given to the reader, names from the active objects, and assets and prefabs from
 * the registry. A JSON null is a valid empty reference: it gives null with error left unchanged,
 * so the error text tells it from a failure.
 */
#include "engine/scene/content_reference_reader.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/scene/asset_registry.hpp"
#include "engine/scene/prefab.hpp"

namespace engine {
namespace {

const char* const kExpected =
    "expected null, {\"ref\": id}, {\"prefab\": \"path\"}, {\"asset\": \"path\"} or {\"object\": \"name\"}";

}  // namespace

Object* ContentReferenceReader::readObject(const Json& value, std::string& error) {
    if (value.is_null()) return nullptr;
    if (!value.is_object() || value.size() != 1) {
        error = std::string(kExpected) + ", got " + value.dump();
        return nullptr;
    }
    if (value.contains("ref")) {
        const Json& id = value["ref"];
        if (!id.is_number_integer()) {
            error = "\"ref\" must be an integer id, got " + id.dump();
            return nullptr;
        }
        // Without an id map a "ref" is an error, not an empty reference.
        if (!ids_) {
            error = "local ids cannot be referred to here";
            return nullptr;
        }
        auto it = ids_->find(id.get<long long>());
        // An id can be listed with a null pointer, and that counts as unknown too.
        if (it == ids_->end() || !it->second) {
            error = "no object or component with id " + id.dump() + " in this file";
            return nullptr;
        }
        return it->second;
    }
    if (value.contains("object")) {
        if (!value["object"].is_string()) {
            error = "\"object\" must be a name";
            return nullptr;
        }
        GameObject* g = GameObject::find(value["object"].get<std::string>());
        if (!g) error = "no active object named '" + value["object"].get<std::string>() + "'";
        return g;
    }
    if (value.contains("prefab") || value.contains("asset")) {
        std::shared_ptr<Asset> a = readAsset(value, error);
        if (!a) return nullptr;
        // An object field gets the prefab's template object, not the Prefab asset; readAsset
        // returns the asset itself. Other assets are passed on as they are.
        if (auto* p = dynamic_cast<Prefab*>(a.get())) {
            if (!p->root()) error = "prefab '" + p->assetPath() + "' has no template any more";
            return p->root();
        }
        // the registry keeps the asset alive
        return a.get();
    }
    error = std::string(kExpected) + ", got " + value.dump();
    return nullptr;
}

std::shared_ptr<Asset> ContentReferenceReader::readAsset(const Json& value, std::string& error) {
    // Null is tested before the registry, so empty references are accepted even by a reader that
    // has none.
    if (value.is_null()) return nullptr;
    if (!assets_) {
        error = "assets cannot be read here";
        return nullptr;
    }
    return assets_->resolve(value, error);
}

}  // namespace engine

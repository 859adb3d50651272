/*
 * Builds mesh and text assets from JSON documents and makes them, with the Transform type, known
 * to the engine's registries. Nothing registers itself: the names exist only once
 * registerSceneTypes() has been called. Both loaders share one contract, which is to return the
 * finished asset, or to fill in error and return null, so a half-read asset does not get out.
 */
#include "engine/scene/scene_types.hpp"

#include <string>

#include "engine/core/asset_types.hpp"
#include "engine/core/json.hpp"
#include "engine/core/mesh.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/scene/text_asset.hpp"

namespace engine {
namespace {

// out is written only after all three elements have passed, so a refused value such as [1, 2, "3"]
// leaves it as it was.
bool readVector3(const Json& j, Vector3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    for (const Json& e : j) {
        if (!e.is_number()) return false;
    }
    out = Vector3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
    return true;
}

// The first form found wins: a document with both "box" and "vertices" becomes a box and its
// vertices are not read.
std::shared_ptr<Asset> loadMesh(const Json& doc, std::string& error) {
    std::shared_ptr<Mesh> mesh;
    if (doc.contains("box")) {
        Vector3 size;
        if (!readVector3(doc["box"], size)) {
            error = "\"box\" must be [x, y, z]";
            return nullptr;
        }
        mesh = Mesh::makeBox(size);
    } else if (doc.contains("plane")) {
        const Json& p = doc["plane"];
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
            error = "\"plane\" must be [width, depth]";
            return nullptr;
        }
        mesh = Mesh::makePlane(p[0].get<float>(), p[1].get<float>());
    } else {
        const Json* vertices = doc.contains("vertices") ? &doc["vertices"] : nullptr;
        const Json* triangles = doc.contains("triangles") ? &doc["triangles"] : nullptr;
        if (!vertices || !vertices->is_array() || !triangles || !triangles->is_array()) {
            error = "a mesh needs \"box\", \"plane\" or \"vertices\" and \"triangles\" arrays";
            return nullptr;
        }
        mesh = std::make_shared<Mesh>();
        for (std::size_t i = 0; i < vertices->size(); ++i) {
            Vector3 v;
            if (!readVector3((*vertices)[i], v)) {
                error = "vertex " + std::to_string(i) + " is not [x, y, z]";
                return nullptr;
            }
            mesh->vertices.push_back(v);
        }
        for (const Json& t : *triangles) {
            // A number written as 1.0 is refused too, since the parser stores it as floating
            // point.
            if (!t.is_number_integer()) {
                error = "triangle indices must be integers";
                return nullptr;
            }
            mesh->triangles.push_back(t.get<int>());
        }
        // Checked once both arrays are complete, as an index can only be judged against the final
        // vertex count. With three vertices, 0 to 2 are the usable indices.
        if (!mesh->isValid()) {
            error = "triangle indices out of range or not a multiple of three";
            return nullptr;
        }
    }
    mesh->setName(doc.value("name", std::string()));
    return mesh;
}

// "text" wins over "lines" when both are present. An empty "lines" array is accepted and gives an
// empty text.
std::shared_ptr<Asset> loadText(const Json& doc, std::string& error) {
    std::string text;
    if (doc.contains("text")) {
        if (!doc["text"].is_string()) {
            error = "\"text\" must be a string";
            return nullptr;
        }
        text = doc["text"].get<std::string>();
    } else if (doc.contains("lines")) {
        const Json& lines = doc["lines"];
        if (!lines.is_array()) {
            error = "\"lines\" must be an array of strings";
            return nullptr;
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!lines[i].is_string()) {
                error = "\"lines\" must be an array of strings";
                return nullptr;
            }
            // The break goes between lines and not after the last: ["a", "b"] becomes a, newline,
            // b.
            if (i > 0) text += '\n';
            text += lines[i].get<std::string>();
        }
    } else {
        error = "a text asset needs \"text\" or \"lines\"";
        return nullptr;
    }
    return std::make_shared<TextAsset>(doc.value("name", std::string()), std::move(text));
}

}  // namespace

void registerSceneTypes() {
    TypeRegistry::add<Transform>("Transform");
    AssetTypes::add("Mesh", loadMesh);
    AssetTypes::add("TextAsset", loadText);
}

}  // namespace engine

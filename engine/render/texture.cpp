/*
 * Fills texture objects from JSON documents. Both load functions create a texture, have the shared
 * field reader fill it, and return null with an error if a value is wrong; render textures then
 * read their depth as well. Members the document leaves out keep the defaults of the class.
 */
#include "engine/render/texture.hpp"

#include "engine/core/json.hpp"

namespace engine {
namespace {

// An absent key succeeds and leaves out untouched. A number written with a fraction, such as 64.0,
// is refused because it does not parse as an integer.
bool readInt(const Json& document, const char* key, int& out, std::string& error) {
    if (!document.contains(key)) return true;
    const Json& v = document[key];
    if (!v.is_number_integer() || v.get<long long>() < 0) {
        error = std::string("\"") + key + "\" must be a whole number of at least 0";
        return false;
    }
    out = v.get<int>();
    return true;
}

template <class E>
bool readEnum(const Json& document, const char* key, E& out, std::string& error) {
    if (!document.contains(key)) return true;
    const Json& v = document[key];
    if (v.is_string() && enumFromName(v.get<std::string>(), out)) return true;
    error = std::string("\"") + key + "\" has an unknown value " + v.dump();
    return false;
}

}  // namespace

bool detail::readTextureFields(Texture& texture, const Json& document, std::string& error) {
    if (!document.is_object()) {
        error = "a texture is a JSON object";
        return false;
    }
    if (document.contains("name")) {
        if (!document["name"].is_string()) {
            error = "\"name\" must be a string";
            return false;
        }
        texture.setName(document["name"].get<std::string>());
    }
    // The chain stops at the first bad field, so its message is the one reported. With width 64
    // and height -1, width is already set when the call fails, which is why callers drop the
    // texture.
    return readInt(document, "width", texture.width, error) && readInt(document, "height", texture.height, error) &&
           readInt(document, "anisoLevel", texture.anisoLevel, error) &&
           readEnum(document, "filterMode", texture.filterMode, error) &&
           readEnum(document, "wrapMode", texture.wrapMode, error);
}

std::shared_ptr<Texture2D> Texture2D::placeholder(std::string name, std::string assetPath) {
    auto t = std::make_shared<Texture2D>(std::move(name));
    t->setAssetPath(std::move(assetPath));
    return t;
}

std::shared_ptr<Asset> Texture2D::load(const Json& document, std::string& error) {
    auto t = std::make_shared<Texture2D>("Texture");
    if (!detail::readTextureFields(*t, document, error)) return nullptr;
    return t;
}

// Loading does not call create(), so created() stays false until someone does.
std::shared_ptr<Asset> RenderTexture::load(const Json& document, std::string& error) {
    auto t = std::make_shared<RenderTexture>("RenderTexture");
    if (!detail::readTextureFields(*t, document, error)) return nullptr;
    if (!readInt(document, "depth", t->depth, error)) return nullptr;
    return t;
}

}  // namespace engine

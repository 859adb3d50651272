/*
 * Builds sprites and their textures from JSON. Sprite::load resolves the texture first, because
 * its size supplies the default rect, then reads the optional fields and finally adds the sprite
 * to the SpriteLibrary. Failures are reported through the error string along with a null result.
 */
#include "engine/render/sprite.hpp"

#include "engine/core/json.hpp"
#include "engine/render/asset_lookup.hpp"
#include "engine/render/sprite_library.hpp"

namespace engine {
namespace {

// Turns a path into a short name: "art/hero.png" gives "hero", and "art/icons.png#star" gives
// "star", the part after the hash. A leading dot is kept, so ".png" stays whole.
std::string stem(const std::string& path) {
    std::string s = path;
    if (auto slash = s.find_last_of('/'); slash != std::string::npos) s = s.substr(slash + 1);
    if (auto hash = s.find('#'); hash != std::string::npos) s = s.substr(hash + 1);
    if (auto dot = s.rfind('.'); dot != std::string::npos && dot > 0) s = s.substr(0, dot);
    return s;
}

// On failure out may be partly filled, so callers must not use it after a false result.
bool readFloats(const Json& v, float* out, std::size_t n) {
    if (!v.is_array() || v.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

}  // namespace

std::shared_ptr<Texture> detail::textureFromJson(const Json& value, std::string& error) {
    // Null here is a valid answer with error left untouched, so callers must look at error to tell
    // it from a failure.
    if (value.is_null()) return nullptr;
    if (value.is_string()) return Texture2D::placeholder(value.get<std::string>());
    if (!value.is_object()) {
        error = "a texture is a name, an asset reference or a texture document";
        return nullptr;
    }
    if (value.contains("asset")) {
        const Json& path = value["asset"];
        if (!path.is_string()) {
            error = "\"asset\" must be a path";
            return nullptr;
        }
        // With a resolver installed, a path that fails to resolve is an error; the placeholder
        // further down serves only when there is no resolver.
        if (AssetLookup::hasResolver()) {
            std::string why;
            auto asset = AssetLookup::resolve(Json{{"asset", path}}, why);
            if (auto t = std::dynamic_pointer_cast<Texture>(asset)) return t;
            // Two failures are told apart: an asset was found but is no texture, or nothing was
            // found and the resolver's reason is passed on.
            error = asset ? path.get<std::string>() + " is not a texture" : why;
            return nullptr;
        }
        return Texture2D::placeholder(stem(path.get<std::string>()), path.get<std::string>());
    }
    // An object such as {"texture": "hero"} is treated like the plain name "hero".
    if (value.contains("texture") && value["texture"].is_string()) {
        return Texture2D::placeholder(value["texture"].get<std::string>());
    }
    auto t = std::make_shared<Texture2D>("Texture");
    if (!readTextureFields(*t, value, error)) return nullptr;
    return t;
}

std::shared_ptr<Asset> Sprite::load(const Json& document, std::string& error) {
    if (!document.is_object()) {
        error = "a sprite is a JSON object";
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>(document.value("name", std::string("Sprite")));
    if (document.contains("texture")) {
        sprite->texture = detail::textureFromJson(document["texture"], error);
        // Tests error, not the pointer, since a JSON null texture is allowed. This needs error to
        // be empty when load is called.
        if (!error.empty()) return nullptr;
    }
    if (document.contains("rect")) {
        float r[4];
        if (!readFloats(document["rect"], r, 4)) {
            error = "\"rect\" must be [x, y, width, height]";
            return nullptr;
        }
        sprite->rect = Rect(r[0], r[1], r[2], r[3]);
    } else if (sprite->texture) {
        // Defaults to the whole texture: one of 64 by 32 pixels gives the rect 0, 0, 64, 32. With
        // neither rect nor texture, the rect keeps its initial value.
        sprite->rect = Rect(0, 0, static_cast<float>(sprite->texture->width), static_cast<float>(sprite->texture->height));
    }
    if (document.contains("pivot")) {
        float p[2];
        if (!readFloats(document["pivot"], p, 2)) {
            error = "\"pivot\" must be [x, y]";
            return nullptr;
        }
        sprite->pivot = Vector2(p[0], p[1]);
    }
    if (document.contains("pixelsPerUnit")) {
        if (!document["pixelsPerUnit"].is_number() || document["pixelsPerUnit"].get<float>() <= 0.0f) {
            error = "\"pixelsPerUnit\" must be a number above 0";
            return nullptr;
        }
        sprite->pixelsPerUnit = document["pixelsPerUnit"].get<float>();
    }
    // Comes last so that a document refused by a check above never reaches the library.
    SpriteLibrary::add(sprite->name(), sprite);
    return sprite;
}

}  // namespace engine

// Sprite assets: a rectangle of a texture with a pivot, shown by UI images.
#pragma once

#include <memory>
#include <string>

#include "engine/core/asset.hpp"
#include "engine/core/json_fwd.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector2.hpp"
#include "engine/render/texture.hpp"

namespace engine {

class Sprite : public Asset {
public:
    using Asset::Asset;

    /// May be null: a sprite without a texture still has a name, a size and an identity.
    std::shared_ptr<Texture> texture;
    /// Pixels of the texture.
    Rect rect;
    /// Normalised within rect; (0.5, 0.5) is the centre.
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    /// Loader of kind "Sprite": {"name", "texture" (a name, {"asset": path} or an inline texture),
    /// "rect": [x, y, w, h], "pivot": [x, y], "pixelsPerUnit"}. A loaded sprite is also added to the
    /// SpriteLibrary under its name.
    static std::shared_ptr<Asset> load(const Json& document, std::string& error);
};

namespace detail {
/// A texture from a document value: a name (placeholder), {"asset": path} (through AssetLookup, a
/// placeholder when it cannot be resolved) or an inline texture document. Null for JSON null.
std::shared_ptr<Texture> textureFromJson(const Json& value, std::string& error);
}  // namespace detail

}  // namespace engine

// Texture assets: size and sampling state only; no pixels are kept.
#pragma once

#include <memory>
#include <string>

#include "engine/core/asset.hpp"
#include "engine/core/json_fwd.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

class Texture : public Asset {
public:
    using Asset::Asset;
    ~Texture() override = default;

    /// Pixels.
    int width = 0;
    int height = 0;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    int anisoLevel = 1;
};

class Texture2D : public Texture {
public:
    using Texture::Texture;
    Texture2D(std::string name, int widthIn, int heightIn) : Texture(std::move(name)) {
        width = widthIn;
        height = heightIn;
    }

    /// A named stand-in for a texture that content refers to but that was not loaded.
    static std::shared_ptr<Texture2D> placeholder(std::string name, std::string assetPath = {});

    /// Loader of kinds "Texture" and "Texture2D": {"name", "width", "height", "filterMode", "wrapMode"}.
    static std::shared_ptr<Asset> load(const Json& document, std::string& error);
};

/// A texture that cameras or video players draw into.
class RenderTexture : public Texture {
public:
    using Texture::Texture;
    RenderTexture(int widthIn, int heightIn, int depthIn) : Texture("RenderTexture"), depth(depthIn) {
        width = widthIn;
        height = heightIn;
    }

    /// Depth-buffer bits (0, 16 or 24).
    int depth = 24;
    bool created() const { return created_; }
    bool create() { return created_ = width > 0 && height > 0; }
    void release() { created_ = false; }

    /// Loader of kind "RenderTexture": {"name", "width", "height", "depth"}.
    static std::shared_ptr<Asset> load(const Json& document, std::string& error);

private:
    bool created_ = false;
};

namespace detail {
/// Reads the fields every texture document shares; false with an error for a wrong value.
bool readTextureFields(Texture& texture, const Json& document, std::string& error);
}  // namespace detail

}  // namespace engine

NAREI_ENUM(engine::FilterMode, {"Point", 0}, {"Bilinear", 1}, {"Trilinear", 2});
NAREI_ENUM(engine::TextureWrapMode, {"Repeat", 0}, {"Clamp", 1}, {"Mirror", 2}, {"MirrorOnce", 3});

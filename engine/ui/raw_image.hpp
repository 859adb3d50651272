// A UI image showing a whole texture (a video's picture, a camera's target) through a UV rectangle.
#pragma once

#include <memory>

#include "engine/math/rect.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    /// Normalised texture coordinates shown.
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    static void describe(TypeInfo<RawImage>& t);
};

}  // namespace engine

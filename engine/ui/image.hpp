// A UI image showing a sprite: plain, sliced, tiled or filled part-way.
#pragma once

#include <memory>

#include "engine/render/sprite.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    /// Clamped to 0..1.
    void setFillAmount(float amount);
    /// Sizes the rect transform to the sprite's pixels.
    void setNativeSize();

    static void describe(TypeInfo<Image>& t);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine

NAREI_ENUM(engine::ImageType, {"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3});
NAREI_ENUM(engine::FillMethod, {"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4});

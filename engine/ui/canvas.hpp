// The root of a UI tree: how it is placed (over the screen, before a camera, in the world) and sorted.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/camera.hpp"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// Higher draws on top.
    int sortingOrder = 0;
    bool overrideSorting = false;
    /// Screen pixels per canvas unit.
    float scaleFactor = 1.0f;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    bool pixelPerfect = false;

    /// No canvas above it.
    bool isRootCanvas() const;
    /// The outermost canvas of the tree this one is in (itself when it is a root).
    Canvas& rootCanvas();

    static void describe(TypeInfo<Canvas>& t);
};

}  // namespace engine

NAREI_ENUM(engine::RenderMode, {"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2});

// The loading spinner: turns its widget while something is being loaded.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/rect_transform.hpp"

class Spinner : public engine::Behaviour {
public:
    /// Degrees per second, clockwise on screen.
    float RotateSpeed = 0.0f;
    /// True from creation on; the loader clears it when there is nothing to load.
    bool isSpinning = true;
    engine::Ref<engine::RectTransform> rectTransform;

    void onCreate() override;
    void onFrame() override;

    static void describe(engine::TypeInfo<Spinner>& t);
};

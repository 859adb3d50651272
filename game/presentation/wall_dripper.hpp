// Blood running down a wall: it drips, then dries and fades, and removes its parent object.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/renderer.hpp"

/// The drip advances by `dripSpeed` degrees of its arc per frame, whatever the frame time, so it
/// takes about 90 frames; drying and fading run on scaled time.
class WallDripper : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> rend;
    float bloodDryAmount = 0.0f;
    float autoDrySpeed = 0.1f;
    float dripSpeed = 1.0f;
    float yOffsetStartValue = -1.0f;
    float yOffsetEndValue = -0.05f;
    float fadeSpeed = 0.01f;
    bool makeBloodDry = false;
    /// Degrees.
    float speedArc = 0.0f;
    float fadeAmount = 0.0f;

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(engine::TypeInfo<WallDripper>& t);
};

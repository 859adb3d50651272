// A blood pool that spreads, slows down, then fades and destroys itself, through its material.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/renderer.hpp"

/// Drives "_MeshScale", "_Fade", "_Depth1" and "_Depth2" of its renderer's material; rates are
/// per second of scaled time.
class BloodPoolControl : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> rend;
    float size = 0.0f;
    float spreadRate = 4.0f;
    float spreadDecay = 0.1f;
    bool fadeAndDestory = true;
    float fadeSpeed = 0.0025f;
    float fadeAmount = 0.0f;
    float depth1 = 0.0f;
    float depth2 = 0.0f;
    float DepthFXAmount = 1.0f;
    float DepthFXFadeRate = 0.01f;

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(engine::TypeInfo<BloodPoolControl>& t);
};

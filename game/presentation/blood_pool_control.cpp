/*
 * Animates a blood pool by writing shader values each frame. The first frame reads the starting
 * values from the material, replacing those in the fields, and later frames spread the pool, fade
 * it and flatten its depth. Without a renderer or material both steps do nothing.
 */
#include "game/presentation/blood_pool_control.hpp"

#include <memory>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/render/material.hpp"

void BloodPoolControl::onFirstFrame() {
    engine::Renderer* renderer = rend.get();
    std::shared_ptr<engine::Material> material = renderer != nullptr ? renderer->material() : nullptr;
    if (!material) return;
    size = material->getFloat("_MeshScale");
    depth1 = material->getFloat("_Depth1");
    depth2 = material->getFloat("_Depth2");
    fadeAmount = material->getFloat("_Fade");
}

void BloodPoolControl::onFrame() {
    engine::Renderer* renderer = rend.get();
    std::shared_ptr<engine::Material> material = renderer != nullptr ? renderer->material() : nullptr;
    if (!material) return;
    const float dt = engine::Time::deltaTime();

    size += spreadRate * dt;
    material->setFloat("_MeshScale", size);
    spreadRate -= spreadDecay * dt;
    // Also catches a rate that the decay took below zero, so the pool stops instead of shrinking.
    // With the defaults, 4.0 falling by 0.1 per second, that is after about 40 seconds.
    if (spreadRate < 0.02f) spreadRate = 0.0f;

    // With the defaults the fade starts after about 39 seconds and takes 400 more to go from 0 to
    // 1.
    if (fadeAndDestory && spreadRate < 0.1f) {
        material->setFloat("_Fade", fadeAmount);
        fadeAmount += fadeSpeed * dt;
        if (fadeAmount >= 1.0f) engine::World::require().destroy(gameObject());
    }

    DepthFXAmount -= DepthFXFadeRate * dt;
    if (DepthFXAmount < 0.02f) DepthFXAmount = 0.0f;
    // Scales the stored starting depth rather than the material's current value, so the reduction
    // does not compound from frame to frame.
    material->setFloat("_Depth1", depth1 * DepthFXAmount);
    material->setFloat("_Depth2", depth2 * DepthFXAmount);
}

void BloodPoolControl::describe(engine::TypeInfo<BloodPoolControl>& t) {
    using B = BloodPoolControl;
    t.field("rend", &B::rend);
    t.field("size", &B::size);
    t.field("spreadRate", &B::spreadRate);
    t.field("spreadDecay", &B::spreadDecay);
    t.field("fadeAndDestory", &B::fadeAndDestory);
    t.field("fadeSpeed", &B::fadeSpeed);
    t.field("fadeAmount", &B::fadeAmount);
    t.field("depth1", &B::depth1);
    t.field("depth2", &B::depth2);
    t.field("DepthFXAmount", &B::DepthFXAmount);
    t.field("DepthFXFadeRate", &B::DepthFXFadeRate);
}

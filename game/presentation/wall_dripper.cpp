/*
 * Animates a blood drip through its renderer's material in three overlapping stages. A sine arc
 * first moves the texture offset, then the drying amount rises, and past 0.2 of drying the fade
 * runs too, until the object is destroyed. The stages hand over through speedArc, makeBloodDry and
 * bloodDryAmount, and without a material the whole animation stands still.
 */
#include "game/presentation/wall_dripper.hpp"

#include <cmath>
#include <memory>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/material.hpp"

void WallDripper::onFirstFrame() {
    // A renderer assigned beforehand stays in use when the object has none of its own.
    if (engine::Renderer* renderer = getComponent<engine::Renderer>()) rend = renderer;
    // The small random spread keeps drippers with equal settings from moving in step.
    dripSpeed = engine::Random::range(dripSpeed - 0.01f, dripSpeed + 0.01f);
}

void WallDripper::onFrame() {
    engine::Renderer* renderer = rend.get();
    std::shared_ptr<engine::Material> material = renderer != nullptr ? renderer->material() : nullptr;
    if (!material) return;
    const float dt = engine::Time::deltaTime();

    if (speedArc < 90.0f) speedArc += dripSpeed;
    if (!makeBloodDry) {
        // The sine slows the drip toward its end: with the default offsets, 30 degrees gives t =
        // 0.5 and an offset of -0.525.
        const float t = std::sin(speedArc * engine::mathf::kDeg2Rad);
        material->setFloat("_YOffset", engine::mathf::lerp(yOffsetStartValue, yOffsetEndValue, t));
    }
    // Tested after the offset is written, so the frame that reaches 90 degrees still places the
    // drip at its end.
    if (speedArc >= 90.0f) makeBloodDry = true;
    if (!makeBloodDry) return;

    if (bloodDryAmount < 1.0f) {
        bloodDryAmount += autoDrySpeed * dt;
        material->setFloat("_BloodDrying", bloodDryAmount);
    }
    if (bloodDryAmount > 1.0f) bloodDryAmount = 1.0f;
    if (bloodDryAmount < 0.0f) {
        bloodDryAmount = 0.0f;
        return;
    }
    // At the default speed of 0.1 the fade starts after about 2 s, while drying goes on to 10 s.
    if (bloodDryAmount <= 0.2f) return;

    material->setFloat("_Fade", fadeAmount);
    if (fadeAmount >= 1.0f) {
        // The dripper sits under the object it belongs to; a free-standing one removes itself.
        engine::Transform* parent = transform().parent();
        engine::World::require().destroy(parent != nullptr ? parent->gameObject() : gameObject());
    } else {
        fadeAmount += fadeSpeed * dt;
    }
}

void WallDripper::describe(engine::TypeInfo<WallDripper>& t) {
    using W = WallDripper;
    t.field("rend", &W::rend);
    t.field("bloodDryAmount", &W::bloodDryAmount);
    t.field("autoDrySpeed", &W::autoDrySpeed);
    t.field("dripSpeed", &W::dripSpeed);
    t.field("yOffsetStartValue", &W::yOffsetStartValue);
    t.field("yOffsetEndValue", &W::yOffsetEndValue);
    t.field("fadeSpeed", &W::fadeSpeed);
    t.field("makeBloodDry", &W::makeBloodDry);
    t.field("speedArc", &W::speedArc);
    t.field("fadeAmount", &W::fadeAmount);
}

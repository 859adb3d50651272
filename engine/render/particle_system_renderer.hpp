// Draws the particles of the particle system on the same object.
#pragma once

#include <memory>

#include "engine/core/mesh.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

enum class ParticleSystemRenderMode { Billboard = 0, Stretch = 1, HorizontalBillboard = 2, VerticalBillboard = 3, Mesh = 4 };

class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
    std::shared_ptr<Mesh> mesh;
    float lengthScale = 2.0f;
    float maxParticleSize = 0.5f;

    /// Where the particles can reach: start speed times lifetime around the object, when the
    /// object carries a particle system.
    Bounds localBounds() const override;

    static void describe(TypeInfo<ParticleSystemRenderer>& t);
};

}  // namespace engine

NAREI_ENUM(engine::ParticleSystemRenderMode, {"Billboard", 0}, {"Stretch", 1}, {"HorizontalBillboard", 2},
           {"VerticalBillboard", 3}, {"Mesh", 4});

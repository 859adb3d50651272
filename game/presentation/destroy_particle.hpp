// Destroys its effect object through a delayed call a set time after its first frame.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class DestroyParticle : public engine::Behaviour {
public:
    /// Seconds of scaled time.
    float destroyAfter = 1.0f;

    void onFirstFrame() override;
    void DestroyThis();

    static void describe(engine::TypeInfo<DestroyParticle>& t);
};

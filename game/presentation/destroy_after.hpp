// Destroys its object a set time after its first frame.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class DestroyAfter : public engine::Behaviour {
public:
    /// Seconds of scaled time, read once at the first frame.
    float destroyAfter = 10.0f;

    void onFirstFrame() override;

    static void describe(engine::TypeInfo<DestroyAfter>& t);
};

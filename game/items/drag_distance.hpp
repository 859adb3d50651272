// Fixes the distance at which the player carries this object.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class DragDistance : public engine::Behaviour {
public:
    /// Metres from the rig at which the object floats while dragged.
    float dragDistance = 0.0f;

    static void describe(engine::TypeInfo<DragDistance>& t);
};

// A door's peephole: using it moves the player's view to its eye point.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"

class LookThroughDoorHole : public engine::Behaviour {
public:
    /// Not consulted.
    bool isWorking = true;
    /// The eye point.
    engine::Ref<engine::Transform> doorLookThroughParent;

    void UseObject();

    static void describe(engine::TypeInfo<LookThroughDoorHole>& t);
};

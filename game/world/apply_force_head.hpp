// The severed-head prop behind a door or drawer, which falls out once that has been open long enough.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/world/dynamic_object.hpp"

class ApplyForceHead : public engine::Behaviour {
public:
    /// The door or drawer that releases the head; cleared once it falls.
    engine::Ref<DynamicObject> interaction;
    engine::Ref<engine::Rigidbody> body;
    float timer = 0.0f;

    void onFirstFrame() override;
    void onPhysicsStep() override;

    static void describe(engine::TypeInfo<ApplyForceHead>& t);
};

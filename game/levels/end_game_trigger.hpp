// The exit volume: the player walking out through the unlocked exit door reaches the good ending.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/physics/collider.hpp"

class DynamicObject;

class EndGameTrigger : public engine::Behaviour {
public:
    /// The exit door whose lock gates the ending.
    engine::Ref<DynamicObject> exitDoor;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::TypeInfo<EndGameTrigger>& t);
};

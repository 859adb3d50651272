// The trigger on a repeating apartment floor: lifts the player and morphs the apartment the first time.
#pragma once

#include "engine/core/component.hpp"
#include "engine/physics/collider.hpp"
#include "engine/core/type_info.hpp"

class RepeatApartmentFloorTrigger : public engine::Behaviour {
public:
    /// World units the player is lifted on each entry.
    float val = 3.0f;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::TypeInfo<RepeatApartmentFloorTrigger>& t);
};

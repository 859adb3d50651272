// A world object the player can pick up into the hand, with a pause before it can be taken again.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class PickableItem : public engine::Behaviour {
public:
    /// Seconds before the next pickup is allowed.
    float timeBeforeCanBePickedUpAgain = 0.0f;

    static void describe(engine::TypeInfo<PickableItem>& t) {
        t.field("timeBeforeCanBePickedUpAgain", &PickableItem::timeBeforeCanBePickedUpAgain);
    }
};

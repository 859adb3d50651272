// A corner probe around the player's body: set while it touches something.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class CollideTrigger : public engine::Behaviour {
public:
    bool isTriggered = false;

    static void describe(engine::TypeInfo<CollideTrigger>& t) { t.field("isTriggered", &CollideTrigger::isTriggered); }
};

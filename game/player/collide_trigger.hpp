// A trigger probe (the player's corner probes, trip ropes): set while something is inside it.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class CollideTrigger : public engine::Behaviour {
public:
    bool isTriggered = false;

    void onTriggerEnter(engine::Collider&) override { isTriggered = true; }
    void onTriggerStay(engine::Collider&) override { isTriggered = true; }
    void onTriggerExit(engine::Collider&) override { isTriggered = false; }

    static void describe(engine::TypeInfo<CollideTrigger>& t);
};

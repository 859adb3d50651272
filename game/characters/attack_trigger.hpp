// A trigger volume that knows whether the player stands in it.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class AttackTrigger : public engine::Behaviour {
public:
    bool PlayerInTrigger = false;
    bool Enabled = true;

    void onFrame() override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void describe(engine::TypeInfo<AttackTrigger>& t);
};

// The firearm in hand; the switcher only asks whether a hand item is one.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class WeaponController : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<WeaponController>&) {}
};

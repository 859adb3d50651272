// A spot behind furniture where a character hides.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class HideBehind : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<HideBehind>&) {}
};

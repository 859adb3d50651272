// The label on a key lying in the world: its room and the text on its tag.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class KeyNameTag : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<KeyNameTag>&) {}
};

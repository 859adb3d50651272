// A component of the ending gallery's scene that has no behaviour of its own.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class StoryPlayer : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<StoryPlayer>& t);
};

// A scene marker naming an object for saves; nothing in the game reads it.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class Saveable : public engine::Behaviour {
public:
    std::string uniqueName;
    bool betweenScene = false;

    static void describe(engine::TypeInfo<Saveable>& t);
};

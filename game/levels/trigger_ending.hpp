// A usable object that hands over to the good ending.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class TriggerEnding : public engine::Behaviour {
public:
    /// The receiver of "UseObject".
    void UseObject();

    static void describe(engine::TypeInfo<TriggerEnding>& t);
};

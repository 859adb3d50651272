// The player's shoes lying in the school: putting them on quietens his steps.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class Shoes : public engine::Behaviour {
public:
    void UseObject();
    /// Hint, sound, the player's shoes and body model, then this object is hidden.
    void PutShoesOn();

    static void describe(engine::TypeInfo<Shoes>& t);
};

// A usable object that starts a level change: the apartment in nightmare mode, or the drop down into the forest.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class Teleporter : public engine::Behaviour {
public:
    /// Set: the player's drop-down sequence, which ends in the forest; clear: the apartment.
    bool sendToNareiApartment = false;

    /// The receiver of "UseObject".
    void UseObject();

    static void describe(engine::TypeInfo<Teleporter>& t);
};

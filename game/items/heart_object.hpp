// A heart lying in the world that the player takes into his hand.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class HeartObject : public engine::Behaviour {
public:
    /// Into the player's hand; this object is hidden.
    void UseObject();

    static void describe(engine::TypeInfo<HeartObject>& t);
};

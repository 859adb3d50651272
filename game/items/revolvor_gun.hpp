// The revolver lying in the world that the player takes into his hand.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class RevolvorGun : public engine::Behaviour {
public:
    /// Rounds the gun carries when taken.
    int bullets = 6;

    /// Hands the gun to the player and hides this object (it stays his `currentHoldingWeapon`).
    void UseObject();

    static void describe(engine::TypeInfo<RevolvorGun>& t);
};

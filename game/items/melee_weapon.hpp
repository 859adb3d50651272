// A knife, scissors, bat or axe lying in the world that the player takes into his hand.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

/// Numbers are kept by scenes and by the characters that take weapons.
enum class MeleeWeaponType : int { Knife = 0, Scissor = 1, Bat = 2, Axe = 3 };

NAREI_ENUM(MeleeWeaponType, {"Knife", 0}, {"Scissor", 1}, {"Bat", 2}, {"Axe", 3});

class MeleeWeapon : public engine::Behaviour {
public:
    MeleeWeaponType meleeType = MeleeWeaponType::Knife;

    /// Hands the weapon to the player; the object is only hidden, as it stays the player's
    /// `currentHoldingWeapon` and comes back when he drops it.
    void UseObject();

    static void describe(engine::TypeInfo<MeleeWeapon>& t);
};

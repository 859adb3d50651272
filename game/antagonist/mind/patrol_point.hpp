// A zombie patrol stop that notices the player and the zombies sweeping past it.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class PatrolPoint : public engine::Behaviour {
public:
    /// Metres: the swept sphere's radius and the length of the sweep along the point's forward axis.
    float radius = 0.0f;
    /// Tags of the player's and the zombies' colliders.
    std::string PlayerTag;
    std::string ZombieTag;
    /// The player was swept this frame.
    bool InTrigger = false;
    /// A zombie was swept since the zombie behaviour last cleared it.
    bool zombieInTrigger = false;

    void onFrame() override;
    void onLateFrame() override;

    static void describe(engine::TypeInfo<PatrolPoint>& t);
};

// The handle every character carries, the player's included: its kind, its controller and what it is going through.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class PlayerController;

/// Which controller a handle answers for.
enum class NPCType : int { Player = 0, Rovedov = 1, NPC = 2 };

NAREI_ENUM(NPCType, {"Player", 0}, {"Rovedov", 1}, {"NPC", 2});

class NPCDetectionTag : public engine::Behaviour {
public:
    NPCType type = NPCType::Player;
    /// Answers when `type` is Player.
    engine::Ref<PlayerController> playerController;

    /// The `attacked` flag of the player or an NPC; false for the antagonist.
    bool IsAttacked();

    static void describe(engine::TypeInfo<NPCDetectionTag>& t);
};

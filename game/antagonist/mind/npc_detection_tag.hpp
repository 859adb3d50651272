// The handle every character carries, the player's included: its kind, its controller and what it is going through.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "game/framework/shared_types.hpp"
#include "engine/math/vector3.hpp"

class PlayerController;
class NPCController;
class DarozurController;
class BloodTrail;

/// Which controller a handle answers for.
enum class NPCType : int { Player = 0, Rovedov = 1, NPC = 2 };

NAREI_ENUM(NPCType, {"Player", 0}, {"Rovedov", 1}, {"NPC", 2});

class NPCDetectionTag : public engine::Behaviour {
public:
    NPCType type = NPCType::Player;
    /// Answers when `type` is Player.
    engine::Ref<PlayerController> playerController;
    /// Answers when `type` is NPC.
    engine::Ref<NPCController> npcController;
    /// Which character this handle names.
    NPCCharacter npcCharacter = NPCCharacter::Zazive;
    /// Answers when `type` is Rovedov.
    engine::Ref<DarozurController> darozurController;
    /// The character's head point.
    engine::Ref<engine::Transform> npcHead;
    /// The drops the character's bleeding leaves, which pursuers follow.
    engine::Ref<BloodTrail> bloodTrail;

    /// The `attacked` flag of the player or an NPC; false for the antagonist.
    bool IsAttacked();
    /// Forwarded to the NPC or antagonist controller; false and nothing for the player.
    bool CanDodgeAttack();
    void DodgeAttack();
    /// The angle between this character's forward axis and the direction to `other` is at most 90 degrees.
    bool isInNpcBodyFOV(engine::Ref<NPCDetectionTag> other);
    /// A sound at `soundLocation` (world space); only an NPC reacts.
    void Alert(engine::Vector3 soundLocation, bool superScary);

    /// For the antagonist: she has a knife, is in the hostile bunny form or holds scissors.
    bool HasWeapon();

    static void describe(engine::TypeInfo<NPCDetectionTag>& t);
};

// The handle every character carries, the player's included: its kind, its controller and what it is going through.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"
#include "game/framework/shared_types.hpp"

class PlayerController;
class NPCController;
class DarozurController;
class BloodTrail;
class AIRoom;
class CustomTag;

/// Which controller a handle answers for.
enum class NPCType : int { Player = 0, Rovedov = 1, NPC = 2 };

NAREI_ENUM(NPCType, {"Player", 0}, {"Rovedov", 1}, {"NPC", 2});

/// Every answer is read from the controller of its kind at the moment of the call; nothing is cached.
/// A handle whose controller of that kind is missing answers false, 0 or null and says so once.
class NPCDetectionTag : public engine::Behaviour {
public:
    /// The head point: origin and target of sight rays and looks.
    engine::Ref<engine::Transform> npcHead;
    /// Which character this handle names.
    NPCCharacter npcCharacter = NPCCharacter::Zazive;
    NPCType type = NPCType::Player;
    /// The character counts as present; false makes GetTransform null.
    bool isActive = true;
    /// The character can be seen; NPC detection skips it while false.
    bool canSee = true;
    bool canInstaKill = true;
    /// An NPC stalks unseen.
    bool isStealth = false;
    /// Answers when `type` is Player.
    engine::Ref<PlayerController> playerController;
    /// Answers when `type` is NPC.
    engine::Ref<NPCController> npcController;
    /// Answers when `type` is Rovedov.
    engine::Ref<DarozurController> darozurController;
    /// Characters this one treats as friends, and as enemies.
    std::vector<NPCCharacter> allies;
    std::vector<NPCCharacter> hostile;
    /// The drops the character's bleeding leaves, which pursuers follow.
    engine::Ref<BloodTrail> bloodTrail;

    // -- position and identity --
    /// The controller's transform; null while `isActive` is false.
    engine::Ref<engine::Transform> GetTransform();
    engine::Ref<engine::Transform> GetHeadTransform();
    /// The room the character stands in, or null.
    engine::Ref<AIRoom> GetCurrentRoom();
    engine::Ref<CustomTag> GetFloorTag();
    /// Whom the character is after; null for the player.
    engine::Ref<NPCDetectionTag> GetCurrentTarget();
    engine::Ref<engine::Transform> BackSpot();
    engine::Ref<engine::Transform> BackSpotDetector();
    /// World positions of the player's side points and side-attack ray origins; zero for the others.
    engine::Vector3 sideAttackLeft();
    engine::Vector3 sideAttackRight();
    engine::Vector3 sideAttackLeftCast();
    engine::Vector3 sideAttackRightCast();
    bool IsSenpai();
    bool IsHostile(engine::Ref<NPCDetectionTag> npc);
    bool IsAlly(engine::Ref<NPCDetectionTag> npc);

    // -- condition --
    bool InAction();
    bool IsAttacked();
    bool HasKeyInHand();
    bool IsPoisoned();
    bool ISSTUNNED();
    bool IsRelaxed();
    bool IsDodging();
    bool CanDodgeAttack();
    bool IsCornered();
    bool IsFullyCornered();
    bool HasBackCollided();
    bool IsBlocking(engine::Ref<NPCDetectionTag> attackingTag);
    bool IsInLocker();
    bool IsOnStairs();
    bool IsDrugged();
    bool IsFeelingSleepy();
    bool HasBookInHand();
    bool FellDown();
    bool BeingRide();
    bool BeingHaunted();
    /// Stance: 0 standing, 1 crouching, 2 prone.
    int State();
    bool HasShoes();
    bool Run();
    float Speed();
    float VelocityMagnitude();
    /// Seconds of slowed movement left.
    float TimeUntilSlowed();
    float CheckHealth();
    HealthState GetHealthState();
    bool IsTiredWithCombatFatigue();
    bool IsGettingKilled();
    bool IsKilling();
    bool CanKillTarget();
    bool IsUndead();
    bool HasEyes();
    bool IsPlayingTauntAnimation();

    // -- weapons --
    bool HasWeapon();
    bool HasGunWeapon();
    bool HasMeleeWeapon();
    bool IsAimingGun();
    bool CanGoIntoCombatPhase();
    bool IsAttackingFriend(engine::Ref<NPCDetectionTag> npc);

    // -- setters: each writes its controller's field, or does nothing for a kind without it --
    void InAction(bool value);
    void IsAttacked(bool value);
    void HasKeyInHand(bool value);
    void IsPoisoned(bool value);
    void TimeUntilSlowed(float value);
    void FellDown(bool value);
    void BeingRide(bool value);
    void BeingHaunted(bool value);
    void HasBookInHand(bool value);
    void ISSTUNNED(bool value);
    void IsFeelingSleepy(bool value);

    // -- acts --
    void Scream();
    void DropCurrentWeapon();
    void DodgeAttack();
    /// A noise at `soundLocation` (world space) near the character; only an NPC reacts.
    void Alert(engine::Vector3 soundLocation, bool superScary);

    // -- body field of view, measured from this handle's object and its facing --
    /// The other handle's object lies in the front half-space of this one; the same position counts.
    bool isInNpcBodyFOV(engine::Ref<NPCDetectionTag> npcDetect);
    /// The object lies within a cone of `angle` degrees around the facing.
    bool isInNpcBodyFOVOnObject(engine::Ref<engine::GameObject> obj, float angle);

    static void describe(engine::TypeInfo<NPCDetectionTag>& t);

private:
    /// The controller of this handle's kind, or null (said once per handle).
    PlayerController* player();
    DarozurController* her();
    NPCController* npc();
    /// The NPC brain's state as an int, or -1 without a brain.
    int npcState(const NPCController& c);
    void missing(const char* what);
    bool warned_ = false;
};

// One NPC character's controller: its per-physics-step state machine, combat and paired actions.
#pragma once

#include "engine/animation/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "game/player/heart_speed_controller.hpp"
#include "engine/math/vector3.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/framework/shared_types.hpp"

class NPCAI;
class NPCFacialController;
enum class NPCAIState : int;

/// The pose a character holds while it stands still.
enum class StandStillActionType : int {
    Raging = 0,
    Relaxed = 1,
    Threatened = 2,
    ScreamingCloseUp = 3,
    StalkingBackOut = 4,
    KillMeNow = 5,
    LookingForHead = 6,
    TryingToTouch = 7,
    UndeadNoEyesAction = 8,
    UndeadEyesActionA = 9,
    UndeadEyesActionB = 10,
    CantSee = 11,
    NoHead = 12,
    InsertEyes = 13,
    RaiseLeg = 14,
    InsertArm = 15,
    DarozurPose = 16,
    EatingMeat = 17,
    CleaningMouth = 18,
    LickingBloodFromFloor = 19,
    WantHoldHand = 20,
    WantHeadPat = 21,
    ChargeForJumpToTree = 22,
};

NAREI_ENUM(StandStillActionType, {"Raging", 0}, {"Relaxed", 1}, {"Threatened", 2}, {"ScreamingCloseUp", 3},
           {"StalkingBackOut", 4}, {"KillMeNow", 5}, {"LookingForHead", 6}, {"TryingToTouch", 7},
           {"UndeadNoEyesAction", 8}, {"UndeadEyesActionA", 9}, {"UndeadEyesActionB", 10}, {"CantSee", 11},
           {"NoHead", 12}, {"InsertEyes", 13}, {"RaiseLeg", 14}, {"InsertArm", 15}, {"DarozurPose", 16},
           {"EatingMeat", 17}, {"CleaningMouth", 18}, {"LickingBloodFromFloor", 19}, {"WantHoldHand", 20},
           {"WantHeadPat", 21}, {"ChargeForJumpToTree", 22});

class NPCController : public engine::Behaviour {
public:
    /// The part a skeleton remain offers. Numbers are kept by scenes.
    enum class SkeletonRemainTaking : int { None = 0, Arm = 1, Foot = 2 };

    /// This NPC knows where the player is.
    bool playerKnows = false;
    /// This NPC's own handle; its npcCharacter names the character.
    engine::Ref<NPCDetectionTag> myDetectionTag;
    /// The character this NPC last struck, or the one that last struck it.
    engine::Ref<NPCDetectionTag> lastTargetAttacked;

    // -- read and written through the character's handle --
    enum class CharacterType : int { Evil = 0, Good = 1 };
    enum class WeaponType : int { None = 0, Gun = 1, Melee = 2 };
    enum class HungerLevel : int { NoHunger = 0, MildHunger = 1, NormalHunger = 2, SevereHunger = 3, ExtremeHunger = 4 };
    /// Its brain, which holds its state.
    engine::Ref<NPCAI> npcAI;
    /// Points behind it: where an attacker stands, and where a sight test behind it starts.
    engine::Ref<engine::Transform> backSpot, backSpotDetector;
    /// A scripted or paired action owns the body.
    bool inAction = false;
    bool attacked = false;
    bool hasKeyInHand = false;
    bool isPoisoned = false;
    /// Seconds of slowed movement left.
    float timeUntilSlowed = 0.0f;
    /// The floor tile it last stood on.
    engine::Ref<CustomTag> lastFloorTag;
    float health = 100.0f;
    bool isRunning = false;
    /// Agent velocity length divided by 5, and the length itself.
    float speed = 0.0f;
    float velMagnitude = 0.0f;
    /// Seconds of stun left.
    float stunTimer = 0.0f;
    /// The ally it guards.
    engine::Ref<NPCDetectionTag> guardingTarget;
    bool isFearLess = false;
    /// The last known target position; also where it investigates (world space).
    engine::Vector3 lastPositionToLook;
    int numberOfTimeSpooked = 0;
    /// Seconds before it relaxes.
    float timeBeforeNPCRelaxes = 0.0f;
    bool isDodging = false;
    /// A melee strike of its own is under way.
    bool isAttacking = false;
    engine::Ref<NPCDetectionTag> currentTarget;
    HealthState healthState = HealthState::Healthy;
    /// Melee movement budget.
    float combatMovementFatigue = 10.0f;
    bool combatFatigueCharging = false;
    bool undead = false;
    HungerLevel currentHungerLevel = HungerLevel::NoHunger;
    CharacterType charType = CharacterType::Evil;
    WeaponType weaponType = WeaponType::None;
    bool hasNoEyes = false;
    bool isPlayingTauntAnimation = false;

    /// Takes part in play.
    bool isActive = true;
    bool isDead = false;
    /// Another character carries it.
    bool isHoldedByAnotherNPC = false;
    /// Missing parts of the undead girl (hasNoArm and hasNoFoot below).
    bool hasNoHeart = false;
    bool hasNoRightEye = false;
    /// Her head is off.
    bool headsOff = false;
    /// The part she holds.
    bool hasMeatInHand = false;
    bool hasArmInHand = false;
    bool hasFootInHand = false;
    bool hasEyeInHand = false;
    StandStillActionType currentStandStillAction = StandStillActionType::Raging;
    /// Seconds before it may choose a new target.
    float relaxTimer = 0.0f;

    /// The state setter (keeps the previous state).
    void SetNewNPCState(NPCAIState state);
    bool CanDodgeAttack();
    void DodgeAttack();
    bool HasWeapon();
    void DropCurrentHoldingWeapon();
    /// Clears its running action animations.
    void CancelAllAnimations();
    /// Walks to the point at patrol speed (world space).
    void PatrolToDestination(engine::Vector3 destination);
    /// Turns about the vertical axis to face the point (world space).
    void RotateTowardsObject(engine::Vector3 position);
    void PlayScaredBySound(engine::Ref<NPCDetectionTag> npc);
    void ScreamInFear();
    /// Rebuilds its list of characters it can detect from the registry.
    void RefreshNPCDetectionData(bool canDetectPlayer);

    /// The NPC's delayed full laugh.
    void DelayFullLaugh();

    /// A skeleton's or undead body's arm and foot: the loose part, the part on the body, and their state.
    engine::Ref<engine::GameObject> attachedArm, arm, foot, attachedFoot;
    engine::Ref<engine::Transform> attachedFootParent;
    bool hasNoArm = false;
    bool armBrokeOff = false;
    bool hasNoFoot = false;
    /// Where the player stands for the paired actions.
    engine::Ref<engine::Transform> frontSpotForPlayer, frontSpotForPlayer2, frontSpotForPlayer3, frontSpotForPlayer4,
        frontSpotForPlayer5, frontSpotForPlayer6;
    engine::Ref<engine::CapsuleCollider> capcollider;
    engine::Ref<HeartSpeedController> heartSpeedController;
    /// Paired actions with the player.
    void ReviveByHeartWithPlayer(bool revives);
    void GettingEyeFromPlayer();
    void GettingMeatFromPlayer();
    void GettingHeadFromPlayer();
    void GettingFootFromPlayer();
    void HoldingHandWithZombie();
    void HeadPatZombie();
    /// The severed head goes back on.
    void AttachHead();
    void PlayNareiQuickMoved();
    void GoreTouch();

    // -- paired actions with the antagonist --
    engine::Ref<engine::NavMeshAgent> playerAgent;
    engine::Ref<engine::Animator> anim;
    engine::Ref<NPCFacialController> facial;
    /// An upper-body animation is forced on it.
    bool hasTopAnimationForced = false;
    /// Where an attacker stands for a front kill, a back kill and a close back attack.
    engine::Ref<engine::Transform> frontKillPoint, backSpotNew, backSpotNewCloser;
    /// Its side of being executed: cancels its calls, drops gun aim, stops, screams, state GetsKilled; not when dead.
    void ExecutedByNPC();
    /// Its side of a mortal wound: drops gun aim, stops, state GetsMortalWounded; not when dead.
    void MortallyWoundedByNPC();
    /// Stops every timed sequence of it.
    void StopAllCoroutine();
    /// Upper-body layer weight 0.
    void SetTopWeight();
    void ResetAllTriggers();
    /// Turns about the vertical axis to look along the direction.
    void RotateTowardsObjectForward(engine::Vector3 forward);
    /// Its capsule collider and agent together.
    void ToggleCollision(bool toggle);

    static void describe(engine::TypeInfo<NPCController>& t);
};

NAREI_ENUM(NPCController::CharacterType, {"Evil", 0}, {"Good", 1});
NAREI_ENUM(NPCController::WeaponType, {"None", 0}, {"Gun", 1}, {"Melee", 2});
NAREI_ENUM(NPCController::HungerLevel, {"NoHunger", 0}, {"MildHunger", 1}, {"NormalHunger", 2}, {"SevereHunger", 3},
           {"ExtremeHunger", 4});
NAREI_ENUM(NPCController::SkeletonRemainTaking, {"None", 0}, {"Arm", 1}, {"Foot", 2});

// Its brain and face refer back to it; they are complete by the time the type table is used.
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_facial_controller.hpp"

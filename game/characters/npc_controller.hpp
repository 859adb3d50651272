// One NPC character's controller: its per-physics-step state machine, combat and paired actions.
#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/animation/aim_ik.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/eye_blink.hpp"
#include "engine/animation/look_at_ik.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/mesh.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/framework/shared_types.hpp"
#include "game/player/heart_speed_controller.hpp"
#include "game/player/player_controller.hpp"

namespace engine {
struct RaycastHit;
}

class NPCAI;
class NPCFacialController;
class NPCSkinManager;
class DarozurController;
class AIRoomManager;
class AIRoom;
class AIInteractibleObject;
class ElevatorControl;
class HallwayTeleporter;
class BloodOnFloor;
class PickableItem;
class SkeletonBody;
class ForestTree;
class Waypoint;
struct NPCTask;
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

/// The step of an elevator ride.
enum class ElevatorInteractionPhase : int {
    GoingToElevator = 0,
    CallingElevator = 1,
    WaitingForElevator = 2,
    GoingInsideElevator = 3,
    WaitingForElevatorToCloseDoor = 4,
    MovingToDifferentFloor = 5,
    WaitingForElevatorToOpenDoor = 6,
    GetingOutOfElevator = 7,
};

NAREI_ENUM(ElevatorInteractionPhase, {"GoingToElevator", 0}, {"CallingElevator", 1}, {"WaitingForElevator", 2},
           {"GoingInsideElevator", 3}, {"WaitingForElevatorToCloseDoor", 4}, {"MovingToDifferentFloor", 5},
           {"WaitingForElevatorToOpenDoor", 6}, {"GetingOutOfElevator", 7});

/// The forest stalker's mood.
enum class YangireMood : int { Playful = 0, Stalker = 1, Killer = 2 };

NAREI_ENUM(YangireMood, {"Playful", 0}, {"Stalker", 1}, {"Killer", 2});

/// The gift the undead girl holds out.
enum class OfferGiftType : int { None = 0, Foot = 1, Meat = 2 };

NAREI_ENUM(OfferGiftType, {"None", 0}, {"Foot", 1}, {"Meat", 2});

class NPCController : public engine::Behaviour {
public:
    enum class CharacterType : int { Evil = 0, Good = 1 };
    enum class WeaponType : int { None = 0, Gun = 1, Melee = 2 };
    enum class HungerLevel : int { NoHunger = 0, MildHunger = 1, NormalHunger = 2, SevereHunger = 3, ExtremeHunger = 4 };
    /// The part a skeleton remain offers. Numbers are kept by scenes.
    enum class SkeletonRemainTaking : int { None = 0, Arm = 1, Foot = 2 };

    // ---- companions ----
    engine::Ref<engine::NavMeshAgent> playerAgent;
    /// Layer 0 the whole body, layer 1 the upper body.
    engine::Ref<engine::Animator> anim;
    engine::Ref<NPCAI> npcAI;
    engine::Ref<NPCFacialController> facial;
    engine::Ref<engine::AudioSource> source;
    engine::Ref<engine::CapsuleCollider> capcollider;
    engine::Ref<PlayerController> playerChar;
    engine::Ref<DarozurController> darozurChar;
    /// This NPC's own handle; its npcCharacter names the character.
    engine::Ref<NPCDetectionTag> myDetectionTag;
    engine::Ref<NPCSkinManager> skinManager;
    /// The face of the severed head.
    engine::Ref<NPCFacialController> headFacial;
    /// Its transform is the neutral look-at target.
    engine::Ref<engine::Animator> lookAtAnim;
    engine::Ref<engine::LookAtIK> lookAtIK;
    engine::Ref<engine::AimIK> aimIK;
    engine::Ref<engine::EyeBlink> eyeBlinkIK;
    engine::Ref<HeartSpeedController> heartSpeedController;
    /// A second agent, kept switched off, probing reachability.
    engine::Ref<engine::NavMeshAgent> pathTester;
    /// The point at its feet the floor probe starts from.
    engine::Ref<engine::Transform> ground;
    /// Its own head: origin of its sight and view cone.
    engine::Ref<engine::Transform> headPos;
    /// Where it backs off to.
    engine::Ref<engine::Transform> backPoint;
    /// The animator's current states of layer 0 and layer 1, copied every frame.
    engine::AnimatorStateInfo stateInfo;
    engine::AnimatorStateInfo topStateInfo;

    // ---- what the character is ----
    CharacterType charType = CharacterType::Evil;
    /// The forest stalker.
    bool yangire = false;
    /// No bleeding, hunger, the undead attack types.
    bool undead = false;
    /// Never flees: a flight turns into a confrontation.
    bool isFearLess = false;
    /// Can never be scared.
    bool isDummy = false;
    WeaponType weaponType = WeaponType::None;
    /// The physics step runs only while set.
    bool isActive = true;
    float health = 100.0f;
    HealthState healthState = HealthState::Healthy;

    // ---- movement ----
    float patrolSpeed = 3.0f;
    float walkSpeed = 1.0f;
    float runSpeed = 2.0f;
    float chaseSpeed = 5.0f;
    float FOVAngle = 110.0f;
    float bodyFOVAngle = 110.0f;
    float seeDistance = 40.0f;
    float crouchSeeDistance = 20.0f;
    /// Seconds after losing sight during which the target is still tracked.
    float shortPrediction = 1.0f;
    /// Seconds after losing sight at which the memory gives up.
    float maxTimeBeforeLoseSight = 10.0f;
    float smoothLookAt = 3.0f;
    float smoothStopAgent = 2.0f;
    float attackColliderHeight = 0.5f;
    /// Agent velocity length divided by 5, and the length itself.
    float speed = 0.0f;
    float velMagnitude = 0.0f;
    bool isRunning = false;
    /// The agent speed saved while the turn limiter holds the agent at 2.
    float prevSpeeding = 0.0f;
    ActionState currentActionState = ActionState::Idle;

    // ---- targets ----
    /// The characters it can perceive.
    std::vector<engine::Ref<NPCDetectionTag>> npcDetected;
    engine::Ref<NPCDetectionTag> currentTarget;
    engine::Ref<NPCDetectionTag> prevTarget;
    /// The character last in a fight with this one.
    engine::Ref<NPCDetectionTag> lastTargetAttacked;
    /// The ally it guards.
    engine::Ref<NPCDetectionTag> guardingTarget;
    engine::Vector3 lastHostilePositionWhileGuarding;
    float lastHostilePositionLookerTimer = 10.0f;
    /// While above zero the target is not chosen again.
    float relaxTimer = 0.0f;
    /// While above zero the animator bool "Scared" is held.
    float scaredTimer = 0.0f;
    float cantGetHitMultipleTimes = 0.0f;
    float timeBeforeNextBloodSpawned = 0.0f;
    bool npcKnows = false;
    /// Seconds since the target was last in view.
    float lastTimeDetected = 0.0f;
    /// The last known target position; also where it investigates (world space).
    engine::Vector3 lastPositionToLook;
    engine::Vector3 wayPointChosenLocation;
    engine::Vector3 finalMoveLocation;
    /// The player knows it as a hostile.
    bool playerKnows = false;

    // ---- tasks ----
    /// The task being worked on: one of the brain's own records, or its fresh fallback.
    std::shared_ptr<NPCTask> currentTask;
    float npcWaitingToDoNextTaskTimer = 0.0f;

    // ---- activity ----
    /// A scripted or paired action owns the body.
    bool inAction = false;
    bool isInteracting = false;
    bool isDodging = false;
    /// A melee strike of its own is under way.
    bool isAttacking = false;
    bool isLookingAroundWithGun = false;
    bool hasTopAnimationForced = false;
    bool dontLookForced = false;
    bool transThroughPortal = false;
    /// The room group (maze area) it is in.
    engine::Ref<AIRoomManager> activeRoomManager;
    engine::Ref<AIInteractibleObject> playerInteractedDoor;
    engine::Ref<AIInteractibleObject> doorToCheck;
    engine::Ref<AIInteractibleObject> lockerToCheck;
    float ignoreLockedDoorTimer = 0.0f;
    float stamina = 10.0f;
    float totalStamina = 10.0f;
    float staminaRechargeMultiplier = 3.0f;
    float combatMovementFatigue = 10.0f;
    float combatMovementTotalFatigue = 10.0f;
    bool cantDoCombat = false;

    // ---- the undead girl's hunger and body ----
    float hungerLevel = 0.0f;
    HungerLevel currentHungerLevel = HungerLevel::NoHunger;
    HungerLevel previousHungerLevel = HungerLevel::NoHunger;
    float coolDownHandHold = 300.0f;
    float coolDownBullyTime = 0.0f;
    float specificSituationSoundsCooldown = 0.0f;
    /// Counted down only at SevereHunger.
    float coolDownHeadPat = 0.0f;
    bool hasNoEyes = false;
    bool hasNoRightEye = false;
    bool hasNoArm = false;
    bool hasNoFoot = false;
    bool hasNoHeart = false;
    bool headsOff = false;
    bool hasEyeInHand = false;
    bool hasArmInHand = false;
    bool hasFootInHand = false;
    bool hasMeatInHand = false;
    bool isDead = false;
    bool isDeadForSure = true;
    YangireMood currentYangireMood = YangireMood::Playful;
    float lookingAroundCoolDown = 0.0f;
    float holdingMeatInFrontOfHungryNPC = 0.0f;
    bool justAteMeat = false;
    bool firstTimeRevived = true;
    bool hasEatedPlayer = false;
    OfferGiftType offerType = OfferGiftType::None;
    bool pickedUpItemsOnItsOwn = false;
    bool armBrokeOff = false;
    bool canLowerHunger = true;
    bool isSpeedingFollow = false;
    /// The body has turned undead: from an elevator it appears behind a player in no room.
    bool turnedUndead = false;
    float timeBeforeHeadPops = 0.0f;
    /// A skeleton's or undead body's arm and foot: the loose part, the part on the body, and their mounts.
    engine::Ref<engine::GameObject> arm, foot, attachedArm, attachedFoot;
    engine::Ref<engine::Transform> attachedArmParent, attachedFootParent, headAttachPointOnHand;
    engine::Ref<engine::GameObject> eyeInHand, armInHand, footInHand, footObject;
    engine::Ref<engine::Transform> footParent;
    engine::Ref<engine::GameObject> meatInHand, meatInHand2, meatObj;
    engine::Ref<engine::Transform> meatParent1, meatParent2;
    engine::Ref<PickableItem> currentTargetPickableItem;
    engine::Ref<SkeletonBody> currentInteractedSkeletonBody;
    SkeletonRemainTaking partBeingTaken = SkeletonRemainTaking::None;
    engine::Ref<BloodOnFloor> currentInteractedBloodOnFloor;

    // ---- read and written through the character's handle ----
    bool attacked = false;
    bool hasKeyInHand = false;
    bool isPoisoned = false;
    /// Seconds of slowed movement left.
    float timeUntilSlowed = 0.0f;
    int numberOfTimeSpooked = 0;
    /// Another character holds it.
    bool isHoldedByAnotherNPC = false;
    /// The floor tile it last stood on.
    engine::Ref<CustomTag> lastFloorTag;
    /// Points behind it: where an attacker stands, and where a sight test behind it starts.
    engine::Ref<engine::Transform> backSpot, backSpotDetector;

    // ---- bullet marks ----
    std::vector<m_bulletmarks> Bulletmarks;
    /// The surface tags of Bulletmarks, filled on creation.
    std::vector<std::string> tags;

    // ---- everyday states ----
    bool inCall = false;
    float actionDelay = 0.0f;
    float countDownSafeFailTimer = 0.0f;
    float delayBetweenDialogue = 0.0f;
    float timeBeforeNPCRelaxes = 0.0f;
    float timeBeforeNpcFindsPlayerWhileRunning = 0.0f;
    float timeBeforeFindSpotFails = 0.0f;
    float timeBeforeFindingPlaceToAmbush = 0.0f;
    float nextWaypointMoveTimer = 0.0f;
    float delayBetweenLooking = 0.0f;
    bool isLookingAround = false;
    float timeBeforeAIStartsToAttract = 0.0f;
    engine::Ref<Waypoint> prevWaypoint;
    float stalkTimeCoolDown = 0.0f;
    float timerTreeStalkerCooldown = 0.0f;
    float delayBetweenNextInteract = 0.0f;
    bool IsAmbushLeft = false;
    bool IsAmbushRight = false;

    // ---- hearing ----
    engine::Vector3 lastSoundHeardPoint;
    float lastHeardSoundDistance = 200.0f;
    float lastSoundheardTime = 0.0f;

    // ---- navigation, doors, elevators and portals ----
    float doorOpenCoolDown = 1.0f;
    float timeBeforeNareiLoosePatience = 0.0f;
    int numberOfTimeNareiLoosePatience = 0;
    bool hasKeyToLockedDoors = false;
    ElevatorInteractionPhase currentElevatorPhase = ElevatorInteractionPhase::GoingToElevator;
    engine::Ref<ElevatorControl> currentlyUsedElevatorController;
    engine::Ref<ElevatorControl> targetElevatorFloor;
    int currentFloorBtnToPress = 0;
    engine::Ref<HallwayTeleporter> teleportingPortalUsed;
    float transitionPortalTime = 0.0f;
    engine::Vector3 transitionEndLookAtPoint;
    bool bodyMeshVisible = true;

    // ---- stand-still actions ----
    StandStillActionType currentStandStillAction = StandStillActionType::Raging;
    float standStillActionDelay = 0.0f;
    float standStillActionEndDelay = 0.0f;
    float angerLevel = 0.0f;
    float timeBeforeNPCStartsToQuestion = 0.0f;

    // ---- paired animations ----
    std::string combineActionName;
    std::string combinePlayerActionName;
    float waitingAfterCombinedAction = 0.0f;
    engine::Vector3 actionPosition;
    engine::Ref<engine::Transform> actionTransform;
    NPCAIState combinedActionAIState{};
    /// Lead of the partner's normalised time over its own.
    float frameOffset = 0.005f;
    engine::Ref<NPCDetectionTag> npcLongInteractionTarget;
    bool animationStarted = false;
    float timeBeforeNextAttack = 0.0f;
    /// Where the player stands for the paired actions.
    engine::Ref<engine::Transform> frontSpotForPlayer, frontSpotForPlayer2, frontSpotForPlayer3, frontSpotForPlayer4,
        frontSpotForPlayer5, frontSpotForPlayer6;

    // ---- melee ----
    bool combatFatigueCharging = false;
    float combatfatigueRechargeMultiplier = 3.0f;
    float targetAttackingTiming = 0.0f;
    float notYetAttacked = 0.0f;
    float rateOfCombatAttacks = 6.0f;
    float cooldownOfCombatAttackWithTaunts = 10.0f;
    float movedCloserBefore = 0.0f;
    bool combatMoveRight = false;
    /// Side-step destinations: [0] left, [1] right.
    std::vector<engine::Ref<engine::Transform>> moveCombatPoints;
    float attackCoolDownTimerTotal = 1.5f;
    float rateOfAttack = 2.0f;
    float delayBetweenAttack = 0.0f;
    bool isComboConnect = false;
    int attackBlocked = 0;
    int numberOfTimeAttackMissed = 0;
    engine::Ref<engine::Transform> attackPoint;
    engine::Ref<engine::TrailRenderer> trail;
    engine::Ref<engine::GameObject> weaponObj;
    engine::Ref<engine::GameObject> currentHoldingWeapon;
    bool isPlayingTauntAnimation = false;

    // ---- kills, wounds and hits ----
    float wakeUpFromDeadTimer = 0.0f;
    /// Seconds of stun left.
    float stunTimer = 0.0f;
    /// Kind of the player's last melee hit: 1 the bat, otherwise a blade.
    float ScratchType = 0.0f;
    int scratchAmount = 0;
    KillType currentKillType = KillType::StabNeck;
    /// The headless body shown when the head is cut off, the whole body's parts hidden then, and where a
    /// carried key moves to.
    engine::Ref<engine::GameObject> headlessbody;
    std::vector<engine::Ref<engine::GameObject>> normalBody;
    engine::Ref<engine::GameObject> keySpawnInPocket;
    engine::Ref<engine::Transform> headlessBodyKeyPocket;
    /// The camera point the player's camera follows while this body is executed.
    engine::Ref<engine::Transform> headAttachedCamera;
    /// Where an attacker stands for a front kill, a back kill and a close back attack.
    engine::Ref<engine::Transform> frontKillPoint, frontKillPointCloser, backSpotNew, backSpotNewCloser;

    // ---- evasive moves ----
    bool isFlipping = false;
    int dodgeType = 2;
    int sideAttackType = 2;
    int yangireFlipType = 2;
    int undeadDodge = 0;

    // ---- guns and stealing ----
    engine::Ref<engine::Animator> gunMuzzle;
    engine::Ref<engine::GameObject> gunSmoke;
    /// [0] the muzzle, [1] the aim reference.
    std::vector<engine::Ref<engine::Transform>> gunShootPosition;
    engine::Ref<engine::Transform> aimTarget;
    float gunAimWeight = 0.0f;
    float gunAimingTime = 0.0f;
    int numberOfWarningBeforeShoot = 0;
    SlowDownType slowDownType = SlowDownType::Normal;
    /// Where a carried key hangs.
    engine::Ref<engine::Transform> keyPocket;

    // ---- the forest stalker ----
    bool canNowStalkTreeAfterHide = false;
    float timeBeforeStalkingFromTreeExpires = 0.0f;
    float timeWhileCanSeePlayer = 0.0f;
    float timeBeforeDistanceChanges = 0.0f;
    bool jumpedOnTree = false;
    float jumpSpeed = 10.0f;
    float jumpHeight = 3.0f;
    int chosenLeftOrRightTreeGrabPoint = 0;
    int currentTreeJumpIndex = 0;
    float delayStalkingOnTheGround = 0.0f;
    bool treePeaking = false;
    float treePeakingTime = 1.0f;
    bool isJumpingToPoint = false;
    float scareTimer = 0.0f;
    float timeBeforeScarePlayerExpires = 1.0f;

    // ---- expressions and blood ----
    bool justKilledNPC = false;
    engine::Ref<engine::GameObject> bloodPatches;
    std::vector<std::shared_ptr<engine::Mesh>> smallBloodMesh;
    engine::Ref<engine::GameObject> bloodPoolObj;
    engine::Ref<engine::GameObject> bloodPoolSpawnPoint, bloodPoolSpawnPoint2, bloodPoolSpawnPoint3, bloodPoolSpawnPoint4;
    engine::Ref<engine::GameObject> spawnedBloodPool;
    engine::Ref<engine::GameObject> bloodFx;
    engine::Ref<engine::GameObject> bloodSprayNeck, bloodSprayNeck2, bloodSprayNeck3;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> bodyMesh;
    std::vector<engine::Ref<engine::MeshRenderer>> itemsMesh;
    engine::Ref<engine::GameObject> mobileLeftHand;
    /// Logs once per controller that `what` is missing from its scene data; the effect is skipped.
    void warnMissingOnce(const char* what);

    // ---- bites and grabs ----
    std::string currentZombieAnimationPhase;
    engine::Ref<engine::Transform> frontZombiePoint, frontZombiePointClose, backSpotZombieGrab;

    // ======== engine calls ========
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;

    // ======== the core ========
    /// Rebuilds its list of characters it can perceive from the registry.
    void RefreshNPCDetectionData(bool canDetectPlayer);
    /// The state setter (keeps the previous state).
    void SetNewNPCState(NPCAIState state);
    void StartTask();
    void FindNewTask();
    void SetAnimatorState(ActionState state, bool disableOthers);
    void DisablePendingAnimations();
    /// Clears its held action animations.
    void CancelAllAnimations();
    void ResetAllTriggers();
    /// Stops every timed sequence of it.
    void StopAllCoroutine();
    /// Upper-body layer weight 0.
    void SetTopWeight();
    /// Its capsule collider and agent together.
    void ToggleCollision(bool toggle);

    // ======== perception ========
    bool isInNpcFOV(engine::Ref<NPCDetectionTag> npcDetect);
    bool isInNpcFOVObject(engine::Ref<engine::Transform> objectInView);
    bool isInNpcBodyFOV(engine::Ref<NPCDetectionTag> npcDetect);
    bool isDetected(engine::Ref<NPCDetectionTag> tag);
    bool isDetected(engine::Ref<engine::GameObject> obj);
    bool isInSeeDistance(engine::Ref<NPCDetectionTag> detectedTag);
    bool isInSeeDistance(engine::Ref<engine::GameObject> obj);
    bool IsInViewRange(engine::Ref<NPCDetectionTag> tag);
    bool IsInViewRange(engine::Ref<engine::GameObject> obj);
    bool IsInBodyViewRange(engine::Ref<NPCDetectionTag> tag);
    engine::Ref<NPCDetectionTag> npcsDetectedInViews();
    bool PlayerFoundDetection();
    void FoundPlayer();
    bool CanBeScared();
    bool CanBeScared(engine::Ref<NPCDetectionTag> npc);
    bool IsMainTarget(engine::Ref<NPCDetectionTag> npc);
    void ToggleLookingAroundScared(bool toggle);
    void PlayScaredBySound(engine::Ref<NPCDetectionTag> npc);
    void AlertAllNearbyNPCDetectionTags(float minDist, bool superScary);
    void HeardSoundInVicinity(engine::Vector3 heardSound);

    // ======== navigation, doors, elevators and portals ========
    void SetAgentSpeed(float speedToSet);
    void SetNewDestination(engine::Vector3 destination);
    void SetDestinationOnly(engine::Vector3 destination, float stopDistance);
    void SetDestinationOnly(engine::Vector3 destination);
    /// Walks to the point at patrol speed (world space).
    void PatrolToDestination(engine::Vector3 destination);
    void RunToDestination(engine::Vector3 destination);
    void ChaseToDestination(engine::Vector3 destination);
    void WalkToDestination(engine::Vector3 destination);
    void JumpToDestination(engine::Vector3 destination);
    void StopAgent(bool state);
    bool PathCompleted();
    bool PathCompletedAccurate();
    bool PathCompletedFinal();
    bool PathCompletedLastPos();
    /// Turns about the vertical axis to face the point (world space).
    void RotateTowardsObject(engine::Vector3 position);
    /// Turns about the vertical axis to look against the direction.
    void RotateTowardsObjectForward(engine::Vector3 forward);
    void RotateAwayObject(engine::Vector3 position);
    bool CanReachPath(engine::Vector3 position);
    bool CanReachPathNew(engine::Vector3 position);
    engine::Vector3 PointAlongDirection(engine::Vector3 origin, engine::Vector3 direction, float distance);
    void CheckFloorTile();
    /// The target stands on a floor marked as a room. A target without a floor marker (none found yet,
    /// or a character that keeps none) counts as not on a room floor.
    static bool IsTargetOnRoomFloor(engine::Ref<NPCDetectionTag> target);
    bool SearchingForAmbushPoint();
    void GoToPlayerSpotPoint();
    bool IsDoorCanBeInteracted(engine::Ref<AIInteractibleObject> door);
    void RunDoorCheckUp(engine::Ref<AIInteractibleObject> door);
    void AskToOpenDoorListOfLines();
    bool CheckToSeeIfCanUseElevator(engine::Vector3 goal);
    void UseElevatorOnThatFloor();
    ElevatorLocation GetElevatorLocationBasedOnAILocation();
    bool CanUseElevator();
    void TeleportBehindPlayer();
    void GoThroughPortalToAnotherPlace(engine::Ref<HallwayTeleporter> teleporter);
    void MoveNPCToPositionAtIndex(engine::Ref<HallwayTeleporter> teleporter);
    void BangDoor();
    void PressCurrentDoorBell();
    void PressCurrentElevatorControlCallButton();
    void PressFloorElevatorControlCallButton(int floor);

    // ======== paired animations ========
    engine::Sequence playCombineAction();
    engine::Sequence playDarozurCombineAction();
    engine::Sequence playNPCCombineAction();
    engine::Sequence playCombineActionForPlayer(bool revives);
    engine::Sequence playCombineActionForAnimator(engine::Ref<engine::Animator> partner);

    // ======== melee ========
    void AttackingPlayer();
    void ComboAttack(bool isStopped);
    void ComboAttackMissed();
    void GotCombatTired();
    void GotRunningTired();
    void BullyNPCNow();
    void AggroToPlayerAttacker();
    void MortalKickInGutsStunNPC();
    void DropCurrentHoldingWeapon();
    void DropCurrentHoldingWeaponForced();
    void SetHeadlessBody();
    bool HasWeapon();
    void StopComboAttack();
    void CloseComboConnect();
    void DelayTauntTarget();
    void ComboConnect();
    void BlockBreakerComboConnect();
    void SideComboConnect();
    void ComboAttackSucceed();
    void GoBerserk();
    void StopBerserk();
    void BatStrikeOnHead();
    void MakeTargetBleedWithScissor();
    void MakeTargetDropWeapon();
    void SetPlayerHeadless();
    void AttackPlayer(bool isSlice, bool isDoubleDamage, bool blockBreaker);
    bool inAttackCollider();

    // ======== kills, wounds and hits ========
    void InstaKillPlayer(bool forced);
    void KillPlayer(KillType killType, engine::Vector3 killPos, bool bypassMercy, bool forceFront, bool isBack);
    void MortalWoundPlayer(engine::Vector3 killPos, bool forceFront, bool isBack);
    bool CanInstaKill();
    void ExecutePlayerWithGun();
    void ExecutePlayerWithGunBack();
    void ExecuteDarozurWithGun();
    void ExecuteDarozurWithGunBack();
    void ExecuteNPCWithGun();
    void ExecuteNPCWithGunBack();
    void MortallyWoundDarozur();
    void MortallyWoundDarozurBack();
    void MortalWoundNPC();
    void MortalWoundNPCBack();
    /// Receiver of "GetsKilled" from a body collider; the value is not used.
    void GetsKilled();
    void ScratchMe(float type);
    void GetsShoved();
    void AreYouGoingToHurtFriend();
    void SwitchFromAllyToHostile();
    /// Its side of being executed by another character.
    void ExecutedByNPC();
    /// Its side of a mortal wound by another character.
    void MortallyWoundedByNPC();

    // ======== the undead girl ========
    void SetZombieNareiNPC();
    void ReviveByHeartWithPlayer(bool revives);
    void ReviveUndead();
    engine::Sequence unDeadReviveAfterTime();
    void GetBackToLife();
    void EatingMeat();
    void InsertHoldingEyesInSocket();
    void InsertHoldingArm();
    void LickingBloodFromFloor();
    void CleaningMouth();
    void TryingToTouch();
    void UndeadCanSeeActionRandom();
    void UndeadCantSeeAction();
    void LookingAroundCantSee();
    void NareiLookingForHerHeadLoop(float time);
    void RaiseLeg();
    void WantHeadPat();
    void WantHoldHand();
    void GoAndPickUpHead();
    void GoAndPickUpArm();
    void GoAndPickUpItemFromGround(engine::Ref<PickableItem> item);
    void GoAndLickBlood(engine::Ref<BloodOnFloor> blood);
    void GoAndInteractWithSkeletonToTakePart(engine::Ref<SkeletonBody> body);
    void GiveFootToSenpai();
    void GiveMeatToSenpai();
    void GettingEyeFromPlayer();
    void GettingMeatFromPlayer();
    void GettingHeadFromPlayer();
    void GettingFootFromPlayer();
    void HoldingHandWithZombie();
    void HeadPatZombie();
    int VoicesThatCanSay();
    void SayZombieMainVoiceLines();
    void MakingYumYumSound();
    void PickItemFromGround();
    void PickArmFromGround();
    void PickUpEyes();
    void TakeMeatFromSenpaiHand();
    void EatingMeatFromHand();
    void InsertEye();
    void AttachArmIntoSocket();
    void BreakArmFromSkeleton();
    void BreakFootFromSkeleton();
    void DropItemFromHand();
    void DeattachFoot();
    void HeadFall();
    void DeattachHead();
    void LookForHead();
    void PickUpHead();
    void PutHead();
    /// The severed head goes back on.
    void AttachHead();
    void AtemptFixHunger();
    void DropDownOnBlood();
    void ChangeNPCSkin();
    /// The paired pull of a skeleton remain's arm or foot, with the remain's animator.
    void GettingArmFromSkeleton();
    void GettingFootFromSkeleton();

    // ======== bites and grabs ========
    void ZombiePlayerAttackAction();
    void ZombieNPCAttackAction();
    void ZombieNPCGrabBehindAction();
    void GettingUpFromPushedDown();
    engine::Sequence playZombieBitingPhase();
    engine::Sequence playZombieSittingRoutine();
    engine::Sequence playZombieNPCBitingPhase();
    engine::Sequence playZombieNPCSittingRoutine();
    engine::Sequence playZombieNPCGrabbing();
    engine::Sequence playZombieNPCGrabRoutine();

    // ======== the forest stalker ========
    void StalkingTree();
    void GoHideBehindTreeAndWait();
    void GoHideBehindTreeAndWaitCloseBy();
    void GoHideBehindTreeAndWaitCloseByWithOrigin(engine::Ref<engine::Transform> origin);
    void GoHideBehindTreeCloseToMe();
    void GoHideBehindTreeCloseToOrigin(engine::Ref<NPCDetectionTag> tag);
    void ChargingForJumpTree();
    void JumpToTreeBranchCloseRightOrLeft();
    engine::Sequence TargetMove();
    engine::Sequence TargetLandBack(bool jumpToPlayerBack);
    bool CanJumpOnTree();
    void YangireMoodShifter();
    bool FindPlayfulStalkingPositionForCurrentTarget(engine::Ref<NPCDetectionTag> npcTag, float minDist, float maxDistance);
    bool JumpToPlayfulStalkingPositionForCurrentTarget(bool canJumpOnTree, engine::Ref<NPCDetectionTag> npcTag,
                                                       float minDist, float maxDistance);
    void ScarePlayer();
    void StalkingBack();
    void StalkingBackOut();

    // ======== expressions, blood and reaction sounds ========
    void Raging();
    void ScreamingCloseUp();
    void Threaten();
    void KillMeNow();
    void Relaxed();
    void DarozurPose(bool isThankYou);
    void ScreamAtTarget();
    void ScreamInFear();
    void PlayAngryReaction();
    void SayISwearItWontHurt();
    void PlaySpecificCharacterSituationSound();
    /// The NPC's delayed full laugh.
    void DelayFullLaugh();
    void PlayFullLaughWithAnimation();
    void SpawnBlood();
    void SpawnBloodFx();
    void SpawnBloodFxAtPoint(engine::Vector3 point);
    void PlayFleshRipSound();
    void PlayNareiQuickMoved();
    void GoreTouch();
    void ShakeCamera();
    void SpawnBloodAtPoint(engine::Vector3 point);
    void SpawnBloodPoolBody();
    void SpawnBloodPoolHead();
    void SpawnBloodPool();
    void SpawnBloodPool4();
    void HideFullBodyMesh();
    void ShowFullBodyMesh();
    void EnableBloodSprayNeck();
    void PlayBloodSpray();
    void PlayBloodSprayNeckBack();
    void DisableBloodSprayNeck2();
    void DisableBloodSprayNeck3();
    void PutBloodOnNarei();
    void SayThisIsGreatLookingGun();
    void SorryAreYouHurt();
    void SayIamSorry();
    void SayIMissedYou();
    void SayVoice();
    void AttackingVoice();
    void EhhAtTarget();
    void LetMeGo();
    void ThatsEnough();
    void ICantHoldHerAnyMore();
    void MakeAttackSound();
    void KickInGutsSound();
    void StabSound();
    void SliceSound();
    void PlayHeadChopSound();
    void PlayNareiMovedWithHand();
    void PlayFastBoneMovementSound();
    void PlayNormalBoneMovementSound();
    void PlaySlowBoneMovementSound();
    void Calling();
    void TakeOutMobile();
    void PutBackMobile();
    void PaintBloodyFeetDecalRight();
    void PaintBloodyFeetDecalLeft();
    void NeckStabEyeBlink();

    // ======== evasive moves and taunts ========
    bool CanDodgeAttack();
    void DodgeAttack();
    bool CanSideAttack();
    void SideAttack();
    bool CanYangireFlip();
    void YangireFlip(engine::Vector3 positionToMove);
    void PlayRandomTauntAnimation();
    void PlayTauntAnimation(int index);
    void PlayFullBodyTaunt();
    void LaughLittle();
    void PLayTaunt1();
    void PlayTaunt2();
    engine::Sequence dodgeAttack();
    engine::Sequence sideAttack();
    engine::Sequence yangireFlip(engine::Vector3 positionToMove);
    engine::Sequence playTauntAnimation(float duration, int variant);
    engine::Sequence playFullBodyTauntAnimation();

    // ======== guns and stealing ========
    void GunShoot();
    void GunShootAnimation();
    void StartGunSmoke();
    void CancelAllGunAimingAnimations();
    void StopGunPointing();
    void LookingAroundWithGun();
    void CancelLookingAroundWithGun();
    engine::Sequence lookingAroundWithGun();
    /// Places the mark of the surface `hit` struck at `contact`; a flesh hit reports "GetHit" when
    /// `registerDamage` is set.
    void BulletMark(const engine::RaycastHit& hit, engine::Vector3 contact, engine::Quaternion rot, bool registerDamage);
    bool GoOnAndStealItem();
    engine::Sequence stealingItem();
    /// Pushes the player over; `forcedStealKey` marks a push that takes the player's gun.
    void PushPlayerDown(bool forcedStealKey);

    // ======== face and voice ========
    /// Its lines that need a tongue stay silent.
    bool hasNoTongue = false;

    static void describe(engine::TypeInfo<NPCController>& t);

private:
    // The physics step: the prelude (true: the step ends), the dispatch (true: the branch ended the
    // step) and the postlude.
    bool runPrelude();
    bool dispatchState(NPCAIState state);
    void runPostlude();
    bool followPlayerBetweenAreas();
    bool chooseTarget();
    void holdScaredLook();
    void keepLostTarget();
    void updateLocomotion();
    bool reactToTarget();
    void updateAttackType();
    void updateGuarding();
    void probeDoors();
    void updateStamina();
    void updateHunger();
    void bookTask();
    void weighUpperBody();
    void aimLookAt();
    void rememberLostTarget();
    /// Writes a yaw-only rotation, normalised.
    void faceYaw(const engine::Quaternion& rotation);
    /// The room of the floor under it, or none.
    engine::Ref<AIRoom> ownRoom();
    /// Faces the spot's point of interaction `index` as a door point is faced.
    void facePointOf(AIInteractibleObject& spot, int index);
    /// Presses button `index` of the handled panel; an index off the panel presses nothing.
    void pressPanelButton(int index);
    /// The reaction on meeting its target; without a target it searches.
    void meetTargetOrSearch();
    /// A ride left by any path gives the agent back and leaves the car.
    void leaveElevatorRide();
    /// The fear chain's flight start and confrontation.
    void startFleeing();
    void confront();
    /// The kill or stun that ends a meeting close by; ends the step.
    bool killChoice();
    /// Turns or walks to a heard sound, and runs once it has been heard long enough.
    void reactToHeardSound(engine::Vector3 sound);
    /// Both characters no longer busy and the NPC free to move again.
    void releaseStealHold(NPCDetectionTag* playerTag);
    /// A shot's sound, muzzle flash, smoke and the alarm it raises around.
    void gunReport();
    /// The shot's ray from the muzzle past the aim reference, and its mark.
    void fireShotRay(bool registerDamage);
    /// The fear line of a flight for the target's kind, in flight or while backing off.
    void sayFearLine(bool backingOff);

    // One branch per state.
    bool branchIdle();
    bool branchMoving();
    bool branchDoingTasks();
    bool branchInvestigating();
    bool branchFoundPlayer();
    bool branchInteractWithDoor();
    bool branchInteractWithElevator();
    bool branchCallPlayerWithMobile();
    bool branchWaitingForPlayerToOpenDoor();
    bool branchAskToOpenDoor();
    bool branchDialogue();
    bool branchTeleportBehindPlayer();
    bool branchCheckLevel();
    bool branchGunAiming();
    bool branchSearching();
    bool branchExecutePlayer();
    bool branchGetsKilled();
    bool branchRunAway();
    bool branchLookingToEscape();
    bool branchPushPlayerDown();
    bool branchGotGun();
    bool branchFindingAmbushSpot();
    bool branchAmbushOnCorner();
    bool branchTrappedInRoom();
    bool branchScaredByVoice();
    bool branchCombatMode();
    bool branchGoThroughPortal();
    bool branchFollowPlayer();
    bool branchStandStillAction();
    bool branchStalkingBack();
    bool branchMortalAttack();
    bool branchGetsMortalWounded();
    bool branchBlindNPC();
    bool branchGoPickUpOwnHead();
    bool branchInteractWithSkeletonRemains();
    bool branchActionEnum();
    bool branchTreeStalk();
    bool branchFindingTreeStalk();
    bool branchLickingBlood();
    bool branchGoPickUpOwnArm();
    bool branchGoHideBehindTree();
    bool branchBullyNPC();
    bool branchOfferGift();
    bool branchPickingUpItemFromGround();
    bool branchGetsTired();
    bool branchHideBehindClosestTree();
    bool branchPlayfullStalking();
    bool branchClosestTreeMove();
    bool branchScarePlayer();

    // The undead girl's share of the prelude: the effects of this step's hunger level, her searches in
    // the moving states and the held parts and blind contact in every state (true: the step ends).
    void applyHungerEffects();
    bool undeadSearches();
    bool heldPartsAndBlindContact();
    /// The paired pull for a remain, by the clips of the part taken.
    void pullFromSkeleton(const char* ownClip, const char* remainClip);

    // Pieces of the CombatMode step (true: the step ends at once).
    bool undeadGrabsTiredNPC();
    bool combatFlight(NPCDetectionTag& target);
    void offerCombatLine();
    /// 1 when a strike or kill started (the step ends at once), else 0.
    int combatStrikeTiming(NPCDetectionTag& target);
    /// True when the side-step test held (the state step ends).
    bool combatSideStep(NPCDetectionTag& target, float distance);
    /// A hit event of a strike clip: with the hit sweep or without, and with the kill of a weakened player.
    void resolveHit(bool sweep, bool killWhenLow);
    /// The end of the running stand-still action (its row by index); true: the step ends at once.
    bool endStandStillAction(int index);

    // The forest stalker's shared steps.
    void hideBehind(engine::Ref<ForestTree> tree, NPCAIState state);
    bool hideAtTree(bool closest);
    void leaveTreeCover();
    /// The character stands inside its target's body view of `angle` degrees.
    bool inTargetsFrontView(float angle);
    void startTreeSearch();
    void pounceFromTree();
    /// The time the tree stalker must hold before it pounces, or below 0 when it may not.
    float treePounceLimit();
    void setStealth();
    /// The agent and capsule off for a jump, and the jump sound.
    void leaveGround();
    bool mayPeek();
    bool killFromBehind();

    // The follower's shared steps.
    /// The undead girl's wish to the seen player near her: a pose, a head pat or holding hands.
    void showWish();
    /// Keeps up with the target `distance` metres away; true when the step ends.
    bool followTarget(NPCDetectionTag& target, float distance);
    /// The back spot went out of reach while stalking from behind: the next step backs out.
    bool backSpotLost_ = false;
    std::unordered_set<const char*> warnedMissing_;
    /// A button index off the panel has been logged once.
    bool warnedButtonIndex_ = false;
    /// The per-step log line, built in place.
    std::string stepLine_;
};

NAREI_ENUM(NPCController::CharacterType, {"Evil", 0}, {"Good", 1});
NAREI_ENUM(NPCController::WeaponType, {"None", 0}, {"Gun", 1}, {"Melee", 2});
NAREI_ENUM(NPCController::HungerLevel, {"NoHunger", 0}, {"MildHunger", 1}, {"NormalHunger", 2}, {"SevereHunger", 3},
           {"ExtremeHunger", 4});
NAREI_ENUM(NPCController::SkeletonRemainTaking, {"None", 0}, {"Arm", 1}, {"Foot", 2});

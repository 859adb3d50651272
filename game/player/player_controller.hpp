// The player character's controller: stance, movement, actions, items in hand and every harm done to it.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/input/key_code.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics.hpp"
#include "engine/ui/image.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/player/collide_trigger.hpp"
#include "game/player/health_manager.hpp"
#include "game/player/player_voice_box.hpp"
#include "game/presentation/rps_ui.hpp"

class AIRoom;
class AIRoomManager;
class CameraMotionController;
class Footsteps;
class HallwayTeleporter;
class ScriptManager;
class InputController;
class ItemSwitcher;
class DarozurController;
class NPCController;

/// One bullet-hole decal kind, chosen by the tag of the surface hit.
struct m_bulletmarks {
    std::string Tag;
    engine::Ref<engine::GameObject> BulletHole;
    bool isFlesh = false;

    static void describe(engine::TypeInfo<m_bulletmarks>& t) {
        t.field("Tag", &m_bulletmarks::Tag);
        t.field("BulletHole", &m_bulletmarks::BulletHole);
        t.field("isFlesh", &m_bulletmarks::isFlesh);
    }
};

class PlayerController : public engine::Behaviour {
public:
    engine::Ref<HealthManager> hm;

    /// Input moves the player.
    bool controllable = false;
    bool isFeelingSleepy = false;
    bool isPoisoned = false;
    bool isBleeding = false;
    /// Seconds of bleeding left and its full length.
    float bleedingTimer = 0.0f;
    float totalBleedingTimer = 20.0f;
    bool isStunned = false;
    /// Seconds of slow-down left; blocks sprint while above 0.
    float timeUntilSlowDown = 0.0f;
    /// Seconds of protection left from the ward page and from the mask.
    float protectedByWardTime = 0.0f;
    float protectedByMirtTime = 0.0f;
    int currentBullets = 0;
    bool hasBookInHand = false;
    bool hasBrickInHand = false;
    /// The player's own character handle.
    engine::Ref<NPCDetectionTag> npcDetect;
    /// The player's voice clips.
    engine::Ref<PlayerVoiceBox> voiceBox;
    /// In the hallway maze (set by the floor markers).
    bool isInHallway = false;
    /// Portal fade amount 0..1.
    float closerToPointOfInfluence = 0.0f;

    // -- companions --
    engine::Ref<engine::CharacterController> controller;
    engine::Ref<ScriptManager> scriptManager;
    engine::Ref<DarozurController> darozurController;
    engine::Ref<NPCController> npcController;
    engine::Ref<CameraMotionController> cameraMotionController;
    engine::Ref<engine::Animator> playerAnimModel;
    engine::Ref<Footsteps> footsteps;
    engine::Ref<InputController> inputManager;
    engine::Ref<ItemSwitcher> switcher;

    // -- anchor points --
    engine::Ref<engine::GameObject> backSpot, backSpotNew, frontSpot, frontSpotnew, frontSpotnew2, frontSpotnew3,
        frontSpotnew4, frontSpotnew5, frontSpotnew6, frontSpotcloser, frontSpotClosest, backSpotCloser, rightSidePoint,
        leftSidePoint, rightSidePointCast, leftSidePointCast, pushSpot, backSpotDetector;
    engine::Ref<engine::Transform> kidnappedSpot, kidnappedLookingAt, playerHeadPos, playerRidePos, playerSitOnPos,
        playerSitOnPos2, playerExtremeModeRoomPoint;

    // -- hand models --
    engine::Ref<engine::GameObject> bookObj, heartObj, eyeObj, meatObj, meatObj2, footObj, armObj, gunObj, knifeObj,
        scissorObj, batObj, gunSmokeParticle, normalHud;
    engine::Ref<engine::Transform> headAttachInHandPos, twoHandBlockParticlePlace;
    engine::Ref<engine::Animator> gunMuzzle, hudAiming, bookAnim;
    std::vector<engine::Ref<engine::GameObject>> blockParticles;

    // -- links and location --
    engine::Ref<NPCDetectionTag> currentAttackingTarget;
    engine::Ref<HallwayTeleporter> currentHallwayTeleporter;
    engine::Ref<AIRoom> currentRoom;

    // -- blood and body effects --
    bool usedProtectiveItem = false;
    engine::Ref<engine::GameObject> headlessbody, bloodPool, bloodPatches;
    std::vector<engine::Ref<engine::GameObject>> feetGlass;

    // -- conditions --
    float timeFoundCornered = 0.0f;
    float timeBeforeSleep = 0.0f;
    bool isDruggedFeeling = false;
    bool isDrugged = false;
    bool canBeKidnapped = false;
    bool hasGunInHand = false;
    bool hasKnifeInHand = false;
    bool hasScissorInHand = false;
    bool hasBatInHand = false;
    bool isSenpai = true;

    // -- movement tuning and counters (m/s, m, degrees) --
    float walkSpeed = 4.0f;
    float runSpeed = 7.0f;
    float crouchSpeed = 2.0f;
    float proneSpeed = 1.0f;
    float inWaterSpeed = 2.0f;
    float climbSpeed = 1.5f;
    float climbRate = 0.5f;
    int transitionSpeed = 3;
    int numberOfTimesUsedBottles = 0;
    int numberOfTimesKidnapped = 0;
    float baseGravity = 24.0f;
    float fallDamageMultiplier = 5.0f;
    float standFallTreshold = 8.0f;
    float crouchFallTreshold = 4.0f;
    float slideLimit = 45.0f;
    bool airControl = false;
    float camNormalHeight = 0.9f;
    float camCrouchHeight = 0.1f;
    float camProneHeight = -0.4f;

    // -- movement state --
    float rayDistance = 0.0f;
    float gravity = 24.0f;
    float fallingDamageThreshold = 0.0f;
    float fallDistance = 0.0f;
    float slideSpeed = 8.0f;
    float antiBumpFactor = 0.75f;
    bool sliding = false;
    bool falling = false;
    bool isInLocker = false;
    bool isInElevator = false;
    bool isCrawling = false;
    bool beingRide = false;
    bool beingHaunted = false;
    bool beingHoldDown = false;
    int bleedingStack = 0;
    bool hasShoes = false;
    bool boundedInChair = false;
    bool isDragged = false;
    bool canDropFromStairs = false;
    bool pushedDownFromStairs = false;
    int doorDetectMask = 0;
    engine::Ref<engine::Transform> doorDetectRayCastPoint;
    bool isOnStairs = false;
    bool inAction = false;
    bool unlimitedStamina = false;

    // -- animation and camera links --
    engine::Ref<engine::Animation> cameraAnimations;
    engine::Ref<engine::Animation> armsAnimations;
    std::string runAnimation = "CameraRun";
    std::string walkAnimation = "CameraWalk";
    std::string idleAnimation = "CameraIdle";
    float runAnimSpeed = 1.0f;
    float walkAnimSpeed = 1.0f;
    std::string armsRunAnimation = "ArmsRun";
    std::string armsWalkAnimation = "ArmsWalk";
    std::string armsIdleAnimation = "ArmsIdle";
    float adjustAnimSpeed = 7.0f;
    engine::Ref<engine::GameObject> waterFoam;
    engine::Ref<engine::GameObject> emiter;
    int checkDistanceMask = engine::Physics::kDefaultRaycastLayers;
    engine::Ref<engine::Transform> cameraGO;
    engine::Ref<engine::Transform> fallEffect, fallEffectWeap;
    engine::Ref<engine::AudioSource> aSource;

    /// Stance: 0 standing, 1 crouching, 2 prone.
    int state = 0;
    bool onLadder = false;
    /// Velocity of this frame (m/s); y carries gravity.
    engine::Vector3 moveDirection;
    bool run = false;
    bool canRun = true;
    bool grounded = false;
    float speed = 0.0f;
    float velMagnitude = 0.0f;
    engine::RaycastHit hit;
    float playTime = 0.0f;
    float climbDownThreshold = -0.4f;
    bool useLadder = true;
    engine::Vector3 climbDirection{0.0f, 1.0f, 0.0f};
    engine::Vector3 lateralMove, ladderMovement;
    engine::Vector3 currentPosition, lastPosition;
    float highestPoint = 0.0f;
    /// Held: aim, block or walk slowly (mouse button 1).
    engine::KeyCode ZoomKey = engine::KeyCode::Mouse1;

    // -- action and item state --
    engine::Ref<NPCDetectionTag> lastAttackedPlayer;
    int newLayerMask = engine::Physics::kDefaultRaycastLayers;
    float inputY = 0.0f;
    float inputX = 0.0f;
    std::vector<m_bulletmarks> Bulletmarks;
    std::vector<std::string> tags;
    engine::Ref<AIRoomManager> activeRoomManager;
    engine::Ref<engine::GameObject> blockCollider;
    bool isBlocking = false;
    /// Seconds after a block during which a knife or bat attack is refused.
    float isBlockTimer = 0.0f;
    bool startedRPS = false;
    bool chosenSign = false;
    bool isInSwitchingHands = false;
    int playerChosenSign = -1;
    engine::Ref<RPSUI> rpsUI;
    float aimingZoom = 0.0f;
    bool isLookingThroughHole = false;
    int numOfTriggerCorners = 0;
    /// Corner probes around the body; element 2 is the one behind the player.
    std::vector<engine::Ref<CollideTrigger>> triggers;
    bool isAttackingKnife = false;
    bool isShootingGun = false;
    bool throwingBook = false;
    bool throwingBrick = false;
    bool teleportingToPosition = false;
    float timeBeforeLastAttackedPlayerBecomesNull = 0.0f;
    bool hasHeart = true;
    bool fellDown = false;
    bool collectingPage = false;
    bool hasKeyInHand = false;
    bool hasBrickInRightHand = false;
    bool hasBrickInLeftHand = false;
    bool hasHeartInHand = false;
    bool hasHeadInHand = false;
    bool hasEyeInHand = false;
    bool hasMeatInHand = false;
    bool hasFootInHand = false;
    bool hasArmInHand = false;
    int currentKeyIdInHand = -1;
    bool attacked = false;
    float timeBeforeNextBleed = 2.0f;
    float canSayVoiceAgain = 0.0f;
    /// Seconds spent falling faster than 15 m/s; never reset.
    float fallingTime = 0.0f;
    bool isFallingFromTop = false;
    bool hasBeginToTransfer = false;
    bool hasFallingIntoDream = false;
    engine::Ref<engine::Image> teleporterFade;

    /// Death is the health component's flag, not one of the controller's own.
    bool IsDead() {
        const HealthManager* health = hm.get();
        return health != nullptr && health->isDead;
    }

    // -- queries and small operations --
    bool CanDoNormalActions() { return !fellDown && !inAction && !isStunned; }
    bool IsRunning() { return run && velMagnitude > 0.0f && timeUntilSlowDown <= 0.0f; }
    engine::Vector3 GetVelocityFromController();
    void CheckCornered();
    bool IsCornered() { return timeFoundCornered >= 2.0f; }
    bool IsFullyCornered() { return timeFoundCornered >= 2.0f && numOfTriggerCorners > 3; }
    void ToggleCharacterMotion(bool toggle);
    void SetNonSenpai();
    void BuffHealth();
    void FeetShardsToggle(bool toggle);
    void SetNotFallingDown();

    // -- actions, built with the combat and item behaviour --
    void AttackWithKnife();
    void ThrowBrickAnim();
    void ThrowBookAnim();
    void ShootGun();
    void SpawnBlood();

    // -- movement --
    void LadderUpdate();
    void PlayLadderSound();
    void ApplyFallingDamage(float fallDistance);
    engine::Sequence FallCamera(engine::Vector3 d, engine::Vector3 dw, float ta);
    /// Metres free above the player's feet along its up direction; 3 when nothing is within 10 m.
    float CheckDistance();
    void PlayerInWater(float top);
    void QuickMoveBack();
    void MovePlayerToANewPoint(engine::Vector3 point);
    void SetNewRotation(engine::Quaternion newRotation);
    void TeleportToAnotherHallway(engine::Ref<HallwayTeleporter> targetTeleporter,
                                  engine::Ref<engine::Transform> targetPosition, bool removePrevSpawnedHallway);

    // -- stamina, lean and zoom --

    // -- attacks, holds and chokes on the player --

    // -- weapons and combat --

    // -- rock-paper-scissors --

    // -- drugs, poison, bleeding and blood --

    // -- items in hand --

    // -- knock-downs, sleep and kidnap hand-offs, revive --

    // -- lifecycle --
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onLateFrame() override;
    void onPhysicsStep() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onControllerHit(const engine::ControllerHit& hit) override;

    static void describe(engine::TypeInfo<PlayerController>& t);

private:
    // Per-frame steps, in their order.
    void peepholeExit();
    void pausableSteps(float dt);
    void poseSync();
    void layerWeights();
    void controlStep(float dt);
    void movementStep(float dt);
    void landing();
    void stanceBody(float dt);
    void portalFade(float stepTime);
    void longFall(float stepTime);
    void animateLimbs(const std::string& arms, const std::string& camera);

    engine::Sequence delaySwitchSets();
    engine::Sequence moveBackQuickly();
    engine::Sequence fadeOutTeleporterScreen(engine::Ref<HallwayTeleporter> target);
    engine::Sequence fallingIntoDreamState();

    bool fallingDownSet_ = false;

    // -- attacks, holds and chokes on the player --

    // -- weapons and combat --

    // -- rock-paper-scissors --

    // -- drugs, poison, bleeding and blood --

    // -- items in hand --

    // -- knock-downs, sleep and kidnap hand-offs, revive --

    // Type-table entries of each area, defined beside its behaviour.
    static void describeBody(engine::TypeInfo<PlayerController>& t);
    static void describeHolds(engine::TypeInfo<PlayerController>& t);
    static void describeWeapons(engine::TypeInfo<PlayerController>& t);
    static void describeRockPaperScissors(engine::TypeInfo<PlayerController>& t);
    static void describeConditions(engine::TypeInfo<PlayerController>& t);
    static void describeItemsInHand(engine::TypeInfo<PlayerController>& t);
    static void describeKnockDowns(engine::TypeInfo<PlayerController>& t);
};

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
#include "engine/core/mesh.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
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
class AIInteractibleObject;
class CustomTag;
class StaminaMeter;
class MouseLook;
class StairTrap;
class DarozurGraphicQualityManager;

/// One bullet-hole decal kind, chosen by the tag of the surface hit.
struct m_bulletmarks {
    std::string Tag;
    engine::Ref<engine::GameObject> BulletHole;
    bool isFlesh = false;

    static void describe(engine::TypeInfo<m_bulletmarks>& t);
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
    /// Blood-soaked shirt material (the cheap one at graphics level 3).
    std::shared_ptr<engine::Material> bloodHoldMaterial;
    /// Graphics-level materials of the player's model.
    engine::Ref<DarozurGraphicQualityManager> qualityManager;
    /// The stair zone the player is in (set and cleared by the zone).
    engine::Ref<StairTrap> currentStairTrap;

    // -- blood and body effects --
    bool usedProtectiveItem = false;
    engine::Ref<engine::GameObject> headlessbody, bloodPool, bloodPatches;
    std::vector<engine::Ref<engine::GameObject>> feetGlass;
    /// Eye materials; element 1 is the non-Senpai body's.
    std::vector<std::shared_ptr<engine::Material>> eyeMat;
    /// The player body; material slot 1 is the eyes.
    engine::Ref<engine::SkinnedMeshRenderer> bodyRenderer;
    /// Journal page materials, reset to defaultPageTex at the first frame.
    std::vector<std::shared_ptr<engine::Material>> bookPageMats;
    std::shared_ptr<engine::Texture> defaultPageTex;
    /// Full-screen overlays (mask, peephole) and their pictures: 0 mask, 1 peephole.
    std::vector<engine::Ref<engine::Image>> mirtUIMask;
    std::vector<std::shared_ptr<engine::Sprite>> screenUI;
    /// Marker that a debug routine moves.
    engine::Ref<engine::GameObject> debugPoint;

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
    /// Every kidnapping, counted by the antagonist controller.
    int totalNumberOfTimesKidnapped = 0;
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
    /// The body animator's state on layer 0 this frame, kept while in action.
    engine::AnimatorStateInfo stateInfo;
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
    /// Lying face down after tripping a trap (set and cleared by the face-down fall).
    bool triggeredTrap = false;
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
    /// The peephole view of a door: overlay, hub mask, camera through the hole, in action.
    void LookThroughDoorHole(engine::Ref<engine::Transform> lookThrough);
    /// From this delayed call on, "Use" ends the peephole view.
    void IsLookThroughActive();
    /// The camera follows the headless head; the headless body is shown and the body model hidden.
    void SetHeadlessBody();
    /// The head cut off on the ground lies still and the camera follows it; the body is untouched.
    void SetHeadlessBody2();
    /// A ray of `range` metres along the player's local `direction` from doorDetectRayCastPoint; a door
    /// hit takes the drop kick, breaking or forcing the door. True on a door.
    bool DetectSolid(float range, engine::Vector3 direction);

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
    /// The locker the player hides in (set by the floor markers), null otherwise.
    engine::Ref<AIInteractibleObject> currentLocker;
    /// The stamina bar.
    engine::Ref<StaminaMeter> stamMeter;
    /// The floor marker under the player, or null.
    engine::Ref<CustomTag> GetFloorTag();
    /// On a drag tile in front of an outside room.
    bool CanDragTile();
    /// That outside room, unless it has a trap laid and not yet gone off.
    engine::Ref<AIRoom> GetOutSideRoom();
    /// Ends a hold or attack on the player.
    void StopBeingAttacked();

    // -- attacks, holds and chokes on the player --
    /// Layers that count as the bat's block.
    int blockMask = 0;
    /// The camera shake clip is playing.
    bool cameraShaking = false;
    /// Hold starters: each starts its timed sequence by name.
    void BeingAttacked();
    void BeingChoked();
    void BeingFakeAttacked();
    void BeingHoldedDown(bool hasQuickTimeEvents);
    /// Replaces any running pin-down.
    void BeingPinnedDown();
    void ActionFOV();
    /// Stopping by name skips the release step: the caller takes over control and the view.
    void StopBeingPinnedDown();
    void StopBeingPinnedDownButNotAttacked();
    /// The bat is raised and a ray from the attacker's head toward the player's head meets the block.
    bool IsBlocking(engine::Ref<NPCDetectionTag> attackingTag);
    void AttackedByNPC(engine::Ref<NPCDetectionTag> tag);
    /// A bullet on the player's body zone.
    void GetsKilled(BodyPart part);
    void GetsNeckBroken();
    void ScreamInFear() {}
    bool hasBackCollided();
    bool CheckPervertPosition();
    /// Degrees between the object's forward axis and the direction from it to the player.
    float GetAngleBetweenPlayerandObject(engine::Ref<AIInteractibleObject> obj);
    bool IsNareiInPushStairRange();
    /// Yaw-only rotations (x and z zeroed, not renormalised).
    engine::Quaternion RotateTowardsDarozur(engine::Vector3 position);
    engine::Quaternion RotateAwayDarozur(engine::Vector3 position);
    engine::Quaternion RotateTowardsForwardDarozur(engine::Vector3 forward);
    void ShakeCamera();
    void ShakeCameraLoop();
    void NormalCameraIdle();

    // -- weapons and combat --
    /// The world pickup of the weapon in hand; the pickups set it before they hand the weapon over.
    engine::Ref<engine::GameObject> currentHoldingWeapon;
    /// The last trigger pull found no bullet.
    bool gunEmptyClicked = false;
    /// Layers the revolver ray hits.
    int gunHitLayerMask = engine::Physics::kDefaultRaycastLayers;
    /// Centre of the melee target search.
    engine::Ref<engine::Transform> attackPoint;
    /// The brick in hand, the thrown brick template, and the throw start [0] and aim point [1].
    engine::Ref<engine::GameObject> holdedBrick;
    engine::Ref<engine::GameObject> brickPrefab;
    std::vector<engine::Ref<engine::Transform>> brickThrowPosition;
    /// The door the antagonist holds shut that the player kicks.
    engine::Ref<AIInteractibleObject> currentDoorToBash;
    /// Body state of a scripted action, and the method called by name 0.1 s after it ends.
    std::string playerActionAnimationName;
    std::string afterActionFinishedEvent;
    void TakeGun(int bullets);
    void TakeKnife();
    void TakeBat();
    void TakeScissor();
    void DropCurrentHoldingWeapon();
    void PlayCheckGunAction();
    void HoldGun();
    void FireOnePellet();
    /// Marks the surface hit (world space contact and rotation); a flesh surface gets "GetHit" instead of a decal.
    void BulletMark(const engine::RaycastHit& hitInfo, engine::Vector3 contact, engine::Quaternion rotation);
    void NotShootingGun();
    void AlertAllNearbyNPCDetectionTags(float minDist, bool superScary);
    void ShovingTheTarget();
    /// The character handle in reach in front of the player that is nearest to it, or null.
    engine::Ref<NPCDetectionTag> checkAttackCollider();
    void GetBlockHit();
    void SpawnBlockWoodChipFx();
    void ThrowBookByForce();
    void ThrowBrick();
    void PushEnemy();
    void delayPushEnemy();
    void PushAway();
    void delayPushAway();
    void KickDoor(engine::Ref<engine::GameObject> rayCastObject);
    void delayDoorBash();

    // -- rock-paper-scissors --
    /// The player's game pose sequence is running.
    bool inRPSProcess = false;
    void BeginRPS();
    /// One second in which sign changes are refused (the hand-switch clip's event).
    void SwitchHandTimer();
    /// Shows playerChosenSign on the hand.
    void SetSignOnHand();

    // -- drugs, poison, bleeding and blood --
    /// Fell asleep from a drug (set by the sleep hand-off, cleared by the sleep and seated sequences).
    bool druggedToSleep = false;
    /// The slow poison has been started and not cured.
    bool startedPoisonTicked = false;
    /// Damage per tick of the slow poison.
    float poisonStack = 1.0f;
    /// Low-vision flag, kept while dragged into a dark room.
    bool isTrapped = false;
    /// The last blood pool spawned.
    engine::Ref<engine::GameObject> spawnedBloodPool;
    engine::Ref<engine::ParticleSystem> bloodSpray, bloodSpray2, bloodSpray3, bloodSpray4, bloodSpray5, bloodSprayChest;
    /// The shirt, swapped to bloodHoldMaterial.
    engine::Ref<engine::SkinnedMeshRenderer> clothRender;
    /// Template of the hit-blood effect (its own position is the spawn point).
    engine::Ref<engine::GameObject> bloodFx;
    /// Shapes of small (trail) and big floor patches.
    std::vector<std::shared_ptr<engine::Mesh>> smallBloodMesh, bigBloodMesh;
    /// An ordinary dose; a second one while counting leaves two seconds.
    void GetsDrugged();
    /// A strong dose; each call starts its own countdown.
    void GetsSuperDrugged();
    /// The slow poison; each later dose multiplies its damage per tick by five.
    void GetsPoisoned();
    void GetsQuickPoisoned();
    /// Ends the ordinary drug, the poisons and the bleeding (not a strong dose).
    void GetsCured();
    void StartBleeding();
    void StopBleeding();
    void RestoreHealth(float health);
    void RestoreSuperHealth(float health);
    void ApplyDamage(float damage, bool isSerious);
    void ApplyTickDamage(float dmg);
    float GetHealth();
    float checkHealth() { return GetHealth(); }
    void SetDead();
    bool GotHurtOnce();
    void PlayRandomScream();
    void StartLowVisionChange();
    void ToggleLowVision(bool toggle) { isTrapped = toggle; }
    /// A big floor patch that pursuers do not follow.
    void SpawnBigBlood();
    /// A pool in front of the player, on the floor of the storey frontSpot is on.
    void SpawnBloodPool();
    void MoveBloodPoolToCenter();
    void PlayBloodSpray(bool normalSpray);
    void PlayBloodChestSpray();
    void PlayBackStabSpray();
    void PlayNeckBackStabSpray();
    void PlayScissorStabSpray();
    void SwitchToBloodHoldCloth();
    void DisableBloodSpray();
    void NeckStabEyeBlink();
    void SpawnBloodFx();

    // -- items in hand --
    engine::Ref<engine::GameObject> fpsKeyObj, secondFpsKeyObj;
    /// The tag mesh of the key-with-tag model, by key id (ids 22 to 62).
    engine::Ref<engine::MeshFilter> secondKeyMeshFilter;
    std::vector<std::shared_ptr<engine::Mesh>> keyTagMeshes;
    /// The text on the key tag.
    engine::Ref<engine::TextLabel> keyCode;
    engine::Ref<engine::GameObject> lastDroppedKey;
    /// Where she stands to threaten the player with the key she took from him.
    engine::Ref<engine::GameObject> threatenPoint;
    /// The world objects picked up, put back when released.
    engine::Ref<engine::GameObject> holdingHeart, holdingEye, holdingMeat, holdingFoot, holdingArm, holdingHead;
    /// The character the player gives to or pairs with.
    engine::Ref<NPCController> currentlyInteractedNPC;
    /// A skeleton arm broken off during a paired action, and the hand bone it hangs from.
    engine::Ref<engine::GameObject> armInHand;
    engine::Ref<engine::Transform> leftHandRootBone;
    /// The last page texture index shown in the hand book.
    int lastPageTexNum = -1;
    engine::Ref<engine::GameObject> protectWardPageObj;
    std::shared_ptr<engine::Material> protectWardPageMat, protectWardTextMat;
    engine::Ref<engine::GameObject> fireEffect;
    bool hasMirtMask = false;
    engine::Ref<engine::GameObject> mirtMask;

    /// Releases any body part, swaps out a key already held, then shows the key with its tag.
    void HoldKey(int keyId, std::string keyName);
    void SetKeyTagMeshBasedOnId(int keyId);
    /// Drops the key to the ground, where its room and the searchers know of it.
    void DropKey(int keyId);
    void RemoveKeyFromHand();
    void TakeHeart(engine::Ref<engine::GameObject> heart);
    void TakeEye(engine::Ref<engine::GameObject> eye, std::shared_ptr<engine::Material> mat);
    void TakeMeat(engine::Ref<engine::GameObject> meat, MeatPartType type);
    void TakeFoot(engine::Ref<engine::GameObject> foot);
    void TakeArm(engine::Ref<engine::GameObject> arm);
    void TakeHead(engine::Ref<engine::GameObject> head);
    void DropExcistingItems();
    void RelaseHeart();
    void ReleaseEye();
    void ReleaseMeat();
    void ReleaseFoot();
    void ReleaseArm();
    void ReleaseHead();
    void GiveMeat();
    void GiveArm();
    void PutHeartInNPC();
    void PutFootOnNPC();
    void PutHeadOnNPC();
    void ArmBrokeOff();
    void DropArm();
    void PutHeartInNarei(engine::Ref<NPCController> npc);
    void GiveEyeToNarei(engine::Ref<NPCController> npc);
    void GiveMeatToNarei(engine::Ref<NPCController> npc);
    void GiveArmToNarei(engine::Ref<NPCController> npc);
    void PutHeadOnNarei(engine::Ref<NPCController> npc);
    void PutFootOnNarei(engine::Ref<NPCController> npc);
    void HoldHandWithZombie(engine::Ref<NPCController> npc);
    void HeadPatZombie(engine::Ref<NPCController> npc);
    void HeadPatDarozur();
    void CalmDownNarei();
    void GiveBookToNarei();
    void StealKeyFromDarozur();
    void HoldBook();
    void GiveBook();
    void DropBook();
    void OpenThisBook();
    void CloseThisBook();
    void OpenBookAndFlip();
    void CloseBook();
    void TakePage();
    void AddPageTexture(int index);
    void HoldBrick(engine::Ref<engine::GameObject> brick);
    void RelaseBrick();
    void GiveWardTimer();
    void LerpPaperMaterial();
    void DisablePaperFire();
    void PutMirtMask();
    void RemoveMirtMask();
    void LerpMirtUI();
    void PutShoesOn() { hasShoes = true; }
    void TakeOffShoes();

    // -- knock-downs, sleep and kidnap hand-offs, revive --
    /// Records the attacker; unless already down, the push-down.
    void StartFallDown(engine::Ref<NPCDetectionTag> npc);
    void GetJumpedOn();
    void GetDropKicked();
    /// The drugged player falls asleep: one hand-off at a time, none for a dead player.
    void DropKeyAndGoToSleep();
    void DropKeyAndDropDown();
    void DropKeyAndGetKidnapped();
    void SpawnAtExtremeModeRoomPoint();
    void GetsMurdered();
    /// The dead panel's revive: a grip revive or a plain one.
    void Revived();
    /// Health 100 and alive again.
    void Revive();
    void ResetAllTriggers();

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
    void stopItVoice(float dt);
    void fearStep();
    void animateLimbs(const std::string& arms, const std::string& camera);
    /// The key the input map binds to `input` (None until the map is built).
    engine::KeyCode boundKey(const std::string& input);

    engine::Sequence delaySwitchSets();
    engine::Sequence moveBackQuickly();
    engine::Sequence fadeOutTeleporterScreen(engine::Ref<HallwayTeleporter> target);
    engine::Sequence fallingIntoDreamState();

    bool fallingDownSet_ = false;
    /// The portal whose fade ran back out for want of a passage while the player still stands at it;
    /// it fades again only once the player has left its influence and comes back.
    engine::Ref<HallwayTeleporter> portalSpent_;

    // -- attacks, holds and chokes on the player --
    engine::Sequence beingAttacked();
    engine::Sequence beingChoked();
    engine::Sequence beingFakeAttacked();
    engine::Sequence beingHoldedDown(bool hasQuickTimeEvents);
    engine::Sequence beingPinnedDown();
    engine::Sequence actionFOV();
    /// The view turn of a hold; the registry's object carries it, the rig links it too.
    MouseLook* holdLook();
    /// The start shared by the grips: control and the controller's collider off, the grip's view.
    void enterGrip(float fieldOfView);
    /// Keeps the grip's field of view each frame until the grip is released.
    engine::Sequence holdFieldOfViewWhileAttacked(float fieldOfView);
    /// Control and the collider back, unless the grip killed the player.
    void releaseGripIfAlive();

    // -- weapons and combat --
    engine::Sequence attackingKnife();
    engine::Sequence shovingToAttract();
    engine::Sequence playActionAnimation();
    engine::Sequence throwBook();
    engine::Sequence throwBrick();
    /// Hides the held models and puts `pickup` back into the world at the hand.
    void dropHeldWeapons(engine::GameObject* pickup);
    /// A melee hit or shove on `target` unless it dodges; false when it dodged.
    bool strike(NPCDetectionTag& target);
    /// The world pickup of the weapon now in hand. Kept apart from currentHoldingWeapon, which the
    /// next pickup overwrites before handing its weapon over.
    engine::Ref<engine::GameObject> heldWeaponPickup_;
    /// A revolver taken and shown whose check action has not yet armed it (HoldGun).
    bool gunAwaitingHold_ = false;

    // -- rock-paper-scissors --
    engine::Sequence rpsBegin();
    engine::Sequence switchHandTimer();

    // -- drugs, poison, bleeding and blood --
    engine::Sequence getsDrugged();
    engine::Sequence getsSuperDrugged();
    /// The dizzy hint and blur below `dizzyBelow` seconds left, the sleepy hint and eyes below 20 s; each once.
    void doseStages(float dizzyBelow);
    engine::Sequence getsPoisoned();
    engine::Sequence getsQuickPoisoned();
    engine::Sequence startBleeding();
    engine::Sequence lowVisionChange();
    /// Ends a dose at sleep time: the hand-off unless a sleep since the dose began already spent it.
    void fallAsleepFromDose(int doseSleeps);
    /// The antagonist says a drug or poison line once per dose, when she is free to speak and sees the player.
    bool herLineSaid(int line);
    /// Sleeps the drugs have ended in; a dose remembers the count it started with.
    int sleepsFromDrugs_ = 0;

    // -- items in hand --
    engine::Sequence openBookFlipAndClose();
    /// Puts a released part back into the world at its hand model, physics on when `physics`.
    static void releaseToWorld(engine::GameObject* world, engine::GameObject* handModel, bool physics);
    /// Walks the player to the NPC's front spot facing it, and remembers the NPC.
    bool pairWith(NPCController* npc, engine::Transform* spot);

    // -- knock-downs, sleep and kidnap hand-offs, revive --
    engine::Sequence pushedDown();
    engine::Sequence getJumpedOn();
    engine::Sequence droppedKicked();
    engine::Sequence checkDoorBehindForBreak();
    engine::Sequence playMurderAnimation();
    engine::Sequence revived();
    /// Lets go of the key and the book (and with it any body part) before the body is handed over.
    void dropKeyAndBook();
    /// The antagonist is the attacker of her jump-on and drop kick when none is recorded.
    void recordAntagonistAsAttacker();

    // Type-table entries of each area, defined beside its behaviour.
    static void describeBody(engine::TypeInfo<PlayerController>& t);
    static void describeHolds(engine::TypeInfo<PlayerController>& t);
    static void describeWeapons(engine::TypeInfo<PlayerController>& t);
    static void describeRockPaperScissors(engine::TypeInfo<PlayerController>& t);
    static void describeConditions(engine::TypeInfo<PlayerController>& t);
    static void describeItemsInHand(engine::TypeInfo<PlayerController>& t);
    static void describeKnockDowns(engine::TypeInfo<PlayerController>& t);
};

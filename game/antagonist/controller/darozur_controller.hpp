// The antagonist's body and behaviour: the per-physics-step state machine with its starters and timed sequences.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/animation/eye_blink.hpp"
#include "engine/animation/look_at_ik.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/framework/shared_types.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/dynamic_object.hpp"

namespace engine {
class CapsuleCollider;
}

class DarozurFacialControl;
class NPCController;
class NPCSkinManager;
class ItemsManager;
class PickableItem;
class KeyNameTag;

/// Phase of her office-window opening and of the sweet bad ending.
enum class BehaviourPhase : int { First = 0, Second = 1, Third = 2, Forth = 3, Fifth = 4 };

NAREI_ENUM(BehaviourPhase, {"First", 0}, {"Second", 1}, {"Third", 2}, {"Forth", 3}, {"Fifth", 4});

/// Phase of a rock-paper-scissors game. `Win`: the player won the throw; `Loose`: the player lost it.
enum class RPSGAMESTATE : int {
    Start = 0, Draw = 1, Win = 2, Loose = 3, Ignored = 4, Wait = 5, LetGo = 6, TakeOutKey = 7, WaitingLetGo = 8, GoToExitGate = 9
};

NAREI_ENUM(RPSGAMESTATE, {"Start", 0}, {"Draw", 1}, {"Win", 2}, {"Loose", 3}, {"Ignored", 4}, {"Wait", 5}, {"LetGo", 6},
           {"TakeOutKey", 7}, {"WaitingLetGo", 8}, {"GoToExitGate", 9});

/// Step of her invitation to a game for a key.
enum class KeyForRPS : int { DoYouWantKey = 0, ICanGiveItToYou = 1, ButBeforeThat = 2, LetsPlayRPS = 3 };

NAREI_ENUM(KeyForRPS, {"DoYouWantKey", 0}, {"ICanGiveItToYou", 1}, {"ButBeforeThat", 2}, {"LetsPlayRPS", 3});

// Signs are 0 rock, 1 paper, 2 scissors.
/// The sign that beats the player's; 0 for a value that is no sign.
int GetCounterRPSSign(int playerChosenSign);
/// The sign that loses to the player's; 0 for a value that is no sign.
int GetLoseRPSSign(int playerChosenSign);
/// True when the player's sign beats hers.
bool CheckIfRPSWinner(int nareiresult, int playerresult);

class DarozurController : public engine::Behaviour {
public:
    /// The gift she hands over.
    enum class GiftType : int { HealthBottle = 0, Revolver = 1 };

    // ==== organs, fetched on creation and when first enabled ====
    /// Her navigation agent; disabled while a scripted scene or the hub holds her.
    engine::Ref<engine::NavMeshAgent> playerAgent;
    /// Her body's animator: layer 0 the base, layer 1 the upper body.
    engine::Ref<engine::Animator> anim;
    engine::Ref<DarozurAI> aI;
    engine::Ref<DarozurMoodController> mood;
    /// Her face and voice.
    engine::Ref<DarozurFacialControl> facial;
    engine::Ref<engine::AudioSource> source;
    /// Her own character handle.
    engine::Ref<NPCDetectionTag> myDetectionTag;
    /// The player, found in the scene on creation.
    engine::Ref<PlayerController> playerChar;
    /// Every character handle of the level but hers, built once when first enabled.
    std::vector<engine::Ref<NPCDetectionTag>> npcDetected;
    engine::Ref<ItemsManager> itemsHolder;

    // ==== references set in the scene ====
    /// A second agent, active only while it tests whether a point is reachable.
    engine::Ref<engine::NavMeshAgent> pathTester;
    engine::Ref<NPCSkinManager> npcSkinManager;
    /// Her head point, origin of her view cone.
    engine::Ref<engine::Transform> headPos;
    engine::Ref<engine::Transform> introLookAtPos;
    engine::Ref<engine::LookAtIK> lookAtIK;
    engine::Ref<engine::EyeBlink> eyeBlinkIK;
    /// Her look-at target while she is unaware.
    engine::Ref<engine::GameObject> lookAtAnim;
    /// Centre of her strike sphere.
    engine::Ref<engine::Transform> attackPoint;
    engine::Ref<engine::Transform> dragPoint;
    /// The point under her feet where her floor tile is probed.
    engine::Ref<engine::Transform> ground;
    /// Weapon props: 0 in the hand, 1 carried on the body, 2 in the throwing hand.
    std::vector<engine::Ref<engine::GameObject>> knifes;
    std::vector<engine::Ref<engine::GameObject>> scissors;
    std::vector<engine::Ref<engine::GameObject>> yangireWeapons;
    std::vector<std::shared_ptr<engine::Material>> nightmareMats;
    std::vector<engine::Ref<engine::ParticleSystem>> ArmDrips;
    std::shared_ptr<engine::Material> yangireDamagedMat;
    std::shared_ptr<engine::Material> crackMat;
    std::vector<engine::Color> crackColors;
    engine::Ref<engine::GameObject> keyObj;
    /// The exit key she carries in her pocket, or none.
    engine::Ref<engine::GameObject> exitKeyOnPocket;
    /// The other antagonist body of the two-sister mode, or none.
    engine::Ref<DarozurController> otherSister;
    /// Her body and cloth materials; the graphics-quality manager swaps cheap ones in on mobile.
    std::shared_ptr<engine::Material> bodyMat;
    std::shared_ptr<engine::Material> clothMat;
    /// Where `GoAndResetPosition` sends her.
    engine::Ref<engine::Transform> goAndResetPoint;
    /// Origin of her front and back ray probes, and centre of her push-wall probe.
    engine::Ref<engine::Transform> checkObjectsInPath;
    engine::Ref<engine::Transform> PushWallTester;
    int objectDetectionOnly = engine::Physics::kDefaultRaycastLayers;
    int detectMask = engine::Physics::kDefaultRaycastLayers;
    int backPathMask = engine::Physics::kDefaultRaycastLayers;
    int pushTesterMask = engine::Physics::kDefaultRaycastLayers;

    // ==== kind of body ====
    /// The nightmare form.
    bool nightmare = false;
    /// The hostile bunny form.
    bool yangirebunny = false;
    /// This body is the sister.
    bool isUlmira = false;
    bool turnedInvisible = false;

    // ==== shared state ====
    /// She acts; the start panel switches her on at a first-run start.
    bool isActive = false;
    /// Her set-up has finished.
    bool isLoaded = false;
    /// Another character plays a paired action with her.
    bool inAction = false;
    engine::Ref<NPCDetectionTag> currentTarget;
    engine::Ref<NPCDetectionTag> prevTarget;
    /// The character she last struck, or the one that last struck her.
    engine::Ref<NPCDetectionTag> lastTargetAttacked;
    /// The object she attacks or turns to.
    engine::Ref<engine::GameObject> attackTarget;
    engine::Ref<NPCController> targetToKill;
    bool enemyKnows = false;
    bool inChase = false;
    bool playerKnows = false;
    /// World space.
    engine::Vector3 lastPlayerPos;
    /// Seconds since she last saw her target.
    float lastTimeDetected = 10.0f;
    ActionState currentActionState = ActionState::Idle;
    /// The kind of her next attack, chosen by her mood every physics step.
    AttackState currentAttackState = AttackState::Slice;
    /// A strike is under way.
    bool isAttacking = false;
    bool isComboAttack = false;
    bool isDodging = false;
    bool wasStabbing = false;
    bool isInteracting = false;
    /// The errand that holds her back; StairDrop while she pushes the player down the stairs.
    SlowDownType slowDownType = SlowDownType::Normal;
    HealthState healthState = HealthState::Healthy;
    /// She is on an errand.
    bool hasTask = false;
    bool isDead = false;
    /// Her agent's velocity magnitude divided by 5.
    float speed = 0.0f;
    bool isRunning = false;
    /// Snapshots of the animator taken each frame; her logic reads these, never the live animator.
    engine::AnimatorStateInfo stateInfo;
    engine::AnimatorStateInfo topStateInfo;
    engine::AnimatorTransitionInfo transInfo;
    /// Progress 0..1 of her slide onto the player's back.
    float lerpingToPos = 0.0f;
    /// Her intro has been started or skipped.
    bool hasCountedDown = false;
    bool dontLookForced = false;
    bool hasTopAnimationForced = false;
    float attackingType = 0.0f;
    /// Seconds during which her target is not refreshed.
    float agressionTimer = 0.0f;
    /// Seconds of running stamina.
    float nareiStamina = 0.0f;
    float turningWeight = 0.0f;
    bool isTurningAround = false;
    /// Seconds left of the turning animation, at most 0.3.
    float animationTime = 0.0f;
    float prevRotY = 0.0f;
    float prevRotationAngle = 0.0f;
    /// Sweet talk queued by index, said front first.
    std::vector<int> dialoguesNeedToBeSaid;
    std::string animationPicked;
    std::string eyeBlinkAnimationTrigger;
    std::string combineActionName;
    std::string combinePlayerActionName;
    engine::Ref<AIInteractibleObject> doorToCheck;
    engine::Ref<AIInteractibleObject> lockerToCheck;
    bool breakNeck = false;
    engine::Ref<AIInteractibleObject> playerInteractedDoor;
    engine::Ref<AIRoom> helpingRoom;
    engine::Ref<AIRoom> hideRoom;
    engine::Ref<engine::GameObject> guardKey;
    float delayBetweenGettingUp = 0.0f;
    /// An alert made her run.
    bool isRun = false;
    int numOfTimesGotAttackedByPlayer = 0;
    int numberOfTimesPushed = 0;

    // ==== tuning (seconds, metres, m/s, degrees) ====
    /// Her view cone in degrees.
    float FOVAngle = 110.0f;
    float attackColliderHeight = 0.5f;
    float smoothLookAt = 3.0f;
    float smoothStopAgent = 2.0f;
    float patrolSpeed = 3.0f;
    float walkSpeed = 1.0f;
    /// Her running speed (m/s), the threshold of running.
    float runSpeed = 2.0f;
    /// Her running speed in a chase (m/s); her mood sets it by difficulty at start.
    float chaseSpeed = 5.0f;
    float seeDistance = 40.0f;
    float crouchSeeDistance = 20.0f;
    bool hasKnife = true;
    bool isFirstTimeSaw = true;
    /// Her first found-you line is still to come.
    bool firstTimeSayingFound = true;
    bool isPassiveStop = true;
    /// She carries a gas bottle to throw.
    bool hasBomb = true;
    /// This body is the active hostile one of a sister pair.
    bool activeYangire = true;
    float forceAmount = 30.0f;
    float rateOfCombatAttacks = 6.0f;
    /// Her stamina ceiling (seconds).
    float nareiTotalStamina = 10.0f;
    float timeBeforeSpawnBlood = 5.0f;
    float doorOpenCoolDown = 1.0f;
    float maxTimeBeforeLoseSight = 10.0f;
    /// Seconds after losing sight during which she still tracks the target's true position.
    float shortPrediction = 1.0f;
    float delayAfterGetAngry = 2.0f;
    bool canBreakGlass = true;
    float timeSinceNotBeenToOffice = 60.0f;
    float timeBeforeExecutePlayer = 10.0f;
    float timeBeforeScarePlayerExpires = 1.0f;
    int numberOfMissedAttackConvert = 7;
    float feetdecalscalemultiplier = 1.0f;
    bool canPaintFeetBlood = true;
    float timeBeforeNightmareInduce = 2.0f;
    /// Her intro may still play.
    bool canPlayIntro = true;
    bool combatMoveRight = true;
    int currentCount = 1;
    float kickingTime = 0.25f;
    int dodgeType = 2;
    float timeBeforeFinalWakeUp = 30.0f;
    float timerToStartSpook = 300.0f;
    float timeBeforeNextStandingAction = 30.0f;
    float prevTrick = -1.0f;
    bool doorWasOpened = true;
    engine::Vector3 directionOfTorque{0.0f, 0.0f, 1.0f};
    float torqueSpeed = 20.0f;
    float accuracyAdjustment = 1.0f;
    float predictedAccuracy = 1.0f;
    int numberOfTimesAttackBeforeGoesForStab = 4;
    float attackSpeed = 1.0f;
    float frameOffset = 0.005f;
    int signType = -1;
    /// Seconds left for the player's sign in the rock-paper-scissors game.
    float timeAfterResultShown = 2.0f;
    bool isDeadForSure = true;
    engine::Vector3 actionPosition;
    float rotationTimerAngleScale = 0.1f;

    // ==== movement state ====
    /// World space: the last destination a starter gave her agent.
    engine::Vector3 wayPointChosenLocation;
    engine::Vector3 finalMoveLocation;
    float turnStateCutTime = 0.0f;
    bool isTurning = false;
    bool turn = false;
    bool MoveAcrossNavMeshesStarted = false;
    /// Seconds; while above 0 jumping links cost 3.
    float jumpCooldown = 0.0f;
    engine::Vector3 lastPosition;
    float checkDistanceTimer = 0.0f;
    bool isBunnyHoped = false;

    // ==== senses state ====
    float timeBeforeFindSpotFails = 0.0f;
    float timeBeforeAIStartsToAttract = 0.0f;
    bool hasBeenToOffice = false;
    int numberOfTimesLookedAround = 0;
    /// The floor tile she last stood on.
    engine::Ref<CustomTag> lastFloorTag;

    // ==== searching, alerts, found-you, the scare and dialogue ====
    /// Seconds of pause left at the reached waypoint; 0 means she moves on.
    float nextWaypointMoveTimer = 0.0f;
    /// Seconds since her last look-around gesture.
    float delayBetweenLooking = 0.0f;
    bool isLookingAround = false;
    /// The waypoint she last set out for.
    engine::Ref<Waypoint> prevWaypoint;
    /// Seconds, counted down while she searches; set to 10 when she goes to stand by a locker.
    float timeBeforeRecheckingTheLocker = 0.0f;
    /// Seconds to stand beside a locker.
    float waitForLookAroundLocker = 0.0f;
    /// Seconds left of her crazy look-around.
    float delayLookingAround = 0.0f;
    /// Seconds the target has run (above 6 m/s) while she sneaks up; summed, reset only by the slash.
    float runningTimeAtBack = 0.0f;
    /// The room she harasses or ambushes.
    engine::Ref<AIRoom> harrassRoom;
    /// Seconds of silence counted in a dialogue before she resumes.
    float delayBetweenDialogue = 0.0f;
    /// Seconds a line has been playing in a dialogue; a line is cut past 5.
    float countDownSafeFailTimer = 0.0f;
    /// Set by every persona switch.
    bool newlySwitched = false;
    /// The next switch to hostile is a rage.
    bool triggerSuperAnger = false;
    /// No leap capture any more in the extreme mode.
    bool noMoreExtremeCapture = false;
    /// She will not take the book now.
    bool cantAcceptBook = false;
    void DetectPlayer();
    void DetectPlayerWithLaugh(bool force);
    void DetectPlayerWithCrazy(bool animStart);
    void FoundPlayer();
    /// False while the target is haunted or ridden, or she holds or drags the player.
    bool CanAlert();
    /// Four seconds of crazy looking around, then back to her previous state.
    void LookingAroundCrazy();

    // ==== frame state ====
    /// Seconds spent engaging without a weapon.
    float chasingWithOutKnife = 0.0f;
    float timeBeforeNextAttack = 0.0f;

    // ==== dodges, throws, knock-downs and feints ====
    /// Grudge from dodges: +1 per dodge, +3 against an NPC; above 1 the attacker becomes an enemy.
    int scratchAmount = 0;
    /// Templates of her thrown knife and thrown gas bottle.
    engine::Ref<engine::GameObject> knifeProjectilePrefab;
    engine::Ref<engine::GameObject> bottleProjectilePrefab;
    /// Dodges out of a strike; started by the character handle through DodgeAttack.
    engine::Sequence dodgeAttack();
    void ThrowKnifeAtPlayer();
    void ThrowGasBottle();
    /// Animation events at the release frame of the throw clips.
    void ThrowProjectileKnife();
    void ThrowProjectileGas();
    void PushPlayerDown(bool forcedStealKey);
    /// The gut kick; also the mercy move of her strikes and kill starters.
    void KickPlayerInGuts(bool forcefront);
    void DropKickPlayerDown(bool forcedStealKey);
    /// Starts the bunny hop unless one is under way.
    void JumpOnPlayer();
    /// The sweet persona's feint: runs at the target.
    void FakeAttack();
    void FakeAttackingPlayer();
    engine::Sequence fakeStabbing();
    /// Instant switches to the hostile persona: no transition state, no animation.
    void QuickNareiSwitch();
    void QuickNareiSwitchToYangire();
    void ForceSwitchToYangire();

    // ==== keys, safe place and the rock-paper-scissors game: what the gut kick uses ====
    /// Drops the key she holds.
    void DropKey();
    bool HasReasonToGoToSafePlace();
    void LetsPlayRPS();

    // ==== the rock-paper-scissors game (her sign, the phase timer, her patience and the time the player
    // stays away are tuning and stalking fields above) ====
    /// She has shown a sign in this game.
    bool chosenSign = false;
    RPSGAMESTATE currentRPSState = RPSGAMESTATE::Start;
    KeyForRPS currentKeyForRPS = KeyForRPS::LetsPlayRPS;
    /// The player lost to her hostile persona.
    bool lostTheGameOfDeath = false;
    /// The player walked away from her hostile invitation.
    bool dontWannaPlay = false;
    /// Shows her sign (closing the one shown before).
    void ShowRPSSign(int sign);
    /// Her agent and collider back and the game's pose closed.
    void EndRPSGame();
    /// Animation events of the game's clips.
    void WinRPSGame();
    void LooseRPSGame();
    void AreYouKiddingMe();
    /// Walks her onto the player's front spot, then opens the game.
    engine::Sequence startRPSAnim();

    // ==== her own body: tiredness, health stages, persona switch, knock-downs, stun, hits, deaths ====
    /// Seconds left in TiredNarei.
    float nareiTiredTimeOut = 0.0f;
    /// The tiredness came from attacking.
    bool isNareiAttackTired = false;
    /// Damage from glass wounds; never decreases.
    float darozurDamage = 0.0f;
    /// Seconds left of the persona transition.
    float transStateTimer = 0.0f;
    /// She was knocked down by the power switch.
    bool shockedByPower = false;
    /// The point behind her to which a push slides her.
    engine::Ref<engine::Transform> pushBackPoint;
    /// Seconds left stunned.
    float stunTimer = 0.0f;
    float wakeUpFromDeadTimer = 0.0f;
    /// Seconds before her next sweet small talk.
    float delayBetweenNextDarozurTalk = 0.0f;
    /// Body "_MainTex" per health stage 1..3.
    std::vector<std::shared_ptr<engine::Texture>> bloodTextures;
    void EnrageDarozur();
    void GetsPushedDownByObject();
    void StayPushedDown(bool manualPush);
    /// Slides her at speed 20 to pushBackPoint.
    void PushBack();
    /// A knife or bat hit: interrupts every sequence of hers, first ending what each held.
    void ScratchMe();
    void GetsKilled();
    void GetsKilledByNPC();
    void GetsMortallyWoundedByNPC();
    /// Animation events at the end of the book scene.
    void GetToNormalStance();
    void GetToNormalStanceQuick();
    /// Blends the animator float "darozurHoldType" to its other end, one physics step per rendered frame.
    engine::Sequence switchBetweenDarozurPos();

    // ==== her appearance: glass, blood, textures, fades ====
    /// Arm: 0 none, 1 light (two shards), 2 heavy (all). Feet: 0 none, 1 (two), 2 (four), 3 (all).
    int armGlassStack = 0;
    int feetGlassStack = 0;
    /// Counted by the callers before a wound (panes broken with her arm, her feet's contacts with floor glass);
    /// reset by each wound.
    int armGlassTriggered = 0;
    int feetGlassTriggered = 0;
    std::vector<engine::Ref<engine::GameObject>> glassShardsArms;
    std::vector<engine::Ref<engine::GameObject>> glassShardsFeets;
    /// Templates: six blood decals around her body; footprints, 0 right and 1 left.
    std::vector<engine::Ref<engine::GameObject>> bloodDecals;
    std::vector<engine::Ref<engine::GameObject>> feetDecals;
    /// Blood effect template; its position is the spawn point.
    engine::Ref<engine::GameObject> bloodFx;
    engine::Ref<engine::GameObject> bloodPoolObj;
    engine::Ref<engine::Transform> bloodPoolSpawnPoint;
    engine::Ref<engine::Transform> bloodPoolSpawnPoint2;
    engine::Ref<engine::GameObject> spawnedBloodPool;
    std::shared_ptr<engine::Texture> normalBodyTex;
    std::shared_ptr<engine::Texture> normalClothTex;
    std::shared_ptr<engine::Texture> cleanBodyTex;
    std::shared_ptr<engine::Texture> cleanClothTex;
    /// The nightmare body's render objects, on layer 0 or (truly hidden) 24.
    std::vector<engine::Ref<engine::GameObject>> nightmareBody;
    /// Seconds since the last show or hide.
    float timeAfterApear = 0.0f;
    void HurtSelfWithGlassShardOnArm();
    void HurtSelfWithGlassShardOnLeg();
    void RemoveGlassInFeet();
    void RemoveGlassFromArm();
    /// A detour: the action's clip, then back to the state before it.
    void StandingAction(StandingActionType actionType);
    void SpawnBlood();
    void PaintBloodyFeetDecalRight();
    void PaintBloodyFeetDecalLeft();
    void SpawnBloodPoolBody();
    void SpawnBloodPoolHead();
    void DropDownOnBlood();
    void CleanNarei();
    void TrueShowsHerSelf();
    void DisapearTrueHerSelf();
    void BreakAllGlassesAroundNarei();
    /// Jumps a fade to its end: shown, hidden, or (trueHide) hidden on layer 24.
    void finishFade(bool shown, bool trueHide);
    /// The nightmare body to a render layer; "_Opacity" on every nightmare material.
    void setNightmareLayer(int layer);
    void setOpacity(float opacity);
    /// Fades of the nightmare body; each advances once per physics step.
    engine::Sequence showHerSelf();
    engine::Sequence trueshowHerSelf();
    engine::Sequence disapearHerSelf();
    engine::Sequence disapearTrueHerSelf();
    /// Breaks the tagged panes and lamps one by one, 0.2 s apart.
    engine::Sequence breakAllGlasses(std::vector<engine::Ref<engine::GameObject>> objects);

    // ==== sweet persona and calming: what her own body uses ====
    void StopActingDarozur();
    void StartActingWithOutGift();
    void CalmNareiToDarozurForce();
    void CalmNareiToDarozurActingForce();

    // ==== sweet persona: acting and the reveal, calming, the calm-down and its interrupts ====
    /// Value of her mood's calm-down timer (seconds) at which a head-pat scene turns into an attack; 0: never.
    float timeChosenForBetrayal = 0.0f;
    /// Where the player is placed, in front of her, for the calm-down scene.
    engine::Ref<engine::Transform> frontPointToStand;
    /// Ends the act with her laugh; she talks, then finds the player.
    void LaughAndRevealActing();
    /// After a head pat: sweet for real, or (hostile and unlucky) only acting.
    void CalmNareiToDarozur();
    /// Stops the calming scenes and attacks the player in front of her.
    void InterruptCalmAnimAndKill();
    /// Stops the book hand-over and attacks the player in front of her.
    void InterruptBookGiveAnimAndKill();
    /// The reveal watches: each physics step, the act is revealed once it is over or its time has run out.
    engine::Sequence startActingDarozur();
    engine::Sequence startActingDarozurWithOutGift();
    /// The head-pat scenes (the second has two more beats) and the calm-down scene, frame-locked with his body.
    engine::Sequence headPatAnim();
    engine::Sequence headPatAnim2();
    /// Both pats; the second has two more beats after her line.
    engine::Sequence headPat(bool second);
    /// The last beat of both pats: hostile, she waits until her eye light has dimmed; then he is let go.
    engine::Sequence headPatEnding();
    engine::Sequence getsCalmedDown();
    engine::Sequence interruptCalmAnimAndKill();
    engine::Sequence interruptBookGiveAnimAndKill();
    /// Gives back what a calming scene holds: his control and camera, her agent and collider; she finds him.
    void releaseCalmingScene();
    /// The act ends without a laugh: hostile eye, acting off, no watch left.
    void endActQuietly();

    // ==== keys and items: what her own body uses ====
    void DropStolenKeyKey();

    // ==== gifts and the journal book: what her own body uses ====
    /// The thing shown in her hand, or none.
    engine::Ref<engine::GameObject> spawnedGift;
    bool alreadySawBookAndHappy = false;
    void ThrowBook();
    /// Lets whatever she holds in her hand fall as a loose object.
    void DropSpawnedGift();
    /// The gift being offered.
    GiftType currentGiftType = GiftType::HealthBottle;
    /// Hand attachment points of the gifts.
    engine::Ref<engine::Transform> revolverSpawnPoint;
    engine::Ref<engine::Transform> healthBottleSpawnPoint;
    /// Gift templates: the poison bottle is the one she gives while she only acts sweet.
    engine::Ref<engine::GameObject> revolverPrefab;
    engine::Ref<engine::GameObject> healthBottlePrefab;
    engine::Ref<engine::GameObject> poisonBottlePrefab;
    /// The journal prop in her hand and its animator (open and close).
    engine::Ref<engine::GameObject> bookObj;
    engine::Ref<engine::Animator> bookAnim;
    /// Two points whose difference, times `forceAmount`, is the push of a thrown journal.
    std::vector<engine::Ref<engine::Transform>> bookThrowProjection;
    /// Offers a bottle (state GiveSenpaiGift); the revolver is the nightmare body's gift.
    void GiveGiftToSenpai();
    void GiveRevolverToSenpai();
    /// Makes the gift in her hand, by gift type and persona.
    void SpawnGiftInNareiHand();
    /// Asks the player for his journal (state GiveMeDiary).
    void GiveMeDiary();
    /// She throws the journal in anger, as a standing action.
    void TemperThrowBook();
    /// Animation events of the book scene.
    void TakeBook();
    void OpenBook();
    void CloseBook();
    void GrabBookFromPlayer();
    /// As `ReleaseBookFromHand`, but the world journal is thrown along `bookThrowProjection`.
    void ReleaseBookFromHandForce();
    /// The book scene played with the player: the full reading and the short one.
    engine::Sequence giveBookToNarei();
    engine::Sequence giveQuickBookToNarei();
    /// The body of both book scenes; `quick` is the short scene, without a verdict.
    engine::Sequence bookScene(bool quick);
    /// Lets go of what a running book scene holds: the player's handle and collider, her agent and capsule.
    void releaseBookScene();
    static void describeGifts(engine::TypeInfo<DarozurController>& t);

    // ==== sweet encounters: giving space, come here, code telling and table talk ====
    /// She has chosen the code (real or fake) she is telling.
    bool decidedToTellCode = false;
    /// The code being told is made up.
    bool tellingFakeCode = false;
    /// Index of the digit being told (0 to 3), or of the repetition.
    int currentTellNumber = 0;
    /// At the office table she may gesture to the player once more.
    bool canTalkAtExitYangire = false;
    /// Animation event: her line telling him to go on and escape.
    void GoOnAndEscapeVoice();
    /// Animation event: her line asking him to type the code, or her bad-ending line at the final point.
    void PleaseTypeCodeVoice();
    static void describeEncounters(engine::TypeInfo<DarozurController>& t);

    // ==== core operations ====
    void SetAnimatorState(ActionState state, bool disableOthers);
    void DisablePendingAnimations();
    void ResetAllTriggers();
    /// Ends a bunny hop or a lying-down pose.
    void FixAllAnimation();
    void CancelAllAnimations();
    void ResetDarozur();
    /// Puts her back at her normal starting place.
    void ResetToNormalPosition();
    void SetHasCountedDown();
    void DontLookForcedEnabled();
    void DisableLookAt();
    void DontLookForcedDisabled();
    void EnableLookAt();
    void CanLookAtPlayer();
    void SetDontForceLook(bool toggle);
    bool GetDorLookForced();
    void SetTopWeight();
    AIState GetFoundState();
    AIState GetFindingSpotState();
    bool CheckToSeeIfCanPerformActions();
    /// Her body's capsule: on her own object or, as her prefab has it, on a child of it (inactive
    /// ones included); null when she has none. Every capture, kill and scene switches it through here.
    engine::CapsuleCollider* bodyCapsule();
    /// Switches bodyCapsule() on or off; nothing without one.
    void setBodyCapsuleEnabled(bool enabled);

    // ==== movement ====
    /// Walks her to the point (world space) at her current pace.
    void PatrolToDestination(engine::Vector3 destination);
    void RunToDestination(engine::Vector3 destination);
    void ChaseToDestination(engine::Vector3 destination);
    void WalkToDestination(engine::Vector3 destination);
    void SetNewDestination(engine::Vector3 destination);
    void SetDestinationOnly(engine::Vector3 destination);
    void MoveToCertainLocation(engine::Vector3 location);
    void UnSync();
    void StopAgent(bool state);
    /// Her agent is within its stopping distance + 0.5 of its destination.
    bool PathCompleted();
    bool PathCompletedFinal();
    bool PathCompletedAccurate();
    bool CheckToSeeIfCurrentPathMatch(engine::Vector3 pointToReach);
    /// Her path tester reaches within 0.3 of the point (world space).
    bool CanReachPath(engine::Vector3 Target);
    float DistanceTo(engine::Vector3 target);
    /// Turns her to the yaw toward the position (world space).
    void RotateTowardsObject(engine::Vector3 position);
    /// Turns her to the yaw against the direction.
    void RotateTowardsObjectForward(engine::Vector3 forward);
    void RotateAwayObject(engine::Vector3 position);
    void StartTurn(engine::Vector3 target);
    engine::Sequence TurnAngle(float angle);
    bool CheckObjectInPath();
    bool CheckObjectInPathForActions();
    bool CheckBackInPath();
    /// No collider of the push-test layers lies within 0.5 of her push-test point.
    bool CheckObjectInPathForPushTester();
    bool CheckObstacleStuckTimer();
    void WaypointSequence();
    void GoAndResetPosition();
    void DelayNormalMusic();
    void DelayScreamEcho();
    engine::Sequence MoveAcrossNavMeshLink();
    engine::Sequence delayBunnyHop();

    // ==== senses ====
    /// Her current target lies in her view cone: half of min(FOVAngle, 359.9999) is at least
    /// 90 x (1 - the dot of her head's forward and the unit direction from her head to the target).
    bool isInNpcFOV();
    bool isInNpcFOV(engine::Ref<NPCDetectionTag> npc);
    bool isInNpcFOVObject(engine::Ref<engine::Transform> objectInView);
    bool isDetected(engine::Ref<NPCDetectionTag> npc);
    bool isInSeeDistance(engine::Ref<NPCDetectionTag> npc);
    bool isInSeeDistance(engine::Ref<NPCDetectionTag> npc, float distance);
    /// In her view cone, within sight distance and seen by her brain.
    bool IsInViewRange(engine::Ref<NPCDetectionTag> npc);
    void CanSeePlayerInRange();
    bool CheckPlayerAroundCircle(std::string name);
    /// Metres between her and her current target.
    float GetDistanceBetweenPlayer();
    float GetLastTimeDetected();
    bool NotSeenSinceSomeTime();
    engine::Ref<NPCDetectionTag> npcsDetectedInViews();
    void RefreshNPCDetectionTags();
    void CheckFloorTile();
    void CheckIfPlayerInLocker();
    bool CheckOutsideRoomFlag();
    void AlertToPlayerPosition(bool force, bool run);
    /// A noise alert at a point (world space); she investigates it, running when `run` is set.
    void AlertToSpecificPosition(engine::Vector3 specificPos, bool force, bool run);
    bool PlayerFoundDetection();

    // ==== starters of other areas that the frame calls ====
    void StartIntro();
    void NareiAttackTired();
    void NareiRunningTired();
    void GoToSafePlace();
    bool DoKeyAndItemPickupInVicinityCheck();
    bool CanBeScared();
    bool IsPlayerAThreat();
    void GoDoHallwayAmbush();
    void GoDoHallwayAmbush(engine::Ref<CustomTag> tile);
    void GoTakeNewKnife();
    void GoOutAndCloseTheSafeRoom();
    void ShowsHerSelf();
    void DisapearHerSelf();
    void CalculateDarozurHealthState();
    void InduceNightmareAroundNarei();
    void StartDragginToRoomAfterTriggeredTrap();
    void SpawnPlayerAtOfficeWindow();
    void RunDoorCheckUp(engine::Ref<AIInteractibleObject> door);
    bool IsDoorCanBeInteracted(engine::Ref<AIInteractibleObject> door);
    void ScarePlayer();
    void RunPowerShutDown(engine::Ref<AIInteractibleObject> powerSwitch);
    void RemoveKeyFromVicinity(int id);
    void WaitForAmbushInsideRoom();
    void HideInsideLockerCurrentRoom();
    bool HasAvailableHangerForKey(engine::Ref<AIRoom> room);
    void HangKeyOnTheAvailableHanger(engine::Ref<AIRoom> room);
    bool CanTakeRest();
    void GoTakeRest();

    // ==== engine hooks ====
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onPhysicsStep() override;
    /// Called by her animator after each advance: the smoothed turn toward her stalk point or her attack target.
    void OnAnimatorMove();

    // ==== operations of the other areas ====
    bool isHaunting = false;
    /// Her next kill of a player on the ground is the stab to death, and she is not to look at the player.
    bool isStabbedOnTheGroundToDeath = false;
    bool isPushedDown = false;
    /// Kicks on the door she holds shut.
    int numberOfTimeHoldedDoorKicked = 0;
    /// The hand the camera follows in the old neck break.
    engine::Ref<engine::Transform> handTransToFollow;
    /// Weakened stage from the damage she has taken, 0 to 3.
    int weakenStateIndex = 0;
    /// Combo swings that missed in a row.
    int numberOfTimeAttackMissed = 0;
    /// She holds the journal.
    bool haveBook = false;
    /// The school's exit door.
    engine::Ref<DynamicObject> exitDoor;
    /// The visible persona switch; ends by setting her mood's persona.
    void SwitchNareiState();
    /// Puts her normal textures on bodyMat and clothMat.
    void SetNormalTexture();
    /// She gets up at her sleep spot and goes after her target.
    void GetUpfromSleep();
    /// Pulls out the glass stuck in her feet and arm.
    void RemoveAllGlass();
    /// Her drop kick lands on the player: serious damage, camera shake, a shorter hostile timer.
    void DropKickedPlayerAttack();
    /// With `bypassMercy`, starts her front kill of her current target (state KillFromFront).
    void KillPlayerFromFront(KillType killType, bool bypassMercy, bool forceFront);
    /// If she holds the journal, hides it and the world journal reappears at her book's place.
    void ReleaseBookFromHand();
    /// Knocked down by the player: turns to the player with `manualPush`, else is pushed back.
    void GetsPushedDown(bool manualPush);
    /// The room she drags the player into.
    engine::Ref<AIRoom> draggingRoom;
    /// Seconds she stays scared off.
    float scareTimer = 0.0f;
    void SpawnOutSideRoomAndLockThePlayer();
    void SpawnBehindPlayerAsPassive();
    /// Destroys her pocket key.
    void SwitchKeyToOfficeKey();
    void MurderPlayerAlert();
    void PushPlayerAlert();
    void InstaKillPlayer();
    void GoOnAndStealKey();
    void CalmNarei();
    void CalmNareiFromAnger();
    void GiveBookToNarei();
    bool jumpOnPlayerOnGround = false;
    bool sleeping = false;
    bool isChoking = false;
    /// Seconds.
    float kidnapExpireTimer = 0.0f;
    /// Damage the player has done to her.
    float damageDealthSoFar = 0.0f;
    /// The key she took from the player, if any.
    engine::Ref<engine::GameObject> stolenKey;
    /// Where a carried key sits at her pocket.
    engine::Ref<engine::Transform> keyPocket;
    engine::Ref<engine::TrailRenderer> trail;
    engine::Ref<engine::TrailRenderer> trail2;
    BehaviourPhase currentBehaviourPhase = BehaviourPhase::First;
    /// Her bunny jump onto the fallen player.
    void JumpOnPlayerOnGround();
    /// Her ground attacks hold the player and clear beingHoldDown at their end.
    void StranglingOnTheGround();
    void StabbingOnTheGround();
    void FallsDownWithPlayer();
    /// Her talk at the office table starts over (the code was accepted).
    void RefreshTableConversation();
    /// Her lines while she sits on the office table.
    void PlaySittingOnTableDialogues();
    /// A door she opens or breaks hits the player in the face.
    void SlamOnPlayerFace();
    void GoOutSideSchool();
    void SayFinalWords();
    void OpenTheDoorForPlayer();
    /// She gets up from her rest to wait for the player.
    bool getUpFromTired = false;
    void StopTrail();
    void AreYouOkSound();
    void SpawnBloodFx();
    void ShakeCamera();
    void MoveToTauntPosition();
    void StartDecapitationTrail();
    void CloseTheDoorAndKeyLock();
    void GoToWaitForPlayerToSleepPosition();
    void SpawnAtExtremeSittingPosition();
    void SpawnAtExtremeStandingPosition();
    void DestroyAllKeysInVicinity();
    /// Lays her string trap at the room's trap point and links it to the room.
    void SpawnTrapInRoom(engine::Ref<AIRoom> room);
    /// Takes the key object as her stolen key and shows a key with its id in her hand.
    void SpawnKeyInNareiFromStolen(engine::Ref<engine::GameObject> key);
    /// The point behind her.
    engine::Ref<engine::Transform> backSpot;
    /// Where an NPC stands to kill or wound her from the front.
    engine::Ref<engine::Transform> frontKillPoint;
    bool hasScissor = false;
    /// Chooses a free dodge direction; false when none is free.
    bool CanDodgeAttack();
    void DropStolenKey();
    void DodgeAttack();
    void ScreamInFear();
    /// Outside the bunny form, drops her held weapon into the world.
    void DropCurrentHoldingWeapon();
    /// Id of the key she holds or last hid; 10 is the exit key.
    int stolenKeyId = 0;
    /// Her time before the next attack is above 0.2 s.
    bool CheckIfCanAttack();
    /// Walks to the spot in front of the player and opens the rock-paper-scissors game.
    void StartRPSGame();
    /// Pushed while passive: counts it and raises a push alert, or plays her sweet line and leaves.
    void MakePassiveNareiAngry();
    /// Hides the stolen key near the player and runs there teasing.
    void TeaseTheKeyForPlayer();
    /// Lengthens her key timers, says a key line and moves the key elsewhere.
    void SwitchKeyPositionRandom();
    /// Where a severed head she holds is thrown towards.
    engine::Ref<engine::Transform> headThrowPosition;
    /// A brick struck her: anger, a scared line, a dropped key, rage or a stun of 5 s.
    void GetStunned();
    /// Her thrown knife hit the player: sounds, damage and mood.
    void ThrowKnifePlayer();
    /// Where the camera rig follows a head she holds on the ground, and the hand that grabs a head.
    engine::Ref<engine::Transform> decapitationHeadHold;
    engine::Ref<engine::Transform> grabHead;
    /// She has no task and her state is one from which the active role may change hands.
    bool IfCanSwitch();
    /// Stops being the active body and waits where she stands.
    void GetIntoWaitingState();
    /// Becomes the active body and searches.
    void GetOutFromWaitingState();
    /// Runs at her target to attack beside the active body.
    void GetUpAndAttackTogether();
    void DestroyPocketKey();
    /// Offers the player the key game of the extreme mode.
    void LetsPlayRPSKeyExtreme();
    /// Seconds; her guided-help prompt starts over when set to 0.
    float timerToFollowTutorial = 0.0f;
    void NowWaitOutSideRoom();
    void WaitForAmbush();
    void GoToHoldDoorPos(engine::Ref<AIRoom> room);
    void GetScaredBySound();
    void PlayerStillInOffice();
    void HideBehindDesk(engine::Ref<AIRoom> room);
    /// Walks to the point (world space) in the room and waits there teasing with the key.
    void GoToTeasingWaitSpotInRoom(engine::Vector3 point);

    // ==== fear: scares, the spooky noise, the ward, the mask and escape ====
    /// The spooky noise has scared her; once per life.
    bool alreadyGotScared = false;
    /// Seconds without the ward or mask working on her.
    float timeBeforeNotScared = 0.0f;
    /// Seconds of ward exposure summed over every episode; 37.4 defeats the bunny form. Never reset.
    float yangireTotalDamage = 0.0f;
    /// Seconds since her last ward pain line.
    float yangireDamageInterval = 0.0f;
    /// Seconds she keeps looking around after a run-away before she searches again.
    float timeBeforeRelaxes = 0.0f;
    /// Seconds before a fleeing body may stop and look at a close target again.
    float timeBeforeDarozurFindsPlayerWhileRunning = 0.0f;
    /// Sweet only: the frightened look-around on or off (agent stopped, "LookingToEscape").
    void ToggleLookingAroundScared(bool toggle);
    /// Counts the spooky-noise countdown down one physics step; true when the scare fired on the target.
    bool CheckToSeeGetSpooked();
    /// One step: the noise frightens her and sends her to the body in the locker.
    engine::Sequence getScaredBySound();
    static void describeFear(engine::TypeInfo<DarozurController>& t);

    // ==== intro, endings, office scenes and extreme placements ====
    /// Seconds to wait after a scripted line of the intro or a bad ending before the next one.
    float timeAfterDialogueEnd = 0.0f;
    /// Where she stands in the bad ending and in the hostile bad ending.
    engine::Ref<engine::Transform> darozurIntroPos;
    engine::Ref<engine::Transform> yangireBadPos;
    /// Her exit line has been said (or the player kept away 30 s): she may open the exit door.
    bool canOpenExitDoorNow = false;
    /// The bad ending: placed at darozurIntroPos, three lines with the fatality after the second.
    void SpawnAtGameIntroPos();
    /// The hostile bad ending: placed at yangireBadPos, four lines with the fatality after the third.
    void SpawnAtYangireWindowPos();
    void StartFinalDialoguesBeforeDisapear();
    /// Line 36, the office locker, her run to the second stand point, the office door key-locked, her body off.
    engine::Sequence startFinalDialoguesBeforeDisapear();
    /// Delayed call after a camera shake: the player's camera animation back to "CameraIdle".
    void NormalCameraIdle();
    static void describeScenes(engine::TypeInfo<DarozurController>& t);

    // ==== passive persona and guided help ====
    /// The item the current help is about (the pill bottle, the cooking key); the help is over once it is gone.
    engine::Ref<engine::GameObject> currentObjectToKeepTrack;
    /// The introduction lines of each help have been queued once.
    bool hasSpokenInfirmaryDialogues = false;
    bool hasSpokenKitchenDialogues = false;
    bool hasSpokenFriendDialogues = false;
    bool hasSpokenPowerRoomDialogues = false;
    /// She has tried a light switch and knows the power is off.
    bool hasAlreadyCheckedPowerSwitch = false;
    bool hasAlreadyOpenedBreakShield = false;
    /// Seconds she has waited for the player to follow her.
    float followUpExpireTImer = 0.0f;
    /// Seconds before she sets off once the player follows.
    float startingFollowTimer = 0.0f;
    /// Tells the player about the body she found and leads on.
    void TellPlayerAboutIt();
    /// The guided helps: each finds its room, queues its lines and waits to talk (state TalkToPlayer).
    void GoToInfirmaryRoom();
    void GoTakeToRandomRoom();
    void GoToKitchen();
    void GoToPowerRoom();
    void GoToFindFriendInRoom();
    /// The player lingers on the kitchen's trigger floor out of her sight: she runs for the knife.
    void CookingAreaCheck();
    /// Leads to the pointing spot of a room that still holds a key (state FollowAndPoint).
    void GoToFollowMePoint();
    void GoBackToPlayer();
    static void describePassive(engine::TypeInfo<DarozurController>& t);

    // ==== doors, switches, power and traps ====
    /// Seconds until her next plea at a locked door (sweet).
    float timeBeforeNareiLoosePatience = 0.0f;
    /// Kicks at the current door.
    int numOfTimeKicks = 0;
    /// Seconds until the next kick.
    float delayBetweenKicks = 0.0f;
    /// Seconds spent walking to a glass pane.
    float failSafeTimer = 0.0f;
    /// The classroom being trapped.
    engine::Ref<AIRoom> currentRoomToTrap;
    /// The locking-in from outside has been done (never cleared).
    bool isDoorCloseTriggered = false;
    /// Rope templates for classrooms and halls, set in the scene.
    engine::Ref<engine::GameObject> trapString;
    engine::Ref<engine::GameObject> trapStringLong;
    /// One step of a scripted door use through child node `posToInteract`; `isComplete` is set on the last.
    void WaitForDoorInteract(int posToInteract, bool& isComplete);
    void RunDoorClose(engine::Ref<AIInteractibleObject> door);
    void RunDoorInfirmaryClose(engine::Ref<AIInteractibleObject> door);
    void RunDoorLock(engine::Ref<AIInteractibleObject> door, AIState prevStates);
    void RunDoorKeyLock(engine::Ref<AIInteractibleObject> door, engine::Vector3 pointToMove, AIState prevStates);
    /// Closes the trapped room's first door (a delayed call after the trap is set).
    void CloseDoor();
    bool TryBreakGlass();
    void RunBreakGlass(engine::Ref<AIInteractibleObject> door);
    bool IsSwitchCanBeInteracted(engine::Ref<AIRoom> room);
    void RunSwitchOffLights(engine::Ref<AIInteractibleObject> lightswitch);
    void RunFakeSwitchOffLights(engine::Ref<AIInteractibleObject> lightswitch);
    void RunBreakerShieldOpening(engine::Ref<AIInteractibleObject> lightswitch);
    /// A random untrapped classroom with a trap point and an intact door pane; the argument is not used.
    engine::Ref<AIRoom> FindRoomToTrap(int numberOfKeysUnlocked = 0);
    void GoAndTrapRoom(engine::Ref<AIRoom> roomToTrap);
    void GoAndTrapHallway();
    void SpawnTrapOnHallWay();
    void GoOutSideAndLockThePlayer();

    // ==== room search, lockers, windows and cameras ====
    /// Lockers still to open in the current room search.
    int numberOfLockerSearches = 0;
    /// Seconds to wait after opening a locker before looking in.
    float waitingOpenDoor = 0.0f;
    float waitForLookingInsideLocker = 0.0f;
    float waitForLookingWindows = 0.0f;
    /// The one reaction at the window is still to come.
    bool canDoorBang = false;
    bool hasFoundThroughWindow = false;
    engine::Ref<engine::Camera> currentCamToLookAt;
    float cameraLookAtTimer = 0.0f;
    float waitUntilDialogFinish = 0.0f;
    bool alreadySaidDialogue = false;
    void DoRoomSearch();
    void DoRoomSearchForPlayer();
    void FinishRoomSearch();
    bool CheckIfCanGoInAnyMoreRooms();
    bool IsLockerCanBeInteracted(engine::Ref<AIInteractibleObject> locker);
    void RunLockUpCheckUp(engine::Ref<AIInteractibleObject> locker);
    void LookThroughWindow(engine::Ref<AIRoom> room);
    void LookAtCamera(int camIndex);

    // Starters and tests of the room search, doors, traps, attacks, kills, keys, gifts and encounters that
    // her hubs hand over to.
    void JumpAndGrab();
    void GiveSpace();
    bool CheckIfCanHideBehindDesk(engine::Ref<AIRoom> room);
    bool CheckIfCanGoToComeHerePosition(engine::Ref<AIRoom> room);
    void GoToComeHerePosition(engine::Ref<AIRoom> room);
    void TryTellingPlayerCode();
    void LetsPlayRPSKey();
    void GoSitOnTheTable();
    void StartActingDarozur();
    bool CheckIfCanAmbush();

    // ==== kills: the kill test and chooser, the kill starters and states, the paired kills ====
    /// The kill the KillFromFront and KillFromBehind states play on arrival.
    KillType currentKillType = KillType::StabNeck;
    /// Seconds held after the paired clips end.
    float waitingAfterCombinedAction = 0.0f;
    /// KillFromFront, KillFromBehind or MortalAttack: the state of the paired action.
    AIState combinedActionAIState = AIState::Idle;
    /// Seconds a paired action on an NPC has waited for her to reach the spot.
    float failedTimer = 0.0f;
    /// The kill of the current arrival has been started.
    bool animationStarted = false;
    /// Seconds; the walking timer of the kill states and the timer of other states that set it on entry.
    float delayBetweenNextInteract = 0.0f;
    std::shared_ptr<engine::AudioClip> fallDownSound;
    /// Whether she may kill without mercy now.
    bool CanDirectlyKillPlayer();
    /// Front kill at a spot (world space) instead of the player's front spot.
    void KillPlayerFromFront(KillType killType, engine::Vector3 killPos, bool bypassMercy, bool forceFront);
    /// Back kill at a spot (world space).
    void KillPlayerFromBehind(KillType killType, engine::Vector3 killPos, bool bypassMercy);
    void NeckStab();
    void NeckStabBack();
    void HeartOutKill();
    void NeckStabNPC();
    void NeckStabBackNPC();
    void MortalSlashsOnBackNPC();
    void MortalSlashsOnFrontNPC();
    void MortalKickInGutsStunNPC();
    bool GetStabbedOnTheGroundToDeath();
    /// Metres from `headThrowPosition` to her.
    float GetDistanceBetweenHeadThrow();
    /// The sweet persona's talk, polled each physics step.
    void PlayDarozurTalking();
    // receivers of animation events and timed calls
    void SetPlayerHeadless();
    void CutHeadOnGround();
    void ReleaseHeadFromHands();
    void GrabTheHeadFromGround();
    void StopDecapitationTrail();
    void PlayDecapitationSoundOne();
    void PlayDecapitationSoundTwo();
    void PlayDecapitationSoundThree();
    void PlayHeadChopSound();
    void PlayCuttingHeadSoundInTheBackGround();
    void PlayerScreamAndGush();
    void DoPlayerBloodSpray();
    void StabSound();
    void FinalStabSound();
    void PullOutKnifeSound();
    void NeckStabSound();
    void FallDownSound();
    void PlayNeckSnapSound();
    void KickInGutsSound();
    void PlaySurprise();
    void PlaySurprisedHappy();
    void PlayLaugh();
    void PlayIWontAllowThat();
    void HurtsSenpai();
    void PlayBreathSad();
    void Whydidyoudothat();
    void PlayYouDidCared();
    void PlayMayBeICanHelpYOu();
    void PlayFinalMurderAnimation();
    void PlayNeckBreakAnimation();
    void MakeTargetScream();
    void MakeTargetDropWeapon();
    void delayDropSound();
    /// The paired kill of the player: her clip and his, frame-locked.
    engine::Sequence playCombineAction();
    /// The paired kill or mortal attack on an NPC.
    engine::Sequence playNPCCombineAction();
    engine::Sequence stabbedOnTheGround();


    // ==== stalking and harassment ====
    /// Seconds until she acts at her stalk point; drawn from 2 to 5 when 0.
    float attackTimer = 0.0f;
    /// Seconds spent walking to the harassment door; past 1 she attacks instead.
    float timeBeforeHarrassExpires = 0.0f;
    bool doorInteractedForHarrass = false;
    /// Sweet, and the chosen stalk point's room (else her room) may be harassed and has a waiting point.
    bool CheckIfCanHarrass();
    /// Slams the room's door on the player (door point 1) or plays hide-and-seek in it (door point 0).
    void HarrassPlayer(engine::Ref<AIRoom> room);

    // ==== haunting, the lying strangle, the infirmary wait and the get-ups ====
    /// Which of her two sleeping poses is shown (0 or 1); mirrored into "SleepPosIndex".
    int sleepPos = 0;
    bool isGettingUpFromSleep = false;
    /// Seconds the hostile persona has slept on the infirmary desk while the player is free.
    float timeBeforeWakeUpSleepingDesk = 0.0f;
    /// Lines said while the kidnapped player wakes (0, 1, 2).
    int numeOfDialogueWhileWakeUp = 0;
    /// Where she sits in the infirmary while the kidnapped player wakes, and where she respawns after his escape.
    engine::Ref<engine::Transform> infirmarySittingPosition;
    engine::Ref<engine::Transform> getUpFromSleepPosition;
    /// The invisible nightmare form climbs onto the player's head.
    void JumpAndHaunt();
    void DisableControllerAndAttachToPlayerBackForHaunt();
    void EnableControllerAndAttachToPlayerBackHaunted();
    void StopHaunting();
    /// Walks to the player's front spot and strangles him lying down.
    void GetOnAndStrangle();
    engine::Sequence strangled();
    void GetUpFromSleep();
    engine::Sequence getUpFromSleep();
    void ChangeSleepPosition();

    // ==== ambushes, door holding and counting ====
    /// World space: the corner spot of the hallway ambush.
    engine::Vector3 positionChosenForHallwayAmbush;
    /// She peeks from the left: the first of the tile's two corner spots was drawn.
    bool isLeftSidePeeking = false;
    /// Seconds until her next peek or look-around gesture: first 2 to 4, then 5 to 7.
    float peekingCornerTime = 0.0f;
    /// Seconds the hallway ambush may still last; 50 at its start.
    float timeWaitingInHallwayAmbush = 0.0f;
    /// Her corner pose at a stalk point.
    bool IsAmbushLeft = false;
    bool IsAmbushRight = false;
    /// A point behind her (set in her prefab): where she backs off to.
    engine::Ref<engine::Transform> backPoint;
    /// True when the corner ambush at a stalk point has started.
    bool SearchingForAmbushPoint();
    /// Counts aloud at the level's hide-and-seek spot; nothing in her controller calls it.
    void GoToCountAndSeek();

    // ==== captures: riding, the kidnap attempt, the choke, the drag, lock and count, the ground strangle ====
    /// Off his back: her agent and capsule on, `lerpingToPos` 0, his ridden flag cleared.
    void EnableControllerAndAttachToPlayerBack();
    /// Onto his back: agent and capsule off, placed at his ride point facing him, "Riding" on.
    void DisableControllerAndAttachToPlayerBack();
    /// She starts getting off his back (the nightmare body fades first).
    void GetOffBack();
    void AtemptKidnapPlayer();
    void ChokePlayer();
    /// Walks to his front spot to take hold of him for the drag.
    void PositionForDragPlayer();
    /// Drags him backwards to the room's drag point, holding him at `dragPoint`.
    void DragPlayerToTheRoom(engine::Ref<AIRoom> room);
    /// Walks to the drag room's light switch to shut, darken and lock the room.
    void GoLockRoomAndCount();
    /// As GoLockRoomAndCount, walking to the room's third waiting point.
    void GoOutSideRoomAndWait();
    /// A capture that failed on the way: he gets up, she is respawned and searches (and may trap a room).
    void KidnapFailedResetNareiAndPlayer();
    void KidnapSenpai();
    void DragPlayer();
    engine::Sequence atemptKidnapPlayer();
    engine::Sequence chokingPlayer();
    engine::Sequence startDragginToRoomAfterTriggeredTrap();
    engine::Sequence stranglingOnTheGround();
    /// How a hold of six checks ended: held through all six, let go early, or her target went away.
    enum class HoldEnd { Held, Escaped, Gone };
    /// Up to six checks 0.4 s apart while her target stays attacked; `stopQuickTimeEvent` ends his
    /// struggle after the sixth. Either way a hold through all six clears his attacked flag.
    engine::Sequence holdForSixChecks(bool stopQuickTimeEvent, HoldEnd& result);
    /// He won free of a hold from behind: she lets go and turns to chase him; `result` Gone when he went away.
    engine::Sequence letGoAtHisEscape(HoldEnd& result);
    /// The end of a kidnap hold: he is dropped and carried off; `dropPose` plays his drop to the floor first.
    engine::Sequence carryHimOff(bool dropPose);
    /// A hold broken off from outside (she was hit): he is let go as at an escape, her body freed.
    void releaseCaptureHold();

    // ==== key teasing, the waiting room, tricks, offers and fakes, the key struggle, asking and giving keys ====
    /// Hand position (0..3) of the key trick she shows now; `prevTrick` holds the one before.
    float currentTrick = 0.0f;
    /// Seconds she has been seen while teasing at a distance.
    float followUpTimer = 0.0f;
    /// Seconds she has run after the player while teasing.
    float timeNareiChasing = 0.0f;
    /// Seconds left of her give-me-the-key request.
    float waitToPointTimer = 0.0f;
    /// Seconds before the gift or key comes out of her hand (shared with gifts).
    float timeBeforeGiftApears = 0.0f;
    /// Seconds a gift is held out; set by the key gift, read by gifts.
    float timeBeforeGiftExpires = 0.0f;
    /// Whether she may ask for, or grab, the key the player holds.
    bool IfCanAskKey();
    /// Waits at the drag point of the room she chose for the key (state WaitForPlayerToComeInside).
    void GoToTeasingWaitSpotInRoom();
    /// Waits with the exit key at the final exit point (state WaitForPlayerToCloseCloseToExit).
    void GoToFinalTeasingExitSpot();
    /// The key trick: a new hand position drawn from those that are neither the current nor the previous.
    engine::Sequence switchKeyPositionRandom();
    /// Brings the key back for real (state OffersKeyBack).
    void OffersKeyBack();
    void OfferKeyWithFake();
    /// Has the level make a key with that id, puts it in her hand and offers it as a fake.
    void TakeOutKeyAndFakeOffer(int keyId);
    /// Animation events: ask for the player's key; take the key he dropped.
    void GiveMeKey();
    void YourKey();
    /// The sweet persona's key gift.
    void GiveKeyToSenpai();
    /// The key struggle: she grabs for the key in his hand, or he for hers. Its length is counted in waits of
    /// 0.01 s that last at least one frame each, so in seconds it depends on the frame rate.
    engine::Sequence stealingKey();
    void KickPlayerInGutsWhileStealing();
    /// Lets go of what the key struggle holds: both handles, her agent and collider, the head-follow camera.
    /// `brokenOff` (a hit, or the player gone): also his control back, and she leaves the struggle's state.
    void releaseKeyStruggle(bool brokenOff);

    // ==== keys and items: noticing, pick-up, hanging, hiding, copies in her hand, drops, weapons ====
    /// The item she walks to pick up.
    engine::Ref<PickableItem> currentItemPickUpTarget;
    /// The key she walks to pick up.
    engine::Ref<KeyNameTag> currentKeyPickUpTarget;
    /// Her hand point: key copies are made there and keys she lets go of appear there.
    engine::Ref<engine::Transform> keySpawnPoint;
    /// Template of the pick-up key copy she holds out.
    engine::Ref<engine::GameObject> keyPrefab;
    /// Where a held key lands when she is knocked over.
    engine::Ref<engine::Transform> objectDropOutPoint;
    /// Renderer of the copy in her hand; disabled once the player has taken the copy.
    engine::Ref<engine::MeshRenderer> keyRenderer;
    /// The key hook she walks to.
    engine::Ref<AIInteractibleObject> currentHanger;
    /// The picked-up weapon she holds (not her own knife or scissors).
    engine::Ref<engine::GameObject> currentHoldingWeapon;
    /// A newly seen key she may take now, or none.
    engine::Ref<KeyNameTag> GetKeyInVicinity();
    engine::Ref<PickableItem> GetPickableItemInVicinity();
    /// The last remembered key or item not yet picked up, or none.
    engine::Ref<KeyNameTag> GetRememberedKey();
    engine::Ref<PickableItem> GetRememberedItem();
    void PickUpKey(engine::Ref<KeyNameTag> keyFound);
    void PickUpItem(engine::Ref<PickableItem> itemFound);
    /// Animation event of the pick-up clip: the key or the weapon goes into her hand.
    void PickedUpKeyInAnim();
    void PickUpCurrentWeapon();
    void HideTheKeyInOtherRoom();
    /// Makes (or shows) the "pocketkey" copy of her stolen key in her hand.
    void SpawnKeyInNareiHandForTease();
    /// Destroys the pocket key and makes a pick-up copy of her stolen key in her hand.
    void SpawnKeyInNareiHand();
    void TakeBackStolenKey();

    // ==== hiding, rest, new knife and the safe room ====
    /// The locker she hides in.
    engine::Ref<AIInteractibleObject> currentLockerForHide;
    /// Seconds the hiding locker has stood open; never reset.
    float waitForTheLockerToOpen = 0.0f;
    /// Countdown of the Hiding state (seconds).
    float hidingCoolDown = 0.0f;
    /// Seconds since her last posture change at rest.
    float timeBeforeSleepPositionChange = 0.0f;
    /// Set from outside to end her rest at once.
    bool forcedWakeup = false;
    /// Shown when she arms herself against a character other than the player.
    engine::Ref<engine::GameObject> gasMask;
    /// Of the room's hiding spots, the one whose direction from the room's first door lies nearest the target's.
    engine::Ref<HideBehind> GetHideBehindDesk(engine::Ref<AIRoom> room);
    // ==== attacks: strikes, combos, stab cycles, combat mode and the standing strangle ====
    /// Any harm counts as lethal in the mercy test: what a kill starter passes.
    static constexpr float kMercyAnyHarm = 1.0e30f;
    /// Seconds left of the current slice or combo swing.
    float attackCoolDownTimer = 0.0f;
    /// Toggles 0/1 between consecutive slices: chooses the trail, and in quick slashes the clip.
    int sliceAnimToPlay = 0;
    /// The last "ComboType" chosen, 0 to 4.
    float lastComboAttack = 0.0f;
    bool wentBerserk = false;
    /// Points to strafe to in combat mode: 0 left, 1 right.
    std::vector<engine::Ref<engine::Transform>> moveCombatPoints;
    /// Seconds in combat mode without the opponent attacking.
    float notYetAttacked = 0.0f;
    /// Seconds the opponent has been attacking in combat mode.
    float targetAttackingTiming = 0.0f;
    /// Seconds she keeps to close range in combat mode.
    float movedCloserBefore = 0.0f;

    void AttackingPlayer();
    void SliceAtPlayer(bool isStopped);
    void StopSliceAttack();
    /// A strike lands: damage (to a player target only), sounds, camera shake, a shorter hostile spell.
    void AttackPlayer(bool isSlice, bool isDoubleDamage);
    void StabAttack();
    void GroundStabAttack();
    void OneShotAttackPlayer();
    void SliceSound();
    void ComboAttack(bool isStopped);
    /// Animation event at a combo clip's hit frame: hit or miss.
    void ComboConnect();
    /// Her target overlaps the sphere of radius `attackColliderHeight` at `attackPoint`.
    bool inAttackCollider();
    void ComboAttackSucceed();
    void ComboAttackMissed();
    /// Cuts the running combo swing to `number` seconds.
    void SetStopComboAttack(float number);
    void StopComboAttack();
    void GoBerserk();
    void StopBerserk();
    void StartTrailEmitting();
    void StopStabbing();
    bool CheckIfAttacking();
    void GetAngry();
    void MakeAttackSound();
    void AttackPlayerFromWaitingStance();
    void PlaySurpriseForce();
    void PlayRandomLoudScream();
    engine::Sequence stabbing();
    engine::Sequence quickSlashes();
    engine::Sequence stopStabbing();
    engine::Sequence goBerserk();
    /// The standing strangle: when the player faces her, only if his front spot is reachable.
    void GoOnAndStrangleStanding();
    void StopStrangling();
    engine::Sequence stranglingStanding();
    engine::Sequence stopStrangling();

    /// The one mercy test of every strike and kill starter. While her mood has mercy tokens (above 0)
    /// and `damage` would leave her target's health at 0 or less, she spares the target: the gut kick
    /// (`KickPlayerInGuts(forceFront)`), or, when the target has fallen, 5 s before her next attack.
    /// True when she spared it; the caller then deals nothing. Kill starters pass `kMercyAnyHarm`.
    bool SparedByMercy(float damage, bool forceFront);

    static void describe(engine::TypeInfo<DarozurController>& t);

    /// Logs a scene entry this body needs and the level left out, once per name for this body, so a
    /// short array is visible but not noisy.
    void logMissingOnce(const std::string& what) const;
    /// The element at `index`, or an empty value (logged once) when the scene array is too short.
    template <typename T>
    T at(const std::vector<T>& list, std::size_t index, const char* what) const {
        if (index < list.size()) return list[index];
        logMissingOnce(std::string(what) + "[" + std::to_string(index) + "]");
        return T{};
    }

private:
    /// The names logMissingOnce has logged for this body.
    mutable std::vector<std::string> missingSaid_;

    // The frame's stages; each returns true when the step ends there.
    bool runPrelude();
    bool runSharedDuties();
    bool dispatchState(AIState state);
    void runClosingDuties();
    void easeAttackingTypeToZero();
    void showWeaponProps();
    void keepSightingMemory();
    void applyUpperLayerWeight();
    void applyLookAt();
    void applyAttackStance();
    /// Faces the yaw of a computed rotation and keeps the turn bookkeeping.
    void faceYaw(const engine::Quaternion& rotation, bool bookkeeping);
    bool arrived(engine::Vector3 point, float extra, float squaredVelocityBound);

    static void describeCore(engine::TypeInfo<DarozurController>& t);
    static void describeMovement(engine::TypeInfo<DarozurController>& t);
    static void describeSenses(engine::TypeInfo<DarozurController>& t);
    static void describeFrame(engine::TypeInfo<DarozurController>& t);
    static void describeOther(engine::TypeInfo<DarozurController>& t);
    static void describeSearch(engine::TypeInfo<DarozurController>& t);
    static void describeFoundYou(engine::TypeInfo<DarozurController>& t);
    static void describeStalking(engine::TypeInfo<DarozurController>& t);
    static void describeWakeup(engine::TypeInfo<DarozurController>& t);
    static void describeSweet(engine::TypeInfo<DarozurController>& t);
    static void describeKills(engine::TypeInfo<DarozurController>& t);

    // kills
    void walkToKillSpot();
    void startPlayerPairedKill(const char* hers, const char* his, const engine::Ref<engine::GameObject>& spot, AIState pairedState);
    /// Lets go of a paired player kill whose clip did not play: both handles free, the player back in control.
    void releasePlayerPair(PlayerController* player);
    void startNPCPairedAction(const std::string& hers, const std::string& theirs, const engine::Ref<engine::Transform>& spot,
                              AIState pairedState, float after);
    void startMortalAttack(const std::string& hers, const std::string& theirs, const engine::Ref<engine::Transform>& spot,
                           float after);
    static void describeAttacks(engine::TypeInfo<DarozurController>& t);
    static void describeCaptures(engine::TypeInfo<DarozurController>& t);
    static void describeDrags(engine::TypeInfo<DarozurController>& t);
    /// Mercy tokens above 0 and `damage` would leave her target at 0 health or less.
    bool mercyHolds(float damage);
    /// Her agent back on (if it was off) and standing.
    void reenableAgentStopped();
    /// The shared release of a stab or quick-slash cycle when mercy or the end of her spell stops it.
    void endStabCycleEarly();
    /// The checks that open each stab or slash of a cycle; false when the cycle ends there.
    bool stabCycleGoesOn();
    /// Mercy in a cycle: he is let go and kicked, and the cycle ends (true).
    bool spareStabCycle();
    /// Polls every 0.1 s until her target is no longer held (attacked).
    engine::Sequence untilTargetFree();
    /// Bleeding and the end of her spell after each stab or slash of a cycle.
    void afterStabCycleStrike();
    static void describeMoves(engine::TypeInfo<DarozurController>& t);
    static void describeKnockdowns(engine::TypeInfo<DarozurController>& t);
    static void describeBody(engine::TypeInfo<DarozurController>& t);
    static void describeAppearance(engine::TypeInfo<DarozurController>& t);
    static void describeKeys(engine::TypeInfo<DarozurController>& t);
    /// Stops every scene of hers, then lets go of what the stopped scenes still held, as their own ends would.
    void stopAllScenesReleasing();

    /// A running scene's hold on her or the player. The scene takes it as it starts and keeps it in its own
    /// frame, so a scene stopped from outside is still known to hold; the hold is dropped when the scene
    /// ends, by itself or stopped. A hit (`stopAllScenesReleasing`) runs the releases of the holds it stops.
    class SceneHold {
    public:
        SceneHold(DarozurController& her, std::function<void()> release);
        SceneHold(const SceneHold&) = delete;
        SceneHold& operator=(const SceneHold&) = delete;
        ~SceneHold();

    private:
        engine::Ref<DarozurController> her_;
        std::uint64_t id_;
    };
    struct HeldScene {
        std::uint64_t id;
        std::function<void()> release;
    };
    std::vector<HeldScene> heldScenes_;
    std::uint64_t nextHoldId_ = 0;
    /// One fade of the nightmare body: `rate` times the physics step per step, to shown or hidden.
    engine::Sequence fade(bool appear, float rate, bool trueHide);
    /// A hit on the player shortens her running hostile spell by 10 s, or ends an ended one at 0.
    void shortenHostileSpellAfterHit();

    static void describeDoors(engine::TypeInfo<DarozurController>& t);
    static void describeRoomSearch(engine::TypeInfo<DarozurController>& t);
    static void describeHiding(engine::TypeInfo<DarozurController>& t);
    static void describeKeyGames(engine::TypeInfo<DarozurController>& t);
    static void describeRps(engine::TypeInfo<DarozurController>& t);

    // Key games: which part of the key struggle is under way, for a hit that breaks it off.
    enum class KeyStruggle { None, Approaching, Holding };
    KeyStruggle keyStruggle_ = KeyStruggle::None;
    static void describeAmbushes(engine::TypeInfo<DarozurController>& t);

    // Doors: what she does after a fitting, and the two-beat use that doors, lockers and switches share.
    enum class UseBeat { Started, Waiting, Done, Ended };
    void resumeAfterFitting(bool afterDoor);
    /// Not interacting: starts the use (trigger, `use`, cooldown, agent stopped). Interacting: counts the
    /// cooldown down, holding while the upper layer still plays `holdWhile` (when given).
    UseBeat twoBeatUse(const char* trigger, float coolDown, void (*use)(DarozurController&), const char* holdWhile);
    /// A door marked broken for kicking that she left before breaking it is usable again.
    void releaseUnfinishedKick();
    /// The shared walk and use of jamming or key-locking a door from inside; Ended: the step ends.
    UseBeat lockFromInside();
    /// The shared walk and use of a light switch or the power lever; true once she has gone back.
    bool workSwitch(void (*use)(DarozurController&));
    engine::Ref<DynamicObject> kickedDoor_;
    /// The locker of the current check-up; a door dealt with on the way replaces it in playerInteractedDoor.
    engine::Ref<AIInteractibleObject> lockerInCheck_;

    bool firstEnableDone_ = false;

    // ==== one branch per state; true ends the step ====
    bool branchFindingSpot();
    bool branchStalking();
    bool branchAttacking();
    bool branchMoving();
    bool branchHiding();
    bool branchInteractingWithDoor();
    bool branchInteractingWithSwitch();
    bool branchSearching();
    bool branchInvestigating();
    bool branchDialogue();
    bool branchFoundYou();
    bool branchLockerCheckUp();
    bool branchScarePlayer();
    bool branchPushPlayerDown();
    bool branchKill();
    bool branchHarrass();
    bool branchWaitForPlayer();
    bool branchSlamTheDoor();
    bool branchRoomChase();
    bool branchAroundLocker();
    bool branchLookInsideLocker();
    bool branchAmbushing();
    bool branchMoveToLocation();
    bool branchShutDownPower();
    bool branchWaitInsideRoom();
    bool branchHideTheKey();
    bool branchHideInsideLocker();
    bool branchCountingTen();
    bool branchLookAround();
    bool branchLookThroughWindows();
    bool branchKillFromFront();
    bool branchBreakGlass();
    bool branchLookAtCamera();
    bool branchYourKey();
    bool branchHideBehindDesk();
    bool branchComeHere();
    bool branchGiveSpace();
    bool branchIntro();
    bool branchGoAndResetPosition();
    bool branchRideOnTheBack();
    bool branchChokePlayer();
    bool branchDragPlayerToRoom();
    bool branchLockRoomAndCount();
    bool branchGetOffFromBack();
    bool branchGiveMeKey();
    bool branchPositionForDrag();
    bool branchFakeAttack();
    bool branchSwitchNareiState();
    bool branchWaitOutSide();
    bool branchLookingAroundCrazy();
    bool branchGiveSenpaiGift();
    bool branchKidnapSenpai();
    bool branchBadEnding();
    bool branchGoodEnding();
    bool branchAtemptAtKidnap();
    bool branchAskToOpenDoor();
    bool branchBreakTheDoor();
    bool branchGetsPushedDown();
    bool branchHoldTheDoor();
    bool branchStranglePlayer();
    bool branchTakeNewKnife();
    bool branchDropKick();
    bool branchPassiveMode();
    bool branchFollowAndPoint();
    bool branchDarozurCookingEvent();
    bool branchBunnyHop();
    bool branchBadEndingYangire();
    bool branchGoOutsideSchool();
    bool branchTellPlayerCode();
    bool branchSitOnOfficeTable();
    bool branchTalkInPlace();
    bool branchTakeToRoom();
    bool branchTrySwitchingOnPower();
    bool branchTalkToPlayer();
    bool branchWaitingForPlayer();
    bool branchGoToAndTalk();
    bool branchTryOpeningBreakerShield();
    bool branchGiveKeyToPlayer();
    bool branchSearchInsideTheRoom();
    bool branchGoOutAndLockTheDoor();
    bool branchBadEndingDarozur();
    bool branchDarozurModeIntro();
    bool branchLookForPlayerInRoom();
    bool branchCloseDoorFromInside();
    bool branchJamDoorFromInside();
    bool branchWaitingIdle();
    bool branchTeasePlayerWithKey();
    bool branchTeaseHidePosition();
    bool branchWaitForPlayerToComeInside();
    bool branchStealKeyFromHand();
    bool branchTiredNarei();
    bool branchGetsCalmDown();
    bool branchKillFromBehind();
    bool branchOffersKeyBack();
    bool branchStandingChoking();
    bool branchKickOnTheGuts();
    bool branchTakeRest();
    bool branchHangTheKey();
    bool branchGoOutAndCloseTheSafeRoom();
    bool branchStandingAction();
    bool branchSetStringTrap();
    bool branchPickUpKey();
    bool branchHallwayAmbush();
    bool branchSetTrapHallway();
    bool branchPlayerStillInOffice();
    bool branchGoToOfficeToWait();
    bool branchWaitForPlayerToCloseCloseToExit();
    bool branchWaitingForPlayerToWakeUp();
    bool branchLockTheDoorFromInside();
    bool branchGetBookFromPlayer();
    bool branchGiveMeDiary();
    bool branchOpenTheDoorForPlayer();
    bool branchPlayRPS();
    bool branchLetsPlayRPS();
    bool branchPostRPS();
    bool branchLetsPlayRPSKey();
    bool branchFakeOfferKey();
    bool branchFoundBodyInLocker();
    bool branchScared();
    bool branchScaredByMask();
    bool branchDropKeyAndRunAWay();
    bool branchSittingInExtremeMode();
    bool branchStandingNearOfficeDoor();
    bool branchLetsPlayRPSKeyExtreme();
    bool branchGetStunned();
    bool branchGetsKilled();
    bool branchHaunt();
    bool branchStopHaunting();
    bool branchCombatMode();
    bool branchLookingToEscape();
    bool branchRunAway();
    bool branchAmbushOnCorner();
    bool branchMortalAttack();
    bool branchGetsMortalWounded();
    bool branchPickUpItem();
};

NAREI_ENUM(DarozurController::GiftType, {"HealthBottle", 0}, {"Revolver", 1});
// Her face refers back to her; it is complete by the time her type table is used.
#include "game/antagonist/mind/darozur_facial_control.hpp"

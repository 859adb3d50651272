// The antagonist's mind: her behaviour state and sub-states, and what she can see, hear and reach.
#pragma once

#include <array>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"
#include "engine/navigation/nav_mesh_path.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "game/antagonist/mind/hide_behind.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/antagonist/mind/stalk_point.hpp"
#include "game/antagonist/mind/stalk_point_group.hpp"
#include "game/antagonist/mind/waypoint.hpp"
#include "game/antagonist/mind/waypoint_group.hpp"

class DarozurController;
class AIInteractibleObject;

/// The antagonist's behaviour state: one per behaviour of her controller.
enum class AIState : int {
    Idle = 0,
    FindingSpot = 1,
    Chasing = 2,
    Stalking = 3,
    Attacking = 4,
    Waiting = 5,
    KnockedOut = 6,
    Moving = 7,
    Hiding = 8,
    InteractingWithDoor = 9,
    InteractingWithSwitch = 10,
    Searching = 11,
    Investigating = 12,
    Dialogue = 13,
    FoundYou = 14,
    LockerCheckUp = 15,
    ScarePlayer = 16,
    PushPlayerDown = 17,
    Kill = 18,
    Harrass = 19,
    WaitForPlayer = 20,
    SlamTheDoor = 21,
    RoomChase = 22,
    AroundLocker = 23,
    LookInsideLocker = 24,
    Ambushing = 25,
    MoveToLocation = 26,
    ShutDownPower = 27,
    WaitInsideRoom = 28,
    HideTheKey = 29,
    HideInsideLocker = 30,
    CountingTen = 31,
    LookAround = 32,
    LookThroughWindows = 33,
    KillFromFront = 34,
    BreakGlass = 35,
    LookAtCamera = 36,
    YourKey = 37,
    HideBehindDesk = 38,
    ComeHere = 39,
    GiveSpace = 40,
    Intro = 41,
    GoAndResetPosition = 42,
    RideOnTheBack = 43,
    ChokePlayer = 44,
    DragPlayerToRoom = 45,
    LockRoomAndCount = 46,
    GetOffFromBack = 47,
    GiveMeKey = 48,
    PositionForDrag = 49,
    FakeAttack = 50,
    SwitchNareiState = 51,
    CaptureMC = 52,
    WaitOutSide = 53,
    LookingAroundCrazy = 54,
    GiveSenpaiGift = 55,
    KidnapSenpai = 56,
    BadEnding = 57,
    GoodEnding = 58,
    AtemptAtKidnap = 59,
    AskToOpenDoor = 60,
    BreakTheDoor = 61,
    GetsPushedDown = 62,
    HoldTheDoor = 63,
    StranglePlayer = 64,
    TakeNewKnife = 65,
    DropKick = 66,
    PassiveMode = 67,
    FollowAndPoint = 68,
    DarozurCookingEvent = 69,
    BunnyHop = 70,
    BadEndingYangire = 71,
    GoOutsideSchool = 72,
    TellPlayerCode = 73,
    SitOnOfficeTable = 74,
    TalkInPlace = 75,
    TakeToRoom = 76,
    TrySwitchingOnPower = 77,
    TalkToPlayer = 78,
    WaitingForPlayer = 79,
    GoToAndTalk = 80,
    TryOpeningBreakerShield = 81,
    GiveKeyToPlayer = 82,
    SwitchPowerButton = 83,
    SearchInsideTheRoom = 84,
    GoOutAndLockTheDoor = 85,
    BadEndingDarozur = 86,
    DarozurModeIntro = 87,
    LookForPlayerInRoom = 88,
    CloseDoorFromInside = 89,
    JamDoorFromInside = 90,
    WaitingIdle = 91,
    TeasePlayerWithKey = 92,
    TeaseHidePosition = 93,
    WaitForPlayerToComeInside = 94,
    StealKeyFromHand = 95,
    TiredNarei = 96,
    GetsCalmDown = 97,
    KillFromBehind = 98,
    OffersKeyBack = 99,
    ChasePlayer = 100,
    StandingChoking = 101,
    KickOnTheGuts = 102,
    TakeRest = 103,
    HangTheKey = 104,
    GoOutAndCloseTheSafeRoom = 105,
    CloseTheSafeRoomFromInside = 106,
    StandingAction = 107,
    SetStringTrap = 108,
    PickUpKey = 109,
    HallwayAmbush = 110,
    SetTrapHallway = 111,
    PlayerStillInOffice = 112,
    GoToOfficeToWait = 113,
    WaitForPlayerToCloseCloseToExit = 114,
    FallFaceDown = 115,
    WaitingForPlayerToWakeUp = 116,
    LockTheDoorFromInside = 117,
    GetBookFromPlayer = 118,
    GiveMeDiary = 119,
    OpenTheDoorForPlayer = 120,
    PlayRPS = 121,
    LetsPlayRPS = 122,
    PostRPS = 123,
    LetsPlayRPSKey = 124,
    FakeOfferKey = 125,
    FoundBodyInLocker = 126,
    Scared = 127,
    ScaredByMask = 128,
    DropKeyAndRunAWay = 129,
    SittingInExtremeMode = 130,
    StandingNearOfficeDoor = 131,
    LetsPlayRPSKeyExtreme = 132,
    GetStunned = 133,
    GetsKilled = 134,
    Haunt = 135,
    StopHaunting = 136,
    CombatMode = 137,
    LookingToEscape = 138,
    RunAway = 139,
    AmbushOnCorner = 140,
    MortalAttack = 141,
    GetsMortalWounded = 142,
    PickUpItem = 143,
};

NAREI_ENUM(AIState,
           {"Idle", 0}, {"FindingSpot", 1}, {"Chasing", 2}, {"Stalking", 3}, {"Attacking", 4}, {"Waiting", 5},
           {"KnockedOut", 6}, {"Moving", 7}, {"Hiding", 8}, {"InteractingWithDoor", 9}, {"InteractingWithSwitch", 10},
           {"Searching", 11}, {"Investigating", 12}, {"Dialogue", 13}, {"FoundYou", 14}, {"LockerCheckUp", 15},
           {"ScarePlayer", 16}, {"PushPlayerDown", 17}, {"Kill", 18}, {"Harrass", 19}, {"WaitForPlayer", 20},
           {"SlamTheDoor", 21}, {"RoomChase", 22}, {"AroundLocker", 23}, {"LookInsideLocker", 24}, {"Ambushing", 25},
           {"MoveToLocation", 26}, {"ShutDownPower", 27}, {"WaitInsideRoom", 28}, {"HideTheKey", 29},
           {"HideInsideLocker", 30}, {"CountingTen", 31}, {"LookAround", 32}, {"LookThroughWindows", 33},
           {"KillFromFront", 34}, {"BreakGlass", 35}, {"LookAtCamera", 36}, {"YourKey", 37}, {"HideBehindDesk", 38},
           {"ComeHere", 39}, {"GiveSpace", 40}, {"Intro", 41}, {"GoAndResetPosition", 42}, {"RideOnTheBack", 43},
           {"ChokePlayer", 44}, {"DragPlayerToRoom", 45}, {"LockRoomAndCount", 46}, {"GetOffFromBack", 47},
           {"GiveMeKey", 48}, {"PositionForDrag", 49}, {"FakeAttack", 50}, {"SwitchNareiState", 51},
           {"CaptureMC", 52}, {"WaitOutSide", 53}, {"LookingAroundCrazy", 54}, {"GiveSenpaiGift", 55},
           {"KidnapSenpai", 56}, {"BadEnding", 57}, {"GoodEnding", 58}, {"AtemptAtKidnap", 59}, {"AskToOpenDoor", 60},
           {"BreakTheDoor", 61}, {"GetsPushedDown", 62}, {"HoldTheDoor", 63}, {"StranglePlayer", 64},
           {"TakeNewKnife", 65}, {"DropKick", 66}, {"PassiveMode", 67}, {"FollowAndPoint", 68},
           {"DarozurCookingEvent", 69}, {"BunnyHop", 70}, {"BadEndingYangire", 71}, {"GoOutsideSchool", 72},
           {"TellPlayerCode", 73}, {"SitOnOfficeTable", 74}, {"TalkInPlace", 75}, {"TakeToRoom", 76},
           {"TrySwitchingOnPower", 77}, {"TalkToPlayer", 78}, {"WaitingForPlayer", 79}, {"GoToAndTalk", 80},
           {"TryOpeningBreakerShield", 81}, {"GiveKeyToPlayer", 82}, {"SwitchPowerButton", 83},
           {"SearchInsideTheRoom", 84}, {"GoOutAndLockTheDoor", 85}, {"BadEndingDarozur", 86},
           {"DarozurModeIntro", 87}, {"LookForPlayerInRoom", 88}, {"CloseDoorFromInside", 89},
           {"JamDoorFromInside", 90}, {"WaitingIdle", 91}, {"TeasePlayerWithKey", 92}, {"TeaseHidePosition", 93},
           {"WaitForPlayerToComeInside", 94}, {"StealKeyFromHand", 95}, {"TiredNarei", 96}, {"GetsCalmDown", 97},
           {"KillFromBehind", 98}, {"OffersKeyBack", 99}, {"ChasePlayer", 100}, {"StandingChoking", 101},
           {"KickOnTheGuts", 102}, {"TakeRest", 103}, {"HangTheKey", 104}, {"GoOutAndCloseTheSafeRoom", 105},
           {"CloseTheSafeRoomFromInside", 106}, {"StandingAction", 107}, {"SetStringTrap", 108}, {"PickUpKey", 109},
           {"HallwayAmbush", 110}, {"SetTrapHallway", 111}, {"PlayerStillInOffice", 112}, {"GoToOfficeToWait", 113},
           {"WaitForPlayerToCloseCloseToExit", 114}, {"FallFaceDown", 115}, {"WaitingForPlayerToWakeUp", 116},
           {"LockTheDoorFromInside", 117}, {"GetBookFromPlayer", 118}, {"GiveMeDiary", 119},
           {"OpenTheDoorForPlayer", 120}, {"PlayRPS", 121}, {"LetsPlayRPS", 122}, {"PostRPS", 123},
           {"LetsPlayRPSKey", 124}, {"FakeOfferKey", 125}, {"FoundBodyInLocker", 126}, {"Scared", 127},
           {"ScaredByMask", 128}, {"DropKeyAndRunAWay", 129}, {"SittingInExtremeMode", 130},
           {"StandingNearOfficeDoor", 131}, {"LetsPlayRPSKeyExtreme", 132}, {"GetStunned", 133}, {"GetsKilled", 134},
           {"Haunt", 135}, {"StopHaunting", 136}, {"CombatMode", 137}, {"LookingToEscape", 138}, {"RunAway", 139},
           {"AmbushOnCorner", 140}, {"MortalAttack", 141}, {"GetsMortalWounded", 142}, {"PickUpItem", 143});
static_assert(std::size(engine::EnumTraits<AIState>::kEntries) == 144, "every state of hers has its name");

/// Where the sweet persona goes when she helps the player.
enum class HelpType : int { Infirmary = 0, PowerRoom = 1, Kitchen = 2, ClassRoom = 3, Office = 4, None = 5 };
/// Her sub-state while she teases the player with a stolen key.
enum class TeaseKeyState : int { RunAwayFromPlayer = 0, RunToPlayer = 1, TeasingAtPlace = 2, HaveWallBetween = 3 };
/// How she harasses the player this time.
enum class HarrassMethod : int { SlamPlayerWithDoor = 0, HideAndSeek = 1 };
/// The phase of the dialogue in which she tells a door code.
enum class TellingNumberPhase : int {
    WaitingForPlayerClose = 0,
    ThinkingOfCode = 1,
    NotKnowing = 2,
    TellsCode = 3,
    TellsFakeCode = 4,
    CodeFinalized = 5,
    KillPlayer = 6,
    DoYouWantToKnowTheCode = 7,
};
/// The standing action she performs.
enum class StandingActionType : int {
    CheckingGlass = 0,
    RemoveGlassFeet = 1,
    RemoveGlassArm = 2,
    ThrowBook = 3,
    RemoveGlassArmFake = 4,
    RemoveGlassFeetFake = 5,
};

NAREI_ENUM(HelpType, {"Infirmary", 0}, {"PowerRoom", 1}, {"Kitchen", 2}, {"ClassRoom", 3}, {"Office", 4}, {"None", 5});
NAREI_ENUM(TeaseKeyState, {"RunAwayFromPlayer", 0}, {"RunToPlayer", 1}, {"TeasingAtPlace", 2}, {"HaveWallBetween", 3});
NAREI_ENUM(HarrassMethod, {"SlamPlayerWithDoor", 0}, {"HideAndSeek", 1});
NAREI_ENUM(TellingNumberPhase, {"WaitingForPlayerClose", 0}, {"ThinkingOfCode", 1}, {"NotKnowing", 2}, {"TellsCode", 3},
           {"TellsFakeCode", 4}, {"CodeFinalized", 5}, {"KillPlayer", 6}, {"DoYouWantToKnowTheCode", 7});
NAREI_ENUM(StandingActionType, {"CheckingGlass", 0}, {"RemoveGlassFeet", 1}, {"RemoveGlassArm", 2}, {"ThrowBook", 3},
           {"RemoveGlassArmFake", 4}, {"RemoveGlassFeetFake", 5});

/// Sits on every antagonist body beside her controller, which polls it each physics step. Her *current
/// target* is the controller's `currentTarget`; her *eye* is the controller's `headPos`. Distances are
/// straight lines in metres, angles in degrees, positions in world space; bounds are strict except
/// where a query says "at most".
class DarozurAI : public engine::Behaviour {
public:
    // -- data --
    /// Idle until start, then Searching; written by the controller from then on.
    AIState currentState = AIState::Idle;
    AIState prevState = AIState::Idle;
    AIState stateBeforeDialogue = AIState::Idle;
    HelpType helpingType = HelpType::ClassRoom;
    TeaseKeyState teaseKeyState = TeaseKeyState::RunAwayFromPlayer;
    /// Timer values no operation reads.
    float coolDownAI = 1.0f;
    float coolDownBetweenAIActions = 0.0f;
    /// The behaviour controller on the same object; set on creation.
    engine::Ref<DarozurController> controller;
    engine::Ref<WaypointGroup> Waypoints;
    engine::Ref<StalkPointGroup> stalkPoints;
    /// The most recently chosen waypoints, oldest first.
    std::vector<engine::Ref<engine::Transform>> lastPointsVisited;
    /// Dodge destinations: 0 back, 1 left, 2 right, 3 front.
    std::array<engine::Ref<engine::Transform>, 4> dodgePoints;
    /// Dodge ray points: 0 the origin, then 1 back, 2 left, 3 right, 4 front.
    std::array<engine::Ref<engine::Transform>, 5> dodgeRayCast;
    int numberOflastPoints = 3;
    /// Index of the current patrol waypoint.
    int waypoint = 0;
    bool isSearchingForWayPointsToRun = false;
    engine::Vector3 lastPlayerPos;
    bool forcedEyeLit = false;
    bool searchingForStalkPoints = false;
    engine::Ref<StalkPoint> chosenStalkPoint;
    engine::Ref<StalkPoint> prevStakPoint;
    engine::Ref<HideBehind> chosenHideBehindPoint;
    /// Layer masks: dodge rays; sight rays and object detection; the interactable sweep; the ray to the
    /// Senpai body prop.
    int dodgeMask = engine::Physics::kDefaultRaycastLayers;
    int mask = engine::Physics::kDefaultRaycastLayers;
    int interactableObjects = engine::Physics::kDefaultRaycastLayers;
    int senpaibodymask = engine::Physics::kDefaultRaycastLayers;
    std::vector<std::shared_ptr<engine::Material>> toonShader;
    std::shared_ptr<engine::Material> eyeShader;
    std::shared_ptr<engine::Material> glowSmileMat;
    std::shared_ptr<engine::Material> eyeMat;
    std::shared_ptr<engine::Texture> darozurEyeTexture;
    std::shared_ptr<engine::Texture> yangireEyeTexture;
    /// Largest self-light intensity of the body materials.
    float maxLit = 0.1f;
    HarrassMethod harrassMethodChosen = HarrassMethod::SlamPlayerWithDoor;
    StandingActionType currentStandingActionType = StandingActionType::CheckingGlass;
    TellingNumberPhase currentTellingCodePhase = TellingNumberPhase::WaitingForPlayerClose;
    std::shared_ptr<engine::Material> nightmareEyeMat;
    bool forcedGlow = false;
    bool forcedEyeLightDim = false;
    /// Progress of the eye dimming, 0 to 1.
    float lerpEyeLight = 0.0f;
    float maxStalkDistance = 10.0f;
    /// Reach of a waypoint search, straight and by path.
    float maxDistanceToMoveForSearch = 20.0f;
    bool isSearchingForWayPoints = false;
    engine::Ref<Waypoint> chosenPoint;
    int dynamicMask = engine::Physics::kDefaultRaycastLayers;
    int doorDetectMask = engine::Physics::kDefaultRaycastLayers;
    engine::Ref<engine::Transform> doorDetectRayCastPoint;
    /// Reach of the door-in-front ray.
    float distanceToCheckRange = 10.0f;

    void onCreate() override;
    void onFirstFrame() override;
    void onPhysicsStep() override;

    // -- sight --
    /// One ray from `From` towards `To`, at most 100, on `mask`; only the first collider met counts and
    /// must be the character's: "head" or "FPSPLAYER" for the player, a name holding "Narei" for an
    /// antagonist, a name holding "NPC" for anyone else.
    bool RayCastToAndFrom(engine::Vector3 From, engine::Vector3 To, engine::Ref<NPCDetectionTag> tag);
    /// The same ray; the first collider met must belong to `obj` (on `masker` in the second form).
    bool RayCastToAndFrom(engine::Vector3 From, engine::Vector3 To, engine::Ref<engine::GameObject> obj);
    bool RayCastToAndFrom(engine::Vector3 From, engine::Vector3 To, engine::Ref<engine::GameObject> obj, int masker);
    /// Her seeing the character, despite the name: false for the player in a closed locker, else line of
    /// sight from her eye to the character's head.
    bool PlayerCanDetectAI(engine::Ref<NPCDetectionTag> npc);
    /// Towards her current target; only a collider named "head" counts.
    bool PlayerCanDetectAIHead();
    /// The ray from her eye meets the transform's own object first.
    bool PlayerCanDetectObject(engine::Ref<engine::Transform> objectInView);
    bool RayCastToAndFromHead(engine::Vector3 From, engine::Vector3 To);
    /// As RayCastToAndFrom with an object, against all default layers.
    bool RayCastToAndFromNoMask(engine::Vector3 From, engine::Vector3 To, engine::Ref<engine::GameObject> obj);
    /// Her eye reaches the level's Senpai body prop (first collider tagged "SenpaiBody").
    bool RayCastToAndFromSenpaiBody();

    // -- view cones --
    /// Her current target faces her: below 55 degrees between its forward and the direction to her.
    bool playerLookingAt();
    bool playerLookingAt(engine::Ref<NPCDetectionTag> npc);
    /// The character faces the point: below 45 degrees.
    bool playerLookingAtPoint(engine::Ref<NPCDetectionTag> npc, engine::Vector3 pointPos);
    /// The same with a bound of 35 degrees.
    bool playerLookingAtStairPoint(engine::Ref<NPCDetectionTag> npc, engine::Vector3 pointPos);
    /// Degrees between her current target's forward and the direction from it to her.
    float GetAngleBetweenAIandPlayer();

    // -- distances --
    bool DistanceReachedPlayerAndAI(float minDist);
    /// 0 without a current target.
    float GetPlayerDistance();
    float GetPlayerDistance(engine::Ref<NPCDetectionTag> npc);
    bool IsDistanceBetweenTwoPointsLess(engine::Vector3 a, engine::Vector3 b, float range);
    bool IsDistanceBetweenTwoPointsGreater(engine::Vector3 a, engine::Vector3 b, float range);
    /// `range` at most the distance, and the distance below `maxRange`.
    bool IsDistanceBetweenRange(engine::Vector3 a, engine::Vector3 b, float range, float maxRange);
    float Remap(float value, float from1, float to1, float from2, float to2);

    // -- hearing --
    /// She hears her current target: running within 60 with shoes (40 without), or moving faster than 2
    /// within 20 (10) while she sees it.
    bool PlayerAttactAI();

    // -- paths and the navigation mesh --
    /// The length of a path over all areas; `name` only labels the call.
    float GetDistanceWithNavmeshPathFinding(engine::Vector3 pos1, engine::Vector3 pos2, std::string name);
    /// The sum of its corner-to-corner distances; 0 under two corners.
    float GetPathLength(const engine::NavMeshPath& path, std::string name);
    /// Fills the path over the areas of the mask; true when a complete or partial path was found.
    bool GetPath(engine::NavMeshPath& path, engine::Vector3 fromPos, engine::Vector3 toPos, int passableMask);
    /// The mesh point nearest to a random point 0.5 to 3 from `origin`; infinite when none is within `dist`.
    engine::Vector3 RandomNavSphere(engine::Vector3 origin, float dist, int layermask);
    /// The nearest mesh point within `dist`; infinite when there is none.
    engine::Vector3 GetSampledPoint(engine::Vector3 position, float dist, int layermask);
    /// False only when no mesh point lies within `dist` and she stands less than 1 above the position.
    bool SamplePointValid(engine::Vector3 position, float dist, int layermask);
    /// Draws the path as debug lines of the colour for 20 s; a development aid.
    void DebugNavmeshPathFinding(engine::Vector3 pos1, engine::Vector3 pos2, engine::Color col);

    // -- floors --
    /// Her look-around relies on it: true for every pair of heights, and it says so.
    bool isOnDifferentFloor();

    // -- waypoints --
    void SearchingForNextWaypoint();
    engine::Sequence getNextPointToSearch();
    void SearchingForNextWaypointToRun();
    engine::Sequence getNextPointToRunTo();
    void RefreshWayPointMemory();
    int NextWaypoint();
    engine::Vector3 GetNextWaypointPosition();

    // -- stalk and tease points --
    void SearchForStalkPoints();
    engine::Sequence searchForStalkPoints();
    void SearchForStalkPointsForTease();
    engine::Sequence searchForStalkPointsForTease();
    std::vector<engine::Ref<StalkPoint>> GetClosestStalkPointsWithInRangeFromPlayer(float range);
    bool stalkPointFacing(engine::Ref<StalkPoint> point);
    bool AIDistanceLessThenPlayer(engine::Vector3 point);
    bool IsAIFurthestFromPointFromPlayer(engine::Ref<StalkPoint> point);
    bool CheckIfStalkPointIsStillValid(engine::Ref<StalkPoint> point);
    bool CheckIfChosenPointIsStillValid();
    bool CheckIfChosenPointIsStillValidForTease();
    bool CheckIfChosenPointIsStillValidForHidding(engine::Ref<NPCDetectionTag> npc);
    bool CheckIfNewStalkBecomeValid();
    bool CanSeePlayerFromStalk();
    bool IfStalkingPlayer();
    bool CheckDistanceBetweenAllHideBackPoints(float minDist);
    bool DetectPlayerFromAllNearbyStalkPoints(float range);
    bool CheckIfSpookPointIsValid();

    // -- eyes, glow and dodge checks --
    /// Her eye texture for the persona.
    void SwitchNareiEye(NareiState state);
    void ForceBrightGlow();
    void SwitchNightmareEyes(bool toggle);
    engine::Sequence switchNightmareEye(bool toggle);
    bool CheckIfCanDodgeBack();
    bool CheckIfCanDodgeLeft();
    bool CheckIfCanDodgeRight();
    bool CheckIfCanDodgeFront();
    bool CheckLeftToMove();
    bool CheckRightToMove();
    bool CheckBackToMove();
    /// The dodge ray: from `From` towards `To`, at most 2.5, on `dMask`; true when it meets anything.
    bool RayCastToAndFrom(engine::Vector3 From, engine::Vector3 To, int dMask);

    // -- door and object detection --
    engine::Ref<AIInteractibleObject> DetectObjectWithName(std::string name, float range);
    engine::Ref<AIInteractibleObject> DetectObjectWithName(std::string name, float range, engine::Vector3 direction);
    engine::Ref<AIInteractibleObject> DetectDoor(bool isPlayerAround);
    engine::Ref<AIInteractibleObject> DetectDoorAllSide();
    engine::Ref<AIInteractibleObject> DetectLocker();
    bool DetectSolid(float range, engine::Vector3 direction);
    bool DetectSolidObjectsAround();
    engine::Ref<AIInteractibleObject> CheckDynamicObjectAround(std::string name);
    bool DetectDoorInFront(float range, engine::Vector3 direction);
    bool GetTargetFacingAngle(engine::Ref<AIInteractibleObject> doorNode);
    std::vector<engine::RaycastHit> GetAllInteractableObjectsAround();

    static void describe(engine::TypeInfo<DarozurAI>& t);

private:
    // Missing scene data is logged once for this body.
    bool saidNoWaypoints_ = false;
    bool saidNoPatrolWaypoint_ = false;
    bool saidNoHideBack_ = false;

    /// Her eye's position, or null without a controller or eye.
    const engine::Transform* eye() const;
    /// Her current target, or null.
    NPCDetectionTag* target() const;
    /// The first collider a ray from `From` towards `To` meets within 100 on the layers, or null.
    static engine::GameObject* firstHit(engine::Vector3 From, engine::Vector3 To, int layers);
    /// The per-step eye and glow update.
    void updateEyesAndGlow();
    /// The dodge ray from ray point 0 towards ray point `towards` meets a collider (or cannot be cast).
    bool dodgeRayHits(std::size_t towards);
    /// The ray is open and she can reach dodge destination `destination`.
    bool canDodgeTo(std::size_t ray, std::size_t destination);
    /// 1 above her position, where most probes start.
    engine::Vector3 probePoint() const;
    /// A direction of her own frame in world space.
    engine::Vector3 worldDirection(const engine::Vector3& local) const;
    /// The first collider a ray from her probe point meets within `range` on `mask`, or null.
    engine::GameObject* firstProbeHit(float range, const engine::Vector3& localDirection) const;
    /// The waypoint search behind both names; `toRun` picks the flag it marks.
    engine::Sequence searchWaypoints(bool toRun);
    /// The stalk-point search behind both names: points less than `reach` from the target and more
    /// than `nearest` from it.
    engine::Sequence searchStalkPoints(float reach, float nearest);
    /// Path length over all areas, infinite when no complete path reaches the point.
    float reachableLength(engine::Vector3 from, engine::Vector3 to);
    /// From the point's eye she sees the character's head; standing at its `stalkMid` she would not.
    bool peeksAt(const StalkPoint& point, const engine::Ref<NPCDetectionTag>& npc);
};

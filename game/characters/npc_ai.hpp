// An NPC's brain: its state, tasks and memory, eye look, perception and the point searches.
#pragma once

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
#include "game/antagonist/mind/stalk_point.hpp"
#include "game/antagonist/mind/stalk_point_group.hpp"
#include "game/antagonist/mind/waypoint.hpp"
#include "game/antagonist/mind/waypoint_group.hpp"
#include "game/characters/npc_controller.hpp"

class AIInteractibleObject;
class ForestTree;

/// An NPC's behaviour state, switched on by its controller's physics step.
enum class NPCAIState : int {
    Idle = 0,
    Moving = 1,
    DoingTasks = 2,
    Investigating = 3,
    FoundPlayer = 4,
    InteractWithDoor = 5,
    InteractWithElevator = 6,
    CallPlayerWithMobile = 7,
    WaitingForPlayerToOpenDoor = 8,
    AskToOpenDoor = 9,
    Dialogue = 10,
    TeleportBehindPlayer = 11,
    CheckLevel = 12,
    GunAiming = 13,
    Searching = 14,
    ExecutePlayer = 15,
    GetsKilled = 16,
    RunAway = 17,
    LookingToEscape = 18,
    Defend = 19,
    InDoingAction = 20,
    PushPlayerDown = 21,
    GotGun = 22,
    FindingAmbushSpot = 23,
    AmbushOnCorner = 24,
    TrappedInRoom = 25,
    ScaredByVoice = 26,
    CombatMode = 27,
    GoThroughPortal = 28,
    FollowPlayer = 29,
    StandStillAction = 30,
    StalkingBack = 31,
    MortalAttack = 32,
    GetsMortalWounded = 33,
    BlindNPC = 34,
    GoPickUpOwnHead = 35,
    InteractWithSkeletonRemains = 36,
    ActionEnum = 37,
    Insane = 38,
    TreeStalk = 39,
    FindingTreeStalk = 40,
    LickingBlood = 41,
    GoPickUpOwnArm = 42,
    GoHideBehindTree = 43,
    BullyNPC = 44,
    OfferGift = 45,
    PickingUpItemFromGround = 46,
    GetsTired = 47,
    HideBehindClosestTree = 48,
    PlayfullStalking = 49,
    ClosestTreeMove = 50,
    ScarePlayer = 51,
};

NAREI_ENUM(NPCAIState, {"Idle", 0}, {"Moving", 1}, {"DoingTasks", 2}, {"Investigating", 3}, {"FoundPlayer", 4},
           {"InteractWithDoor", 5}, {"InteractWithElevator", 6}, {"CallPlayerWithMobile", 7},
           {"WaitingForPlayerToOpenDoor", 8}, {"AskToOpenDoor", 9}, {"Dialogue", 10}, {"TeleportBehindPlayer", 11},
           {"CheckLevel", 12}, {"GunAiming", 13}, {"Searching", 14}, {"ExecutePlayer", 15}, {"GetsKilled", 16},
           {"RunAway", 17}, {"LookingToEscape", 18}, {"Defend", 19}, {"InDoingAction", 20}, {"PushPlayerDown", 21},
           {"GotGun", 22}, {"FindingAmbushSpot", 23}, {"AmbushOnCorner", 24}, {"TrappedInRoom", 25},
           {"ScaredByVoice", 26}, {"CombatMode", 27}, {"GoThroughPortal", 28}, {"FollowPlayer", 29},
           {"StandStillAction", 30}, {"StalkingBack", 31}, {"MortalAttack", 32}, {"GetsMortalWounded", 33},
           {"BlindNPC", 34}, {"GoPickUpOwnHead", 35}, {"InteractWithSkeletonRemains", 36}, {"ActionEnum", 37},
           {"Insane", 38}, {"TreeStalk", 39}, {"FindingTreeStalk", 40}, {"LickingBlood", 41}, {"GoPickUpOwnArm", 42},
           {"GoHideBehindTree", 43}, {"BullyNPC", 44}, {"OfferGift", 45}, {"PickingUpItemFromGround", 46},
           {"GetsTired", 47}, {"HideBehindClosestTree", 48}, {"PlayfullStalking", 49}, {"ClosestTreeMove", 50},
           {"ScarePlayer", 51});
static_assert(std::size(engine::EnumTraits<NPCAIState>::kEntries) == 52, "every NPC state has its name");

/// How urgent a task is; the brain takes the most urgent activated one.
enum class TaskPriority : int { Low = 0, Normal = 1, High = 2, Important = 3 };

NAREI_ENUM(TaskPriority, {"Low", 0}, {"Normal", 1}, {"High", 2}, {"Important", 3});

/// One thing an NPC sets out to do. The instances come from the scene.
struct NPCTask {
    bool goalAchieved = false;
    bool goalFailed = false;
    bool goalFound = false;
    /// The task's key; compared exactly.
    std::string taskName;
    TaskPriority priority = TaskPriority::Low;
    /// The state the NPC enters when the task starts.
    NPCAIState npcStateTrigger = NPCAIState::Idle;
    /// Where to walk (world space); zero means "at positionPoint".
    engine::Vector3 positionToGo;
    engine::Ref<engine::Transform> positionPoint;
    /// Carried, not read.
    std::string nextTask;
    float delayActionTime = 0.0f;
    std::vector<std::string> activateTasksOnComplete;
    std::vector<std::string> activateTasksOnFailed;
    /// Only activated tasks can be chosen.
    bool activated = true;

    NPCTask() = default;
    NPCTask(std::string name, TaskPriority taskPriority, NPCAIState state);

    static void describe(engine::TypeInfo<NPCTask>& t);
};

/// One keyed record of an NPC's memory. The instances come from the scene.
struct NPCMemory {
    std::string memoryTypeName;
    int npcIntTypeData = 0;
    std::string npcStringTypeData;
    float npcFloatTypeData = 0.0f;
    bool npcBoolTypeData = false;

    NPCMemory() = default;
    NPCMemory(std::string memoryName, int npcIntData, std::string npcStringData, float npcFloatData, bool npcBoolData);

    int GetIntMemory() const { return npcIntTypeData; }
    const std::string& GetStringMemory() const { return npcStringTypeData; }
    float GetFloatMemory() const { return npcFloatTypeData; }
    bool GetBoolMemory() const { return npcBoolTypeData; }
    void ChangeIntMemory(int data) { npcIntTypeData = data; }
    void ChangeStringMemory(std::string data) { npcStringTypeData = std::move(data); }
    void ChangeFloatMemory(float data) { npcFloatTypeData = data; }
    void ChangeBoolMemory(bool data) { npcBoolTypeData = data; }

    static void describe(engine::TypeInfo<NPCMemory>& t);
};

class NPCAI : public engine::Behaviour {
public:
    // -- state --
    /// The state the controller's physics step switches on.
    NPCAIState currentState = NPCAIState::Idle;
    NPCAIState prevState = NPCAIState::Idle;
    /// Where a dialogue, shock or scare reaction returns to.
    NPCAIState stateBeforeDialogue = NPCAIState::Idle;
    /// Where a stand-still action returns to.
    NPCAIState stateBeforeAction = NPCAIState::Idle;
    float coolDownAI = 1.0f;
    float coolDownBetweenAIActions = 0.0f;
    engine::Ref<NPCController> controller;

    // -- the area's markers --
    engine::Ref<WaypointGroup> Waypoints;
    engine::Ref<StalkPointGroup> stalkPoints;
    /// Waypoints the searches chose lately, oldest first.
    std::vector<engine::Ref<engine::Transform>> lastPointsVisited;
    int numberOflastPoints = 3;
    /// Index of the current waypoint of a sequential patrol.
    int waypoint = 0;
    engine::Vector3 lastPlayerPos;
    bool forcedEyeLit = false;

    // -- search results --
    bool searchingForStalkPoints = false;
    engine::Ref<StalkPoint> chosenStalkPoint;
    engine::Ref<StalkPoint> prevStakPoint;
    engine::Ref<ForestTree> chosenTreePoint;
    engine::Ref<ForestTree> lastUsedTreePoint;
    engine::Ref<ForestTree> prevTreePoint;
    engine::Ref<HideBehind> chosenHideBehindPoint;

    // -- layers of its rays and probes --
    int mask = engine::Physics::kDefaultRaycastLayers;
    int characterMask = engine::Physics::kDefaultRaycastLayers;
    int shootingMask = engine::Physics::kDefaultRaycastLayers;
    int senpaibodymask = engine::Physics::kDefaultRaycastLayers;

    // -- eye look --
    std::vector<std::shared_ptr<engine::Material>> toonShader;
    /// The eye glow; its colour's alpha is the glow.
    std::shared_ptr<engine::Material> eyeShader;
    std::shared_ptr<engine::Material> glowSmileMat;
    /// Its "_MainTex" is the eye look.
    std::shared_ptr<engine::Material> eyeMat;
    std::shared_ptr<engine::Texture> darozurEyeTexture;
    std::shared_ptr<engine::Texture> yangireEyeTexture;
    float maxLit = 0.1f;

    // -- dodges --
    int dodgeMask = engine::Physics::kDefaultRaycastLayers;
    /// [0] origin, [1] back, [2] left, [3] right, [4] end of the long back ray.
    std::vector<engine::Ref<engine::Transform>> dodgeRayCast;
    /// Landing spots: [0] back, [1] left, [2] right.
    std::vector<engine::Ref<engine::Transform>> dodgePoints;

    // -- tasks and memory --
    /// The tasks in list order; shared so the controller's current task stays the list's own record.
    std::vector<std::shared_ptr<NPCTask>> npcTasks;
    std::vector<NPCMemory> memoryData;

    // -- eye glow --
    bool forcedGlow = false;
    /// Runs the fade-out of the eye light; set from the scene.
    bool forcedEyeLightDim = false;
    float lerpEyeLight = 0.0f;

    // -- search tuning --
    float maxStalkDistance = 10.0f;
    float maxDistanceToMoveForSearch = 20.0f;
    float maxDistanceToMoveForRunTo = 20.0f;
    bool isSearchingForWayPoints = false;
    bool isSearchingForWayPointsToRun = false;
    engine::Ref<Waypoint> chosenPoint;
    float sphereCastRange = 1.35f;
    int dynamicMask = engine::Physics::kDefaultRaycastLayers;
    float distanceToGetClose = 25.0f;
    int doorDetectMask = engine::Physics::kDefaultRaycastLayers;
    engine::Ref<engine::Transform> doorDetectRayCastPoint;
    float distanceToCheckRange = 10.0f;

    void onCreate() override;
    void onPhysicsStep() override;

    // -- eye look --
    void SwitchNareiEye(NareiState state);
    void ForceBrightGlow();

    // -- tasks --
    /// The next task to start; a fresh low-priority "Searching" task when none is activated.
    std::shared_ptr<NPCTask> GetTheTopMostImportantTask();
    std::shared_ptr<NPCTask> GetFirstTaskWithFollowingPriority(TaskPriority priority);
    void ActivateTasks(const std::vector<std::string>& tasks);
    void RemoveCurrentTask(const std::shared_ptr<NPCTask>& task);
    void AddNewTask(const std::shared_ptr<NPCTask>& task);

    // -- memory --
    int GetIntFromMemory(std::string_view dataName);
    bool GetBoolFromMemory(std::string_view dataName);
    void SetBoolOnMemory(std::string_view dataName, bool boolData);

    // -- waypoints --
    int NextWaypoint();
    engine::Vector3 GetNextWaypointPosition();
    void RefreshWayPointMemory();
    void SearchingForNextWaypoint();
    void SearchingForNextWaypointToRun();
    engine::Sequence getNextPointToSearch();
    engine::Sequence getNextPointToRunTo();

    float Remap(float value, float from1, float to1, float from2, float to2);

    // -- sight rays --
    bool RayCastToAndFrom(engine::Vector3 From, engine::Vector3 To, engine::Ref<NPCDetectionTag> tag);
    bool RayCastToAndFrom(engine::Vector3 From, engine::Vector3 To, engine::Ref<engine::GameObject> obj);
    bool RayCastToAndFrom(engine::Vector3 From, engine::Vector3 To, engine::Ref<engine::GameObject> obj, int masker);
    bool RayCastToAndFromHasParent(engine::Vector3 From, engine::Vector3 To, engine::Ref<engine::GameObject> obj, int masker);
    engine::Ref<engine::GameObject> RayCastToAndFrom(engine::Vector3 From, engine::Vector3 To, int masker);
    bool RayCastToAndFromShort(engine::Vector3 From, engine::Vector3 To, int dMask);
    bool RayCastToAndFromRange(engine::Vector3 From, engine::Vector3 To, int dMask, float Range);
    bool RayCastToAndFromNoMask(engine::Vector3 From, engine::Vector3 To, engine::Ref<engine::GameObject> obj);
    bool RayCastToAndFromSenpaiBody();

    // -- line of sight --
    bool PlayerCanDetectAI(engine::Ref<NPCDetectionTag> npc);
    bool PlayerCanDetectAIHead(engine::Ref<NPCDetectionTag> npc);
    bool PlayerCanDetectAIHead(engine::Ref<engine::GameObject> obj);
    bool PlayerCanDetectObject(engine::Ref<engine::Transform> objectInView);

    // -- distances and angles (the target is the controller's current target) --
    float GetPlayerDistance();
    float GetPlayerDistance(engine::Ref<NPCDetectionTag> npc);
    float GetPlayerDistance(engine::Ref<engine::GameObject> obj);
    bool DistanceReachedPlayerAndAI(float minDist);
    bool DistanceReachedTargetAndAI(float minDist, engine::Ref<NPCDetectionTag> target);
    bool IsDistanceBetweenTwoPointsGreater(engine::Vector3 a, engine::Vector3 b, float range);
    bool IsDistanceBetweenTwoPointsLess(engine::Vector3 a, engine::Vector3 b, float range);
    bool IsDistanceBetweenRange(engine::Vector3 a, engine::Vector3 b, float range, float maxRange);
    bool AIDistanceLessThenPlayer(engine::Vector3 point);
    bool playerLookingAt(engine::Ref<NPCDetectionTag> npc);
    bool playerLookingAtPoint(engine::Vector3 pointPos, engine::Ref<NPCDetectionTag> npc);
    bool playerLookingAtStairPoint(engine::Vector3 pointPos, engine::Ref<NPCDetectionTag> npc);
    float GetAngleBetweenAIandPlayer(engine::Ref<NPCDetectionTag> npc);
    bool isOnDifferentFloor();

    // -- navigation paths --
    float GetDistanceWithNavmeshPathFinding(engine::Vector3 pos1, engine::Vector3 pos2, std::string_view name);
    float GetPathLength(const engine::NavMeshPath& path, std::string_view name);
    bool GetPath(engine::NavMeshPath& path, engine::Vector3 fromPos, engine::Vector3 toPos, int passableMask);
    void DebugNavmeshPathFinding(engine::Vector3 pos1, engine::Vector3 pos2, engine::Color col);
    engine::Vector3 RandomNavSphere(engine::Vector3 origin, float dist, int layermask);
    engine::Vector3 GetSampledPoint(engine::Vector3 position, float dist, int layermask);
    bool SamplePointValid(engine::Vector3 position, float dist, int layermask);

    // -- hearing --
    /// Scans the perceivable characters, skipping the guarded one and the stealthy; `lastSoundPos` gets the
    /// position of the nearest one heard, else zero. Zero stays the "none" vector: a character heard
    /// standing exactly at the world origin counts as not heard.
    bool PlayerAttactAI(engine::Vector3& lastSoundPos);
    /// Whether `npc` is heard, measured by the distance to the current target; false without a target.
    bool PlayerAttactAI(engine::Ref<NPCDetectionTag> npc);

    // -- stalk points and trees --
    bool CheckIfChosenPointIsStillValid();
    bool CheckIfChosenPointIsStillValid(engine::Ref<NPCDetectionTag> npc);
    bool CheckIfChosenPointIsStillValidForTease(engine::Ref<NPCDetectionTag> npc);
    bool CheckIfChosenPointIsStillValidForHidding(engine::Ref<NPCDetectionTag> npc);
    bool CheckIfStalkPointIsStillValid(engine::Ref<StalkPoint> point, engine::Ref<NPCDetectionTag> npc);
    bool CheckIfNewStalkBecomeValid(engine::Ref<NPCDetectionTag> npc);
    bool IfStalkingPlayer(engine::Ref<NPCDetectionTag> npc);
    bool CheckIfSpookPointIsValid(engine::Ref<NPCDetectionTag> npc);
    bool CheckDistanceBetweenAllHideBackPoints(float minDist, engine::Ref<NPCDetectionTag> npc);
    bool stalkPointFacing(engine::Ref<StalkPoint> point);
    bool IsAIFurthestFromPointFromPlayer(engine::Ref<StalkPoint> point);
    bool IsCurrentStalkTreePointValidWithDistance(float dist);
    std::vector<engine::Ref<StalkPoint>> GetClosestStalkPointsWithInRangeFromPlayer(float range);
    std::vector<engine::Ref<StalkPoint>> GetClosestStalkPointsWithInRangeFromPlayer(float range, engine::Ref<NPCDetectionTag> npc);

    // -- dodges and side steps --
    bool CheckRightToMove();
    bool CheckLeftToMove();
    bool CheckBackToMove();
    bool CheckIfCanDodgeBack();
    bool CheckIfCanDodgeLeft();
    bool CheckIfCanDodgeRight();
    bool CheckIfCanSideLeft(engine::Vector3 sidePointCast, engine::Vector3 sidePoint);
    bool CheckIfCanSideRight(engine::Vector3 sidePointCast, engine::Vector3 sidePoint);
    /// The landing `distanceAhead` beyond `target` on the line from the NPC, when a complete path reaches it;
    /// else zero. Zero stays the "none" vector here too: a landing exactly at the world origin reads as none.
    engine::Vector3 CheckIfCanYangireFlip(engine::Ref<NPCDetectionTag> target, float distanceAhead);

    // -- probes for objects and characters --
    engine::Ref<AIInteractibleObject> DetectObjectWithName(std::string_view name, float range);
    engine::Ref<AIInteractibleObject> DetectObjectWithName(std::string_view name, float range, engine::Vector3 direction);
    /// The argument has no effect.
    engine::Ref<AIInteractibleObject> DetectDoor(bool isPlayerAround = false);
    engine::Ref<AIInteractibleObject> DetectLocker();
    engine::Ref<AIInteractibleObject> DetectDoorAllSide();
    engine::Ref<NPCDetectionTag> DetectAnotherNPCDetectionTag(float range);
    engine::Ref<NPCDetectionTag> DetectCharacter();
    engine::Ref<NPCDetectionTag> DetectAnotherNPCDetectionTagWithSphereCast(float range);
    bool DetectSolid(float range, engine::Vector3 direction);
    bool DetectSolidObjectsAround();
    engine::Ref<AIInteractibleObject> CheckDynamicObjectAround(std::string_view name);
    bool DetectDoorInFront(float range, engine::Vector3 direction);
    bool GetTargetFacingAngle(engine::Ref<AIInteractibleObject> doorNode);

    // -- point searches --
    void SearchForStalkPoints();
    void SearchForTreeStalkPoints(engine::Ref<NPCDetectionTag> ntag);
    engine::Sequence searchForStalkPoints();
    engine::Sequence searchForTreeStalkPoints(engine::Ref<NPCDetectionTag> ntag);

    static void describe(engine::TypeInfo<NPCAI>& t);

private:
    /// `npc` makes enough noise at `distance` to be heard.
    bool hears(NPCDetectionTag& npc, float distance);
    /// The object a heard character's noise comes from: its controller's.
    static const engine::Transform& noiseSource(NPCDetectionTag& npc);
    /// Nothing on `dodgeMask` within `reach` from `dodgeRayCast[0]` towards `dodgeRayCast[towards]`.
    bool dodgeWayFree(std::size_t towards, float reach);
    /// The dodge ray `ray` is free and the landing `dodgePoints[landing]` can be reached.
    bool canDodgeTo(std::size_t ray, std::size_t landing);
    bool sideStepFree(const engine::Vector3& sidePointCast, const engine::Vector3& sidePoint);
    /// The controller's current target, none without one.
    NPCDetectionTag* target() const;
    /// The stalk spot test of `point` for `npc`; false when either is missing.
    bool peeksAt(const StalkPoint* point, const NPCDetectionTag* npc) const;
};

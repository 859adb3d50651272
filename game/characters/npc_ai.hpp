// An NPC's brain: tasks, memory and perception, driving its controller.
#pragma once

#include <iterator>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/characters/npc_controller.hpp"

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

class NPCAI : public engine::Behaviour {
public:
    engine::Ref<NPCController> controller;
    /// The state the controller's physics step switches on.
    NPCAIState currentState = NPCAIState::Idle;

    static void describe(engine::TypeInfo<NPCAI>& t);
};

// Enumerations shared by every game subsystem, with value names for scene files and state dumps.
#pragma once

#include "engine/core/component.hpp"  // type_info.hpp needs Component complete
#include "engine/core/type_info.hpp"

/// The difficulty of the current game, held by GameData.
enum class DifficultyChosen : int { Normal = 0, Hard = 1, Easy = 2, Rovedov = 3, Nightmare = 4, Halloween = 5, DebugMode = 6 };

/// The challenge of the current game, held by GameData.
enum class ChallengeChosen : int { Easy = 0, Normal = 1, Hard = 2, Extreme = 3, Practice = 4 };

/// The level mode of the running scene.
enum class LevelFlag : int { School = 0, Apartment = 1, Apartment2 = 2, Hallway = 3, Forest = 4 };

enum class ElevatorLocation : int { School = 0, Apartment = 1, NareiApartment = 2 };

/// Which character a body is.
enum class NPCCharacter : int {
    Zazive = 0,
    Duz = 1,
    Player = 2,
    Narei = 3,
    Bunny = 4,
    EvilZuzid = 5,
    ZombieNarei = 6,
    Skeleton = 7,
    UlmiraYangire = 8,
    UlmiraNarei = 9,
};

/// A character's condition.
enum class HealthState : int { Healthy = 0, Injured = 1 };

/// The kill family chosen by the attacker and played by the camera sequences.
enum class KillType : int { StabNeck = 0, NeckBreak = 1, StabBack = 2, StrangleChoke = 3, StabbingToDeath = 4, HeartOut = 5 };
/// The body zone of a hit collider.
enum class BodyPart : int { Torse = 0, Head = 1, Limbs = 2 };
/// The form of a flesh piece in hand.
enum class MeatPartType : int { Hand = 0, Foot = 1 };

/// The action value the characters mirror into their animators (there is no 3).
enum class ActionState : int {
    Idle = 0,
    Moving = 1,
    Stalking = 2,
    LookingARound = 4,
    Interacting = 5,
    AmbushingOnCorner = 6,
    Jumping = 7,
};

/// Why a character is held back or sent somewhere on an errand.
enum class SlowDownType : int {
    Normal = 0,
    PowerShutDown = 1,
    StealKey = 2,
    HideAndSeek = 3,
    StairDrop = 4,
    TakeNewKnife = 5,
    GoToSafePlace = 6,
    GoToOfficeRoom = 7,
    RunOutOfSchool = 8,
    GoBackToOrignalWaitingSpot = 9,
    StealGun = 10,
};

NAREI_ENUM(DifficultyChosen, {"Normal", 0}, {"Hard", 1}, {"Easy", 2}, {"Rovedov", 3}, {"Nightmare", 4},
           {"Halloween", 5}, {"DebugMode", 6});
NAREI_ENUM(ChallengeChosen, {"Easy", 0}, {"Normal", 1}, {"Hard", 2}, {"Extreme", 3}, {"Practice", 4});
NAREI_ENUM(LevelFlag, {"School", 0}, {"Apartment", 1}, {"Apartment2", 2}, {"Hallway", 3}, {"Forest", 4});
NAREI_ENUM(ElevatorLocation, {"School", 0}, {"Apartment", 1}, {"NareiApartment", 2});
NAREI_ENUM(NPCCharacter, {"Zazive", 0}, {"Duz", 1}, {"Player", 2}, {"Narei", 3}, {"Bunny", 4}, {"EvilZuzid", 5},
           {"ZombieNarei", 6}, {"Skeleton", 7}, {"UlmiraYangire", 8}, {"UlmiraNarei", 9});
NAREI_ENUM(HealthState, {"Healthy", 0}, {"Injured", 1});
NAREI_ENUM(KillType, {"StabNeck", 0}, {"NeckBreak", 1}, {"StabBack", 2}, {"StrangleChoke", 3},
           {"StabbingToDeath", 4}, {"HeartOut", 5});
NAREI_ENUM(BodyPart, {"Torse", 0}, {"Head", 1}, {"Limbs", 2});
NAREI_ENUM(MeatPartType, {"Hand", 0}, {"Foot", 1});
NAREI_ENUM(ActionState, {"Idle", 0}, {"Moving", 1}, {"Stalking", 2}, {"LookingARound", 4}, {"Interacting", 5},
           {"AmbushingOnCorner", 6}, {"Jumping", 7});
NAREI_ENUM(SlowDownType, {"Normal", 0}, {"PowerShutDown", 1}, {"StealKey", 2}, {"HideAndSeek", 3},
           {"StairDrop", 4}, {"TakeNewKnife", 5}, {"GoToSafePlace", 6}, {"GoToOfficeRoom", 7},
           {"RunOutOfSchool", 8}, {"GoBackToOrignalWaitingSpot", 9}, {"StealGun", 10});

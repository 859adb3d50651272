// The antagonist's brain: sight, hearing and distance queries, waypoints, stalk points and hiding spots.
#pragma once

#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "engine/math/vector3.hpp"
#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/core/ref.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"

/// The antagonist's behaviour state (the values other subsystems name).
enum class AIState : int {
    Idle = 0,
    Attacking = 4,
    Searching = 11,
    Investigating = 12,
    FoundYou = 14,
    Kill = 18,
    LookAround = 32,
    KillFromFront = 34,
    GiveSpace = 40,
    SwitchNareiState = 51,
    GiveSenpaiGift = 55,
    GoodEnding = 58,
    AtemptAtKidnap = 59,
    GetsPushedDown = 62,
    HoldTheDoor = 63,
    PassiveMode = 67,
    BunnyHop = 70,
    TellPlayerCode = 73,
    TalkInPlace = 75,
    TalkToPlayer = 78,
    GiveKeyToPlayer = 82,
    GoOutAndLockTheDoor = 85,
    BadEndingDarozur = 86,
    TeasePlayerWithKey = 92,
    WaitForPlayerToComeInside = 94,
    TiredNarei = 96,
    KillFromBehind = 98,
    OffersKeyBack = 99,
    WaitForPlayerToCloseCloseToExit = 114,
    GiveMeDiary = 119,
    LetsPlayRPS = 122,
    LetsPlayRPSKey = 124,
    FakeOfferKey = 125,
};

NAREI_ENUM(AIState, {"Idle", 0}, {"Attacking", 4}, {"Searching", 11}, {"Investigating", 12}, {"FoundYou", 14},
           {"Kill", 18}, {"LookAround", 32}, {"KillFromFront", 34}, {"GiveSpace", 40}, {"SwitchNareiState", 51},
           {"GiveSenpaiGift", 55}, {"GoodEnding", 58}, {"AtemptAtKidnap", 59}, {"GetsPushedDown", 62},
           {"HoldTheDoor", 63}, {"PassiveMode", 67}, {"BunnyHop", 70}, {"TellPlayerCode", 73},
           {"TalkInPlace", 75}, {"TalkToPlayer", 78}, {"GiveKeyToPlayer", 82}, {"GoOutAndLockTheDoor", 85},
           {"BadEndingDarozur", 86}, {"TeasePlayerWithKey", 92}, {"WaitForPlayerToComeInside", 94},
           {"TiredNarei", 96}, {"KillFromBehind", 98}, {"OffersKeyBack", 99},
           {"WaitForPlayerToCloseCloseToExit", 114}, {"GiveMeDiary", 119}, {"LetsPlayRPS", 122},
           {"LetsPlayRPSKey", 124}, {"FakeOfferKey", 125});

/// Her sub-state while she teases the player with a stolen key.
enum class TeaseKeyState : int { RunAwayFromPlayer = 0, RunToPlayer = 1, TeasingAtPlace = 2, HaveWallBetween = 3 };

NAREI_ENUM(TeaseKeyState, {"RunAwayFromPlayer", 0}, {"RunToPlayer", 1}, {"TeasingAtPlace", 2}, {"HaveWallBetween", 3});

class DarozurAI : public engine::Behaviour {
public:
    /// Her behaviour state.
    AIState currentState = AIState::Idle;
    TeaseKeyState teaseKeyState = TeaseKeyState::RunAwayFromPlayer;

    /// True when the straight distance between her and her controller's current target is below `minDist`.
    bool DistanceReachedPlayerAndAI(float minDist);
    /// The angle between her current target's forward axis and the direction from the target to her is under 55 degrees.
    bool playerLookingAt();
    /// Straight distance from her to her current target; 0 when she has none.
    float GetPlayerDistance();

    /// False when the player hides in a closed locker; else a sight ray from her head to the target's head.
    bool PlayerCanDetectAI(engine::Ref<NPCDetectionTag> npc);

    bool IsDistanceBetweenTwoPointsLess(engine::Vector3 a, engine::Vector3 b, float range);
    /// The nearest navigation-mesh point within `dist` of `position` on the areas of `layermask`;
    /// infinite in each coordinate when there is none.
    engine::Vector3 GetSampledPoint(engine::Vector3 position, float dist, int layermask);
    void ForceBrightGlow();
    /// Her eye texture for the persona.
    void SwitchNareiEye(NareiState state);

    static void describe(engine::TypeInfo<DarozurAI>& t) {
        t.method("ForceBrightGlow", &DarozurAI::ForceBrightGlow);
        t.method("SwitchNareiEye", &DarozurAI::SwitchNareiEye);
        t.method("PlayerCanDetectAI", &DarozurAI::PlayerCanDetectAI);
        t.field("currentState", &DarozurAI::currentState);
        t.field("teaseKeyState", &DarozurAI::teaseKeyState);
        t.method("DistanceReachedPlayerAndAI", &DarozurAI::DistanceReachedPlayerAndAI);
        t.method("playerLookingAt", &DarozurAI::playerLookingAt);
        t.method("GetPlayerDistance", &DarozurAI::GetPlayerDistance);
    }
};

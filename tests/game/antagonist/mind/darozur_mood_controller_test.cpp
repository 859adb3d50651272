/*
 * Checks the mood that turns her between the hostile Yangire and the sweet Rovedov persona, with
 * its spells, anger, cooldowns, choice of attack and yes-or-no gates, and the values each
 * difficulty gives her. MoodWorld stores the difficulty, builds player and body, runs the start
 * pass and only then makes her active. A test then sets fields directly, runs a known number of
 * physics steps and compares the result with multiples of the step. Several timers go slightly
 * below zero in one step and are set to exactly 0 in the next, and some results depend on that
 * extra step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "engine/core/time.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "game/antagonist/mind/multi_npc_director.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/framework/game_data.hpp"
#include "game/player/footsteps.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/electricity.hpp"
#include "game/world/stair_trap.hpp"
#include "tests/game/antagonist/mind/characters_fixture.hpp"

using engine::Vector3;
using mind_test::CharacterWorld;

namespace {

/// Her body with its mood, and the player (Senpai) `distance` ahead of her, facing her. The game data
/// holds the difficulty before her mood is created; one frame runs her start pass.
struct MoodWorld {
    explicit MoodWorld(DifficultyChosen difficulty = DifficultyChosen::Normal,
                       ChallengeChosen challenge = ChallengeChosen::Normal, float distance = 6.0f) {
        GameData& data = w.tw.create("GameData").addComponent<GameData>();
        data.difficultyChosen = difficulty;
        data.challengeChosen = challenge;
        // The bodies are held by pointer because they can only be made here, after the game data.
        // Turned by 180 degrees, the player looks back along z at her, who stands at the origin.
        player = std::make_unique<mind_test::PlayerBody>(w.player({0.0f, 0.0f, distance}, 180.0f));
        her = std::make_unique<mind_test::HerBody>(w.her());
        mood = &her->root.addComponent<DarozurMoodController>();
        // The wiring must be in place before the frame below, because the start pass writes tuned
        // values into her controller as well as into the mood.
        her->controller.mood = mood;
        her->controller.currentTarget = &player->tag;
        w.tw.step();
        // Set only after the start frame. The mood's timers stand still while she is inactive, so
        // a test finds the tuned values before any step has been taken off them.
        her->controller.isActive = true;
        // Her physics step runs too: she has just seen the player, so her sighting memory keeps her state,
        // and he knows she is there, so her found-you hub chases instead of sneaking up.
        her->controller.lastTimeDetected = 0.0f;
        her->controller.playerKnows = true;
        her->controller.hasCountedDown = true;
    }

    /// Physics steps of the world's 0.02 s.
    void steps(int n) { w.tw.step(n); }
    // The tests set the state directly before stepping. Her own step still runs and may change it,
    // which is why some tests add a key or a hiding place to keep it.
    void state(AIState s) { her->mind.currentState = s; }
    DarozurController& body() { return her->controller; }

    // Must stay the first member: the bodies live in this world, and members are destroyed in
    // reverse order.
    CharacterWorld w;
    std::unique_ptr<mind_test::PlayerBody> player;
    std::unique_ptr<mind_test::HerBody> her;
    // Owned by her root object, not by this struct.
    DarozurMoodController* mood = nullptr;
};

// One physics step of the world. It has to match the step really used, as most expected timer
// values here are a start value plus or minus this.
constexpr float kMoodFrameStep = 0.02f;

// -- persona spells and provocations --

TEST(DarozurMoodControllerTest, SweetProvocationWhileChasingTurnsHerAtTheNextStep) {
    MoodWorld m;
    m.mood->nareiState = NareiState::Rovedov;
    m.mood->timeSinceTurnedDarozur = 40.0f;
    m.state(AIState::Chasing);
    m.steps(3);
    EXPECT_FLOAT_EQ(m.mood->timeSinceTurnedDarozur, 40.0f) << "outside the searching states the sweet spell stands still";

    // Provoked while sweet, she does not turn at once: the call raises the anger and sets the
    // sweet spell to 0. The next step sees the spell over and draws a hostile one between 50 and
    // 70.
    m.mood->IncreaseAngerNumber();
    EXPECT_EQ(m.mood->angerLevel, 1);
    EXPECT_FLOAT_EQ(m.mood->tempAnger, 20.0f);
    EXPECT_EQ(m.mood->timeSinceTurnedDarozur, 0.0f);
    m.steps(1);
    EXPECT_EQ(m.mood->timeSinceTurnedDarozur, 0.0f);
    EXPECT_GE(m.mood->timeSinceTurnedYangire, 50.0f);
    EXPECT_LE(m.mood->timeSinceTurnedYangire, 70.0f);
}

TEST(DarozurMoodControllerTest, SweetSpellRunsDownOnlyWhileSearchingThenTurnsHerHostile) {
    MoodWorld m;
    m.mood->nareiState = NareiState::Rovedov;
    // 0.03 becomes 0.01 and then -0.01 in two steps. The turn comes in the third, until which the
    // hostile spell keeps Normal's 9.
    m.mood->timeSinceTurnedDarozur = 0.03f;
    m.state(AIState::Searching);
    m.steps(2);
    EXPECT_LT(m.mood->timeSinceTurnedDarozur, 0.0f) << "passed 0 by the step";
    EXPECT_FLOAT_EQ(m.mood->timeSinceTurnedYangire, 9.0f) << "not turned yet";
    m.steps(1);
    EXPECT_EQ(m.mood->timeSinceTurnedDarozur, 0.0f);
    EXPECT_GE(m.mood->timeSinceTurnedYangire, 50.0f);

    // Teasing with a key counts only while she runs to a player more than 10 away.
    MoodWorld far(DifficultyChosen::Normal, ChallengeChosen::Normal, 12.0f);
    far.mood->nareiState = NareiState::Rovedov;
    far.mood->timeSinceTurnedDarozur = 30.0f;
    far.state(AIState::TeasePlayerWithKey);
    far.her->mind.teaseKeyState = TeaseKeyState::RunToPlayer;
    // She holds a key and he hides in a locker, so her own step keeps her tease as it is.
    far.body().stolenKey = &far.w.tw.create("NormalKey");
    far.player->controller.isInLocker = true;
    far.steps(1);
    EXPECT_FLOAT_EQ(far.mood->timeSinceTurnedDarozur, 30.0f - kMoodFrameStep);
    // At 8 he is within the limit of 10, so the same state no longer runs the spell down and the
    // value of the step before stands.
    far.player->root.transform().setPosition({0.0f, 0.0f, 8.0f});
    far.steps(1);
    EXPECT_FLOAT_EQ(far.mood->timeSinceTurnedDarozur, 30.0f - kMoodFrameStep);
}

TEST(DarozurMoodControllerTest, OnRovedovAProvocationDoesNothingAndTheSweetSpellStaysAtHundred) {
    MoodWorld m(DifficultyChosen::Rovedov);
    EXPECT_EQ(m.mood->nareiState, NareiState::Rovedov);
    m.state(AIState::Searching);
    m.mood->IncreaseAngerNumber();
    EXPECT_EQ(m.mood->angerLevel, 0);
    EXPECT_EQ(m.mood->tempAnger, 0.0f);
    m.mood->timeSinceTurnedDarozur = 0.0f;  // even a spell run out is pinned again
    // Each step puts the spell back to 100 and then takes its 0.02, so after 50 steps it reads
    // 99.98, not 99.
    m.steps(50);
    EXPECT_EQ(m.mood->nareiState, NareiState::Rovedov);
    EXPECT_FLOAT_EQ(m.mood->timeSinceTurnedDarozur, 100.0f - kMoodFrameStep);
}

TEST(DarozurMoodControllerTest, HostileProvocationLengthensTheSpellAndStabsUntilTheTemporaryAngerRunsOut) {
    MoodWorld m;
    m.state(AIState::Searching);
    m.mood->IncreaseAngerNumber();
    // Normal starts the hostile spell at 9 and the provocation adds 20.
    EXPECT_FLOAT_EQ(m.mood->timeSinceTurnedYangire, 29.0f);
    m.steps(1);
    EXPECT_EQ(m.body().currentAttackState, AttackState::Stabbing);
    // Goes to 0.01, where she still stabs, and then to -0.01, where she slices. The attack is
    // therefore chosen from the anger already counted down in that same step; the value becomes
    // exactly 0 one step later.
    m.mood->tempAnger = 0.03f;
    m.steps(1);
    EXPECT_EQ(m.body().currentAttackState, AttackState::Stabbing);
    m.steps(1);
    EXPECT_LT(m.mood->tempAnger, 0.0f);
    EXPECT_EQ(m.body().currentAttackState, AttackState::Slice);
    m.steps(1);
    EXPECT_EQ(m.mood->tempAnger, 0.0f);
}

struct PinCase {
    std::string name;
    DifficultyChosen difficulty;
    std::function<void(MoodWorld&)> arrange;
    float expected;  // the hostile spell after one step while she attacks, from 9
};

void PrintTo(const PinCase& c, std::ostream* os) { *os << c.name; }

struct HostileSpellPinTest : ::testing::TestWithParam<PinCase> {};

// The start value of 9 tells the outcomes apart: 8.98 means the spell simply ran on, 99.98 that it
// was pinned and then run down, and a full 100 that it was pinned but not run down.
TEST_P(HostileSpellPinTest, HardANonSenpaiTargetOrThePermanentFlagPinsIt) {
    const PinCase& c = GetParam();
    MoodWorld m(c.difficulty);
    m.mood->nareiState = NareiState::Yangire;
    m.mood->timeSinceTurnedYangire = 9.0f;
    // Comes after the persona and the spell are set, so a case may change what it needs, and
    // before the single step that is measured.
    c.arrange(m);
    m.state(AIState::Attacking);
    m.steps(1);
    EXPECT_FLOAT_EQ(m.mood->timeSinceTurnedYangire, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileSpellPinTest,
    // Pinned at 100, then engaging runs it down by the step; the most weakened skips the rest of the spells.
    ::testing::Values(PinCase{"NormalAgainstSenpai", DifficultyChosen::Normal, [](MoodWorld&) {}, 9.0f - kMoodFrameStep},
                      PinCase{"HardAgainstSenpai", DifficultyChosen::Hard, [](MoodWorld&) {}, 100.0f - kMoodFrameStep},
                      PinCase{"NormalAgainstAnotherBoy", DifficultyChosen::Normal,
                              [](MoodWorld& m) { m.player->controller.isSenpai = false; }, 100.0f - kMoodFrameStep},
                      PinCase{"PermanentFlag", DifficultyChosen::Normal,
                              [](MoodWorld& m) { m.mood->isPermYangire = true; }, 100.0f - kMoodFrameStep},
                      PinCase{"MostWeakened", DifficultyChosen::Normal,
                              [](MoodWorld& m) { m.body().weakenStateIndex = 3; }, 100.0f}),
    [](const auto& info) { return info.param.name; });

TEST(DarozurMoodControllerTest, HostileSpellGrowsWhileSearchingOnlyAfterAFirstSweetSpellAndEngagingChargesTheKnife) {
    MoodWorld m;
    m.mood->timeSinceTurnedYangire = 10.0f;
    m.body().hasKnife = false;
    m.state(AIState::Searching);
    m.steps(1);
    // She has not been sweet yet, so searching without a knife neither lengthens the hostile spell
    // nor charges the walk to fetch one.
    EXPECT_FLOAT_EQ(m.mood->timeSinceTurnedYangire, 10.0f);
    EXPECT_EQ(m.mood->timeBeforeGoToTakeKnife, 0.0f);

    m.mood->numberOfTimeSwitchedToDarozur = 1;
    m.mood->timeBeforeGoToTakeKnife = 9.99f;
    m.steps(1);
    EXPECT_FLOAT_EQ(m.mood->timeSinceTurnedYangire, 10.0f + kMoodFrameStep);
    // Two searching steps have run but only one has been taken off the 30, so this delay too
    // stands still before the first sweet spell.
    EXPECT_FLOAT_EQ(m.mood->delayAfterActing, 30.0f - kMoodFrameStep);
    EXPECT_FLOAT_EQ(m.mood->timeBeforeGoToTakeKnife, 10.0f) << "capped at 10";

    m.state(AIState::FoundYou);
    // Normal needs 30 between throws. One step would make 30.01, so the value is held at the limit
    // and the second step adds nothing.
    m.mood->canThrowKnife = 29.99f;
    m.steps(2);
    EXPECT_FLOAT_EQ(m.mood->canThrowKnife, m.mood->timeBetweenKnifeThrow);
    // The spell stood at 10.02 after searching, and two engaged steps of 0.02 bring it to 9.98.
    EXPECT_FLOAT_EQ(m.mood->timeSinceTurnedYangire, 10.0f - kMoodFrameStep);

    m.body().isAttacking = true;  // mid-strike the spell holds
    m.steps(1);
    EXPECT_FLOAT_EQ(m.mood->timeSinceTurnedYangire, 10.0f - kMoodFrameStep);
    m.body().isAttacking = false;

    // A hostile spell at 0 turns her in the next step: it stays at 0 while a sweet one is drawn
    // between 30 and 50.
    m.mood->timeSinceTurnedYangire = 0.0f;
    m.steps(1);
    EXPECT_EQ(m.mood->timeSinceTurnedYangire, 0.0f);
    EXPECT_GE(m.mood->timeSinceTurnedDarozur, 30.0f);
    EXPECT_LE(m.mood->timeSinceTurnedDarozur, 50.0f);
}

TEST(DarozurMoodControllerTest, SwitchingThePersonaClearsTheTemporaryAnger) {
    MoodWorld m;
    // Gives her a temporary anger of 20, so there is something for the switch to clear.
    m.mood->IncreaseAngerNumber();
    m.mood->SwitchNareiState(NareiState::Rovedov);
    EXPECT_EQ(m.mood->nareiState, NareiState::Rovedov);
    EXPECT_EQ(m.mood->tempAnger, 0.0f);
    EXPECT_TRUE(m.w.tw.logContains("switching states to : Rovedov"));
}

// -- the physics step's timers --

TEST(DarozurMoodControllerTest, NothingHappensWhileTheControllerIsInactive) {
    MoodWorld m;
    m.body().isActive = false;
    m.mood->pushBackPlayerCooldown = 5.0f;
    m.mood->tempAnger = 5.0f;
    m.steps(10);
    EXPECT_EQ(m.mood->pushBackPlayerCooldown, 5.0f);
    EXPECT_EQ(m.mood->tempAnger, 5.0f);
    // One active step would already have put this to 60 outside the bunny form, so 0 shows that
    // the step did no work at all.
    EXPECT_EQ(m.mood->canEnterThroughWindows, 0.0f);
}

TEST(DarozurMoodControllerTest, PushCooldownEndsBelowZeroThenExactlyZeroAndOnlyThenThePushGatesOpen) {
    MoodWorld m(DifficultyChosen::Normal, ChallengeChosen::Normal, 1.5f);
    // A step that does not divide 20.
    engine::Time::setFixedDeltaTime(0.03f);
    // Frame and physics step are made equal so that one frame runs one physics step and the loop
    // below counts true steps.
    m.w.tw.setFrameTime(0.03f);
    // The player faces down a stairway while she stands at one of its push points, behind him.
    StairTrap& stairs = m.w.tw.create("Stairs").addComponent<StairTrap>();
    stairs.pointsForNareiToBe.push_back(&m.w.point("PushPoint", stairs.gameObject(), {0.0f, 0.0f, 0.5f}));
    stairs.stairDrop = &m.w.point("StairDrop", stairs.gameObject(), {0.0f, 0.0f, -3.0f});
    // Together with the push point and the drop these fields meet the gate's other conditions, so
    // that the cooldown alone decides its answer.
    m.player->controller.currentStairTrap = &stairs;
    m.player->controller.canDropFromStairs = true;
    m.player->controller.darozurController = &m.body();

    m.mood->pushBackPlayerCooldown = 20.0f;
    int steps = 0;
    while (m.mood->pushBackPlayerCooldown > 0.0f) {
        // Asking before each step shows that the gate stays shut all the way down and that a
        // refusal does not restart the cooldown.
        EXPECT_FALSE(m.mood->CanPushDownStairsFromBehind());
        m.steps(1);
        ++steps;
    }
    // 20 / 0.03 is 666.67, so it takes 667 steps, and the last one ends at about -0.01 instead of
    // 0.
    EXPECT_EQ(steps, 667);
    EXPECT_LT(m.mood->pushBackPlayerCooldown, 0.0f);
    EXPECT_FALSE(m.mood->CanPushDownStairsFromBehind()) << "the gate tests for exactly 0";
    m.steps(1);
    EXPECT_EQ(m.mood->pushBackPlayerCooldown, 0.0f);
    EXPECT_TRUE(m.mood->CanPushDownStairsFromBehind());
    EXPECT_EQ(m.mood->pushBackPlayerCooldown, 20.0f) << "a granted push restarts the cooldown";
    // The fixed step is a global setting. Left at 0.03, it would upset the tests that follow,
    // which reckon with 0.02.
    engine::Time::setFixedDeltaTime(0.02f);
}

TEST(DarozurMoodControllerTest, TimersFollowTheirConditions) {
    MoodWorld m;
    // With their flags off, the camera and riding cooldowns must stand still at 5, while the mercy
    // delay beside them runs down without any such flag.
    m.mood->canLookThroughCameras = false;
    m.mood->lookingAtCameraCoolDown = 5.0f;
    m.mood->canRidePlayer = false;
    m.mood->ridingCoolDown = 5.0f;
    m.mood->delayBetweenNextMercy = 5.0f;
    m.state(AIState::TeasePlayerWithKey);
    m.her->mind.teaseKeyState = TeaseKeyState::RunToPlayer;
    m.body().stolenKey = &m.w.tw.create("NormalKey");  // she holds a key, so her tease goes on
    m.steps(1);
    EXPECT_EQ(m.mood->lookingAtCameraCoolDown, 5.0f);
    EXPECT_EQ(m.mood->ridingCoolDown, 5.0f);
    EXPECT_FLOAT_EQ(m.mood->delayBetweenNextMercy, 5.0f - kMoodFrameStep);
    EXPECT_FLOAT_EQ(m.mood->timeSinceKeyTeaseMode, 2.0f * kMoodFrameStep) << "doubled while she runs to the player";
    EXPECT_FLOAT_EQ(m.mood->canTellNumber, kMoodFrameStep);
    EXPECT_FLOAT_EQ(m.mood->canGiveLockedRoomKey, kMoodFrameStep);
    EXPECT_EQ(m.mood->canEnterThroughWindows, 60.0f) << "held outside the bunny form";

    // The bunny form lets the window timer run down from the 60 it was held at. The change to
    // searching at the same time stops canTellNumber, which keeps its one step.
    m.body().yangirebunny = true;
    m.state(AIState::Searching);
    m.steps(1);
    EXPECT_FLOAT_EQ(m.mood->canEnterThroughWindows, 60.0f - kMoodFrameStep);
    EXPECT_FLOAT_EQ(m.mood->canTellNumber, kMoodFrameStep) << "searching without the book does not count";
}

TEST(DarozurMoodControllerTest, RunningPlayerTurnsTheStealModeOnExceptOnEasy) {
    for (DifficultyChosen d : {DifficultyChosen::Normal, DifficultyChosen::Easy}) {
        MoodWorld m(d);
        m.mood->numberOfKeysUnlocked = 4;
        // A timer starting at 150 makes a single step enough to turn the mode on. On Easy the
        // timer does not even advance.
        m.mood->playerRunTimer = 150.0f;
        m.player->controller.speed = 7.0f;
        m.steps(1);
        EXPECT_EQ(m.mood->activateStealMode, d != DifficultyChosen::Easy);
        EXPECT_FLOAT_EQ(m.mood->playerRunTimer, d != DifficultyChosen::Easy ? 150.0f + kMoodFrameStep : 150.0f);
    }
}

TEST(DarozurMoodControllerTest, PowerRoomGateAskedEveryOtherStepCountsItsCooldownAtHalfSpeed) {
    MoodWorld m;
    DoorAndKeyManager& keys = m.w.tw.create("Keys").addComponent<DoorAndKeyManager>();
    Electricity& power = keys.gameObject().addComponent<Electricity>();
    power.isPoweredOn = true;
    power.setEnabled(false);  // its start would switch the school off; the gate only reads the flag
    keys.electricity = &power;
    AIRoom& classroom = m.w.tw.create("A1").addComponent<AIRoom>();
    m.player->controller.currentRoom = &classroom;

    m.mood->PowerShutDownCoolDown = 2.0f;
    // The cooldown moves only in a step that follows a question. Of 100 steps 50 are preceded by
    // one, so 50 * 0.02 = 1 comes off the 2. The sum of many small floats is compared with a
    // tolerance.
    for (int i = 0; i < 100; ++i) {
        if (i % 2 == 0) {
            EXPECT_FALSE(m.mood->CanGoToPowerRoom());
        }
        m.steps(1);
    }
    EXPECT_NEAR(m.mood->PowerShutDownCoolDown, 1.0f, 1e-4f);

    classroom.roomType = RoomType::StaffRoom;
    // With the cooldown out of the way, the kind of room is what makes the two gates differ.
    m.mood->PowerShutDownCoolDown = 0.0f;
    EXPECT_FALSE(m.mood->CanGoToPowerRoom()) << "only from a classroom";
    EXPECT_TRUE(m.mood->CanGoToPowerRoomOther());
    power.isPoweredOn = false;
    EXPECT_FALSE(m.mood->CanGoToPowerRoomOther()) << "Senpai's power is already off";
}

// -- attack kind --

struct AttackCase {
    std::string name;
    DifficultyChosen difficulty;
    float distance;
    std::function<void(MoodWorld&)> arrange;
    AttackState expected;
};

void PrintTo(const AttackCase& c, std::ostream* os) { *os << c.name; }

struct AttackKindTest : ::testing::TestWithParam<AttackCase> {};

// The attack is not set by a call but chosen anew in the physics step, so each case arranges the
// world, runs one step and reads the result.
TEST_P(AttackKindTest, ChosenEveryStep) {
    const AttackCase& c = GetParam();
    MoodWorld m(c.difficulty, ChallengeChosen::Normal, c.distance);
    c.arrange(m);
    m.steps(1);
    EXPECT_EQ(m.body().currentAttackState, c.expected);
}

/// A knife throw is ready: she has switched to hostile before, is charged, and he faces her from afar.
void throwReady(MoodWorld& m) {
    // The knife counts as charged when canThrowKnife has reached timeBetweenKnifeThrow. The
    // difficulty sets that limit, so it is read from the mood after the start pass instead of
    // being written as a number.
    m.mood->numberOfTimeSwitchedToYangire = 1;
    m.mood->canThrowKnife = m.mood->timeBetweenKnifeThrow;
}

// Several cases meet two conditions at once to fix which one wins. Sweet within 4 beats a ready
// throw, and an ambush beats temporary anger. On Hard the same anger stabs a target in a locker
// but only slices one outside it.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttackKindTest,
    ::testing::Values(
        AttackCase{"NothingHoldsSlice", DifficultyChosen::Normal, 6.0f, [](MoodWorld&) {}, AttackState::Slice},
        AttackCase{"SweetWithinFourSurprisesEvenWithAThrowReady", DifficultyChosen::Normal, 3.0f,
                   [](MoodWorld& m) {
                       throwReady(m);
                       m.mood->nareiState = NareiState::Rovedov;
                   },
                   AttackState::Surprise},
        AttackCase{"ActingWithinFourSurprises", DifficultyChosen::Normal, 3.0f,
                   [](MoodWorld& m) { m.mood->isActing = true; }, AttackState::Surprise},
        AttackCase{"HostileKnifeReadyThrows", DifficultyChosen::Normal, 6.0f, throwReady, AttackState::Throw},
        AttackCase{"TemporaryAngerStabs", DifficultyChosen::Normal, 6.0f,
                   [](MoodWorld& m) { m.mood->tempAnger = 5.0f; }, AttackState::Stabbing},
        AttackCase{"HardAngryOutsideALockerSlices", DifficultyChosen::Hard, 6.0f,
                   [](MoodWorld& m) {
                       // Even full anger of both kinds is not enough to stab on Hard as long as
                       // the target is not in a locker.
                       m.mood->angerLevel = 5;
                       m.mood->tempAnger = 5.0f;
                   },
                   AttackState::Slice},
        AttackCase{"HardWithTheTargetInALockerStabsWhileAngry", DifficultyChosen::Hard, 6.0f,
                   [](MoodWorld& m) {
                       m.player->controller.isInLocker = true;
                       m.mood->tempAnger = 5.0f;
                   },
                   AttackState::Stabbing},
        AttackCase{"NightmareBodyStabs", DifficultyChosen::Normal, 6.0f,
                   [](MoodWorld& m) { m.body().nightmare = true; }, AttackState::Stabbing},
        AttackCase{"AmbushSlices", DifficultyChosen::Normal, 6.0f,
                   [](MoodWorld& m) {
                       m.mood->isAmbushing = true;
                       m.mood->tempAnger = 5.0f;
                   },
                   AttackState::Slice},
        AttackCase{"WeakenedAfterMissesStabs", DifficultyChosen::Normal, 6.0f,
                   [](MoodWorld& m) {
                       m.mood->angerLevel = 3;
                       m.body().weakenStateIndex = 3;
                       // The misses reach the limit of 5 exactly. Anger 3 by itself only slices,
                       // as the last case shows, so the misses and the weakened state have to add
                       // to it.
                       m.body().numberOfTimeAttackMissed = 5;  // convert 8 less anger 3
                   },
                   AttackState::Stabbing},
        AttackCase{"AngryWithoutCauseToStabSlices", DifficultyChosen::Normal, 6.0f,
                   [](MoodWorld& m) { m.mood->angerLevel = 3; }, AttackState::Slice}),
    [](const auto& info) { return info.param.name; });

// -- gates and answers --

TEST(DarozurMoodControllerTest, StealKeyForcedKeepsTheStealModeUnforcedClearsIt) {
    MoodWorld m;
    m.player->controller.hasKeyInHand = true;
    m.mood->activateStealMode = true;
    // A forced question leaves the steal mode as it is and can be asked again; the unforced one is
    // granted once and uses the mode up.
    EXPECT_TRUE(m.mood->CanStealKey(true));
    EXPECT_TRUE(m.mood->activateStealMode);
    EXPECT_TRUE(m.mood->CanStealKey(false));
    EXPECT_FALSE(m.mood->activateStealMode);

    // Forcing does not get past every condition: a drugged player, or one without a key in hand,
    // is still refused.
    m.player->controller.isDrugged = true;
    EXPECT_FALSE(m.mood->CanStealKey(true));
    m.player->controller.isDrugged = false;
    m.player->controller.hasKeyInHand = false;
    EXPECT_FALSE(m.mood->CanStealKey(true)) << "nothing to steal";
}

TEST(DarozurMoodControllerTest, LockedRoomKeyIdWithFourKeysUnlockedIsMinusOne) {
    MoodWorld m;
    m.w.tw.create("Keys").addComponent<DoorAndKeyManager>();
    m.mood->numberOfKeysUnlocked = 4;
    // -1 is the answer when there is no key to give, so it must not be used as a key id.
    EXPECT_EQ(m.mood->GiveLockedRoomKeyId(), -1);
}

TEST(DarozurMoodControllerTest, CalmDownChanceAndTimer) {
    MoodWorld m;
    m.mood->angerLevel = 2;
    std::set<int> seen;
    // The draw is random. In 200 tries both values are all but certain to turn up, and a 2 that
    // should not be possible would very likely show too.
    for (int i = 0; i < 200; ++i) seen.insert(m.mood->GetCalmDownChance());
    EXPECT_EQ(seen, (std::set<int>{0, 1})) << "anger 2 with the timer at 0 draws 0 or 1, never 2";
    m.mood->angerLevel = 1;
    EXPECT_EQ(m.mood->GetCalmDownChance(), 0);
    m.mood->angerLevel = 3;
    EXPECT_EQ(m.mood->GetCalmDownChance(), 2);

    m.mood->SetCalmDownTimer();
    m.mood->SetCalmDownTimer();
    m.mood->SetCalmDownTimer();
    EXPECT_FLOAT_EQ(m.mood->timeSinceCalmDown, 210.0f);
    EXPECT_EQ(m.mood->numberOfTimeCalmDown, 3);
    // Anger is set to 0 so that the timer started above is the only reason left for the answer 2.
    m.mood->angerLevel = 0;
    EXPECT_EQ(m.mood->GetCalmDownChance(), 2) << "she calmed down recently";
}

TEST(DarozurMoodControllerTest, UpsetAndEnragedAgreeFromAngerFive) {
    MoodWorld m;
    // 4 and 5 sit on either side of the limit; 0 and 9 check that the two answers also agree well
    // away from it.
    for (int level : {0, 4, 5, 9}) {
        m.mood->angerLevel = level;
        EXPECT_EQ(m.mood->IsUpset(), level > 4) << level;
        EXPECT_EQ(m.mood->IsEnraged(), m.mood->IsUpset()) << level;
    }
}

TEST(DarozurMoodControllerTest, ConstantAndExactGatesStayAsTheGameHasThem) {
    MoodWorld m(DifficultyChosen::Hard);
    EXPECT_FALSE(m.mood->CanHarrassPlayer());
    // Just below zero is where some timers stand for one step after running out. This gate
    // compares with exactly 0, so it stays shut until the value has been set to 0.
    m.mood->HarrassPlayerSecondCooldown = -0.01f;
    EXPECT_FALSE(m.mood->CanSecondHarrassPlayer());
    m.mood->HarrassPlayerSecondCooldown = 0.0f;
    EXPECT_TRUE(m.mood->CanSecondHarrassPlayer());

    EXPECT_FALSE(m.mood->CanEndExtremeMode()) << "no director";
    MultiNPCDirector& director = m.w.tw.create("Director").addComponent<MultiNPCDirector>();
    MultiNPCDirector::director = &director;
    // The director, its flag and her own flag are all in place now, which leaves the chase speed
    // as the only thing still refusing.
    director.extremeYangireActive = true;
    m.mood->canEndExtremeMode = true;
    EXPECT_EQ(m.body().chaseSpeed, 7.0f);
    EXPECT_FALSE(m.mood->CanEndExtremeMode()) << "Hard's chase speed is not exactly 6";
    // The comparison is exact: Hard's 7 fails, although it is the faster speed, and only 6 opens
    // the gate.
    m.body().chaseSpeed = 6.0f;
    EXPECT_TRUE(m.mood->CanEndExtremeMode());

    m.mood->SetAtemptKidnapCooldown();
    // 100 steps are 2 s, which would show clearly if this cooldown ran down like the others.
    m.steps(100);
    EXPECT_EQ(m.mood->atemptKidnapCoolDown, 60.0f) << "never counted down";
}

TEST(DarozurMoodControllerTest, KidnapExitByTheExitTileOrTheExitKeyInHand) {
    MoodWorld m;
    // First way out: the last floor the player stepped on carries the exit flag, which the gate
    // reaches through his footsteps.
    m.mood->canExitAtemptKidnap = true;
    DynamicObject& exit = m.w.tw.create("ExitDoor").addComponent<DynamicObject>();
    m.body().exitDoor = &exit;
    Footsteps& steps = m.player->root.addComponent<Footsteps>();
    m.player->controller.footsteps = &steps;
    CustomTag& tile = m.w.tw.create("ExitTile").addComponent<CustomTag>();
    tile.tileFlag = TileFlag::Exit;
    steps.lastFloorTag = &tile;
    EXPECT_TRUE(m.mood->CanExitAtemptKidnap());

    m.mood->SetAtemptKidnapCooldown();  // never counted down: the tile branch stays shut
    EXPECT_FALSE(m.mood->CanExitAtemptKidnap());
    m.player->controller.hasKeyInHand = true;
    // The second way does not look at the cooldown: the exit key, id 10, in his hand is enough.
    m.player->controller.currentKeyIdInHand = 10;
    EXPECT_TRUE(m.mood->CanExitAtemptKidnap());
    // The key is still in his hand, so only the change of persona can explain the refusal.
    m.mood->nareiState = NareiState::Rovedov;
    EXPECT_FALSE(m.mood->CanExitAtemptKidnap()) << "never while sweet";
}

// The conditions are met one at a time, so each refusal is due to the one named beside it. The
// gate goes from the target's room to the spot listed as its door and from there to the door
// object, so all three links must be set.
TEST(DarozurMoodControllerTest, HoldTheDoorNeedsAClosedSoundDoorOfTheTargetsRoom) {
    MoodWorld m;
    m.mood->nareiState = NareiState::Rovedov;
    m.mood->holdTheDoorCoolDown = 0.0f;
    EXPECT_FALSE(m.mood->CanDoHoldTheDoor()) << "the target is in no room";
    AIRoom& room = m.w.tw.create("A1").addComponent<AIRoom>();
    m.player->controller.currentRoom = &room;
    EXPECT_FALSE(m.mood->CanDoHoldTheDoor()) << "the room has no door";
    engine::GameObject& doorObject = m.w.tw.create("door");
    DynamicObject& door = doorObject.addComponent<DynamicObject>();
    AIInteractibleObject& spot = doorObject.addComponent<AIInteractibleObject>();
    spot.dynamicObj = &door;
    room.door.push_back(&spot);
    EXPECT_TRUE(m.mood->CanDoHoldTheDoor());
    // Locking is the only change since the gate opened, so it is enough to shut it again.
    door.isLocked = true;
    EXPECT_FALSE(m.mood->CanDoHoldTheDoor());
}

// -- tuning, one case per column; expected values as the tuning table gives them --

struct TuningCase {
    // The rows of the table fill this struct by position, so its fields must stay in the order of
    // the columns. Many neighbours are plain numbers, and a swapped pair could compile and show up
    // only as wrong expected values.
    std::string name;
    DifficultyChosen difficulty;
    ChallengeChosen challenge;
    NareiState persona;
    float timeSinceTurnedYangire, timeBetweenKnifeThrow;
    int mercyTokens;
    float damageLevels[3];
    float ridingCoolDown;
    bool ableToStringTrap, canGetAngry, hasKnife;
    float chaseSpeed, runSpeed, nareiTotalStamina, nareiStamina;
    int attacksBeforeStab, missedConvert;
};

void PrintTo(const TuningCase& c, std::ostream* os) { *os << c.name; }

struct TuningTest : ::testing::TestWithParam<TuningCase> {};

TEST_P(TuningTest, StartPassAppliesTheColumn) {
    const TuningCase& c = GetParam();
    // The world has run the start pass but no active step yet. That is why a running cooldown can
    // be compared with its full value, 20 and not 19.98.
    MoodWorld m(c.difficulty, c.challenge);
    const DarozurMoodController& mood = *m.mood;
    const DarozurController& body = m.body();
    // The same in all columns, so it is checked here and has no field in the case.
    EXPECT_EQ(mood.numberOfTimesSlamedDoorOnFace, -1);
    EXPECT_EQ(mood.nareiState, c.persona);
    EXPECT_FLOAT_EQ(mood.timeSinceTurnedYangire, c.timeSinceTurnedYangire);
    EXPECT_FLOAT_EQ(mood.timeBetweenKnifeThrow, c.timeBetweenKnifeThrow);
    EXPECT_EQ(mood.mercyTokens, c.mercyTokens);
    EXPECT_FLOAT_EQ(mood.darozurDamageLevel1, c.damageLevels[0]);
    EXPECT_FLOAT_EQ(mood.darozurDamageLevel2, c.damageLevels[1]);
    EXPECT_FLOAT_EQ(mood.darozurDamageLevel3, c.damageLevels[2]);
    EXPECT_FLOAT_EQ(mood.ridingCoolDown, c.ridingCoolDown);
    EXPECT_EQ(mood.ableToStringTrap, c.ableToStringTrap);
    EXPECT_EQ(mood.canGetAngry, c.canGetAngry);
    EXPECT_EQ(body.hasKnife, c.hasKnife);
    EXPECT_FLOAT_EQ(body.chaseSpeed, c.chaseSpeed);
    EXPECT_FLOAT_EQ(body.runSpeed, c.runSpeed);
    EXPECT_FLOAT_EQ(body.nareiTotalStamina, c.nareiTotalStamina);
    EXPECT_FLOAT_EQ(body.nareiStamina, c.nareiStamina);
    EXPECT_EQ(body.numberOfTimesAttackBeforeGoesForStab, c.attacksBeforeStab);
    EXPECT_EQ(body.numberOfMissedAttackConvert, c.missedConvert);
}

using D = DifficultyChosen;
using Ch = ChallengeChosen;
constexpr NareiState Y = NareiState::Yangire;
constexpr NareiState R = NareiState::Rovedov;

// Easy has two rows because the challenge matters there: with challenge Easy there are 10 mercy
// tokens instead of 3 and no string trap. Nightmare starts sweet and without a knife, as Rovedov
// does, but has Normal's damage levels and can get angry. Halloween and DebugMode expect the same
// values throughout.
INSTANTIATE_TEST_SUITE_P(
    Columns, TuningTest,
    ::testing::Values(
        //         name                  difficulty    challenge  persona yangire knife mercy damage levels      riding trap   angry  knife chase run total stamina stab convert
        TuningCase{"Normal",             D::Normal,    Ch::Normal, Y, 9,   30, 1,  {90, 180, 270},     20,  true,  true,  true,  6, 10, 25, 25, 6,  8},
        TuningCase{"Hard",               D::Hard,      Ch::Normal, Y, 100, 10, 0,  {1000, 2000, 3000}, 0,   true,  true,  true,  7, 10, 10, 0,  4,  7},
        TuningCase{"Easy",               D::Easy,      Ch::Hard,   Y, 9,   60, 3,  {120, 240, 360},    40,  true,  true,  true,  6, 8,  15, 15, 8,  10},
        TuningCase{"EasyChallengeEasy",  D::Easy,      Ch::Easy,   Y, 9,   60, 10, {220, 340, 460},    100, false, true,  true,  6, 8,  10, 10, 10, 12},
        TuningCase{"Rovedov",            D::Rovedov,   Ch::Normal, R, 9,   10, 0,  {120, 240, 360},    60,  false, false, false, 4, 7,  10, 0,  4,  7},
        TuningCase{"Nightmare",          D::Nightmare, Ch::Normal, R, 9,   30, 1,  {90, 180, 270},     20,  false, true,  false, 6, 10, 10, 0,  4,  7},
        TuningCase{"Halloween",          D::Halloween, Ch::Normal, Y, 9,   30, 3,  {90, 180, 270},     0,   true,  true,  true,  5, 2,  10, 0,  4,  7},
        TuningCase{"DebugMode",          D::DebugMode, Ch::Normal, Y, 9,   30, 3,  {90, 180, 270},     0,   true,  true,  true,  5, 2,  10, 0,  4,  7}),
    [](const auto& info) { return info.param.name; });

TEST(DarozurMoodControllerTest, CreationOverwritesTheSceneValuesItTunesAndDrawsTheSweetSpell) {
    MoodWorld m(DifficultyChosen::Halloween);
    EXPECT_FLOAT_EQ(m.mood->HarrassPlayerCooldown, 60.0f);
    EXPECT_FLOAT_EQ(m.mood->delayAfterActing, 30.0f);
    EXPECT_FLOAT_EQ(m.mood->timeBetweenQuickSwitch, 30.0f) << "the default stands";
    EXPECT_EQ(m.mood->maxNumberOfTimeCanGiveMercy, 0);
    // The first sweet spell is drawn at random, so only its range of 30 to 50 can be checked. It
    // is the same range as when a hostile spell ends.
    EXPECT_GE(m.mood->timeSinceTurnedDarozur, 30.0f);
    EXPECT_LE(m.mood->timeSinceTurnedDarozur, 50.0f);
}

}  // namespace

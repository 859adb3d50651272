/*
 * Tests the player's conditions: drug doses, poison, bleeding and blood pools. ConditionWorld
 * frees the player from the start chair and gives control, then a test applies a dose or wound,
 * steps time to just before and just after an expected moment, and compares flags or health. The
 * drug tests also count sleeps by watching the rig, because a dose that runs out ends in a rig
 * sequence. Stepping is in frames of 0.02 s, so most waits go about 0.1 s past the moment they aim
 * at.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "player_fixture.hpp"

using player_test::PlayerWorld;

namespace {

/// The player rig with the hub (hints) and the game data (difficulty); frames are physics steps of 0.02 s.
struct ConditionWorld {
    PlayerWorld w;
    engine::GameObject& cameraObject = w.tw.create("MainCamera");
    engine::Camera& camera = cameraObject.addComponent<engine::Camera>();
    GameData& data = w.tw.create("GameData").addComponent<GameData>();
    ZEMT_GameManager& hub = w.tw.create("Hub").addComponent<ZEMT_GameManager>();

    ConditionWorld() {
        cameraObject.setTag("MainCamera");
        hub.Player = &w.player;
        w.wire();
        w.settle();
        // Out of the start chair, which otherwise holds the player still.
        w.pc.boundedInChair = false;
        w.tw.step(1);
        w.pc.controllable = true;
    }

    void seconds(float s) { w.tw.stepSeconds(s); }

    /// Sleeps begun in `s` seconds: the sleep sequences of the rig that started.
    int sleepsIn(float s) {
        // Counts changes from awake to asleep, looking once a frame. The state before the first
        // frame is read up front, so a sleep already running is not counted again, and consecutive
        // calls can be added up. Zero seconds means zero frames and a result of 0.
        int starts = 0;
        bool was = sleeping();
        for (int frame = 0; frame < static_cast<int>(s / 0.02f); ++frame) {
            w.tw.step(1);
            const bool now = sleeping();
            starts += now && !was ? 1 : 0;
            was = now;
        }
        return starts;
    }
    bool sleeping() const {
        // Either sequence counts as the same sleep, so passing from one to the other without a gap
        // adds no second start.
        return w.rig.isSequenceRunning("playSleepAnim") || w.rig.isSequenceRunning("playSleepAnimAndBadEnding");
    }
};

// -- drug stages --

struct StageCase {
    // A dose and its two stage times, which come in opposite orders. An ordinary dose lasts 60 s
    // and a strong one 30 s, so the sleepy stage falls at 20 s left for both, while the dizzy
    // stage falls at 50 s left for the ordinary dose and 10 s for the strong one.
    std::string name;
    bool strong;
    float dizzyAfter;   // seconds of counting until the dizzy stage
    float sleepyAfter;  // seconds of counting until the sleepy stage
};

struct DrugStageTest : ::testing::TestWithParam<StageCase> {};

TEST_P(DrugStageTest, StagesArriveWhenTheTimeLeftCrossesTheirThresholds) {
    const StageCase& c = GetParam();
    ConditionWorld h;
    if (c.strong) h.w.pc.GetsSuperDrugged();
    else h.w.pc.GetsDrugged();
    ASSERT_TRUE(h.w.pc.isDrugged);

    const float first = std::min(c.dizzyAfter, c.sleepyAfter);
    const float second = std::max(c.dizzyAfter, c.sleepyAfter);
    // stage(dizzyFirst) reads the flag due first and stage(!dizzyFirst) the one due second, so the
    // same checks serve both orders.
    auto stage = [&](bool dizzyFirst) { return dizzyFirst ? h.w.pc.isDruggedFeeling : h.w.pc.isFeelingSleepy; };
    const bool dizzyFirst = c.dizzyAfter < c.sleepyAfter;

    // For the ordinary dose the checks fall at 9.9, 10.1, 39.9 and 40.1 s, on both sides of each
    // stage.
    h.seconds(first - 0.1f);
    EXPECT_FALSE(h.w.pc.isDruggedFeeling);
    EXPECT_FALSE(h.w.pc.isFeelingSleepy);
    h.seconds(0.2f);
    EXPECT_TRUE(stage(dizzyFirst));
    EXPECT_FALSE(stage(!dizzyFirst));
    h.seconds(second - first - 0.2f);
    EXPECT_FALSE(stage(!dizzyFirst));
    h.seconds(0.2f);
    EXPECT_TRUE(h.w.pc.isDruggedFeeling);
    EXPECT_TRUE(h.w.pc.isFeelingSleepy);
}

INSTANTIATE_TEST_SUITE_P(Doses, DrugStageTest,
                         ::testing::Values(StageCase{"Ordinary", false, 10.0f, 40.0f},
                                           StageCase{"Strong", true, 20.0f, 10.0f}),
                         [](const auto& info) { return info.param.name; });

TEST(DrugTest, SecondOrdinaryDoseWhileCountingLeavesTwoSeconds) {
    ConditionWorld h;
    h.w.pc.GetsDrugged();
    h.seconds(5.0f);
    h.w.pc.GetsDrugged();
    // About 55 s were left; the second dose cuts that to 2 at once. This is read before the next
    // step, while the value is still exact.
    EXPECT_FLOAT_EQ(h.w.pc.timeBeforeSleep, 2.0f);
    h.seconds(1.9f);
    EXPECT_FALSE(h.w.pc.druggedToSleep);
    h.seconds(0.2f);
    EXPECT_TRUE(h.w.pc.druggedToSleep);
    EXPECT_TRUE(h.w.pc.canBeKidnapped);
}

struct PauseCase {
    std::string name;
    bool strong;
    float leftAfterFiveSecondsDown;
};

struct DrugPauseTest : ::testing::TestWithParam<PauseCase> {};

TEST_P(DrugPauseTest, LyingDownPausesOnlyTheOrdinaryDose) {
    ConditionWorld h;
    // Set before the dose, so that no frame of an ordinary dose is counted: it keeps its full 60
    // s, while a strong one drops from 30 to 25.
    h.w.pc.fellDown = true;
    if (GetParam().strong) h.w.pc.GetsSuperDrugged();
    else h.w.pc.GetsDrugged();
    h.seconds(5.0f);
    EXPECT_NEAR(h.w.pc.timeBeforeSleep, GetParam().leftAfterFiveSecondsDown, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Doses, DrugPauseTest,
                         ::testing::Values(PauseCase{"Ordinary", false, 60.0f}, PauseCase{"Strong", true, 25.0f}),
                         [](const auto& info) { return info.param.name; });

TEST(DrugTest, CureStopsTheOrdinaryDoseButNotTheStrongOne) {
    ConditionWorld h;
    h.w.pc.GetsDrugged();
    h.seconds(1.0f);
    h.w.pc.GetsCured();
    EXPECT_FALSE(h.w.pc.isDrugged);
    // 70 s is longer than the whole ordinary dose, so a count of 0 means it was really stopped.
    // The strong dose is watched for 32 s in all, just past its 30.
    EXPECT_EQ(h.sleepsIn(70.0f), 0);

    h.w.pc.GetsSuperDrugged();
    h.seconds(1.0f);
    h.w.pc.GetsCured();
    EXPECT_EQ(h.sleepsIn(31.0f), 1);
}

// -- one sleep for doses that overlap --

struct OverlapCase {
    std::string name;
    bool firstStrong;
    float secondAfter;  // seconds between the doses
};

struct OverlappingDosesTest : ::testing::TestWithParam<OverlapCase> {};

TEST_P(OverlappingDosesTest, TwoDosesPutThePlayerToSleepOnce) {
    const OverlapCase& c = GetParam();
    ConditionWorld h;
    if (c.firstStrong) h.w.pc.GetsSuperDrugged();
    else h.w.pc.GetsDrugged();
    // The first sleep may begin in either window, so both counts are added. StrongTwiceAtOnce
    // steps no frame here, and both doses then start in the same frame.
    int sleeps = h.sleepsIn(c.secondAfter);
    h.w.pc.GetsSuperDrugged();
    sleeps += h.sleepsIn(70.0f);
    EXPECT_EQ(sleeps, 1);
    // The dose that does not cause the sleep must be logged exactly once, with either message.
    EXPECT_EQ(h.w.count("already asleep") + h.w.count("spent on the sleep"), 1);
}

INSTANTIATE_TEST_SUITE_P(Doses, OverlappingDosesTest,
                         ::testing::Values(OverlapCase{"StrongTwiceAtOnce", true, 0.0f},
                                           OverlapCase{"StrongThenStrongTenSecondsLater", true, 10.0f},
                                           OverlapCase{"OrdinaryThenStrong", false, 5.0f}),
                         [](const auto& info) { return info.param.name; });

TEST(DrugTest, ADoseAfterWakingPutsThePlayerToSleepAgain) {
    ConditionWorld h;
    h.w.pc.GetsSuperDrugged();
    EXPECT_EQ(h.sleepsIn(35.0f), 1);
    // Clearing the flag by hand plays the part of waking up; the next dose then has to lead to a
    // new sleep.
    h.w.pc.druggedToSleep = false;
    h.w.pc.GetsSuperDrugged();
    EXPECT_EQ(h.sleepsIn(31.0f), 1);
}

// -- poison --

TEST(PoisonTest, EachLaterDoseMultipliesTheTickByFive) {
    ConditionWorld h;
    h.w.pc.GetsPoisoned();
    h.w.pc.GetsPoisoned();
    h.w.pc.GetsPoisoned();
    // The first dose sets the stack to 1 and the next two multiply it: 1, 5, 25.
    EXPECT_FLOAT_EQ(h.w.pc.poisonStack, 25.0f);
    h.seconds(10.0f);
    EXPECT_TRUE(h.w.pc.isPoisoned);
    EXPECT_FLOAT_EQ(h.w.hm.Health, 100.0f);
    // Ten seconds pass without damage, then each tick takes the whole stack: 100, 75, 50.
    h.seconds(1.1f);
    EXPECT_FLOAT_EQ(h.w.hm.Health, 75.0f);
    h.seconds(1.0f);
    EXPECT_FLOAT_EQ(h.w.hm.Health, 50.0f);

    // A cure ends the poison at its next pass: the tick already under way still lands.
    h.w.pc.GetsCured();
    h.seconds(1.0f);
    const float cured = h.w.hm.Health;
    h.seconds(3.0f);
    EXPECT_FLOAT_EQ(h.w.hm.Health, cured);
    // A cure leaves the old stack value in place; the next first dose resets it to 1.
    EXPECT_FLOAT_EQ(h.w.pc.poisonStack, 25.0f);
    h.w.pc.GetsPoisoned();
    EXPECT_FLOAT_EQ(h.w.pc.poisonStack, 1.0f);
}

TEST(PoisonTest, QuickPoisonTicksOnePerSecondFromTheFirstSecond) {
    ConditionWorld h;
    h.w.pc.GetsQuickPoisoned();
    EXPECT_TRUE(h.w.pc.isPoisoned);
    h.seconds(3.05f);
    EXPECT_FLOAT_EQ(h.w.hm.Health, 97.0f);
    // A new dose restarts the sequence rather than adding a second tick.
    h.w.pc.GetsQuickPoisoned();
    h.seconds(2.0f);
    // Two more ticks, 97 to 95. If the old sequence had kept running beside the new one, four
    // points would be gone and health would be 93.
    EXPECT_FLOAT_EQ(h.w.hm.Health, 95.0f);
}

// -- bleeding --

struct BleedCase {
    std::string name;
    float walkSpeed;  // 7 stands in for sprinting: the tick reads the stance speed
    float health;
    int stack;
    float healthAfterTick;
};

struct BleedTickTest : ::testing::TestWithParam<BleedCase> {};

TEST_P(BleedTickTest, TickNeverTakesHealthToOneOrBelow) {
    const BleedCase& c = GetParam();
    ConditionWorld h;
    h.w.pc.walkSpeed = c.walkSpeed;
    h.w.pc.isBleeding = true;
    h.w.pc.bleedingStack = c.stack;
    h.w.pc.timeBeforeNextBleed = 2.0f;
    h.w.hm.Health = c.health;
    h.seconds(2.1f);
    EXPECT_FLOAT_EQ(h.w.hm.Health, c.healthAfterTick);
}

// A tick is dropped as a whole when it would leave 1 or less, not reduced: 3 - 1 = 2 is taken, but
// 2 - 1 = 1 and 5 - 5 = 0 are refused. At speed 4 nothing is lost, whatever the stack.
INSTANTIATE_TEST_SUITE_P(Ticks, BleedTickTest,
                         ::testing::Values(BleedCase{"RunningLosesTheStack", 7.0f, 50.0f, 3, 47.0f},
                                           BleedCase{"StandingStillLosesNothing", 4.0f, 50.0f, 3, 50.0f},
                                           BleedCase{"StopsAboveOne", 7.0f, 3.0f, 1, 2.0f},
                                           BleedCase{"RefusesToReachOne", 7.0f, 2.0f, 1, 2.0f},
                                           BleedCase{"RefusesABigStackNearTheEnd", 7.0f, 5.0f, 5, 5.0f}),
                         [](const auto& info) { return info.param.name; });

TEST(BleedingTest, HalloweenLeavesDropsWithoutDamage) {
    ConditionWorld h;
    h.data.difficultyChosen = DifficultyChosen::Halloween;
    engine::GameObject& patch = h.w.tw.create("BloodPatch");
    h.w.pc.bloodPatches = &patch;
    h.w.pc.walkSpeed = 7.0f;
    h.w.pc.isBleeding = true;
    h.w.pc.bleedingStack = 3;
    h.w.pc.timeBeforeNextBleed = 2.0f;
    h.seconds(4.1f);
    EXPECT_FLOAT_EQ(h.w.hm.Health, 100.0f);
    int patches = 0;
    // Matches names that begin with BloodPatch, so spawned copies count along with the template: 1
    // template plus the drops at 2 s and 4 s.
    for (const auto& g : h.w.tw.world().objects()) patches += g->name().rfind("BloodPatch", 0) == 0 ? 1 : 0;
    EXPECT_EQ(patches, 1 + 2);
}

TEST(BleedingTest, NewWoundsStackToFiveAndTheBleedingEndsWithItsTimer) {
    ConditionWorld h;
    h.w.pc.StartBleeding();
    EXPECT_TRUE(h.w.pc.isBleeding);
    EXPECT_EQ(h.w.pc.bleedingStack, 1);
    for (int i = 0; i < 6; ++i) h.w.pc.StartBleeding();
    // Seven wounds in all, capped at 5. The timer is 20 s after the last of them, so wounds do not
    // add up their durations.
    EXPECT_EQ(h.w.pc.bleedingStack, 5);
    EXPECT_FLOAT_EQ(h.w.pc.bleedingTimer, 20.0f);
    h.seconds(19.9f);
    EXPECT_TRUE(h.w.pc.isBleeding);
    h.seconds(0.2f);
    EXPECT_FALSE(h.w.pc.isBleeding);
    EXPECT_EQ(h.w.pc.bleedingStack, 0);
}

TEST(BleedingTest, RestoreHealthEndsBleedingAndHeals) {
    ConditionWorld h;
    h.w.pc.StartBleeding();
    // Lowered after the wound, so the result is exactly 40 + 30 = 70, with no time stepped for a
    // bleeding tick.
    h.w.hm.Health = 40.0f;
    h.w.pc.RestoreHealth(30.0f);
    EXPECT_FALSE(h.w.pc.isBleeding);
    EXPECT_FLOAT_EQ(h.w.hm.Health, 70.0f);
}

// -- blood --

TEST(BloodTest, PoolLiesOnTheFloorOfTheStoreyInFront) {
    ConditionWorld h;
    engine::GameObject& pool = h.w.tw.create("Pool");
    engine::GameObject& front = h.w.tw.create("Front");
    h.w.pc.bloodPool = &pool;
    h.w.pc.frontSpot = &front;
    front.transform().setPosition({1.0f, 3.5f, 2.0f});
    h.w.pc.SpawnBloodPool();
    ASSERT_NE(h.w.pc.spawnedBloodPool.get(), nullptr);
    // The height comes from the storey and not from the spot itself: 3.5 gives 4.105 and 0.9 gives
    // 0.105, while x is taken over from the spot.
    EXPECT_FLOAT_EQ(h.w.pc.spawnedBloodPool->transform().position().y, 4.105f);
    front.transform().setPosition({1.0f, 0.9f, 2.0f});
    h.w.pc.SpawnBloodPool();
    EXPECT_FLOAT_EQ(h.w.pc.spawnedBloodPool->transform().position().y, 0.105f);
    EXPECT_FLOAT_EQ(h.w.pc.spawnedBloodPool->transform().position().x, 1.0f);
}

}  // namespace

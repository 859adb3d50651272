// Her retreats: the desk rule and choice, bursting out of a locker, her rest in the infirmary, the new
// knife, shutting the infirmary behind her and the stolen key's detour on the way to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "darozur_controller_building_fixture.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/json.hpp"
#include "engine/core/random.hpp"
#include "game/antagonist/mind/hide_behind.hpp"
#include "game/presentation/steam_achievement_manager.hpp"
#include "game/world/door_and_key_manager.hpp"

namespace {

using controller_test::BuildingWorld;
using engine::Vector3;

// Seconds that one physicsStep() is taken to last. A quarter second is 12.5 such steps, so timings
// can only be checked to within a step or so.
constexpr float kHidingFrameStep = 0.02f;

// ---- behind a desk ----

/// The classroom's door at (0, 0, 2), her at the origin (2 m from it) and the player up the z axis.
struct DeskWorld : BuildingWorld {
    AIInteractibleObject& classDoor;
    DeskWorld() : classDoor(door(classroom, {0.0f, 0.0f, 2.0f})) {
        // The defaults satisfy every condition of the desk rule, with 6.0 the lowest chase speed
        // the cases accept. Each test can then break one condition and know what caused the
        // refusal.
        narei.controller.chaseSpeed = 6.0f;
        you.controller.hasKeyInHand = true;
        playerIn(&classroom);
    }

    HideBehind& desk(const Vector3& position) {
        // The desk's number is also its index in hidingSpots, so the order of the calls decides
        // which desk counts as the first in a tie.
        engine::GameObject& g = tw.create("Desk" + std::to_string(classroom.hidingSpots.size()));
        g.transform().setPosition(position);
        HideBehind& spot = g.addComponent<HideBehind>();
        classroom.hidingSpots.push_back(&spot);
        return spot;
    }

    void playerAtZ(float z) { place(you.root, {0.0f, 0.0f, z}, 180.0f); }
};

struct DeskRuleCase {
    std::string name;
    float playerZ;
    // Her place is z 0 and his is z 10.1, and x adds equally to both distances. A spot at z 5.2 is
    // 5.2 along z from her but only 4.9 from him, which is enough to spoil the rule.
    Vector3 spot;
    bool keyInHand;
    float chaseSpeed;
    bool canHide;
};

class DarozurControllerDeskRuleTest : public ::testing::TestWithParam<DeskRuleCase> {};

TEST_P(DarozurControllerDeskRuleTest, SheHidesOnlyWellAheadOfAKeyHolderAndNearerEverySpot) {
    const DeskRuleCase& c = GetParam();
    DeskWorld w;
    w.playerAtZ(c.playerZ);
    w.desk(c.spot);
    // Written after the world's constructor, which has already put a key in his hand and set her
    // speed.
    w.you.controller.hasKeyInHand = c.keyInHand;
    w.narei.controller.chaseSpeed = c.chaseSpeed;
    // The rule is asked directly and no step runs, so nobody has moved from the positions set
    // above.
    EXPECT_EQ(w.narei.controller.CheckIfCanHideBehindDesk(&w.classroom), c.canHide);
}

// He is 8 m from the door at z 10; at z 10.1 a spot at z 5.05 is exactly as far from both of them.
INSTANTIATE_TEST_SUITE_P(
    Desk, DarozurControllerDeskRuleTest,
    ::testing::Values(DeskRuleCase{"KeyExactlyEightFromTheDoorIsTooNear", 10.0f, {0.0f, 0.0f, -3.0f}, true, 6.0f, false},
                      DeskRuleCase{"KeyJustPastEightFromTheDoor", 10.1f, {0.0f, 0.0f, -3.0f}, true, 6.0f, true},
                      DeskRuleCase{"SpotAsNearToHimAsToHerStillCounts", 10.1f, {4.0f, 0.0f, 5.05f}, true, 6.0f, true},
                      DeskRuleCase{"SpotStrictlyNearerHimSpoilsIt", 10.1f, {4.0f, 0.0f, 5.2f}, true, 6.0f, false},
                      DeskRuleCase{"NoKeyInHisHand", 10.1f, {0.0f, 0.0f, -3.0f}, false, 6.0f, false},
                      DeskRuleCase{"TooSlowAChaser", 10.1f, {0.0f, 0.0f, -3.0f}, true, 5.9f, false}),
    [](const ::testing::TestParamInfo<DeskRuleCase>& info) { return info.param.name; });

TEST(DarozurControllerHidingTest, DeskRuleNeedsAClassroomAndNoCooldown) {
    DeskWorld w;
    w.playerAtZ(10.1f);
    w.desk({0.0f, 0.0f, -3.0f});
    // A remainder of a tenth of a second is enough to refuse: the cooldown has to be fully spent.
    w.mood.hideBehindDeskCoolDown = 0.1f;
    EXPECT_FALSE(w.narei.controller.CheckIfCanHideBehindDesk(&w.classroom));
    // Clears the cooldown first, so the second refusal can only come from the room's type.
    w.mood.hideBehindDeskCoolDown = 0.0f;
    w.classroom.roomType = RoomType::StaffRoom;
    EXPECT_FALSE(w.narei.controller.CheckIfCanHideBehindDesk(&w.classroom));
}

// chosen is the index into the desks in the order they are added, 0 or 1.
struct DeskChoiceCase {
    std::string name;
    Vector3 first;
    Vector3 second;
    int chosen;
};

class DarozurControllerDeskChoiceTest : public ::testing::TestWithParam<DeskChoiceCase> {};

// Angles are taken at the door, (0, 0, 2), against the direction to the player, which is straight
// up z. Spots at x 1 and x -1 with z 3 both lie 45 degrees off and tie; x 0.5 lies about 27
// degrees off and wins.
TEST_P(DarozurControllerDeskChoiceTest, TheSpotNearestHisDirectionFromTheDoorWinsAndTheFirstWinsTies) {
    const DeskChoiceCase& c = GetParam();
    DeskWorld w;
    w.playerAtZ(10.1f);
    HideBehind& first = w.desk(c.first);
    HideBehind& second = w.desk(c.second);
    const HideBehind* picked = w.narei.controller.GetHideBehindDesk(&w.classroom).get();
    EXPECT_EQ(picked, c.chosen == 0 ? &first : &second);
    // The log line is part of what is checked, so changing its wording breaks this test.
    EXPECT_TRUE(w.tw.logContains("Index chosen " + std::to_string(c.chosen)));
}

INSTANTIATE_TEST_SUITE_P(Desk, DarozurControllerDeskChoiceTest,
                         ::testing::Values(DeskChoiceCase{"EqualAnglesKeepTheFirst", {1.0f, 0.0f, 3.0f}, {-1.0f, 0.0f, 3.0f}, 0},
                                           DeskChoiceCase{"StrictlySmallerAngleWins", {1.0f, 0.0f, 3.0f}, {0.5f, 0.0f, 3.0f}, 1}),
                         [](const ::testing::TestParamInfo<DeskChoiceCase>& info) { return info.param.name; });

TEST(DarozurControllerHidingTest, NoDeskInTheRoomMeansNoChoice) {
    DeskWorld w;
    // An empty list of spots gives an empty reference, which a caller has to test before using the
    // choice.
    EXPECT_EQ(w.narei.controller.GetHideBehindDesk(&w.classroom).get(), nullptr);
}

// None is the control case: the same set-up with no reason to leave, in which she must stay
// hidden.
enum class GiveUp { None, HeIsNear, HeIsInNoRoom, HeIsNearerTheDoor };

struct DeskGiveUpCase {
    std::string name;
    GiveUp why;
};

class DarozurControllerDeskGiveUpTest : public ::testing::TestWithParam<DeskGiveUpCase> {};

TEST_P(DarozurControllerDeskGiveUpTest, SheLeavesTheDeskToAttackWhenHeComesNearOrPastIt) {
    const DeskGiveUpCase& c = GetParam();
    DeskWorld w;
    HideBehind& spot = w.desk({0.0f, 0.0f, -3.0f});
    engine::GameObject& point = w.tw.create("DeskPoint");
    point.transform().setPosition({0.0f, 0.0f, -3.5f});
    spot.currentPointUsed = &point.transform();
    // At z 3 he is within four metres of her at the origin. At z 1 he is 1 m from the door, while
    // her spot is 5 m from it. At z 10.1 neither distance applies, which leaves his missing room
    // as the only reason.
    w.playerAtZ(c.why == GiveUp::HeIsNear ? 3.0f : c.why == GiveUp::HeIsNearerTheDoor ? 1.0f : 10.1f);
    // Moves her 9 m away from him at z 1, so being near her cannot be what ends the hiding in this
    // case.
    if (c.why == GiveUp::HeIsNearerTheDoor) w.narei.controller.transform().setPosition({0.0f, 0.0f, -8.0f});
    if (c.why == GiveUp::HeIsInNoRoom) w.playerIn(nullptr);
    w.activate(AIState::HideBehindDesk);
    w.narei.mind.chosenHideBehindPoint = &spot;
    // Puts her where she already is, so that she counts as standing there and not as on her way
    // when the step runs.
    w.standAt(w.narei.controller.transform().position());
    w.physicsStep();
    if (c.why == GiveUp::None) {
        EXPECT_EQ(w.narei.mind.currentState, AIState::HideBehindDesk);
        EXPECT_EQ(w.mood.hideBehindDeskCoolDown, 0.0f);
        return;
    }
    EXPECT_EQ(w.narei.mind.currentState, AIState::Attacking);
    // Leaving starts the desk cooldown, and while any of it remains CheckIfCanHideBehindDesk
    // refuses, so she cannot go straight back behind a desk.
    EXPECT_GT(w.mood.hideBehindDeskCoolDown, 0.0f);
    EXPECT_TRUE(w.mood.canSlideAttack);
    EXPECT_EQ(w.narei.controller.jumpCooldown, 1.0f);
    EXPECT_EQ(w.narei.controller.attackTarget.get(), &w.you.root);
}

INSTANTIATE_TEST_SUITE_P(Desk, DarozurControllerDeskGiveUpTest,
                         ::testing::Values(DeskGiveUpCase{"StaysHiddenWhileHeIsFarInHisRoom", GiveUp::None},
                                           DeskGiveUpCase{"HeComesWithinFour", GiveUp::HeIsNear},
                                           DeskGiveUpCase{"HeIsInNoRoom", GiveUp::HeIsInNoRoom},
                                           DeskGiveUpCase{"HeIsNearerTheDoorThanHerSpot", GiveUp::HeIsNearerTheDoor}),
                         [](const ::testing::TestParamInfo<DeskGiveUpCase>& info) { return info.param.name; });

// ---- inside a locker ----

/// Her in the classroom's locker at (0, 0, 5), crouched at its inner point (0, 0, 8); the player at z 12 facing her.
struct LockerHideWorld : BuildingWorld {
    // Must be declared before leaf, which is initialised from this locker's dynamicObj.
    AIInteractibleObject& hidingLocker;
    DynamicObject& leaf;
    LockerHideWorld() : hidingLocker(locker(classroom, {0.0f, 0.0f, 5.0f})), leaf(*hidingLocker.dynamicObj) {
        place(you.root, {0.0f, 0.0f, 12.0f}, 180.0f);
        herIn(classroomTile);
        playerIn(&classroom);
        // The room has to be set before the call that hides her, since the locker is picked from
        // that room.
        narei.controller.hideRoom = &classroom;
        activate(AIState::Searching);
        narei.controller.HideInsideLockerCurrentRoom();
        // Skips the walk by placing her at the inner point, 4 m from the player, who faces her.
        standAt({0.0f, 0.0f, 8.0f});
    }

    /// Steps while she stays hidden; the number of steps taken.
    int stepsUntilSheLeaves(int most) {
        // Counts the step in which she leaves as well, so a result of 1 means that she came out on
        // the very next step. If she never leaves, the result is most, and the caller has to check
        // the state.
        int n = 0;
        while (n < most && narei.mind.currentState == AIState::HideInsideLocker) {
            physicsStep();
            ++n;
        }
        return n;
    }
};

TEST(DarozurControllerHidingTest, LockerHideTakesARoomLockerAndClosesIt) {
    BuildingWorld w;
    AIInteractibleObject& only = w.locker(w.classroom, {0.0f, 0.0f, 5.0f});
    // The locker starts open, so finding it closed afterwards proves that hiding in it closed it.
    only.dynamicObj->isOpened = true;
    w.narei.controller.hideRoom = &w.classroom;
    w.activate(AIState::Searching);
    w.narei.controller.HideInsideLockerCurrentRoom();
    EXPECT_EQ(w.narei.mind.currentState, AIState::HideInsideLocker);
    EXPECT_EQ(w.narei.controller.currentLockerForHide.get(), &only);
    EXPECT_FALSE(only.dynamicObj->isOpened);
}

TEST(DarozurControllerHidingTest, LockerHideInARoomWithoutLockersDoesNothing) {
    BuildingWorld w;
    w.narei.controller.hideRoom = &w.classroom;
    w.activate(AIState::Searching);
    w.narei.controller.HideInsideLockerCurrentRoom();
    // With no locker to take, the call must leave her state alone and not hide her in nothing.
    EXPECT_EQ(w.narei.mind.currentState, AIState::Searching);
    EXPECT_EQ(w.narei.controller.currentLockerForHide.get(), nullptr);
}

TEST(DarozurControllerHidingTest, OpenedLockerBurstsOutAfterAQuarterSecondAndAtOnceEverLater) {
    LockerHideWorld w;
    w.physicsStep();
    ASSERT_EQ(w.narei.mind.currentState, AIState::HideInsideLocker);
    // A guarded key is given to her so that the burst can be seen to drop it.
    w.narei.controller.guardKey = &w.tw.create("GuardedKey");
    w.leaf.isOpened = true;  // he opens it, looking in
    const int first = w.stepsUntilSheLeaves(100);
    EXPECT_EQ(w.narei.mind.currentState, AIState::Attacking);
    // The quarter second is passed on the 13th step, at 0.26 s, and the burst comes about a step
    // later. The tolerance allows 13 to 15 steps.
    EXPECT_NEAR(static_cast<float>(first) * kHidingFrameStep, 0.28f, 0.03f) << "a quarter second of the open door, then the burst";
    EXPECT_EQ(w.narei.controller.guardKey.get(), nullptr);
    EXPECT_EQ(w.mood.nareiState, NareiState::Yangire);

    // The open time is never reset: the next time he opens her locker she is out on the first step.
    w.leaf.isOpened = false;
    w.narei.mind.currentState = AIState::HideInsideLocker;
    w.standAt({0.0f, 0.0f, 8.0f});
    // A step with the locker shut shows that the open time kept from before does not bring her out
    // by itself. It takes the door opening again.
    w.physicsStep();
    ASSERT_EQ(w.narei.mind.currentState, AIState::HideInsideLocker);
    w.leaf.isOpened = true;
    EXPECT_EQ(w.stepsUntilSheLeaves(100), 1);
    EXPECT_EQ(w.narei.mind.currentState, AIState::Attacking);
}

TEST(DarozurControllerHidingTest, GuardedKeyInHisHandBehindHerBackOpensTheLockerFromInside) {
    LockerHideWorld w;
    // Facing up z, he has his back to her at z 8, so the key in his hand is her only cue.
    w.place(w.you.root, {0.0f, 0.0f, 12.0f}, 0.0f);  // turned away
    w.narei.controller.guardKey = &w.tw.create("GuardedKey");
    w.narei.controller.stolenKeyId = 4;
    w.you.controller.hasKeyInHand = true;
    // The id in his hand has to match stolenKeyId, not merely be some key. Here both are 4.
    w.you.controller.currentKeyIdInHand = 4;
    w.physicsStep();
    EXPECT_TRUE(w.leaf.isOpened);
    // Opening the locker from inside does not release her in the same step. She still leaves some
    // steps later, within the 2 s allowed.
    EXPECT_EQ(w.narei.mind.currentState, AIState::HideInsideLocker);
    w.stepsUntilSheLeaves(100);
    EXPECT_EQ(w.narei.mind.currentState, AIState::Attacking);
    EXPECT_EQ(w.narei.controller.guardKey.get(), nullptr);
}

struct PowerRoomCase {
    std::string name;
    // The switch's offset from him along x. 2.9 m counts as reaching it and exactly 3 m does not.
    float fromSwitch;
    /// He turns to face her once she has opened the locker.
    bool turnsToHer;
    AIState after;
};

class DarozurControllerPowerRoomLockerTest : public ::testing::TestWithParam<PowerRoomCase> {};

TEST_P(DarozurControllerPowerRoomLockerTest, InTheStorageSheBurstsOutWhenHeReachesThePowerSwitch) {
    const PowerRoomCase& c = GetParam();
    LockerHideWorld w;
    // This behaviour belongs to the room with this name, so the ordinary classroom is renamed for
    // the test.
    w.classroom.roomName = "Storage";
    engine::GameObject& lever = w.tw.create("powerswitch");
    lever.transform().setPosition({c.fromSwitch, 0.0f, 12.0f});
    DoorAndKeyManager& keys = w.tw.create("Keys").addComponent<DoorAndKeyManager>();
    keys.powerSwitch = &lever.addComponent<AIInteractibleObject>();
    // The switch is reached through the shared instance, which therefore has to be in place before
    // the first step.
    DoorAndKeyManager::instance = &keys;
    w.place(w.you.root, {0.0f, 0.0f, 12.0f}, 0.0f);
    w.physicsStep();
    // He may turn only once the locker is open. The step before this is the one in which she opens
    // it, and his facing afterwards decides between the scare and the attack.
    if (c.turnsToHer && w.leaf.isOpened) w.place(w.you.root, {0.0f, 0.0f, 12.0f}, 180.0f);
    w.stepsUntilSheLeaves(100);
    EXPECT_EQ(w.narei.mind.currentState, c.after);
    if (c.after == AIState::HideInsideLocker) {
        EXPECT_FALSE(w.leaf.isOpened);
        return;
    }
    EXPECT_TRUE(w.leaf.isOpened) << "she opens the locker herself";
    // The scare gives up the locker she hid in, while the attack keeps hold of it. The comparison
    // expects an empty reference in every outcome but the attack.
    EXPECT_EQ(w.narei.controller.currentLockerForHide.get() == nullptr, c.after != AIState::Attacking);
}

INSTANTIATE_TEST_SUITE_P(Locker, DarozurControllerPowerRoomLockerTest,
                         ::testing::Values(PowerRoomCase{"HeIsTooFarFromTheSwitch", 3.0f, false, AIState::HideInsideLocker},
                                           PowerRoomCase{"HisBackTurnedGetsAScare", 2.9f, false, AIState::ScarePlayer},
                                           PowerRoomCase{"TurningToHerGetsTheAttack", 2.9f, true, AIState::Attacking}),
                         [](const ::testing::TestParamInfo<PowerRoomCase>& info) { return info.param.name; });

TEST(DarozurControllerHidingTest, LockerWaitExpiresAfterSixtySecondsWithAnAlert) {
    LockerHideWorld w;
    w.place(w.you.root, {0.0f, 0.0f, 12.0f}, 0.0f);
    // One step of 0.02 s carries the timer from 59.99 past sixty, which saves 3000 steps of
    // waiting. It must then be back at zero, ready for the next wait.
    w.mood.waitingExpireTimer = 59.99f;
    w.physicsStep();
    EXPECT_EQ(w.mood.waitingExpireTimer, 0.0f);
    EXPECT_NE(w.narei.mind.currentState, AIState::HideInsideLocker);
}

// ---- her rest ----

constexpr const char* kRestAnimator = R"({"kind": "AnimatorController", "name": "Her",
  "parameters": [{"name": "Sleeping", "type": "Bool"}, {"name": "SleepPosIndex", "type": "Int"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "length": 1, "loop": true}]}]})";

/// The infirmary with its rest point at the origin, where she stands; an achievement hook.
struct RestWorld : BuildingWorld {
    AIRoom& infirmary;
    engine::Transform& restPoint;
    SteamAchievementManager& achievements;
    RestWorld()
        : infirmary(room("Infirmary")),
          restPoint(tw.create("RestPoint").transform()),
          achievements(tw.create("Achievements").addComponent<SteamAchievementManager>()) {
        rooms.infirmaryRoom = &infirmary;
        rooms.restPoint = &restPoint;
        // Reports go through the shared instance, so it has to point at this world's object before
        // she can wake.
        SteamAchievementManager::instance = &achievements;
        engine::Animator& animator = narei.root.addComponent<engine::Animator>();
        std::string error;
        animator.setController(engine::AnimatorController::fromJson(engine::Json::parse(kRestAnimator), error));
        narei.controller.anim = &animator;
        activate(AIState::Searching);
        place(you.root, {0.0f, 0.0f, 15.0f}, 0.0f);
    }

    // Orders the rest and then puts her straight on the rest point, so the times measured from
    // here contain no walking.
    void goRest() {
        narei.controller.GoTakeRest();
        standAt({0.0f, 0.0f, 0.0f});
    }

    bool reported(int id) const {
        const auto& list = achievements.reportedAchievements;
        return std::find(list.begin(), list.end(), id) != list.end();
    }
};

enum class Wake { ByItself, Forced, Angry };

// The glass decides which timer wakes her: without any it runs from her arrival, with some it runs
// from the last pull.
struct RestCase {
    std::string name;
    int feetGlass;
    Wake wake;
    /// Seconds from her arrival, or (with glass) from her last pull, to her waking; 0 for the next step.
    float wakesAfter;
    bool achievement;
    int angerAfter;
};

class DarozurControllerRestTest : public ::testing::TestWithParam<RestCase> {};

TEST_P(DarozurControllerRestTest, SheSleepsUntilHerWoundsAreCleanOrSheIsWoken) {
    const RestCase& c = GetParam();
    RestWorld w;
    DarozurController& her = w.narei.controller;
    her.feetGlassStack = c.feetGlass;
    w.goRest();
    w.physicsStep();
    ASSERT_EQ(w.narei.mind.currentState, AIState::TakeRest);
    EXPECT_TRUE(her.sleeping);
    EXPECT_TRUE(her.dontLookForced);

    float since = 0.0f;
    if (c.feetGlass > 0) {
        // 600 steps are 12 s, enough for the single shard of these cases with a pull at most 10 s
        // away. A case with more shards would need a higher cap.
        for (int i = 0; i < 600 && her.feetGlassStack > 0; ++i) w.physicsStep();
        ASSERT_EQ(her.feetGlassStack, 0) << "a pull every 10 s at the latest";
        EXPECT_EQ(her.damageDealthSoFar, 0.0f) << "the last shard out clears the damage";
        EXPECT_EQ(her.timeBeforeFinalWakeUp, 10.0f);
    }
    // The waking flags are set only once she is asleep and the glass is out, so the measured time
    // is her reaction alone.
    if (c.wake == Wake::Forced) her.forcedWakeup = true;
    if (c.wake == Wake::Angry) her.getUpFromTired = true;
    for (int i = 0; i < 3000 && her.sleeping; ++i) {
        w.physicsStep();
        since += kHidingFrameStep;
    }
    EXPECT_FALSE(her.sleeping);
    EXPECT_FALSE(her.dontLookForced);
    // A wakesAfter of 0 stands for the very next step, so 0.02 s is expected rather than zero.
    if (c.wakesAfter > 0.0f) EXPECT_NEAR(since, c.wakesAfter, 0.05f);
    else EXPECT_NEAR(since, kHidingFrameStep, 1e-4f);
    EXPECT_EQ(w.reported(23), c.achievement);
    EXPECT_EQ(w.mood.angerLevel, c.angerAfter);
}

// 29.98 is thirty seconds less the arrival step, which runs before the counting starts. The forced
// case still has most of its final ten seconds left, so the flag and not the timer ends its sleep.
// The achievement comes only when something wakes her.
INSTANTIATE_TEST_SUITE_P(Rest, DarozurControllerRestTest,
                         ::testing::Values(RestCase{"NoGlassWakesThirtySecondsAfterArriving", 0, Wake::ByItself, 29.98f, false, 0},
                                           RestCase{"OneShardWakesTenSecondsAfterItsPull", 1, Wake::ByItself, 10.0f, false, 0},
                                           RestCase{"ForcedWakeupEndsItAtOnce", 1, Wake::Forced, 0.0f, true, 0},
                                           RestCase{"NoiseWakesHerAngrily", 0, Wake::Angry, 0.0f, true, 1}),
                         [](const ::testing::TestParamInfo<RestCase>& info) { return info.param.name; });

TEST(DarozurControllerHidingTest, RestLeavesTheEmptyLimbsAlone) {
    RestWorld w;
    DarozurController& her = w.narei.controller;
    w.goRest();
    // 1000 steps are 20 s. That is beyond the 10 s in which a pull must come, and short of the 30
    // s at which she would wake without glass.
    for (int i = 0; i < 20 * 50; ++i) w.physicsStep();
    EXPECT_EQ(her.armGlassStack, 0);
    EXPECT_EQ(her.feetGlassStack, 0);
    EXPECT_EQ(her.darozurDamage, 0.0f) << "a pull with nothing in the limb costs her nothing";
}

TEST(DarozurControllerHidingTest, RestNeedsArmGlassOrFeetGlassPastTheDamageMark) {
    RestWorld w;
    DarozurController& her = w.narei.controller;
    w.mood.damageDealthBeforeDecidingToTakeRest = 20.0f;
    EXPECT_FALSE(her.CanTakeRest());
    her.feetGlassStack = 1;
    // Damage exactly on the mark tells the two rules apart: CanTakeRest wants more than 20, while
    // HasReasonToGoToSafePlace is content with 20.
    her.damageDealthSoFar = 20.0f;
    EXPECT_FALSE(her.CanTakeRest()) << "the feet need damage strictly past the mark";
    EXPECT_TRUE(her.HasReasonToGoToSafePlace()) << "while the safe place takes the mark itself";
    her.damageDealthSoFar = 20.5f;
    EXPECT_TRUE(her.CanTakeRest());
    her.feetGlassStack = 0;
    // Glass in the arm is reason enough by itself: the damage is back at zero and she may still
    // rest.
    her.armGlassStack = 1;
    her.damageDealthSoFar = 0.0f;
    EXPECT_TRUE(her.CanTakeRest());
}

// ---- the way to the safe place ----

TEST(DarozurControllerHidingTest, StolenKeyIsHiddenElsewhereAboutOneTimeInFour) {
    RestWorld w;
    DarozurController& her = w.narei.controller;
    her.stolenKey = &w.tw.create("StolenKey");
    engine::Random::initState(7);
    int detours = 0;
    for (int i = 0; i < 400; ++i) {
        // Type and state are put back on each pass, so every call is a fresh draw and not a
        // continuation of the one before.
        her.slowDownType = SlowDownType::Normal;
        w.narei.mind.currentState = AIState::Searching;
        her.GoToSafePlace();
        if (her.slowDownType != SlowDownType::GoToSafePlace) ++detours;
    }
    // A quarter of 400 is 100, and the bounds allow 30 either way, between three and four standard
    // deviations. The fixed seed makes the count repeat.
    EXPECT_GT(detours, 70);
    EXPECT_LT(detours, 130);
    // With a one in four chance, 40 calls without a detour would happen about once in a hundred
    // thousand runs, so this loop does show that the detour is ruled out in this state.
    for (int i = 0; i < 40; ++i) {
        her.slowDownType = SlowDownType::Normal;
        w.narei.mind.currentState = AIState::PickUpKey;
        her.GoToSafePlace();
        EXPECT_EQ(her.slowDownType, SlowDownType::GoToSafePlace) << "never while she picks up a key";
    }
    EXPECT_EQ(her.helpingRoom.get(), &w.infirmary);
}

// ---- the new knife ----

struct KnifeCase {
    std::string name;
    bool npcTarget;
    AIState after;
};

class DarozurControllerKnifeTest : public ::testing::TestWithParam<KnifeCase> {};

TEST_P(DarozurControllerKnifeTest, SheTakesTheKnifeInHalfASecondAndArmsHerselfAgainstOthers) {
    const KnifeCase& c = GetParam();
    BuildingWorld w;
    engine::GameObject& rack = w.tw.create("KnifeRack");
    w.rooms.takeNewKnifeLocation = &rack.transform();
    w.activate(AIState::Searching);
    DarozurController& her = w.narei.controller;
    // She starts passive and sweet, so that turning hostile against an NPC is a visible change and
    // staying as she was against the player is one too.
    w.mood.passiveNarei = true;
    w.mood.nareiState = NareiState::Rovedov;
    if (c.npcTarget) {
        mind_test::NPCBody other = w.npc("Zazive", NPCCharacter::Zazive, {0.0f, 0.0f, 12.0f});
        her.currentTarget = &other.tag;
    }
    // Gives the order 3 m from the rack, so there is a place other than the rack for her to walk
    // back to.
    w.standAt({3.0f, 0.0f, 0.0f});
    her.GoTakeNewKnife();
    EXPECT_EQ(her.slowDownType, SlowDownType::TakeNewKnife);
    w.narei.mind.prevState = AIState::Searching;
    // The walk is skipped: her state is set by hand and she is placed at the rack. The step that
    // follows starts the taking, and held counts from after it.
    w.narei.mind.currentState = AIState::TakeNewKnife;
    her.hasKnife = false;
    w.standAt({0.0f, 0.0f, 0.0f});
    w.physicsStep();
    EXPECT_TRUE(her.isInteracting);
    float held = 0.0f;
    float knifeAt = -1.0f;
    for (int i = 0; i < 100 && w.narei.mind.currentState == AIState::TakeNewKnife; ++i) {
        w.physicsStep();
        held += kHidingFrameStep;
        // Keeps only the first moment at which the knife is there. The -1 marks that it has not
        // come yet and fails the check below if it never does.
        if (her.hasKnife && knifeAt < 0.0f) knifeAt = held;
    }
    EXPECT_NEAR(held, 0.5f, 0.03f);
    // Halfway is 0.25 s, and the first step to pass it ends at 0.26 s.
    EXPECT_NEAR(knifeAt, 0.26f, 0.03f) << "the knife is in her hand halfway through";
    EXPECT_FALSE(her.isInteracting);
    EXPECT_EQ(w.narei.mind.currentState, c.after);
    EXPECT_EQ(w.mood.passiveNarei, !c.npcTarget);
    EXPECT_EQ(w.mood.nareiState == NareiState::Yangire, c.npcTarget);
}

INSTANTIATE_TEST_SUITE_P(Knife, DarozurControllerKnifeTest,
                         ::testing::Values(KnifeCase{"PlayerTargetWalksBackToWhereSheWas", false, AIState::MoveToLocation},
                                           KnifeCase{"OtherTargetMakesHerHostileAndSearching", true, AIState::Searching}),
                         [](const ::testing::TestParamInfo<KnifeCase>& info) { return info.param.name; });

// ---- shutting the infirmary ----

TEST(DarozurControllerHidingTest, SheShutsAndKeyLocksTheInfirmaryFromOutsideAQuarterSecondAfterArriving) {
    RestWorld w;
    DoorAndKeyManager& keys = w.tw.create("Keys").addComponent<DoorAndKeyManager>();
    keys.roomManager = &w.rooms;
    DoorAndKeyManager::instance = &keys;
    AIInteractibleObject& door = w.door(w.infirmary, {0.0f, 0.0f, 4.0f});
    // The door starts open, so finding it closed at the end is her doing.
    door.dynamicObj->isOpened = true;
    // The waiting points lie at z 3, 4, 5 and 6, on both sides of the door at z 4. She is later
    // placed at (1, 0, 6), the last of them, which is outside.
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& spot = w.tw.create("InfirmaryWait" + std::to_string(i));
        spot.transform().setPosition({1.0f, 0.0f, 3.0f + static_cast<float>(i)});
        w.infirmary.pointsForWaitingPlayer.push_back(&spot.transform());
    }
    w.rooms.lastPositionToGoBack = {5.0f, 0.0f, 5.0f};
    DarozurController& her = w.narei.controller;
    her.GoOutAndCloseTheSafeRoom();
    EXPECT_EQ(w.narei.mind.currentState, AIState::GoOutAndCloseTheSafeRoom);
    w.standAt({1.0f, 0.0f, 6.0f});
    w.physicsStep();
    ASSERT_TRUE(her.isInteracting);
    int steps = 0;
    // Capped at 50 steps, or 1 s, so a door that is never shut fails the time check instead of
    // looping for ever.
    while (steps < 50 && w.narei.mind.currentState == AIState::GoOutAndCloseTheSafeRoom) {
        w.physicsStep();
        ++steps;
    }
    // The tolerance accepts 12 or 13 steps, 0.24 s or 0.26 s, because a quarter second falls
    // between two steps.
    EXPECT_NEAR(static_cast<float>(steps) * kHidingFrameStep, 0.25f, 0.021f);
    EXPECT_EQ(w.narei.mind.currentState, AIState::Investigating);
    EXPECT_FALSE(door.dynamicObj->isOpened);
    // The lock does not come with the shutting. Another 65 steps, or 1.3 s, give the door time to
    // close and then be locked.
    w.tw.step(static_cast<int>(1.3f / kHidingFrameStep));
    EXPECT_TRUE(door.dynamicObj->isLocked) << "key-locked once the door is shut";
}

}  // namespace

// Her lying in wait: the ambush spots by a door, the held door under kicks, the hallway corner's grace and
// cap, the corner pose at a stalk point, waiting inside a room, and the hide-and-seek count.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "darozur_controller_building_fixture.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/audio/lip_sync.hpp"
#include "engine/audio/lip_sync_clip.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/antagonist/mind/stalk_point.hpp"
#include "game/player/footsteps.hpp"
#include "game/world/door_and_key_manager.hpp"

namespace {

using controller_test::BuildingWorld;
using engine::Vector3;

// The building with a classroom door at z = 4, which the distances in the tests below are measured
// from. `her` and `classDoor` refer into objects of the base fixture, which is built before them.
struct AmbushWorld : BuildingWorld {
    DarozurController& her;
    AIInteractibleObject& classDoor;

    AmbushWorld() : her(narei.controller), classDoor(door(classroom, {0.0f, 0.0f, 4.0f})) {}

    engine::Transform& spot(const std::string& name, const Vector3& at) {
        engine::Transform& t = tw.create(name).transform();
        t.setPosition(at);
        return t;
    }

    /// Her face with a silent voice player; `linePlaying` keeps a long line going.
    DarozurFacialControl& face(bool linePlaying) {
        // The parts are wired by hand: the face gets its mind, controller and lip player, and the
        // controller gets the face. Tests that do not call this leave her without a face from this
        // helper.
        engine::registerAudioTypes();
        narei.root.addComponent<engine::AudioSource>().playOnAwake = false;
        engine::LipSync& lips = narei.root.addComponent<engine::LipSync>();
        DarozurFacialControl& f = narei.root.addComponent<DarozurFacialControl>();
        f.aI = &narei.mind;
        f.controller = &her;
        f.lipSync = &lips;
        her.facial = &f;
        // Ten minutes outlast every test that uses it, so the line cannot end by itself and
        // whatever stops the wait must be something else.
        if (linePlaying) lips.play(std::make_shared<engine::LipSyncClip>("long line", 600.0f));
        return f;
    }

    /// A "head" collider on the player, so that she can really see him.
    void visibleHead() {
        engine::GameObject& head = tw.create("head");
        // With false the head keeps its local pose, so it lands on the player's head wherever he
        // is moved later.
        head.transform().setParent(&you.head, false);
        head.addComponent<engine::SphereCollider>().setRadius(0.15f);
    }

    AIState state() const { return narei.mind.currentState; }
    void steps(int n) {
        // A physics step is a fiftieth of a second, so steps(50) is one second of game time.
        for (int i = 0; i < n; ++i) physicsStep();
    }
};

// ---- whether she may ambush ----

struct CanAmbushCase {
    std::string name;
    bool opened;
    bool broken;
    // Measured against the door at z = 4: -2 is six away and passes, 2.5 is only 1.5 away and
    // counts as too close.
    float playerZ;
    float playerYaw;
    // Spot 0 is the one for waiting outside, so one point leaves nothing to ambush from and two is
    // the smallest list that works.
    int waitingPoints;
    bool drugged;
    float cooldown;
    bool expected;
};

class DarozurControllerCheckIfCanAmbushTest : public ::testing::TestWithParam<CanAmbushCase> {};

// Each row expected to be false differs from the "AllHold" row in a single value, so a failing row
// names the condition that broke. The broken door row shows that isBroken makes up for isOpened
// being false.
TEST_P(DarozurControllerCheckIfCanAmbushTest, SameRoomOpenDoorAwayFromItAndNotLookingAtIt) {
    const CanAmbushCase& c = GetParam();
    AmbushWorld w;
    // The spots may share one position because this test asks only whether she may ambush, not
    // where she would go.
    for (int i = 0; i < c.waitingPoints; ++i) w.classroom.pointsForWaitingPlayer.push_back(&w.spot("Wait" + std::to_string(i), {0.0f, 0.0f, 6.0f}));
    w.classDoor.dynamicObj->isOpened = c.opened;
    w.classDoor.dynamicObj->isBroken = c.broken;
    w.place(w.you.root, {0.0f, 0.0f, c.playerZ}, c.playerYaw);
    w.you.controller.isDrugged = c.drugged;
    w.mood.AmbushPlayerCooldown = c.cooldown;
    w.herIn(w.classroomTile);
    w.playerIn(&w.classroom);
    w.activate(AIState::Searching);
    EXPECT_EQ(w.her.CheckIfCanAmbush(), c.expected);
}

// The door stands at z = 4; yaw 180 turns the player away from it, yaw 0 toward it.
INSTANTIATE_TEST_SUITE_P(
    Rooms, DarozurControllerCheckIfCanAmbushTest,
    ::testing::Values(CanAmbushCase{"AllHold", true, false, -2.0f, 180.0f, 2, false, 0.0f, true},
                      CanAmbushCase{"ABrokenDoorCountsAsOpen", false, true, -2.0f, 180.0f, 2, false, 0.0f, true},
                      CanAmbushCase{"DoorShut", false, false, -2.0f, 180.0f, 2, false, 0.0f, false},
                      CanAmbushCase{"PlayerLooksTowardTheDoor", true, false, -2.0f, 0.0f, 2, false, 0.0f, false},
                      CanAmbushCase{"PlayerWithinTwoOfTheDoor", true, false, 2.5f, 180.0f, 2, false, 0.0f, false},
                      CanAmbushCase{"OnlyTheWaitingOutsideSpot", true, false, -2.0f, 180.0f, 1, false, 0.0f, false},
                      CanAmbushCase{"DruggedPlayer", true, false, -2.0f, 180.0f, 2, true, 0.0f, false},
                      CanAmbushCase{"CooldownRunning", true, false, -2.0f, 180.0f, 2, false, 5.0f, false}),
    [](const ::testing::TestParamInfo<CanAmbushCase>& info) { return info.param.name; });

// ---- the ambush spots beside the door ----

struct AmbushSpotCase {
    std::string name;
    int points;
    bool spotTwoSeen;
};

class DarozurControllerAmbushSpotTest : public ::testing::TestWithParam<AmbushSpotCase> {};

// Checks which spot the draw sends her to by reading the agent's destination, so she never has to
// walk there. With two points the draw must land on spot 1 for every seed; with three, spot 2 has
// to turn up at least once.
TEST_P(DarozurControllerAmbushSpotTest, SpotOneUnlessACoinPicksTheThirdSpot) {
    const AmbushSpotCase& c = GetParam();
    AmbushWorld w;
    for (int i = 0; i < c.points; ++i)
        w.classroom.pointsForWaitingPlayer.push_back(&w.spot("Wait" + std::to_string(i), {-6.0f + 3.0f * static_cast<float>(i), 0.0f, 6.0f}));
    w.activate(AIState::Searching);
    w.her.harrassRoom = &w.classroom;
    bool sawSpotTwo = false;
    // Twelve fixed seeds make the result repeatable while still giving the draw room to go both
    // ways. She is already ambushing from the second turn on, and every call must still choose a
    // valid spot.
    for (int seed = 1; seed <= 12; ++seed) {
        engine::Random::initState(seed);
        w.her.WaitForAmbush();
        ASSERT_EQ(w.state(), AIState::Ambushing);
        const Vector3 to = w.agent->destination();
        const bool one = Vector3::distance(to, w.classroom.pointsForWaitingPlayer[1]->position()) < 0.3f;
        // The size is tested first because a two-point room has no element 2 to read.
        const bool two = c.points >= 3 && Vector3::distance(to, w.classroom.pointsForWaitingPlayer[2]->position()) < 0.3f;
        EXPECT_TRUE(one || two) << "never the waiting-outside spot 0";
        sawSpotTwo = sawSpotTwo || two;
    }
    EXPECT_EQ(sawSpotTwo, c.spotTwoSeen);
}

INSTANTIATE_TEST_SUITE_P(Rooms, DarozurControllerAmbushSpotTest,
                         ::testing::Values(AmbushSpotCase{"TwoPointsAlwaysSpotOne", 2, false}, AmbushSpotCase{"ThreePointsSometimesSpotTwo", 3, true}),
                         [](const ::testing::TestParamInfo<AmbushSpotCase>& info) { return info.param.name; });

// ---- holding the door ----

struct HoldWorld : AmbushWorld {
    // She holds the classroom door from z = 3 while the player stands at z = 8 on its other side.
    // Without a break spot the list stays empty and the same calls run, which lets a test look at
    // the refusal.
    explicit HoldWorld(bool withBreakSpot = true) {
        if (withBreakSpot) classroom.doorBreakPositions.push_back(&spot("HoldSpot", {0.0f, 0.0f, 3.0f}));
        you.root.transform().setPosition({0.0f, 0.0f, 8.0f});
        you.controller.darozurController = &her;
        herIn(classroomTile);
        activate(AIState::Searching);
        her.GoToHoldDoorPos(&classroom);
        // She is put on the spot after the order to go there, so the hold can begin without the
        // walk and its time is not counted.
        standAt({0.0f, 0.0f, 3.0f});
    }
    /// One kick of the player against the held door, as his kick lands.
    void kick() {
        // The landing of the kick is called directly, so the door it hits has to be named first
        // and no animation has to run.
        you.controller.currentDoorToBash = &classDoor;
        you.controller.delayDoorBash();
    }
};

struct HoldCase {
    std::string name;
    int kicks;
    bool drugged;
    /// Seconds of holding after which she has given up or been pushed down.
    float holdsFor;
    AIState after;
};

class DarozurControllerHoldTheDoorTest : public ::testing::TestWithParam<HoldCase> {};

// Counts the steps until she leaves the hold and compares them as seconds. Each of the first two
// kicks takes twenty seconds off the sixty, so two kicks leave 60 - 40 = 20. The third does not
// shorten the wait but ends it, as does a drugged player close to sleep.
TEST_P(DarozurControllerHoldTheDoorTest, SheLetsGoWhenTheWaitRunsOutOrIsPushedDownByTheThirdKick) {
    const HoldCase& c = GetParam();
    HoldWorld w;
    ASSERT_EQ(w.state(), AIState::HoldTheDoor);
    // The door is jammed by the order to hold it, before any physics step has run.
    EXPECT_EQ(w.classDoor.dynamicObj->useType, Type_Use::Jammed);
    // One step with her on the spot comes before the kicks. It is not part of the count below, and
    // the tolerance of 0.05 seconds, two and a half steps, absorbs it.
    w.physicsStep();
    for (int i = 0; i < c.kicks; ++i) w.kick();
    if (c.drugged) {
        w.you.controller.isDrugged = true;
        w.you.controller.timeBeforeSleep = 4.0f;
    }
    int held = 0;
    // 4000 steps are 80 seconds, well past the longest hold of 60, so a hold that never ends fails
    // the state check instead of hanging the test. If the kicks have already pushed her down, the
    // loop does not run and the count is 0.
    while (w.state() == AIState::HoldTheDoor && held < 4000) {
        w.physicsStep();
        ++held;
    }
    EXPECT_EQ(w.state(), c.after);
    EXPECT_NEAR(w.seconds(held), c.holdsFor, 0.05f) << "seconds of holding";
    // Being pushed down clears the kick count for the next hold, while giving up leaves it as it
    // was.
    EXPECT_EQ(w.her.numberOfTimeHoldedDoorKicked, c.after == AIState::GetsPushedDown ? 0 : c.kicks);
}

INSTANTIATE_TEST_SUITE_P(
    Kicks, DarozurControllerHoldTheDoorTest,
    ::testing::Values(HoldCase{"NoKickHoldsSixtySeconds", 0, false, 60.0f, AIState::Investigating},
                      HoldCase{"TwoKicksBringTheSurrenderFortySecondsCloser", 2, false, 20.0f, AIState::Investigating},
                      HoldCase{"ThirdKickPushesHerDownAtOnce", 3, false, 0.0f, AIState::GetsPushedDown},
                      HoldCase{"DruggedPlayerAboutToSleepIsLetIn", 0, true, 0.0f, AIState::Investigating}),
    [](const ::testing::TestParamInfo<HoldCase>& info) { return info.param.name; });

// The constructor has already made the call once, so stale values are put in and the call repeated
// to show that it clears them. She stays in Searching and the door is not jammed, since there is
// no spot to hold it from.
TEST(DarozurControllerHoldTheDoorTest, RoomWithoutBreakSpotsOnlyResetsTheKicksAndTheWait) {
    HoldWorld w(false);
    w.her.numberOfTimeHoldedDoorKicked = 2;
    w.mood.waitingExpireTimer = 30.0f;
    w.her.GoToHoldDoorPos(&w.classroom);
    EXPECT_EQ(w.her.numberOfTimeHoldedDoorKicked, 0);
    EXPECT_FLOAT_EQ(w.mood.waitingExpireTimer, 0.0f);
    EXPECT_EQ(w.state(), AIState::Searching);
    EXPECT_NE(w.classDoor.dynamicObj->useType, Type_Use::Jammed);
}

// ---- the hallway corner ----

struct HallWorld : AmbushWorld {
    // A hall tile with one corner at x = 2, with the player twelve away and looking along +z, so
    // his back is to her. The tile's tag "A" is what a test can set another hall apart from.
    engine::Transform& corner;
    HallWorld() : corner(spot("Corner", {2.0f, 0.0f, 0.0f})) {
        hallTile.aiFloorType = AIFloor::Hall;
        hallTile.Tag = "A";
        // Both corner spots are one point, so the draw does not matter here.
        hallTile.positions[0] = &corner;
        hallTile.positions[1] = &corner;
        herIn(hallTile);
        you.root.transform().setPosition({0.0f, 0.0f, 12.0f});
        you.root.transform().setRotation(engine::Quaternion::euler(0.0f, 0.0f, 0.0f));
        activate(AIState::Searching);
        her.GoDoHallwayAmbush();
        // Standing her on the corner after the order skips the walk, so the next step can already
        // take the pose.
        standAt(corner.position());
    }
};

TEST(DarozurControllerHallwayAmbushTest, TakesHerCornerPoseBackToTheHall) {
    HallWorld w;
    ASSERT_EQ(w.state(), AIState::HallwayAmbush);
    // The limits are set by the order itself and are read before a step can use them up. The
    // peeking time is drawn at random, so just its range of 2 to 4 is checked.
    EXPECT_FLOAT_EQ(w.her.timeWaitingInHallwayAmbush, 50.0f);
    EXPECT_FLOAT_EQ(w.her.timeBeforeAIStartsToAttract, 2.0f);
    EXPECT_GE(w.her.peekingCornerTime, 2.0f);
    EXPECT_LE(w.her.peekingCornerTime, 4.0f);
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::HallwayAmbush);
    EXPECT_TRUE(w.her.dontLookForced);
    EXPECT_TRUE(w.her.enemyKnows);
    EXPECT_NEAR(w.narei.root.transform().forward().z, -1.0f, 1e-3f) << "she faces world backward";
}

// Follows the grace through use, refill and expiry. The first 50 steps use one of its two seconds,
// and the 60 outside are enough to bring it back to the full two.
TEST(DarozurControllerHallwayAmbushTest, PlayerInARoomGetsTwoSecondsOfGraceThatRefillsOutside) {
    HallWorld w;
    w.playerIn(&w.classroom);
    w.steps(50);  // one second of grace used
    ASSERT_EQ(w.state(), AIState::HallwayAmbush);
    w.playerIn(nullptr);
    w.steps(60);  // out of rooms the grace refills to 2 s
    EXPECT_NEAR(w.her.timeBeforeAIStartsToAttract, 2.0f, 0.03f);
    w.playerIn(&w.classroom);
    // 95 steps are 1.9 seconds, just inside a full grace; without the refill only one second would
    // have been left. The ten steps after it reach 2.1 and end the ambush.
    w.steps(95);
    EXPECT_EQ(w.state(), AIState::HallwayAmbush) << "a full grace again";
    w.steps(10);
    EXPECT_EQ(w.state(), AIState::Investigating);
    // She leaves for the point of the room he is in, not for the player himself.
    EXPECT_LT(Vector3::distance(w.agent->destination(), w.classroom.roomPoint->transform().position()), 0.5f);
    EXPECT_FALSE(w.her.dontLookForced);
}

TEST(DarozurControllerHallwayAmbushTest, LastsFiftySecondsAtMost) {
    HallWorld w;
    // 2490 steps are 49.8 seconds. The loop then allows up to 0.4 seconds more, so the end has to
    // fall around the fifty-second mark.
    w.steps(2490);
    ASSERT_EQ(w.state(), AIState::HallwayAmbush);
    for (int i = 0; i < 20 && w.state() == AIState::HallwayAmbush; ++i) w.physicsStep();
    EXPECT_EQ(w.state(), AIState::Investigating);
    EXPECT_LT(Vector3::distance(w.agent->destination(), w.you.root.transform().position()), 0.5f)
        << "a player in no room is walked to";
}

TEST(DarozurControllerHallwayAmbushTest, AudiblePlayerOnAnotherHallSendsHerToTheConnectedCorner) {
    HallWorld w;
    CustomTag& next = w.tile("NextCorner", nullptr, nullptr);
    next.aiFloorType = AIFloor::Hall;
    engine::Transform& nextSpot = w.spot("NextSpot", {-6.0f, 0.0f, 0.0f});
    // Both places hold the same spot, so the checked position does not depend on which of the two
    // is drawn.
    next.positions[0] = &nextSpot;
    next.positions[1] = &nextSpot;
    w.hallTile.connectedAmbush = &next;
    CustomTag& theirs = w.tile("OtherHall", nullptr, nullptr);
    theirs.aiFloorType = AIFloor::Hall;
    // His floor must be a hall with a tag other than her "A"; the same tag would put him on her
    // own hall.
    theirs.Tag = "B";
    Footsteps& feet = w.you.root.addComponent<Footsteps>();
    feet.lastFloorTag = &theirs;
    // The player's last floor is read through his footsteps, so the component has to be linked to
    // his controller as well as added.
    w.you.controller.footsteps = &feet;
    // Running is heard from afar.
    w.you.controller.run = true;
    w.you.root.transform().setPosition({0.0f, 0.0f, 12.0f});
    w.mood.ableToStringTrap = false;
    w.steps(2);
    // The state stays the same although she is sent elsewhere, so the chosen position is what
    // shows the move.
    EXPECT_EQ(w.state(), AIState::HallwayAmbush);
    EXPECT_LT(Vector3::distance(w.her.positionChosenForHallwayAmbush, nextSpot.position()), 1e-3f);
}

// ---- the corner at a stalk point ----

TEST(DarozurControllerAmbushOnCornerTest, LeftPoseFollowsTheRightHandFlagAndEachAmbushTakesItAgain) {
    AmbushWorld w;
    engine::GameObject& pointObject = w.tw.create("StalkCorner");
    pointObject.transform().setPosition({3.0f, 0.0f, -3.0f});
    StalkPoint& point = pointObject.addComponent<StalkPoint>();
    // The flag and the pose run opposite ways: a point marked right gives the left pose, as the
    // two checks after the step confirm.
    point.isStalkingRight = true;
    point.rotateTowards = &w.spot("Facing", {3.0f, 0.0f, 3.0f});
    w.you.root.transform().setPosition({0.0f, 0.0f, 18.0f});
    w.activate(AIState::AmbushOnCorner);
    // The mind's chosen point supplies both the side and the facing, so it has to be set before
    // the first step of the ambush.
    w.narei.mind.chosenStalkPoint = &point;
    w.standAt({3.0f, 0.0f, -3.0f});
    w.physicsStep();
    EXPECT_TRUE(w.her.IsAmbushLeft);
    EXPECT_FALSE(w.her.IsAmbushRight);
    EXPECT_EQ(w.her.currentActionState, ActionState::AmbushingOnCorner);
    // The point is at z = -3 and its facing target at z = 3 with the same x, so looking at it
    // gives a forward z of 1.
    EXPECT_NEAR(w.narei.root.transform().forward().z, 1.0f, 1e-3f) << "turned toward rotateTowards";
    // Clearing the action by hand exposes a repeat: if the second step took the pose again, the
    // action would return to AmbushingOnCorner.
    w.her.currentActionState = ActionState::Idle;
    w.physicsStep();
    EXPECT_EQ(w.her.currentActionState, ActionState::Idle) << "the pose is taken once per ambush";
}

// ---- waiting inside a room ----

struct InsideCase {
    std::string name;
    // Gives her a hidden key to watch. The key's id is 4 in every row, and only keyInHisHand
    // decides whether the player carries that id.
    bool guardsKey;
    bool keyInHisHand;
    bool nearPowerSwitch;
    bool facesHer;
    AIState after;
    // Whether the mood ends as Yangire. Taking her key causes that change, while standing at the
    // power switch gets him attacked without it.
    bool turnsHostile;
};

class DarozurControllerWaitInsideRoomTest : public ::testing::TestWithParam<InsideCase> {};

// One step of waiting decides the outcome for a player in the same room. With her key in his hand,
// his facing picks between an attack and a scare; without it, what matters is how near he is to
// the power switch.
TEST_P(DarozurControllerWaitInsideRoomTest, WhatTheWaitingDoesWithThePlayerInHerRoom) {
    const InsideCase& c = GetParam();
    AmbushWorld w;
    w.herIn(w.classroomTile);
    w.playerIn(&w.classroom);
    // He stands at z = 8 and she at the origin, so yaw 180 turns him toward her and yaw 0 away.
    w.place(w.you.root, {0.0f, 0.0f, 8.0f}, c.facesHer ? 180.0f : 0.0f);
    w.mood.nareiState = NareiState::Rovedov;
    // Her quick switch to hostile is open.
    w.mood.timeBetweenQuickSwitch = 0.0f;
    w.mood.numberOfKeysUnlocked = 2;
    DoorAndKeyManager& keys = w.tw.create("DoorAndKeyManager").addComponent<DoorAndKeyManager>();
    DoorAndKeyManager::instance = &keys;
    engine::GameObject& lever = w.tw.create("powerswitch");
    // Seen from the player at z = 8, the lever is 3 away in the near case and 23 away in the far
    // one.
    lever.transform().setPosition(c.nearPowerSwitch ? Vector3{0.0f, 0.0f, 11.0f} : Vector3{0.0f, 0.0f, -15.0f});
    keys.powerSwitch = &lever.addComponent<AIInteractibleObject>();
    if (c.guardsKey) w.her.guardKey = &w.tw.create("HiddenKey");
    w.her.stolenKeyId = 4;
    // -1 matches no key here, so it stands for an empty hand against her stolen id of 4.
    w.you.controller.currentKeyIdInHand = c.keyInHisHand ? 4 : -1;
    w.activate(AIState::WaitInsideRoom);
    w.standAt({0.0f, 0.0f, 0.0f});
    w.physicsStep();
    EXPECT_EQ(w.state(), c.after);
    EXPECT_EQ(w.mood.nareiState == NareiState::Yangire, c.turnsHostile);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, DarozurControllerWaitInsideRoomTest,
    ::testing::Values(InsideCase{"HerKeyInHisHandFacingHerIsAttacked", true, true, false, true, AIState::Attacking, true},
                      InsideCase{"HerKeyInHisHandTurnedAwayIsScared", true, true, false, false, AIState::ScarePlayer, true},
                      InsideCase{"GuardedKeyUnseenKeepsHerWaiting", true, false, false, true, AIState::WaitInsideRoom, false},
                      InsideCase{"PlayerAtThePowerSwitchIsAttacked", false, false, true, true, AIState::Attacking, false},
                      InsideCase{"PlayerFarFromThePowerSwitchIsWaitedFor", false, false, false, true, AIState::WaitInsideRoom, false}),
    [](const ::testing::TestParamInfo<InsideCase>& info) { return info.param.name; });

// ---- the hide-and-seek count ----

struct CountWorld : AmbushWorld {
    // The player starts twelve away in her room, far enough that the count is not cut short. No
    // face is added here, so no line has to play out and each step can finish a number; a test
    // that needs a running line calls face(true).
    CountWorld() {
        playerIn(&classroom);
        you.root.transform().setPosition({0.0f, 0.0f, 12.0f});
        activate(AIState::CountingTen);
        standAt({0.0f, 0.0f, 0.0f});
    }
};

// Each of the first four steps moves the count on by one, from 1 to 5. The fifth step ends it and
// puts the count and the fail timer back to their starting values, ready for another game.
TEST(DarozurControllerCountingTenTest, CountsFiveLinesThenSeeksWithTheIntroLine) {
    CountWorld w;
    for (int said = 1; said <= 4; ++said) {
        w.physicsStep();
        EXPECT_EQ(w.her.currentCount, said + 1);
        EXPECT_EQ(w.state(), AIState::CountingTen);
    }
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::FoundYou) << "the fifth line said, the intro line follows";
    EXPECT_EQ(w.her.currentCount, 1);
    EXPECT_FLOAT_EQ(w.her.countDownSafeFailTimer, 0.0f);
    EXPECT_EQ(w.her.attackTarget.get(), &w.you.root);
}

TEST(DarozurControllerCountingTenTest, ALineThatNeverEndsGivesUpAfterSevenSeconds) {
    CountWorld w;
    w.face(true);
    w.steps(345);
    EXPECT_EQ(w.state(), AIState::CountingTen);
    EXPECT_EQ(w.her.currentCount, 1);
    for (int i = 0; i < 10 && w.state() == AIState::CountingTen; ++i) w.physicsStep();
    EXPECT_EQ(w.state(), AIState::FoundYou);
    // The timer is cleared on giving up too, so a later count starts with its full seven seconds.
    EXPECT_EQ(w.her.countDownSafeFailTimer, 0.0f);
}

TEST(DarozurControllerCountingTenTest, PlayerWalkingUpInSightStopsTheCountEarly) {
    CountWorld w;
    // Sight needs a collider to hit, which the bare player does not get from this fixture. The
    // line is kept running so that the count cannot have ended by being finished.
    w.visibleHead();
    w.face(true);
    w.you.root.transform().setPosition({0.0f, 0.0f, 3.0f});
    w.you.root.transform().setRotation(engine::Quaternion::euler(0.0f, 180.0f, 0.0f));
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::FoundYou);
}

TEST(DarozurControllerCountingTenTest, RoomWithoutALightSwitchLeavesHerFacingThePlayer) {
    CountWorld w;
    w.face(true);
    // He is straight along +x from her at the origin, so facing him gives a forward x of 1.
    w.you.root.transform().setPosition({8.0f, 0.0f, 0.0f});
    // The missing switch is a precondition: the facing checked below is the one used when the room
    // has no light switch.
    ASSERT_EQ(w.classroom.lightSwitch.get(), nullptr);
    w.physicsStep();
    EXPECT_NEAR(w.narei.root.transform().forward().x, 1.0f, 1e-3f);
}

// Losing the player's room leads to FindingSpot, not to the FoundYou that a finished or
// interrupted count gives.
TEST(DarozurControllerCountingTenTest, PlayerInNoRoomEndsTheCount) {
    CountWorld w;
    w.playerIn(nullptr);
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::FindingSpot);
}

}  // namespace

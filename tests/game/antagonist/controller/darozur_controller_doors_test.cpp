// Her work with doors, glass, switches and ropes: the door rules, pleas, kicks, the rope trap and the switch gate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "darozur_controller_building_fixture.hpp"
#include "engine/core/random.hpp"
#include "game/world/floor_traps.hpp"

namespace {

using controller_test::BuildingWorld;
using engine::Vector3;

// ---- the door rules ----

enum class Where { Outside, InClassroom, InInfirmary };

// One row of the door rules. The last three fields are what IsDoorCanBeInteracted must leave
// behind: its answer, the lock, and the slam count. The query may change the door and her mood, so
// a row checks side effects as well as the result.
struct DoorRuleCase {
    std::string name;
    AIState state;
    Where her;
    Where him;
    Type_Use lock;
    // Tags the hall tile as "Roof" rather than the door itself, so it matters where they both
    // stand outside.
    bool doorOnRoof;
    bool expected;
    // A Normal door starts unlocked, so true there just means it stayed so; in the Locked and
    // Jammed rows true means that the check itself opened the lock.
    bool unlockedAfter;
    int slamCountAfter;
};

class DarozurControllerDoorRuleTest : public ::testing::TestWithParam<DoorRuleCase> {};

// Builds one door and places both characters from the row, then asks once. Both rooms exist in
// each case, so the row alone decides which one the door belongs to.
TEST_P(DarozurControllerDoorRuleTest, DoorAheadCountsByWhereTheyStandAndWhatSheDoes) {
    const DoorRuleCase& c = GetParam();
    BuildingWorld w;
    AIRoom& infirmary = w.room("Infirmary");
    w.rooms.infirmaryRoom = &infirmary;
    CustomTag& infirmaryTile = w.tile("InfirmaryTile", &infirmary, nullptr);
    // The door leads to the infirmary just when she is in it; otherwise it is the classroom's,
    // also when she stands outside.
    AIInteractibleObject& door = w.door(c.her == Where::InInfirmary ? infirmary : w.classroom, {0.0f, 0.0f, 5.0f});
    DynamicObject& leaf = *door.dynamicObj;
    leaf.useType = c.lock;
    // A jammed leaf counts as locked too, so useType and isLocked must be set together to agree.
    leaf.isLocked = c.lock != Type_Use::Normal;
    if (c.doorOnRoof) w.hallTile.Tag = "Roof";
    // The explicit reference return matters: a deduced return type would yield a copy of the tile,
    // not the tile in the world.
    auto placeOf = [&](Where where) -> CustomTag& {
        return where == Where::Outside ? w.hallTile : where == Where::InClassroom ? w.classroomTile : infirmaryTile;
    };
    w.herIn(placeOf(c.her));
    w.playerIn(placeOf(c.him).room.get());
    w.activate(c.state);
    // Must run before the next two checks, as they read what this call did to the leaf and to her
    // mood.
    EXPECT_EQ(w.narei.controller.IsDoorCanBeInteracted(&door), c.expected);
    EXPECT_EQ(!leaf.isLocked, c.unlockedAfter);
    EXPECT_EQ(w.mood.numberOfTimesSlamedDoorOnFace, c.slamCountAfter);
}

// Rows work best in pairs. From outside a room he is in, a Locked door is refused while a Jammed
// one counts, and neither lock changes. Inside a shared room while searching, the Jammed door
// counts and is also unjammed. The infirmary row is the one that expects a slam counted.
INSTANTIATE_TEST_SUITE_P(
    Rules, DarozurControllerDoorRuleTest,
    ::testing::Values(
        DoorRuleCase{"BothOutsideChasingIgnoresAClosedDoor", AIState::FoundYou, Where::Outside, Where::Outside, Type_Use::Normal,
                     false, false, true, 0},
        DoorRuleCase{"BothOutsideChasingTakesARoofDoor", AIState::FoundYou, Where::Outside, Where::Outside, Type_Use::Normal, true,
                     true, true, 0},
        DoorRuleCase{"BothOutsideOnATrapErrand", AIState::SetStringTrap, Where::Outside, Where::Outside, Type_Use::Normal, false,
                     true, true, 0},
        DoorRuleCase{"SheInsideHeOutsideUnlocksTheInfirmaryAndCountsTheSlam", AIState::Searching, Where::InInfirmary,
                     Where::Outside, Type_Use::Locked, false, true, true, 1},
        DoorRuleCase{"SharedRoomInAChaseLeavesTheDoor", AIState::FoundYou, Where::InClassroom, Where::InClassroom,
                     Type_Use::Normal, false, false, true, 0},
        DoorRuleCase{"SharedRoomWhileSearchingUnjamsAndCounts", AIState::Searching, Where::InClassroom, Where::InClassroom,
                     Type_Use::Jammed, false, true, true, 0},
        DoorRuleCase{"OutsideALockedRoomHeIsInIsNotHerDoor", AIState::Searching, Where::Outside, Where::InClassroom,
                     Type_Use::Locked, false, false, false, 0},
        DoorRuleCase{"OutsideAJammedRoomHeIsInCounts", AIState::Searching, Where::Outside, Where::InClassroom, Type_Use::Jammed,
                     false, true, false, 0}),
    [](const ::testing::TestParamInfo<DoorRuleCase>& info) { return info.param.name; });

// She is locked in the classroom with the player in another room, so there is nobody behind the
// door to plead with. One RunDoorCheckUp must turn her to FoundYou, with no step in between.
TEST(DarozurControllerDoorsTest, SweetAtALockedDoorFromARoomWithThePlayerElsewhereGivesUpInAnger) {
    BuildingWorld w;
    AIRoom& other = w.room("B1");
    AIInteractibleObject& door = w.door(w.classroom, {0.0f, 0.0f, 5.0f});
    door.dynamicObj->KeyLockTheDoor();
    w.mood.nareiState = NareiState::Rovedov;
    w.herIn(w.classroomTile);
    w.playerIn(&other);
    w.activate(AIState::Searching);
    w.narei.controller.RunDoorCheckUp(&door);
    EXPECT_EQ(w.narei.mind.currentState, AIState::FoundYou);
    EXPECT_GE(w.mood.angerLevel, 100);
    // The door is let go, so later door code does not go on with a door she has given up.
    EXPECT_EQ(w.narei.controller.playerInteractedDoor.get(), nullptr);
    EXPECT_FALSE(door.dynamicObj->isBroken) << "a plea never marks the door";
}

// Follows one whole round of pleas by watching her patience, which starts at 4 and is expected to
// drop four times. Times are taken from step indices, so the first plea must come in the very
// first step.
TEST(DarozurControllerDoorsTest, PleasAtALockedDoorTryHandleBangBegKickThenGiveUp) {
    BuildingWorld w;
    AIInteractibleObject& door = w.door(w.classroom, {0.0f, 0.0f, 5.0f});
    door.dynamicObj->KeyLockTheDoor();
    engine::GameObject& stare = w.tw.create("Stare");
    stare.transform().setPosition({0.0f, 0.0f, 3.0f});
    // The stare point, 2 m before the door at z = 5, has to be in the list before the door check
    // runs; she is put on the same spot below, so no walking time enters the measured pauses.
    w.classroom.standAndStare.push_back(&stare.transform());
    w.mood.nareiState = NareiState::Rovedov;
    w.mood.numberOfTimeNareiLoosePatience = 4;
    w.herIn(w.hallTile);
    w.playerIn(&w.classroom);
    w.activate(AIState::Searching);
    w.standAt({0.0f, 0.0f, 3.0f});
    DarozurController& her = w.narei.controller;
    her.RunDoorCheckUp(&door);
    ASSERT_EQ(w.narei.mind.currentState, AIState::AskToOpenDoor);
    std::vector<float> pleas;
    int last = 4;
    // The 2500 steps are a bound against a plea that never ends: at 0.02 s a step they allow 50 s,
    // well over the 21 s that four pleas can take at the longest pauses.
    for (int i = 0; i < 2500 && w.narei.mind.currentState == AIState::AskToOpenDoor; ++i) {
        her.lastTimeDetected = 0.0f;  // she knows he is behind the door
        w.physicsStep();
        // A change in patience stands for a plea, so last must follow it, or the same plea would
        // be recorded again in each later step.
        if (w.mood.numberOfTimeNareiLoosePatience != last) {
            last = w.mood.numberOfTimeNareiLoosePatience;
            pleas.push_back(w.seconds(i));
        }
    }
    // Fatal on purpose, since the checks below index into the list.
    ASSERT_EQ(pleas.size(), 4u);
    EXPECT_FLOAT_EQ(pleas[0], 0.0f) << "the handle at once";
    EXPECT_NEAR(pleas[1] - pleas[0], 1.0f, 0.05f) << "the bang 1 s later";
    for (std::size_t i = 2; i < pleas.size(); ++i) {
        EXPECT_GE(pleas[i] - pleas[i - 1], 6.0f);
        // The pause is at most 10 s; the extra 0.05 takes up the rounding to whole physics steps.
        EXPECT_LE(pleas[i] - pleas[i - 1], 10.05f);
    }
    EXPECT_EQ(w.narei.mind.currentState, AIState::FoundYou) << "patience gone";
}

// A jammed classroom door with the player behind it and her already at the kicking spot. The
// constructor runs the door check itself, so a test starts in BreakTheDoor with no kick given yet.
struct KickWorld : BuildingWorld {
    AIInteractibleObject& kicked;
    KickWorld() : kicked(door(classroom, {0.0f, 0.0f, 5.0f}, true)) {
        kicked.dynamicObj->JamDoor();
        engine::GameObject& spot = tw.create("BreakPos");
        spot.transform().setPosition({0.0f, 0.0f, 3.0f});
        // Has to be filled before RunDoorCheckUp below, because without a break position the check
        // does nothing.
        classroom.doorBreakPositions.push_back(&spot.transform());
        herIn(hallTile);
        playerIn(&classroom);
        activate(AIState::Searching);
        standAt({0.0f, 0.0f, 3.0f});
        narei.controller.RunDoorCheckUp(&kicked);
    }
};

// Times the three kicks and the pause after them by step index, where index 0 is the first step
// and 0.02 s pass per step: the second kick is due near 75, the third near 150, and she resumes
// near 225.
TEST(DarozurControllerDoorsTest, HostileKicksAtZeroOneAndAHalfAndThreeThenResumes) {
    KickWorld w;
    DarozurController& her = w.narei.controller;
    ASSERT_EQ(w.narei.mind.currentState, AIState::BreakTheDoor);
    EXPECT_TRUE(w.kicked.dynamicObj->isBroken) << "marked so the player cannot open it meanwhile";
    w.physicsStep();
    EXPECT_EQ(her.numOfTimeKicks, 1);
    EXPECT_TRUE(w.kicked.glassWindow->isBroken()) << "the first kick breaks the pane";
    // Starts at 1 because the step above, with the first kick, was index 0.
    int steps = 1;
    // Stays -1 if the second kick never comes, which then fails the time check below.
    int secondKick = -1;
    for (; steps < 400 && w.narei.mind.currentState == AIState::BreakTheDoor; ++steps) {
        w.physicsStep();
        if (secondKick < 0 && her.numOfTimeKicks == 2) secondKick = steps;
        // Leaving here skips the increment, so steps still holds the index of the step that opened
        // the door.
        if (w.kicked.dynamicObj->isOpened) break;
    }
    EXPECT_NEAR(w.seconds(secondKick), 1.5f, 0.05f);
    EXPECT_NEAR(w.seconds(steps), 3.0f, 0.1f) << "the third kick breaks it down";
    EXPECT_TRUE(w.kicked.dynamicObj->isOpened);
    EXPECT_FALSE(w.kicked.dynamicObj->isLocked);
    EXPECT_EQ(her.numOfTimeKicks, 2) << "the count stops at the second kick";
    // Goes on with the same index after the break, so that index is used twice; the increment on
    // the way out makes up for it, and steps ends as the index of the last step run.
    for (; steps < 400 && w.narei.mind.currentState == AIState::BreakTheDoor; ++steps) w.physicsStep();
    EXPECT_NEAR(w.seconds(steps), 4.5f, 0.1f);
    EXPECT_EQ(w.narei.mind.currentState, AIState::Searching) << "resumed";
}

// The state is overwritten from outside, without any call that would tell the controller. The
// broken mark must therefore be cleared by the next step noticing that she has left BreakTheDoor;
// otherwise the door would stay unusable for the player.
TEST(DarozurControllerDoorsTest, LeavingTheKicksEarlyMakesTheDoorUsableAgain) {
    KickWorld w;
    w.physicsStep();
    ASSERT_TRUE(w.kicked.dynamicObj->isBroken);
    w.narei.mind.currentState = AIState::Searching;  // a brick, a persona switch or a scene takes her away
    w.physicsStep();
    EXPECT_FALSE(w.kicked.dynamicObj->isBroken);
    EXPECT_TRUE(w.kicked.dynamicObj->isLocked) << "only the mark is undone";
}

// The same jammed door as in KickWorld but with an empty doorBreakPositions. The check must leave
// state and door untouched, since a door marked broken with nobody kicking it would stay shut to
// the player, and it logs the missing entry by name.
TEST(DarozurControllerDoorsTest, MissingBreakPositionMakesTheDoorCheckDoNothing) {
    BuildingWorld w;
    AIInteractibleObject& door = w.door(w.classroom, {0.0f, 0.0f, 5.0f});
    door.dynamicObj->JamDoor();
    w.herIn(w.hallTile);
    w.playerIn(&w.classroom);
    w.activate(AIState::Searching);
    w.narei.controller.RunDoorCheckUp(&door);
    EXPECT_EQ(w.narei.mind.currentState, AIState::Searching);
    EXPECT_FALSE(door.dynamicObj->isBroken);
    EXPECT_TRUE(w.tw.logContains("doorBreakPositions[0]"));
}

// ---- the door slam ----

TEST(DarozurControllerDoorsTest, SlamReachesOnlyAPlayerTargetNearTheDoor) {
    // The NPC stands half a metre from the door, so distance cannot be what spares it. It is tried
    // first because the player's slam raises delayBetweenBunnyJumps to 5, which would hide a wrong
    // effect on the NPC.
    BuildingWorld w;
    AIInteractibleObject& door = w.door(w.classroom, {0.0f, 0.0f, 8.0f});
    DarozurController& her = w.narei.controller;
    her.playerInteractedDoor = &door;
    mind_test::NPCBody friendBody = w.npc("Zazive", NPCCharacter::Zazive, {0.0f, 0.0f, 8.5f});
    her.currentTarget = &friendBody.tag;
    her.SlamOnPlayerFace();
    EXPECT_FLOAT_EQ(w.mood.delayBetweenBunnyJumps, 0.0f) << "an NPC target is not knocked down by the door";
    her.currentTarget = &w.you.tag;
    her.SlamOnPlayerFace();
    EXPECT_FLOAT_EQ(w.mood.delayBetweenBunnyJumps, 5.0f);
}

// ---- the rope trap ----

struct RopeWorld : BuildingWorld {
    // The rope object she carries; inactive at first, so an active trap in the classroom later
    // shows that tying it switched it on.
    engine::GameObject& rope;
    RopeWorld() : rope(tw.create("trapString")) {
        rope.addComponent<StringTrap>();
        rope.setActive(false);
        narei.controller.trapString = &rope;
        engine::GameObject& point = tw.create("TrapPoint");
        point.transform().setPosition({0.0f, 0.0f, -5.0f});
        classroom.trapPoint = &point.transform();
        door(classroom, {0.0f, 0.0f, 5.0f}, true);
        // Puts him 20 m from the trap point at z = -5, far enough not to disturb her while she
        // ties.
        you.root.transform().setPosition({0.0f, 0.0f, 15.0f});
        activate(AIState::Searching);
        standAt({0.0f, 0.0f, -5.0f});
        narei.controller.GoAndTrapRoom(&classroom);
        // Put back on the trap point after the order is given, so the tying starts with the first
        // steps and no walk is added to the five seconds.
        standAt({0.0f, 0.0f, -5.0f});
    }
};

TEST(DarozurControllerDoorsTest, RopeIsTiedAfterFiveSeconds) {
    RopeWorld w;
    ASSERT_EQ(w.narei.mind.currentState, AIState::SetStringTrap);
    EXPECT_EQ(w.narei.controller.FindRoomToTrap(0).get(), &w.classroom);
    // Five seconds are 250 steps of 0.02 s; the two extra allow for the step that starts the work
    // and for rounding.
    for (int i = 0; i < 252; ++i) w.physicsStep();
    EXPECT_TRUE(w.classroom.hasTrapInstalled);
    ASSERT_NE(w.classroom.classRoomTrap.get(), nullptr);
    EXPECT_TRUE(w.classroom.classRoomTrap->activeSelf());
    EXPECT_EQ(w.narei.mind.currentState, AIState::Searching);
    EXPECT_GT(w.mood.trappingInBetweenDelay, 0.0f);
    EXPECT_EQ(w.narei.controller.FindRoomToTrap(0).get(), nullptr) << "a trapped room is no candidate";
}

// Breaks off the tying after 100 steps, about 2 s of the five. The room must stay free of a trap,
// yet the delay before the next attempt restarts just as after a finished one, so she does not try
// again at once.
TEST(DarozurControllerDoorsTest, PlayerComingCloseCancelsTheRopeAndStillRestartsTheDelay) {
    RopeWorld w;
    for (int i = 0; i < 100; ++i) w.physicsStep();
    ASSERT_TRUE(w.narei.controller.isInteracting);
    // Now 2 m from her at z = -5.
    w.you.root.transform().setPosition({0.0f, 0.0f, -3.0f});
    w.physicsStep();
    EXPECT_EQ(w.narei.mind.currentState, AIState::Investigating);
    EXPECT_FALSE(w.classroom.hasTrapInstalled);
    EXPECT_EQ(w.classroom.classRoomTrap.get(), nullptr);
    EXPECT_GT(w.mood.trappingInBetweenDelay, 0.0f);
}

// ---- the light switch ----

struct SwitchWorld : BuildingWorld {
    // The light itself is separate from the interactible spot on the wall: the room points to the
    // spot, and the spot to the light.
    LightSwitch& lights;
    SwitchWorld() : lights(tw.create("Lights").addComponent<LightSwitch>()) {
        engine::GameObject& g = tw.create("Switch");
        g.transform().setPosition({3.0f, 1.0f, 0.0f});
        AIInteractibleObject& spot = g.addComponent<AIInteractibleObject>();
        spot.lightSwitch = &lights;
        lights.isOn = true;
        classroom.lightSwitch = &spot;
        // He looks away, along +z.
        you.root.transform().setRotation(engine::Quaternion::identity());
        activate(AIState::FoundYou);
    }
};

// Works out the draw beforehand and compares it with her answer for 40 seeds. This holds as long
// as the check makes this draw first and with the same range.
TEST(DarozurControllerDoorsTest, SwitchPassesOnlyWhenTheDrawIsTwentyFourOrLess) {
    SwitchWorld w;
    int passed = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::initState(seed);
        const bool expected = engine::Random::range(0, 100) <= 24;
        // Seeded again because the preview above used up the draw; without this she would get the
        // next number.
        engine::Random::initState(seed);
        EXPECT_EQ(w.narei.controller.IsSwitchCanBeInteracted(&w.classroom), expected) << "seed " << seed;
        passed += expected ? 1 : 0;
    }
    // With both outcomes seen among the 40 seeds, a check that answers the same regardless of the
    // draw cannot pass.
    EXPECT_GT(passed, 0);
    EXPECT_LT(passed, 40);
}

TEST(DarozurControllerDoorsTest, SwitchFailsBeyondTenMetresOrWhileHeLooksAtIt) {
    SwitchWorld w;
    // Looks for a seed whose draw passes, so that a refusal below can come from distance or his
    // look but not from chance. The search needs no bound: the test above requires such a seed
    // within the first 40.
    std::uint32_t passing = 1;
    for (;; ++passing) {
        engine::Random::initState(passing);
        if (engine::Random::range(0, 100) <= 24) break;
    }
    // 12 m along z from the switch at (3, 1, 0), with the same x.
    w.narei.root.transform().setPosition({3.0f, 0.0f, 12.0f});
    engine::Random::initState(passing);
    EXPECT_FALSE(w.narei.controller.IsSwitchCanBeInteracted(&w.classroom)) << "beyond 10";
    // Back to about 3.2 m from the switch, so distance no longer refuses and his look is the one
    // thing left.
    w.narei.root.transform().setPosition({0.0f, 0.0f, 0.0f});
    w.you.root.transform().setRotation(engine::Quaternion::lookRotation(Vector3{3.0f, 0.0f, -10.0f}));
    // Each call uses up a draw, so the passing seed is set anew before it.
    engine::Random::initState(passing);
    EXPECT_FALSE(w.narei.controller.IsSwitchCanBeInteracted(&w.classroom)) << "he looks at it";
}

}  // namespace

// The NPC at doors: the choice of door, taking one up, the rings and bangs at a locked one, being locked
// in, and a door opened while it waits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/antagonist/mind/custom_tag.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/door_bell.hpp"
#include "game/world/dynamic_object.hpp"
#include "npc_rig_fixture.hpp"

namespace {

using npc_test::kStep;
using npc_test::NpcRig;
using npc_test::task;

/// A classroom door with its room, two door points, a place to stand and stare and the inside point.
struct DoorRig : NpcRig {
    // These pointers are non-owning: the objects are created in the test world held by the rig, so
    // they hold only while the rig does. They are null until the constructor body has run.
    AIInteractibleObject* door = nullptr;
    DynamicObject* leaf = nullptr;
    AIRoom* room = nullptr;
    AIRoom* otherRoom = nullptr;
    CustomTag* roomFloor = nullptr;
    CustomTag* hallFloor = nullptr;

    // The door stands at z = 3 with one door point on each side, at z = 2 and z = 4. The place to
    // stare lies beyond the z = 4 side and the inside point beyond the z = 2 side, so a test can
    // tell from the agent's destination alone which branch was taken.
    DoorRig() {
        engine::testing::TestWorld& tw = w.cw.tw;
        room = &tw.create("ClassA").addComponent<AIRoom>();
        otherRoom = &tw.create("ClassB").addComponent<AIRoom>();
        engine::GameObject& doorObject = tw.create("door");
        doorObject.transform().setPosition({0.0f, 0.0f, 3.0f});
        leaf = &doorObject.addComponent<DynamicObject>();
        door = &doorObject.addComponent<AIInteractibleObject>();
        door->dynamicObj = leaf;
        door->room = room;
        for (float z : {2.0f, 4.0f}) {
            engine::GameObject& point = tw.create("DoorPoint");
            // The world position is set after parenting, so the points end up at z = 2 and z = 4
            // in the world and not at 5 and 7 relative to the door.
            point.transform().setParent(&doorObject.transform(), true);
            point.transform().setPosition({0.0f, 0.0f, z});
            door->pointsOfInteraction.emplace_back(&point);
        }
        room->standAndStare.emplace_back(&w.cw.point("Stare", tw.create("Hall"), {2.0f, 0.0f, 6.0f}));
        room->trappedInside = &w.cw.point("Inside", tw.create("InsideRoot"), {-2.0f, 0.0f, 1.0f});
        // The two floor tags are how a test says where the NPC stands: `roomFloor` carries the
        // door's room, while `hallFloor` is given no room and so means outside. Assigning one of
        // them to `lastFloorTag` switches sides without moving anybody.
        roomFloor = &tw.create("RoomFloor").addComponent<CustomTag>();
        roomFloor->room = room;
        hallFloor = &tw.create("HallFloor").addComponent<CustomTag>();
        // The entry is registered before any test starts the NPC, so that the flag exists under
        // this name when the ring and give-up tests set it or read it back.
        brain().memoryData.emplace_back("ignoredDoor", 0, "", 0.0f, false);
    }

    // Callers set the character before `start()`, so the NPC already has it when its state begins.
    void setCharacter(NPCCharacter who) { w.npc.tag.npcCharacter = who; }
};

// -- the door rule --------------------------------------------------------------------------------

struct RuleCase {
    // The name becomes the suffix of the test's name, so it has to be unique in its table and made
    // of letters and digits only, as gtest requires.
    const char* name;
    bool open, locked, askAllowed, attacking;
    // Both room numbers index the `rooms` array in the test body, so the order there and the
    // meaning here must stay in step.
    int npcRoom;     ///< 0 none, 1 the door's room, 2 another
    int targetRoom;  ///< the same
    bool hasKey;
    bool takesIt;
    // This is an expected side effect, separate from `takesIt`: a door can be taken and stay
    // locked, as in the SameRoom row.
    bool unlocked;  ///< the door ends unlocked
};

class NPCDoorRuleTest : public ::testing::TestWithParam<RuleCase> {};

// Each row sets the door's flags, the NPC's flags and both rooms, then asks once. The answer and
// the lock are both checked, because the query itself can unlock the door.
TEST_P(NPCDoorRuleTest, TheSevenRulesInTheirOrder) {
    const RuleCase& c = GetParam();
    DoorRig r;
    r.start(NPCAIState::Moving);
    NPCController& npc = r.npc();
    r.leaf->isOpened = c.open;
    r.leaf->isLocked = c.locked;
    r.door->askToOpenAllowed = c.askAllowed;
    npc.isAttacking = c.attacking;
    npc.hasKeyToLockedDoors = c.hasKey;
    AIRoom* rooms[] = {nullptr, r.room, r.otherRoom};
    if (c.npcRoom != 0) {
        // The tag is pointed at the row's room instead of moving the NPC, since the rule is fed
        // through `lastFloorTag`. Room 0 takes the hall tag instead, so the NPC still has a floor
        // tag, only one without a room.
        r.roomFloor->room = rooms[c.npcRoom];
        npc.lastFloorTag = r.roomFloor;
    } else {
        npc.lastFloorTag = r.hallFloor;
    }
    r.w.you.controller.currentRoom = rooms[c.targetRoom];
    EXPECT_EQ(npc.IsDoorCanBeInteracted(r.door), c.takesIt);
    // A row with `locked` and `unlocked` both true expects an open lock afterwards. With `locked`
    // true and `unlocked` false the lock must survive the question, even when the NPC holds a key,
    // as in InsideTargetNowhere.
    EXPECT_EQ(r.leaf->isLocked, c.locked && !c.unlocked);
}

// Several rows differ in a single input, which shows what decides. LockedWithoutAskingIsLeft and
// SameRoom differ only in `askAllowed`, and the answer flips. InsideTargetNowhere and the
// WithKeyUnlocks row differ only in the target's room: both take the door, but only the second
// unlocks it. Without the key the same door is still taken and stays locked.
INSTANTIATE_TEST_SUITE_P(
    Doors, NPCDoorRuleTest,
    ::testing::Values(RuleCase{"OpenDoorIsLeft", true, false, true, false, 0, 0, false, false, false},
                      RuleCase{"AttackingTakesNoDoor", false, false, true, true, 0, 0, false, false, false},
                      RuleCase{"LockedWithoutAskingIsLeft", false, true, false, false, 1, 1, false, false, false},
                      RuleCase{"OutsideBothNoRoomClosedDoor", false, false, true, false, 0, 0, false, true, false},
                      RuleCase{"OutsideBothNoRoomLockedDoor", false, true, true, false, 0, 0, false, false, false},
                      RuleCase{"SameRoom", false, true, true, false, 1, 1, false, true, false},
                      RuleCase{"InsideTargetNowhere", false, true, true, false, 1, 0, true, true, false},
                      RuleCase{"InsideLockedTargetElsewhereWithKeyUnlocks", false, true, true, false, 1, 2, true, true, true},
                      RuleCase{"InsideLockedTargetElsewhereNoKey", false, true, true, false, 1, 2, false, true, false},
                      RuleCase{"InsideUnlockedTargetElsewhere", false, false, true, false, 1, 2, false, false, false},
                      RuleCase{"OutsideTargetInThePlayersRoom", false, false, true, false, 0, 1, false, true, false}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// -- taking a door up and opening it --------------------------------------------------------------------

TEST(NPCDoorTest, ALockedDoorFromOutsideAsksWithTheCharactersCountAndFromInsideTrapsIt) {
    // Both characters go through the same steps, so the starting count is the only expectation
    // that depends on who stands at the door.
    for (NPCCharacter who : {NPCCharacter::Zazive, NPCCharacter::Duz}) {
        DoorRig r;
        r.setCharacter(who);
        r.start(NPCAIState::Searching);
        r.leaf->isLocked = true;
        r.npc().lastFloorTag = r.hallFloor;
        r.npc().RunDoorCheckUp(r.door);
        EXPECT_EQ(r.brain().currentState, NPCAIState::AskToOpenDoor);
        EXPECT_EQ(r.brain().prevState, NPCAIState::Searching);
        // The counts 5 and 7 equal the number of rows for Zazive and Duz in the ring table further
        // down. If a character gains or loses a ring, both places have to change together.
        EXPECT_EQ(r.npc().numberOfTimeNareiLoosePatience, who == NPCCharacter::Zazive ? 5 : 7);
        EXPECT_EQ(r.agent->destination(), (engine::Vector3{2.0f, 0.0f, 6.0f})) << "to the place to stand and stare";
        EXPECT_EQ(r.agent->stoppingDistance(), 0.0f);
    }
    DoorRig r;
    r.start(NPCAIState::Moving);
    r.leaf->isLocked = true;
    // Apart from the character and the state it came from, only the floor tag differs from the
    // runs above. The same locked door now leads to the inside point and to `TrappedInRoom`.
    r.npc().lastFloorTag = r.roomFloor;
    r.npc().RunDoorCheckUp(r.door);
    EXPECT_EQ(r.brain().currentState, NPCAIState::TrappedInRoom);
    EXPECT_EQ(r.brain().prevState, NPCAIState::Moving);
    EXPECT_EQ(r.agent->destination(), (engine::Vector3{-2.0f, 0.0f, 1.0f}));
}

TEST(NPCDoorTest, AnUnlockedDoorIsUsedOnceAndAfterItsCooldownTheMoveGoesOn) {
    DoorRig r;
    r.start(NPCAIState::Moving);
    NPCController& npc = r.npc();
    // This lies beyond the door and differs from both door points, so the last destination check
    // can tell a resumed move from one still heading for the door.
    npc.finalMoveLocation = {5.0f, 0.0f, 10.0f};
    npc.RunDoorCheckUp(r.door);
    ASSERT_EQ(r.brain().currentState, NPCAIState::InteractWithDoor);
    EXPECT_EQ(r.brain().prevState, NPCAIState::Moving);
    // The NPC starts on the far side of the door at z = 3, so the point at z = 4 is chosen over
    // the one at z = 2.
    EXPECT_EQ(r.agent->destination(), (engine::Vector3{0.0f, 0.0f, 4.0f})) << "the nearer door point";
    r.step();
    EXPECT_TRUE(r.fired("Interact"));
    EXPECT_TRUE(npc.isInteracting);
    EXPECT_FLOAT_EQ(npc.doorOpenCoolDown, 0.35f);
    // The cast rounds down: 0.35 / (1/64) is 22.4, so 22 steps leave about 0.006 s of cooldown and
    // the state must not have changed yet.
    const int steps = static_cast<int>(0.35f / kStep);  // 22 steps leave 0.35 - 22/64 above zero
    r.steps(steps);
    EXPECT_EQ(r.brain().currentState, NPCAIState::InteractWithDoor);
    // The 23rd step takes the cooldown below zero (0.35 - 23/64 is about -0.009), and in that same
    // step the NPC goes back to moving.
    r.step();
    EXPECT_EQ(r.brain().currentState, NPCAIState::Moving);
    EXPECT_EQ(r.brain().stateBeforeDialogue, NPCAIState::Searching);
    EXPECT_FALSE(npc.isInteracting);
    EXPECT_EQ(r.agent->destination(), npc.finalMoveLocation);
    EXPECT_FALSE(r.fired("Interact")) << "the door is used once";
}

// -- rings and bangs ----------------------------------------------------------------------------------

struct RingStep {
    const char* trigger;  ///< with a bell; without one every ring is a bang
    // The number is matched against the text "voice N" from `saying()`; -1 expects an empty
    // string, meaning that the ring is silent.
    int voice;            ///< -1 none
    bool ignoredDoor;
    // Both bounds are inclusive. The wait after a ring is checked as a range, so a row holds for
    // whatever value within it the controller picks.
    float nextMin, nextMax;
};

struct RingCase {
    const char* name;
    NPCCharacter who;
    // The rings are listed in the order they happen, from the highest count down to 1. The length
    // of the list is also used as the starting count.
    std::vector<RingStep> rings;
};

class NPCRingTableTest : public ::testing::TestWithParam<RingCase> {};

// The whole list is played twice, with a bell and without. Voice, memory and wait must match in
// both runs; only the animation differs, a bell press in one and a bang in the other.
TEST_P(NPCRingTableTest, EachRingHasItsLineMemoryAndWait) {
    const RingCase& c = GetParam();
    for (bool withBell : {true, false}) {
        DoorRig r;
        r.setCharacter(c.who);
        r.start(NPCAIState::AskToOpenDoor);
        if (withBell) r.door->bell = &r.w.cw.tw.create("Bell").addComponent<DoorBell>();
        NPCController& npc = r.npc();
        npc.playerInteractedDoor = r.door;
        // Each call uses up one count, so the first row belongs to the full count and the last to
        // 1. For Zazive that puts voice 0 at count 3 and voice 1 at count 1.
        npc.numberOfTimeNareiLoosePatience = static_cast<int>(c.rings.size());
        for (const RingStep& ring : c.rings) {
            SCOPED_TRACE(std::string(withBell ? "bell " : "no bell ") + std::to_string(npc.numberOfTimeNareiLoosePatience));
            // The rings follow each other without any time passing, so the voice cooldown of the
            // last line would otherwise still be running and could hold the next one back.
            r.face->timeBeforeCanSayVoiceAgain = 0.0f;
            // The last line is cleared so that a silent ring reads as empty and not as the line of
            // the ring before it.
            r.silence();
            // The flag is lowered before each ring, so a true value afterwards was set by this
            // ring and not left over from an earlier one.
            r.brain().SetBoolOnMemory("ignoredDoor", false);
            npc.AskToOpenDoorListOfLines();
            if (withBell) {
                EXPECT_TRUE(r.fired(ring.trigger));
                EXPECT_FALSE(r.fired("DoorBanging"));
            } else {
                EXPECT_TRUE(r.fired("DoorBanging"));
                EXPECT_TRUE(r.animator->getBool("LookingLocker"));
            }
            EXPECT_EQ(r.saying(), ring.voice >= 0 ? "voice " + std::to_string(ring.voice) : "");
            EXPECT_EQ(r.brain().GetBoolFromMemory("ignoredDoor"), ring.ignoredDoor);
            EXPECT_GE(npc.timeBeforeNareiLoosePatience, ring.nextMin);
            EXPECT_LE(npc.timeBeforeNareiLoosePatience, ring.nextMax);
        }
        // One count per row must have been spent, so the list ends at exactly zero and not below
        // it.
        EXPECT_EQ(npc.numberOfTimeNareiLoosePatience, 0);
    }
}

// In both lists only the last ring sets `ignoredDoor`. Duz's waits shorten from 10-15 s to 6-8 s
// as his count falls, then the final one is the longest at up to 20 s; Zazive waits 8-10 s
// throughout.
INSTANTIATE_TEST_SUITE_P(
    Characters, NPCRingTableTest,
    ::testing::Values(RingCase{"Zazive",
                               NPCCharacter::Zazive,
                               {{"BellPress", -1, false, 8, 10},
                                {"BellPress", -1, false, 8, 10},
                                {"BellPress", 0, false, 8, 10},
                                {"BellPress", -1, false, 8, 10},
                                {"BellPress", 1, true, 8, 10}}},
                      RingCase{"Duz",
                               NPCCharacter::Duz,
                               {{"BellPress", -1, false, 10, 15},
                                {"BellPress", 0, false, 10, 12},
                                {"BellPressThrice", 1, false, 8, 10},
                                {"BellPress", 2, false, 7, 9},
                                {"BellPressThrice", 3, false, 6, 8},
                                {"BellPressThrice", 4, false, 6, 8},
                                {"BellPress", -1, true, 10, 20}}}),
    [](const ::testing::TestParamInfo<RingCase>& info) { return std::string(info.param.name); });

TEST(NPCDoorTest, ACountWithoutARowOnlyCountsDownAndNoDoorRingsNothing) {
    DoorRig r;
    r.setCharacter(NPCCharacter::Zazive);
    r.start(NPCAIState::AskToOpenDoor);
    NPCController& npc = r.npc();
    npc.playerInteractedDoor = r.door;
    // Zazive's rows cover the counts 5 to 1, so 7 has none: the count still drops to 6, but there
    // is no bang and the wait stays at the zero set here.
    npc.numberOfTimeNareiLoosePatience = 7;
    npc.timeBeforeNareiLoosePatience = 0.0f;
    npc.AskToOpenDoorListOfLines();
    EXPECT_EQ(npc.numberOfTimeNareiLoosePatience, 6);
    EXPECT_FALSE(r.fired("DoorBanging"));
    EXPECT_EQ(npc.timeBeforeNareiLoosePatience, 0.0f);

    npc.playerInteractedDoor.reset();
    // Count 3 is the one where Zazive speaks. That makes it possible to see that a missing door
    // suppresses the ring but neither the line nor the countdown.
    npc.numberOfTimeNareiLoosePatience = 3;
    npc.AskToOpenDoorListOfLines();
    EXPECT_FALSE(r.fired("DoorBanging"));
    EXPECT_FALSE(r.fired("BellPress"));
    EXPECT_EQ(r.saying(), "voice 0") << "the line is still said";
    EXPECT_EQ(npc.numberOfTimeNareiLoosePatience, 2);
}

/// Duz at the locked door, arrived at his place to stand and stare.
struct LockedDoorRig : DoorRig {
    // The lock and the floor tag have to be set before `RunDoorCheckUp`, because they select the
    // branch that asks at the door. `movingTask` decides how the waiting ends: with a task there
    // is something to fail, without one the NPC changes state.
    explicit LockedDoorRig(bool movingTask) {
        setCharacter(NPCCharacter::Duz);
        start(NPCAIState::Moving);
        leaf->isLocked = true;
        npc().lastFloorTag = hallFloor;
        if (movingTask) npc().currentTask = task("Walk", TaskPriority::Normal, NPCAIState::Moving);
        npc().RunDoorCheckUp(door);
        // The NPC is put straight onto the staring place and its destination set to the same spot,
        // so it counts as arrived and no walking time enters the run.
        place({2.0f, 0.0f, 6.0f});
        agent->setDestination({2.0f, 0.0f, 6.0f});
    }

    /// Steps until the count has run out and the last wait is over, counting bangs.
    int bangUntilGivenUp() {
        int bangs = 0;
        // The bound is 12800 steps, or 200 s at 64 steps a second. Duz's longest possible waits
        // add up to 15 + 12 + 10 + 9 + 8 + 8 + 20 = 82 s, so reaching the bound means that the NPC
        // is stuck.
        for (int i = 0; i < 64 * 200 && brain().currentState == NPCAIState::AskToOpenDoor; ++i) {
            step();
            if (fired("DoorBanging")) ++bangs;
            face->timeBeforeCanSayVoiceAgain = 0.0f;
            // The pointer is fetched again after each step, because a step may replace or drop the
            // current task. It is null in the run without one.
            const NPCTask* t = npc().currentTask.get();
            // The loop stops in the very step that starts the ignore timer. This lets the callers
            // compare it with exactly 5.0, before another step has counted it down.
            if (npc().numberOfTimeNareiLoosePatience < 1 && npc().ignoreLockedDoorTimer > 0.0f) break;
            if (t != nullptr && t->goalFailed) break;
        }
        return bangs;
    }
};

// The rig's door has no bell, so all seven of Duz's rings are bangs and can be counted through one
// trigger.
TEST(NPCDoorTest, DuzBangsSevenTimesThenHisWalkFailsAndDoorsArePassedOverForFiveSeconds) {
    LockedDoorRig r(true);
    EXPECT_EQ(r.bangUntilGivenUp(), 7);
    EXPECT_FALSE(r.animator->getBool("LookingLocker"));
    EXPECT_TRUE(r.brain().GetBoolFromMemory("ignoredDoor"));
    EXPECT_EQ(r.npc().ignoreLockedDoorTimer, 5.0f);
}

// The same seven bangs are expected, so the missing task changes only the ending. The timer is
// started here too, which keeps the NPC from going straight back to the same door.
TEST(NPCDoorTest, WithoutAWalkToFailTheLastWaitEndsInSearching) {
    LockedDoorRig r(false);
    EXPECT_EQ(r.bangUntilGivenUp(), 7);
    EXPECT_EQ(r.brain().currentState, NPCAIState::Searching);
    EXPECT_EQ(r.npc().ignoreLockedDoorTimer, 5.0f);
}

// -- locked in --------------------------------------------------------------------------------------

struct TrappedCase {
    const char* name;
    float playerDistance;
    bool bashes;
    // The range is inclusive and holds the voice numbers the call may pick from. The two cases
    // have separate ranges, so the number alone shows which kind of call was made.
    int firstVoice, lastVoice;
    float nextMin, nextMax;
};

class NPCTrappedTest : public ::testing::TestWithParam<TrappedCase> {};

// The wait is set to 3 s before the first step. The near case must call in spite of it, while the
// far case has to stay silent until the test lets the wait run out.
TEST_P(NPCTrappedTest, NearThePlayerItCallsOtherwiseItBashes) {
    const TrappedCase& c = GetParam();
    DoorRig r;
    r.start(NPCAIState::Moving);
    NPCController& npc = r.npc();
    r.leaf->isLocked = true;
    npc.lastFloorTag = r.roomFloor;
    npc.RunDoorCheckUp(r.door);
    r.place({-2.0f, 0.0f, 1.0f});
    // The target is cleared first, so the check below proves that this step chose the player and
    // did not merely keep her.
    npc.currentTarget.reset();
    r.w.you.root.transform().setPosition({-2.0f + c.playerDistance, 0.0f, 1.0f});
    // The flag starts raised, so the near case has to lower it actively; starting from false would
    // pass without any such step.
    r.animator->setBool("AngryBashDoor", true);
    npc.timeBeforeNareiLoosePatience = 3.0f;
    r.step();
    EXPECT_EQ(r.animator->getBool("AngryBashDoor"), c.bashes);
    EXPECT_EQ(npc.dontLookForced, c.bashes);
    EXPECT_EQ(npc.currentTarget.get() == &r.w.you.tag, !c.bashes) << "close by the player becomes the target";
    if (!c.bashes) {
        EXPECT_TRUE(r.saying().rfind("voice ", 0) == 0) << "calling stops the bashing and calls at once";
    } else {
        EXPECT_EQ(r.saying(), "");
        npc.timeBeforeNareiLoosePatience = 0.0f;
        r.step();
    }
    // "voice " is six characters long, so "voice 27" gives 27. An empty line would make `substr`
    // throw here, so this also relies on something having been said.
    const int said = std::stoi(r.saying().substr(6));
    EXPECT_GE(said, c.firstVoice);
    EXPECT_LE(said, c.lastVoice);
    EXPECT_GE(npc.timeBeforeNareiLoosePatience, c.nextMin);
    EXPECT_LE(npc.timeBeforeNareiLoosePatience, c.nextMax);
    EXPECT_EQ(r.brain().currentState, NPCAIState::TrappedInRoom);
}

// The switch from calling to bashing is only bracketed by these rows: it lies somewhere between 2
// m and 5 m.
INSTANTIATE_TEST_SUITE_P(Distances, NPCTrappedTest,
                         ::testing::Values(TrappedCase{"TwoMetres", 2.0f, false, 27, 28, 6.0f, 8.0f},
                                           TrappedCase{"FiveMetres", 5.0f, true, 25, 26, 7.0f, 9.0f}),
                         [](const ::testing::TestParamInfo<TrappedCase>& info) { return std::string(info.param.name); });

// -- a door opened while it waits ---------------------------------------------------------------------------

TEST(NPCDoorTest, ADoorOpenedWhileItWaitsEndsEachWait) {
    // The three waiting states share one setup and one ending, but each clears only what it put up
    // itself, which is why the checks at the end depend on the state.
    for (NPCAIState waiting : {NPCAIState::AskToOpenDoor, NPCAIState::TrappedInRoom, NPCAIState::WaitingForPlayerToOpenDoor}) {
        SCOPED_TRACE(std::string(engine::enumName(waiting)));
        DoorRig r;
        r.start(waiting);
        NPCController& npc = r.npc();
        npc.playerInteractedDoor = r.door;
        npc.currentTask = task("Wait", TaskPriority::Normal, waiting);
        // The delay of 30 s and the ring wait of 5 s are far longer than the two steps taken, so
        // neither can end the wait in place of the door.
        npc.currentTask->delayActionTime = 30.0f;
        npc.numberOfTimeNareiLoosePatience = 7;
        npc.timeBeforeNareiLoosePatience = 5.0f;
        // The animation flags and the forced look are raised by hand, because the NPC is started
        // directly in the waiting state and the cleanup needs something to clear.
        r.animator->setBool("LookingLocker", true);
        r.animator->setBool("AngryBashDoor", true);
        npc.dontLookForced = true;
        r.step();
        EXPECT_EQ(r.brain().currentState, waiting) << "a closed door keeps it waiting";
        r.leaf->isOpened = true;
        // Without a target the opened door must lead to searching; the next test keeps the target
        // and expects a meeting instead.
        npc.currentTarget.reset();
        r.step();
        EXPECT_EQ(r.brain().currentState, NPCAIState::Searching) << "without a target to meet it searches";
        if (waiting == NPCAIState::AskToOpenDoor) {
            EXPECT_FALSE(r.animator->getBool("LookingLocker"));
        }
        if (waiting == NPCAIState::TrappedInRoom) {
            EXPECT_FALSE(r.animator->getBool("AngryBashDoor"));
            EXPECT_FALSE(npc.dontLookForced);
        }
    }
}

TEST(NPCDoorTest, ADoorOpenedWhileItWaitsMeetsTheTarget) {
    for (NPCAIState waiting : {NPCAIState::AskToOpenDoor, NPCAIState::TrappedInRoom, NPCAIState::WaitingForPlayerToOpenDoor}) {
        SCOPED_TRACE(std::string(engine::enumName(waiting)));
        DoorRig r;
        r.start(waiting);
        NPCController& npc = r.npc();
        npc.charType = NPCController::CharacterType::Good;  // a good character chases the target it meets
        npc.playerInteractedDoor = r.door;
        npc.currentTask = task("Wait", TaskPriority::Normal, waiting);
        npc.currentTask->delayActionTime = 30.0f;
        npc.numberOfTimeNareiLoosePatience = 7;
        npc.timeBeforeNareiLoosePatience = 5.0f;
        // The door is open before the first step, so a single step has to notice it and leave the
        // wait.
        r.leaf->isOpened = true;
        r.step();
        EXPECT_EQ(r.brain().currentState, NPCAIState::FoundPlayer);
        // The player has not moved, so the remembered position must equal hers exactly.
        EXPECT_EQ(npc.lastPositionToLook, r.w.you.root.transform().position());
    }
}

TEST(NPCDoorTest, WaitingForThePlayerFailsItsTaskWhenTheDelayRunsOut) {
    DoorRig r;
    r.start(NPCAIState::WaitingForPlayerToOpenDoor);
    NPCController& npc = r.npc();
    npc.playerInteractedDoor = r.door;
    auto wait = task("Wait", TaskPriority::Normal, NPCAIState::WaitingForPlayerToOpenDoor);
    // Two steps of delay leave one after the first step, so the task must not have failed yet.
    wait->delayActionTime = 2.0f * kStep;
    npc.currentTask = wait;
    r.step();
    EXPECT_FALSE(wait->goalFailed);
    // The task is also put on the brain's list, so that the step's bookkeeping deals with it as a
    // listed task once it fails.
    r.brain().npcTasks = {wait};
    npc.currentTask = wait;
    // With exactly one step of delay left, the next step uses it up. The test's own `wait` handle
    // keeps the task alive, so it can still be read after the controller has let go of it.
    wait->delayActionTime = kStep;
    r.step();
    EXPECT_EQ(npc.currentTask, nullptr) << "the failed task is set aside by the step's bookkeeping";
    EXPECT_FALSE(wait->activated);
}

}  // namespace

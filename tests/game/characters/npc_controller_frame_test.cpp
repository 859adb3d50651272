// The NPC's physics step: hunger, the busy hold, the dispatch edges, the task bookkeeping, the lost-sight
// memory, the state setter, the task start, the detection list and the facing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/random.hpp"
#include "game/levels/hallway_teleporter.hpp"
#include "game/world/ai_room_manager.hpp"
#include "npc_fixture.hpp"

namespace {

using npc_test::kStep;
using npc_test::NpcWorld;
using npc_test::task;
using Hunger = NPCController::HungerLevel;

// -- hunger ------------------------------------------------------------------------------------

struct HungerCase {
    std::string name;
    ChallengeChosen challenge;
    float start;
    // The exact value after one step. The tests compare it without a tolerance, which works
    // because a step is 1/64 second, so halves and quarters of it are exact in binary floating
    // point.
    float expected;
    Hunger level;
};

class NPCHungerTest : public ::testing::TestWithParam<HungerCase> {};

// Challenge, undead flag and hunger are all set after the start, so precisely one step of growth
// lies between the starting value and the expected one.
TEST_P(NPCHungerTest, GrowsByTheChallengeAndIsCappedIntoItsLevel) {
    const HungerCase& c = GetParam();
    NpcWorld w;
    w.start(NPCAIState::Defend);
    NPCController& npc = w.controller();
    w.data.challengeChosen = c.challenge;
    npc.undead = true;
    npc.hungerLevel = c.start;
    w.physicsStep();
    EXPECT_EQ(npc.hungerLevel, c.expected);
    EXPECT_EQ(npc.currentHungerLevel, c.level);
}

// Normal adds half a step: 10 becomes 10.0078125. Easy, Extreme and Practice add a quarter, so 160
// - 1/256 lands exactly on 160 and is still severe, just as exactly 30 is still no hunger. On Easy
// a value of 500 is cut to 220, while on Hard 400 stands.
INSTANTIATE_TEST_SUITE_P(
    Challenges, NPCHungerTest,
    ::testing::Values(HungerCase{"NormalGrowsByHalfAStep", ChallengeChosen::Normal, 10.0f, 10.0f + kStep / 2.0f, Hunger::NoHunger},
                      HungerCase{"EasyOverTheCapIsCut", ChallengeChosen::Easy, 500.0f, 220.0f, Hunger::ExtremeHunger},
                      HungerCase{"HardStartIsStarvingAtOnce", ChallengeChosen::Hard, 400.0f, 400.0f, Hunger::ExtremeHunger},
                      HungerCase{"Exactly160IsSevere", ChallengeChosen::Easy, 160.0f - kStep / 4.0f, 160.0f, Hunger::SevereHunger},
                      HungerCase{"Exactly30IsNone", ChallengeChosen::Extreme, 30.0f - kStep / 4.0f, 30.0f, Hunger::NoHunger},
                      HungerCase{"Above100IsSevere", ChallengeChosen::Practice, 100.5f, 100.5f + kStep / 4.0f, Hunger::SevereHunger}),
    [](const ::testing::TestParamInfo<HungerCase>& info) { return info.param.name; });

// The fixture's NPC is living unless a test says otherwise, so its hunger must come through the
// step without any change.
TEST(NPCControllerFrameTest, OnlyAnUndeadBodyHungers) {
    NpcWorld w;
    w.start(NPCAIState::Defend);
    w.controller().hungerLevel = 50.0f;
    w.physicsStep();
    EXPECT_EQ(w.controller().hungerLevel, 50.0f);
}

TEST(NPCControllerFrameTest, AnInjuredLivingBodyBleedsAtZeroAndDrawsTheNextInterval) {
    NpcWorld w;
    w.start(NPCAIState::Defend);
    NPCController& npc = w.controller();
    npc.healthState = HealthState::Injured;
    npc.timeBeforeNextBloodSpawned = 0.0f;
    w.physicsStep();
    EXPECT_GE(npc.timeBeforeNextBloodSpawned, 1.5f);
    EXPECT_LE(npc.timeBeforeNextBloodSpawned, 3.1f);
    const float drawn = npc.timeBeforeNextBloodSpawned;
    w.physicsStep();
    EXPECT_FLOAT_EQ(npc.timeBeforeNextBloodSpawned, drawn - kStep);

    // The body is still injured here, so only the undead flag can be what keeps the timer at zero
    // and prevents a new draw.
    npc.undead = true;
    npc.timeBeforeNextBloodSpawned = 0.0f;
    w.physicsStep();
    EXPECT_EQ(npc.timeBeforeNextBloodSpawned, 0.0f) << "an undead body does not bleed";
}

// -- the skip, the busy hold and the dispatch edges --------------------------------------------------

TEST(NPCControllerFrameTest, DeadPlayerOrSleepingNPCStopsTheWholeStep) {
    NpcWorld w;
    w.start(NPCAIState::Defend);
    NPCController& npc = w.controller();
    // This cooldown serves as the witness. A step that runs shortens it, so finding exactly 1
    // afterwards proves the step stopped before even the cooldowns.
    npc.coolDownBullyTime = 1.0f;
    npc.isActive = false;
    w.physicsStep();
    EXPECT_EQ(npc.coolDownBullyTime, 1.0f);
    // Woken again before the player dies, so that the second check depends on his death alone.
    npc.isActive = true;
    w.you.health.isDead = true;
    w.physicsStep();
    EXPECT_EQ(npc.coolDownBullyTime, 1.0f);
}

struct BusyCase {
    std::string name;
    // Kept as an int so that the cases can also pass values outside the enum, such as -1 and 52.
    int state;
    bool runsOn;
};

class NPCBusyTest : public ::testing::TestWithParam<BusyCase> {};

// A finished task is booked by the postlude: the task gone is the sign that the step ran to its end.
TEST_P(NPCBusyTest, ABusyBodyStopsAfterTheCooldownsUnlessDyingOrActing) {
    const BusyCase& c = GetParam();
    NpcWorld w;
    w.start(static_cast<NPCAIState>(c.state));
    NPCController& npc = w.controller();
    // The setup is read from the case name: rfind with position 0 matches only at the beginning,
    // so names starting with "Busy" get a busy body and the others a free one. Renaming a case can
    // therefore change what it tests.
    npc.inAction = c.name.rfind("Busy", 0) == 0;
    npc.coolDownBullyTime = 1.0f;
    npc.currentTask = task("Done", TaskPriority::Low, NPCAIState::Idle);
    npc.currentTask->goalAchieved = true;
    w.physicsStep();
    EXPECT_FLOAT_EQ(npc.coolDownBullyTime, 1.0f - kStep) << "the cooldowns always run";
    EXPECT_EQ(npc.currentTask == nullptr, c.runsOn);
    if (c.runsOn) {
        EXPECT_EQ(w.brain().currentState, NPCAIState::DoingTasks) << "the booked task asks for the next";
    }
}

// Being busy stops the idle NPC but not one that is being killed or is inside an action. The two
// values outside the enum have no state of their own, yet the step must still reach its end with
// them.
INSTANTIATE_TEST_SUITE_P(States, NPCBusyTest,
                         ::testing::Values(BusyCase{"BusyGetsKilled", static_cast<int>(NPCAIState::GetsKilled), true},
                                           BusyCase{"BusyInDoingAction", static_cast<int>(NPCAIState::InDoingAction), true},
                                           BusyCase{"BusyIdle", static_cast<int>(NPCAIState::Idle), false},
                                           BusyCase{"FreeIdle", static_cast<int>(NPCAIState::Idle), true},
                                           BusyCase{"StateAboveTheLast", 52, true},
                                           BusyCase{"NegativeState", -1, true},
                                           BusyCase{"Defend", static_cast<int>(NPCAIState::Defend), true},
                                           BusyCase{"Insane", static_cast<int>(NPCAIState::Insane), true}),
                         [](const ::testing::TestParamInfo<BusyCase>& info) { return info.param.name; });

// -- the task cycle ------------------------------------------------------------------------------

TEST(NPCControllerFrameTest, AchievedTaskIsRemovedItsFollowUpsActivatedAndTheNextOneStarted) {
    // The cycle takes two steps. The first books the finished task, wakes its follow-up and sets
    // DoingTasks; the second acts on that state, picks the task and moves to the state the task
    // asks for.
    NpcWorld w;
    w.start(NPCAIState::Defend);
    NPCController& npc = w.controller();
    NPCAI& brain = w.brain();
    auto first = task("First", TaskPriority::Important, NPCAIState::Defend);
    // Follow-ups are found by task name, so this text must match the name given to the second task
    // below.
    first->activateTasksOnComplete = {"Later"};
    brain.npcTasks = {first, task("Later", TaskPriority::High, NPCAIState::Idle, false)};
    // The current task and the list entry are the same shared object, so the flag set on one is
    // seen through the other and the finished task can be removed from the list.
    npc.currentTask = first;
    first->goalAchieved = true;
    w.physicsStep();
    ASSERT_EQ(brain.npcTasks.size(), 1u);
    EXPECT_TRUE(brain.npcTasks[0]->activated);
    EXPECT_EQ(brain.currentState, NPCAIState::DoingTasks);
    EXPECT_EQ(brain.prevState, NPCAIState::Defend);
    w.physicsStep();
    ASSERT_NE(npc.currentTask, nullptr);
    EXPECT_EQ(npc.currentTask->taskName, "Later");
    EXPECT_EQ(brain.currentState, NPCAIState::Idle);
    // The full 5 seconds show that the step which starts the task doesn't yet count down its wait.
    EXPECT_EQ(npc.npcWaitingToDoNextTaskTimer, 5.0f);
    EXPECT_TRUE(w.cw.tw.logContains("Task started : Later"));
}

// Failure differs from success in that the task stays in the list. Its failed mark is cleared and
// it is deactivated, so it can be run afresh if some other task names it as a follow-up.
TEST(NPCControllerFrameTest, FailedTaskIsSetAsideUntilAFollowUpActivatesItAgain) {
    NpcWorld w;
    w.start(NPCAIState::Defend);
    NPCController& npc = w.controller();
    NPCAI& brain = w.brain();
    auto walk = task("Walk", TaskPriority::Important, NPCAIState::Defend);
    walk->activateTasksOnFailed = {"Retry"};
    brain.npcTasks = {walk, task("Retry", TaskPriority::Low, NPCAIState::Defend, false)};
    npc.currentTask = walk;
    walk->goalFailed = true;
    w.physicsStep();
    EXPECT_EQ(brain.npcTasks.size(), 2u) << "a failed task stays in the list";
    EXPECT_FALSE(walk->activated);
    EXPECT_FALSE(walk->goalFailed);
    EXPECT_TRUE(brain.npcTasks[1]->activated);
    EXPECT_EQ(brain.currentState, NPCAIState::DoingTasks);
    w.physicsStep();
    // Walk has the priority Important and Retry only Low, so the choice shows that an inactive
    // task is skipped whatever its priority.
    EXPECT_EQ(npc.currentTask->taskName, "Retry") << "the failed one is passed over";
}

// A found goal is the third way for a task to end. The task is dropped and deactivated as after a
// failure, but the state stays as it was, where the other two endings switch to DoingTasks.
TEST(NPCControllerFrameTest, FoundGoalDropsTheTaskWithoutSeekingANewOne) {
    NpcWorld w;
    w.start(NPCAIState::Defend);
    NPCController& npc = w.controller();
    auto watch = task("Watch", TaskPriority::Normal, NPCAIState::Defend);
    w.brain().npcTasks = {watch};
    npc.currentTask = watch;
    watch->goalFound = true;
    w.physicsStep();
    EXPECT_EQ(npc.currentTask, nullptr);
    EXPECT_FALSE(watch->activated);
    EXPECT_EQ(w.brain().currentState, NPCAIState::Defend);
}

// With nothing to choose from, the NPC makes itself a searching task. It becomes the current task
// without entering the list, so the list stays empty.
TEST(NPCControllerFrameTest, AnEmptyListAfterTheLastTaskGivesTheSearchingFallback) {
    NpcWorld w;
    w.start(NPCAIState::DoingTasks);
    w.physicsStep();
    ASSERT_NE(w.controller().currentTask, nullptr);
    EXPECT_EQ(w.controller().currentTask->taskName, "Searching");
    EXPECT_EQ(w.brain().currentState, NPCAIState::Searching);
    EXPECT_TRUE(w.brain().npcTasks.empty());
}

TEST(NPCControllerFrameTest, IdleTaskWaitsFiveSecondsThenSucceeds) {
    NpcWorld w;
    w.start(NPCAIState::Defend);
    NPCController& npc = w.controller();
    auto wait = task("Wait", TaskPriority::Normal, NPCAIState::Idle);
    w.brain().npcTasks = {wait};
    npc.currentTask = wait;
    // Started by a direct call, so no step is spent on choosing the task and the count below
    // begins with the full wait.
    npc.StartTask();
    // Five seconds are 320 steps. After 319 the task must still be running, and the next step must
    // both finish it and book it, leaving no current task and an empty list.
    for (int i = 0; i < 5 * 64 - 1; ++i) w.physicsStep();
    EXPECT_FALSE(wait->goalAchieved);
    EXPECT_EQ(npc.currentTask, wait);
    w.physicsStep();
    EXPECT_TRUE(wait->goalAchieved);
    EXPECT_EQ(npc.currentTask, nullptr);
    EXPECT_TRUE(w.brain().npcTasks.empty());
}

// StartTask is called directly and no physics step runs in between, so each position checked is
// the one StartTask itself wrote.
TEST(NPCControllerFrameTest, WalkTaskGoesToItsPositionOrToItsPointAndFailsWithNeither) {
    NpcWorld w;
    w.start(NPCAIState::Defend);
    NPCController& npc = w.controller();
    auto byVector = task("ByVector", TaskPriority::Normal, NPCAIState::Moving);
    byVector->positionToGo = {3.0f, 0.0f, 4.0f};
    npc.currentTask = byVector;
    npc.StartTask();
    EXPECT_EQ(npc.finalMoveLocation, (engine::Vector3{3.0f, 0.0f, 4.0f}));
    EXPECT_EQ(npc.lastPositionToLook, npc.finalMoveLocation);
    EXPECT_TRUE(w.cw.tw.logContains("task with coordinate movement : "));

    auto byPoint = task("ByPoint", TaskPriority::Normal, NPCAIState::Moving);
    // The point hangs on the player's root, which stands at the origin, so its local offset is
    // also its position in the world. The task's own positionToGo is left unset so that the point
    // is used.
    byPoint->positionPoint = &w.cw.point("Spot", w.you.root, {-2.0f, 0.0f, 1.0f});
    npc.currentTask = byPoint;
    npc.StartTask();
    EXPECT_EQ(npc.finalMoveLocation, (engine::Vector3{-2.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(w.cw.tw.logContains("task with waypoint movement : "));

    auto nowhere = task("Nowhere", TaskPriority::Normal, NPCAIState::Moving);
    npc.currentTask = nowhere;
    npc.StartTask();
    EXPECT_TRUE(nowhere->goalFailed) << "a walk with nowhere to go fails instead of reading a missing point";
    EXPECT_EQ(w.brain().currentState, NPCAIState::Moving);
    // The failed start must not touch the destination: it still holds the point from the walk
    // before.
    EXPECT_EQ(npc.finalMoveLocation, (engine::Vector3{-2.0f, 0.0f, 1.0f}));
}

// -- the lost-sight memory -------------------------------------------------------------------------

TEST(NPCControllerFrameTest, LostSightDropsTheKnowledgeAfterOneSecondAndInvestigatesAtTheLimit) {
    // Two limits run on the same timer. Passing one second only makes the NPC forget what it
    // knows; reaching maxTimeBeforeLoseSight sends it to the place it last looked at.
    NpcWorld w;
    w.start(NPCAIState::FoundPlayer);
    NPCController& npc = w.controller();
    // The lost-target rule keeps a target out of sight; without any the meeting gives way to a search.
    npc.currentTarget = &w.you.tag;
    npc.npcKnows = true;
    // One step short of a second, so the first step lands on exactly 1.0, where the knowledge is
    // kept, and the second goes past it.
    npc.lastTimeDetected = 1.0f - kStep;
    w.physicsStep();
    EXPECT_EQ(npc.lastTimeDetected, 1.0f);
    EXPECT_TRUE(npc.npcKnows) << "exactly one second is not yet over one";
    w.physicsStep();
    EXPECT_FALSE(npc.npcKnows);

    npc.lastPositionToLook = {6.0f, 0.0f, 2.0f};
    // Again one step short, but this limit works the other way: reaching it is already enough, and
    // a single step must change the state.
    npc.lastTimeDetected = npc.maxTimeBeforeLoseSight - kStep;
    // A marker that no part of this case would set. Had the change gone through SetNewNPCState,
    // the previous state would now be FoundPlayer.
    w.brain().prevState = NPCAIState::Dialogue;
    w.physicsStep();
    EXPECT_EQ(w.brain().currentState, NPCAIState::Investigating);
    EXPECT_EQ(w.brain().prevState, NPCAIState::Dialogue) << "the refresh writes the state directly";
    EXPECT_EQ(npc.wayPointChosenLocation, (engine::Vector3{6.0f, 0.0f, 2.0f}));
    EXPECT_TRUE(w.cw.tw.logContains("memory refreshed"));
}

// -- the state setter ------------------------------------------------------------------------------

struct SetterCase {
    std::string name;
    bool fearless;
    bool target;
    NPCAIState expected;
    // The expected relaxTimer. A real flight sets it to 10 and scaredTimer to twice that, 20; a
    // confrontation leaves both at 0.
    float relax;
};

class NPCSetterTest : public ::testing::TestWithParam<SetterCase> {};

// The setter may replace the state it is asked for. A fearless NPC asked to flee confronts
// instead, and the flight timers must then stay at zero, or it would carry the effects of a flight
// it never made.
TEST_P(NPCSetterTest, FleeingTurnsIntoAConfrontationOnlyForTheFearless) {
    const SetterCase& c = GetParam();
    // The fearless pick between its two screams is a draw: this seed picks the scream at the target,
    // which leaves the confrontation in place, whatever ran before.
    engine::Random::initState(1);
    NpcWorld w;
    w.start(NPCAIState::Searching);
    // A fearless NPC faced by its target screams at it or up close at random; the close-up scream holds
    // it in a stand-still action, so the draw is fixed to the scream at the target.
    engine::Random::initState(1);
    NPCController& npc = w.controller();
    npc.isFearLess = c.fearless;
    // The player stands at the origin facing the NPC five metres ahead.
    if (c.target) npc.currentTarget = &w.you.tag;
    // No physics step follows, so the state and the timers checked below are what the setter left.
    npc.SetNewNPCState(NPCAIState::LookingToEscape);
    EXPECT_EQ(w.brain().currentState, c.expected);
    // The previous state is recorded in all the cases, even when the requested state was exchanged
    // for another.
    EXPECT_EQ(w.brain().prevState, NPCAIState::Searching);
    EXPECT_EQ(npc.relaxTimer, c.relax);
    EXPECT_EQ(npc.scaredTimer, 2.0f * c.relax);
}

INSTANTIATE_TEST_SUITE_P(Characters, NPCSetterTest,
                         ::testing::Values(SetterCase{"FearlessFacedByItsTarget", true, true, NPCAIState::FoundPlayer, 0.0f},
                                           SetterCase{"FearlessWithoutATarget", true, false, NPCAIState::FoundPlayer, 0.0f},
                                           SetterCase{"Fearful", false, true, NPCAIState::LookingToEscape, 10.0f},
                                           SetterCase{"FearfulWithoutATarget", false, false, NPCAIState::LookingToEscape, 10.0f}),
                         [](const ::testing::TestParamInfo<SetterCase>& info) { return info.param.name; });

// The counterpart to the fearless cases above: the same NPC and target, but the player is turned
// by 180 degrees and has his back to it. A target that isn't facing it doesn't provoke the
// confrontation, so the flight goes ahead with its usual timer.
TEST(NPCControllerFrameTest, FearlessBehindItsTargetStillFlees) {
    NpcWorld w;
    w.start(NPCAIState::Searching);
    NPCController& npc = w.controller();
    npc.isFearLess = true;
    w.you.root.transform().setRotation(engine::Quaternion::euler(0.0f, 180.0f, 0.0f));
    npc.currentTarget = &w.you.tag;
    npc.SetNewNPCState(NPCAIState::LookingToEscape);
    EXPECT_EQ(w.brain().currentState, NPCAIState::LookingToEscape);
    EXPECT_EQ(npc.relaxTimer, 10.0f);
}

// -- targets ---------------------------------------------------------------------------------------

TEST(NPCControllerFrameTest, AnyTargetNeitherAllyNorHostileBecomesHostileButAnAllyStays) {
    NpcWorld w;
    w.start(NPCAIState::Defend);
    NPCController& npc = w.controller();
    NPCDetectionTag& own = w.npc.tag;
    npc.relaxTimer = 5.0f;  // holds the target through the step
    npc.currentTarget = &w.you.tag;
    w.physicsStep();
    // Counting the entries, instead of only looking for one, lets the check after the second step
    // catch a list that grows by a duplicate with every step.
    EXPECT_EQ(std::count(own.hostile.begin(), own.hostile.end(), NPCCharacter::Player), 1);
    w.physicsStep();
    EXPECT_EQ(std::count(own.hostile.begin(), own.hostile.end(), NPCCharacter::Player), 1) << "added once";

    // The target is still set, so if the ally list were ignored, this step would put the player
    // straight back into the emptied list.
    own.hostile.clear();
    own.allies = {NPCCharacter::Player};
    w.physicsStep();
    EXPECT_TRUE(own.hostile.empty());
}

// The twin shares the NPC's object name but not its character, and the other body has the same
// character as the twin. Only the twin may be missing, which shows that the comparison is made by
// name and not by character.
TEST(NPCControllerFrameTest, DetectionListLeavesOutEveryHandleOnAnObjectOfItsOwnName) {
    NpcWorld w;
    mind_test::NPCBody twin = w.cw.npc("Zazive", NPCCharacter::Duz, {3.0f, 0.0f, 3.0f});
    mind_test::NPCBody other = w.cw.npc("Duz", NPCCharacter::Duz, {-3.0f, 0.0f, 3.0f});
    w.cw.tw.create("Registry").addComponent<NPCTagManager>();
    NPCController& npc = w.controller();
    npc.RefreshNPCDetectionData(true);
    // The order matters as well as the count: the player's handle comes first and the other NPC's
    // after it.
    ASSERT_EQ(npc.npcDetected.size(), 2u);
    EXPECT_EQ(npc.npcDetected[0].get(), &w.you.tag);
    EXPECT_EQ(npc.npcDetected[1].get(), &other.tag);
    EXPECT_TRUE(std::none_of(npc.npcDetected.begin(), npc.npcDetected.end(),
                             [&](const engine::Ref<NPCDetectionTag>& t) { return t.get() == &twin.tag; }))
        << "a namesake is left out with its own handle";
    // The second refresh passes false, and the object now tagged "Player" must drop out. The size
    // of 1 also shows that the list is rebuilt and not added to.
    w.you.root.setTag("Player");
    npc.RefreshNPCDetectionData(false);
    ASSERT_EQ(npc.npcDetected.size(), 1u);
    EXPECT_EQ(npc.npcDetected[0].get(), &other.tag);
}

// -- following the player between maze areas ---------------------------------------------------------

struct PortalCase {
    std::string name;
    NPCAIState state;
    bool follows;
};

class NPCPortalTest : public ::testing::TestWithParam<PortalCase> {};

// The player is in the next area, reached through an opened portal; following it ends the step.
TEST_P(NPCPortalTest, ItFollowsThePlayerThroughAPortalExceptWhileKillingDyingOrPosing) {
    // Following needs a complete chain: the two areas are connected, the player's area lists an
    // opened door, the door has a far end, and the far end has an arrival point.
    const PortalCase& c = GetParam();
    NpcWorld w;
    w.start(c.state);
    NPCController& npc = w.controller();
    AIRoomManager& playerArea = w.cw.tw.create("PlayerArea").addComponent<AIRoomManager>();
    AIRoomManager& npcArea = w.cw.tw.create("NPCArea").addComponent<AIRoomManager>();
    HallwayTeleporter& door = w.cw.tw.create("Door").addComponent<HallwayTeleporter>();
    HallwayTeleporter& farEnd = w.cw.tw.create("FarEnd").addComponent<HallwayTeleporter>();
    door.targetHallwayTeleporter = &farEnd;
    farEnd.pointOfTeleportForAI = &w.cw.tw.create("Arrival").transform();
    playerArea.connectedAIRoomManager = {&npcArea};
    playerArea.teleportersOpened = {&door};
    w.you.controller.activeRoomManager = &playerArea;
    npc.activeRoomManager = &npcArea;
    // A finished task is used as the witness once more. The postlude would remove it, so a task
    // that is still there means the step ended earlier.
    npc.currentTask = task("Done", TaskPriority::Low, NPCAIState::Idle);
    npc.currentTask->goalAchieved = true;
    w.physicsStep();
    // The log line is the sign that a portal was chosen, and it names the far end of the door, not
    // the door itself.
    EXPECT_EQ(w.cw.tw.logContains("tele room found : FarEnd"), c.follows);
    // The killing, dying and stunned branches end the step themselves: no postlude either way.
    const bool branchEndsStep = c.state == NPCAIState::ExecutePlayer || c.state == NPCAIState::MortalAttack ||
                                c.state == NPCAIState::GetsMortalWounded;
    EXPECT_EQ(npc.currentTask != nullptr, c.follows || branchEndsStep) << "following ends the step before the postlude";
}

// Three kinds of outcome are covered. Idle and Searching follow and keep the task; killing and
// being stunned don't follow but still keep it; GoThroughPortal, GetsKilled and StandStillAction
// don't follow and run on to the postlude, which removes it.
INSTANTIATE_TEST_SUITE_P(States, NPCPortalTest,
                         ::testing::Values(PortalCase{"Idle", NPCAIState::Idle, true},
                                           PortalCase{"Searching", NPCAIState::Searching, true},
                                           PortalCase{"GoThroughPortal", NPCAIState::GoThroughPortal, false},
                                           PortalCase{"ExecutePlayer", NPCAIState::ExecutePlayer, false},
                                           PortalCase{"MortalAttack", NPCAIState::MortalAttack, false},
                                           PortalCase{"GetsKilled", NPCAIState::GetsKilled, false},
                                           PortalCase{"GetsMortalWounded", NPCAIState::GetsMortalWounded, false},
                                           PortalCase{"StandStillAction", NPCAIState::StandStillAction, false}),
                         [](const ::testing::TestParamInfo<PortalCase>& info) { return info.param.name; });

// -- facing ---------------------------------------------------------------------------------------

TEST(NPCControllerFrameTest, FacingAPointAboveItTurnsItAboutTheVerticalOnlyWithAUnitRotation) {
    // The NPC stands at (0, 0, 5), so the point lies 3 m to the side, 3 m ahead and 9 m up.
    // Ignoring the height gives a yaw of atan2(3, 3), which is 45 degrees.
    NpcWorld w;
    w.start(NPCAIState::Defend);
    NPCController& npc = w.controller();
    npc.RotateTowardsObject({3.0f, 9.0f, 8.0f});
    const engine::Quaternion q = npc.transform().rotation();
    // A squared length of 1 means the rotation is normalised. The x and z parts near zero mean
    // that it neither pitches nor rolls, so the body stays upright even for a point high above it.
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
    EXPECT_NEAR(q.x, 0.0f, 1e-6f);
    EXPECT_NEAR(q.z, 0.0f, 1e-6f);
    EXPECT_NEAR(npc.transform().eulerAngles().y, 45.0f, 0.01f);
}

}  // namespace

// The NPC's everyday states: going to look, the dialogue's return, searching, meeting a target close by,
// giving up a flight, the ambush side and the walk to an action.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/sphere_collider.hpp"
#include "game/antagonist/mind/stalk_point.hpp"
#include "game/antagonist/mind/waypoint.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"
#include "npc_rig_fixture.hpp"

namespace {

using npc_test::kStep;
using npc_test::NpcRig;
using npc_test::task;

/// The rig with sight: the NPC 5 m ahead of the player, facing him, his "head" collider around his head.
struct SightRig : NpcRig {
    // Tests that need the NPC to see its target use this rig. With the plain NpcRig the player
    // stays unseen, which the hearing and gunner tests rely on.
    SightRig() {
        npc().headPos = &w.npc.head;
        engine::GameObject& head = w.cw.tw.create("head");
        head.transform().setParent(&w.you.head, false);
        head.addComponent<engine::SphereCollider>().setRadius(0.15f);
    }
};

// -- going to look ------------------------------------------------------------------------------------

TEST(NPCEverydayTest, ArrivingWithAnIdleTriggeredTaskDropsItAndUnreachedItFollowsThePlayersArea) {
    // Two outcomes of one state are tested in turn. The NPC stands on the spot it was sent to look
    // at, which counts as arriving. Then the spot is moved away and the result depends on which
    // area the player is in.
    NpcRig r;
    r.start(NPCAIState::Investigating);
    NPCController& npc = r.npc();
    npc.currentTarget.reset();
    npc.lastPositionToLook = npc.transform().position();
    // The task leads to Idle, so there is nothing left to go and do once the NPC has arrived. The
    // step has to empty currentTask and log that it had one.
    npc.currentTask = task("Wait", TaskPriority::Normal, NPCAIState::Idle);
    r.step();
    EXPECT_EQ(npc.currentTask, nullptr);
    EXPECT_TRUE(r.w.cw.tw.logContains("have task"));

    npc.lastPositionToLook = {0.0f, 0.0f, 20.0f};
    // Both start in the same area, so failing to reach the spot leaves the NPC investigating.
    // Moving just the player's manager to the other area is then the one change that sends it
    // searching.
    AIRoomManager& here = r.w.cw.tw.create("Here").addComponent<AIRoomManager>();
    AIRoomManager& there = r.w.cw.tw.create("There").addComponent<AIRoomManager>();
    npc.activeRoomManager = &here;
    r.w.you.controller.activeRoomManager = &here;
    r.step();
    EXPECT_EQ(r.brain().currentState, NPCAIState::Investigating);
    EXPECT_TRUE(r.w.cw.tw.logContains("Unable to reach position"));
    r.w.you.controller.activeRoomManager = &there;
    r.step();
    EXPECT_EQ(r.brain().currentState, NPCAIState::Searching);
}

// -- the dialogue's return ---------------------------------------------------------------------------------

struct DialogueCase {
    // One way back out of a dialogue: the state it interrupted, the two memory flags that steer
    // the return, and the state and voice line expected afterwards.
    const char* name;
    NPCAIState before;
    bool firstTimeSaw, ignoredDoor;
    NPCAIState after;
    // The clip heard after the return. An empty string means the NPC goes back without saying
    // anything.
    const char* line;
};

class NPCDialogueReturnTest : public ::testing::TestWithParam<DialogueCase> {};

TEST_P(NPCDialogueReturnTest, AQuarterSecondAfterTheLineItGoesBack) {
    // Each row runs the same script: enter Dialogue with no line playing, plant the state to
    // return to and the memory flags, then step up to and over the quarter second.
    const DialogueCase& c = GetParam();
    NpcRig r;
    r.start(NPCAIState::Dialogue);
    // Moving is a marker that no row returns to. If the return to Searching went through the state
    // setter, this value would be replaced, as the flight test shows when RunAway ends up in
    // prevState.
    r.brain().prevState = NPCAIState::Moving;
    r.brain().stateBeforeDialogue = c.before;
    r.brain().memoryData.emplace_back("firstTimeSaw", 0, "", 0.0f, c.firstTimeSaw);
    r.brain().memoryData.emplace_back("ignoredDoor", 0, "", 0.0f, c.ignoredDoor);
    // A step is 1/64 s, so 16 steps make exactly 0.25 s. The comparison is strict, so the NPC is
    // still in Dialogue here and leaves on step 17, at about 0.266 s.
    r.steps(16);
    EXPECT_EQ(r.brain().currentState, NPCAIState::Dialogue) << "a quarter second is not more than one";
    r.step();
    EXPECT_EQ(r.brain().currentState, c.after);
    EXPECT_EQ(r.saying(), c.line);
    // The first sighting is used up by the return, so its line can't be spoken again on the next
    // one. Rows that start with the flag false just keep it false.
    EXPECT_FALSE(r.brain().GetBoolFromMemory("firstTimeSaw"));
    EXPECT_EQ(r.npc().delayBetweenDialogue, 0.0f);
    if (c.before == NPCAIState::Searching) {
        EXPECT_EQ(r.brain().prevState, NPCAIState::Moving) << "a direct write";
    }
    // Going back to the target also prepares the approach: the agent stops 2 m short of him, and
    // the place to look is refreshed to where the player is now.
    if (c.after == NPCAIState::FoundPlayer) {
        EXPECT_EQ(r.agent->stoppingDistance(), 2.0f);
        EXPECT_EQ(r.npc().lastPositionToLook, r.w.you.root.transform().position());
    }
    // This row is in Dialogue both before and after, so the state alone proves nothing. The
    // Talking trigger shows that a new line began, and stateBeforeDialogue now holds FoundPlayer,
    // so the next return leads to the target instead of into Dialogue again.
    if (c.after == NPCAIState::Dialogue) {
        EXPECT_TRUE(r.fired("Talking"));
        EXPECT_EQ(r.brain().stateBeforeDialogue, NPCAIState::FoundPlayer);
    }
}

// The rows with a first sighting differ by the ignored door: without it the NPC says voice 2 and
// resumes the target at once, with it voice 3 opens another round of dialogue.
INSTANTIATE_TEST_SUITE_P(
    Returns, NPCDialogueReturnTest,
    ::testing::Values(DialogueCase{"ToSearchingOnly", NPCAIState::Searching, false, false, NPCAIState::Searching, ""},
                      DialogueCase{"ToTheTargetAgain", NPCAIState::FoundPlayer, false, false, NPCAIState::FoundPlayer, ""},
                      DialogueCase{"FirstSightingOutsideRooms", NPCAIState::FoundPlayer, true, false, NPCAIState::FoundPlayer,
                                   "voice 2"},
                      DialogueCase{"FirstSightingAfterAnIgnoredDoor", NPCAIState::Dialogue, true, true, NPCAIState::Dialogue,
                                   "voice 3"}),
    [](const ::testing::TestParamInfo<DialogueCase>& info) { return std::string(info.param.name); });

// A line that never seems to end must not hold the NPC in Dialogue. The clip lasts 60 s, so
// silence after little more than five can only come from the cut.
TEST(NPCEverydayTest, ALineStillPlayingAfterFiveSecondsIsCut) {
    NpcRig r;
    r.start(NPCAIState::Dialogue);
    r.brain().stateBeforeDialogue = NPCAIState::Searching;
    r.face->voices[5] = mind_test::line("long", 60.0f);
    r.face->PlayVoiceNumber(5, true);
    ASSERT_EQ(r.saying(), "long");
    // 5 * 64 steps are exactly 5.0 s and the limit is strict, so the line survives this and is cut
    // by step 321. The cut also resets the counter, ready for the next line.
    r.steps(5 * 64);
    EXPECT_EQ(r.saying(), "long") << "five seconds are not more than five";
    r.step();
    EXPECT_EQ(r.saying(), "");
    EXPECT_EQ(r.npc().countDownSafeFailTimer, 0.0f);
    EXPECT_EQ(r.brain().currentState, NPCAIState::Dialogue) << "the quarter second after the line still runs";
}

// -- searching --------------------------------------------------------------------------------------

TEST(NPCEverydayTest, ARoomPointGivesAFourSecondPauseWithALookAroundAndMarksTheRoom) {
    // Follows one pause at a room waypoint from the step that starts it to the step that ends it,
    // checking what is marked on arrival and what is released at the end.
    NpcRig r;
    r.start(NPCAIState::Searching);
    NPCController& npc = r.npc();
    AIRoom& room = r.w.cw.tw.create("Class").addComponent<AIRoom>();
    Waypoint& point = r.w.cw.tw.create("RoomPoint").addComponent<Waypoint>();
    point.type = WayPointType::Room;
    point.room = &room;
    // The point just walked to is the previous waypoint, so its type decides the pause. Setting
    // the destination to the NPC's own position below makes it count as arrived.
    npc.prevWaypoint = &point;
    npc.nextWaypointMoveTimer = 0.0f;  // the start's own search may have drawn a pause
    npc.delayBetweenLooking = 3.0f;
    r.agent->setDestination(npc.transform().position());
    r.step();
    EXPECT_TRUE(room.isVisitedRoom);
    EXPECT_TRUE(point.pointVisitedBefore);
    // The pause is set to 4 s and already loses one step within the same step, which leaves
    // 3.984375 s. The 255 steps that follow take it to exactly 0, since 256 / 64 = 4.
    EXPECT_FLOAT_EQ(npc.nextWaypointMoveTimer, 4.0f - kStep);
    EXPECT_TRUE(r.fired("Thinking"));
    EXPECT_TRUE(r.fired("LookingAround")) << "a pause of two or more looks around";
    // Forced looking is held back for as long as the pause lasts and is given back when the timer
    // reaches 0. Both ends are checked so that the flag can't stay set.
    EXPECT_TRUE(npc.dontLookForced);
    r.steps(4 * 64 - 1);
    EXPECT_EQ(npc.nextWaypointMoveTimer, 0.0f);
    EXPECT_FALSE(npc.dontLookForced);
    EXPECT_TRUE(r.brain().isSearchingForWayPoints) << "with the pause over it asks for the next point";
    EXPECT_FALSE(npc.isLookingAround);
}

// At 20 m the seen target is too far to be met directly, so the NPC goes to look at where he
// stands. It walks at patrol speed, and prevState keeps the marker Moving because the state is
// written without the setter.
TEST(NPCEverydayTest, ATargetSeenBeyondSeventeenIsInvestigatedWithoutTheSetter) {
    SightRig r;
    r.start(NPCAIState::Searching);
    r.brain().prevState = NPCAIState::Moving;
    r.place({0.0f, 0.0f, 20.0f});
    r.step();
    EXPECT_EQ(r.brain().currentState, NPCAIState::Investigating);
    EXPECT_EQ(r.brain().prevState, NPCAIState::Moving);
    const engine::Vector3 player = r.w.you.root.transform().position();
    EXPECT_EQ(r.npc().lastPositionToLook, player);
    EXPECT_EQ(r.npc().wayPointChosenLocation, player) << "it patrols there";
    EXPECT_EQ(r.agent->speed(), r.npc().patrolSpeed);
}

// How long a sound has been heard, in steps of 1/64 s, and which of the three graded reactions it
// should have caused by then.
struct SearchHearingCase {
    const char* name;
    bool good;
    bool playerInLocker;
    int steps;
    // The reactions are separate: reacts means that the place to look moves to the sound, walks
    // that the agent's destination changes, and runs that its speed rises to runSpeed.
    bool reacts;
    bool walks;
    bool runs;
};

class NPCSearchHearingTest : public ::testing::TestWithParam<SearchHearingCase> {};

// The player runs some 5 m from the searching NPC, out of its sight.
TEST_P(NPCSearchHearingTest, ASoundHeardLongEnoughIsTurnedToWalkedToOrRunTo) {
    const SearchHearingCase& c = GetParam();
    NpcRig r;
    r.start(NPCAIState::Searching);
    NPCController& npc = r.npc();
    npc.charType = c.good ? NPCController::CharacterType::Good : NPCController::CharacterType::Evil;
    npc.npcDetected = {&r.w.you.tag};
    r.w.you.controller.run = true;
    r.w.you.controller.isInLocker = c.playerInLocker;
    r.w.you.root.transform().setPosition({2.0f, 0.0f, 0.0f});  // a sound at the world origin counts as none
    // The starting place to look is about 27 m from the player, so ending within 2 m of him can
    // only mean that the sound was taken up.
    npc.lastPositionToLook = {20.0f, 0.0f, 20.0f};
    const engine::Vector3 away{10.0f, 0.0f, 20.0f};
    r.agent->setDestination(away);
    // A speed of 1 serves as a marker. The walking rows still expect it afterwards, so walking to
    // a sound must leave the speed alone and just the running row may change it.
    r.agent->setSpeed(1.0f);
    const engine::Vector3 before = npc.lastPositionToLook;
    r.steps(c.steps);
    const engine::Vector3 player = r.w.you.root.transform().position();
    // The place to look is compared with some slack, while the untouched case below demands exact
    // equality with the starting value.
    EXPECT_EQ((npc.lastPositionToLook - player).magnitude() < 2.0f, c.reacts);
    if (c.reacts) {
        EXPECT_EQ(npc.wayPointChosenLocation, npc.lastPositionToLook);
        EXPECT_EQ(r.agent->stoppingDistance(), 0.0f);
    } else {
        EXPECT_EQ(npc.lastPositionToLook, before);
    }
    // The destination set beforehand lies more than 21 m from the player, so a shift of over 1 m
    // marks a real change of goal. A good NPC takes over the place to look but keeps this
    // destination.
    EXPECT_EQ((r.agent->destination() - away).magnitude() > 1.0f, c.walks) << "only an evil NPC walks to it";
    EXPECT_EQ(r.agent->speed(), c.runs ? npc.runSpeed : 1.0f);
}

// The thresholds are 0.2 s and 3 s: 12 steps are 0.1875 s, 14 are about 0.219 s and 193 are about
// 3.016 s. The locker row uses the same 193 steps as the running row, so the locker alone explains
// why it just walks.
INSTANTIATE_TEST_SUITE_P(
    Durations, NPCSearchHearingTest,
    ::testing::Values(SearchHearingCase{"NotYetAFifthOfASecond", false, false, 12, false, false, false},
                      SearchHearingCase{"EvilWalksToIt", false, false, 14, true, true, false},
                      SearchHearingCase{"GoodOnlyTurns", true, false, 14, true, false, false},
                      SearchHearingCase{"FromThreeSecondsItRuns", false, false, 193, true, true, true},
                      SearchHearingCase{"NotWhileThePlayerHidesInALocker", false, true, 193, true, true, false}),
    [](const ::testing::TestParamInfo<SearchHearingCase>& info) { return std::string(info.param.name); });

// -- meeting a target ---------------------------------------------------------------------------------

struct NearCase {
    // A distance on either side of the 2 m limit, and whether the gunner retreats at it. Exactly 2
    // still counts as near.
    const char* name;
    float distance;
    bool backsOff;
};

class NPCMeetingDistanceTest : public ::testing::TestWithParam<NearCase> {};

// A gunner facing a hostile backs off only while it is near, within 2.
TEST_P(NPCMeetingDistanceTest, TwoMetresIsNear) {
    const NearCase& c = GetParam();
    NpcRig r;
    r.start(NPCAIState::FoundPlayer);
    NPCController& npc = r.npc();
    npc.weaponType = NPCController::WeaponType::Gun;
    npc.charType = NPCController::CharacterType::Good;
    // The back point hangs on the NPC's root, 3 m behind it, so it moves along when the NPC is
    // placed. That is why it can be set before the distance is.
    npc.backPoint = &r.w.cw.point("Back", r.w.npc.root, {0.0f, 0.0f, -3.0f});
    r.w.npc.tag.hostile.push_back(NPCCharacter::Player);
    r.place({0.0f, 0.0f, c.distance});
    const engine::Vector3 before = r.agent->destination();
    r.step();
    EXPECT_EQ(r.brain().currentState, NPCAIState::FoundPlayer);
    if (c.backsOff) {
        // The NPC stands at z = distance and faces the player at the origin, so 3 m behind it is
        // farther out along z: for 2.0 the destination is z = 5.0.
        EXPECT_FLOAT_EQ(r.agent->destination().z, c.distance + 3.0f);
        EXPECT_EQ(r.agent->speed(), npc.patrolSpeed);
        // The agent must not turn the body towards its direction of travel here, or the gunner
        // would show his back to the target while retreating.
        EXPECT_FALSE(r.agent->updateRotation());
    } else {
        EXPECT_EQ(r.agent->destination(), before) << "unseen and far it only keeps its pace";
        EXPECT_EQ(r.agent->speed(), npc.runSpeed) << "a hostile target is run to";
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, NPCMeetingDistanceTest,
                         ::testing::Values(NearCase{"Two", 2.0f, true}, NearCase{"JustOverTwo", 2.05f, false}),
                         [](const ::testing::TestParamInfo<NearCase>& info) { return std::string(info.param.name); });

struct FrightCase {
    // A distance on either side of the 3 m limit, and whether the knife makes the NPC flee at it.
    // Exactly 3 is still too close to run.
    const char* name;
    float distance;
    bool flees;
};

class NPCMeetingFrightTest : public ::testing::TestWithParam<FrightCase> {};

// An unarmed NPC faced by the player with a knife in hand flees only while he is farther than 3.
TEST_P(NPCMeetingFrightTest, AFrighteningPlayerWithinThreeIsNotFled) {
    const FrightCase& c = GetParam();
    SightRig r;
    r.start(NPCAIState::FoundPlayer);
    r.w.you.controller.hasKnifeInHand = true;
    r.place({0.0f, 0.0f, c.distance});
    r.step();
    EXPECT_EQ(r.brain().currentState, c.flees ? NPCAIState::LookingToEscape : NPCAIState::FoundPlayer);
    EXPECT_EQ(r.saying(), c.flees ? "voice 6" : "");
    if (c.flees) {
        // The flight starts clean: no escape point is carried over, and the relax timer is set to
        // its full 10 s before the search for a way out begins.
        EXPECT_EQ(r.brain().chosenPoint.get(), nullptr);
        EXPECT_EQ(r.npc().relaxTimer, 10.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, NPCMeetingFrightTest,
                         ::testing::Values(FrightCase{"Three", 3.0f, false}, FrightCase{"JustOverThree", 3.1f, true}),
                         [](const ::testing::TestParamInfo<FrightCase>& info) { return std::string(info.param.name); });

// These six states work on a target, and losing it must not leave the NPC stuck in them. A fresh
// rig for each keeps one state's leftovers out of the next, and the trace names the state that
// failed.
TEST(NPCEverydayTest, BranchesThatNeedATargetSearchWithoutOne) {
    for (NPCAIState state : {NPCAIState::FoundPlayer, NPCAIState::RunAway, NPCAIState::LookingToEscape,
                             NPCAIState::FindingAmbushSpot, NPCAIState::AmbushOnCorner, NPCAIState::TeleportBehindPlayer}) {
        SCOPED_TRACE(std::string(engine::enumName(state)));
        NpcRig r;
        r.start(state);
        // The target is taken away after the start, so the state has been entered and it is its
        // own step that finds nobody.
        r.npc().currentTarget.reset();
        r.step();
        EXPECT_EQ(r.brain().currentState, NPCAIState::Searching);
    }
}

// -- the fear chain ---------------------------------------------------------------------------------

struct BackOffCase {
    // Where the back point lies, and whether the agent's destination should move to it.
    const char* name;
    engine::Vector3 backPoint;
    bool moves;
};

class NPCBackOffTest : public ::testing::TestWithParam<BackOffCase> {};

// Frightened by the player's knife, it backs off towards its back point; a back point with no mesh within
// 4 m gives no destination, and it keeps the one it has.
TEST_P(NPCBackOffTest, ItBacksOffOnlyToAPointOnTheMesh) {
    const BackOffCase& c = GetParam();
    SightRig r;
    r.start(NPCAIState::LookingToEscape);
    NPCController& npc = r.npc();
    r.w.you.controller.hasKnifeInHand = true;
    // This back point hangs on a root of its own and not on the NPC, so the row's coordinates are
    // world coordinates and can be compared with the destination directly.
    npc.backPoint = &r.w.cw.point("Back", r.w.cw.tw.create("BackRoot"), c.backPoint);
    const engine::Vector3 before{5.0f, 0.0f, 5.0f};
    r.agent->setDestination(before);
    r.step();
    EXPECT_EQ(r.brain().currentState, NPCAIState::LookingToEscape);
    EXPECT_FALSE(r.agent->updateRotation());
    EXPECT_EQ(r.agent->speed(), npc.patrolSpeed);
    if (c.moves) {
        // The destination is the nearest place on the mesh rather than the raw point, so a small
        // difference is allowed.
        EXPECT_LT((r.agent->destination() - c.backPoint).magnitude(), 0.1f);
    } else {
        EXPECT_EQ(r.agent->destination(), before);
    }
    EXPECT_TRUE(r.brain().isSearchingForWayPointsToRun) << "and it looks for a way out";
}

INSTANTIATE_TEST_SUITE_P(BackPoints, NPCBackOffTest,
                         ::testing::Values(BackOffCase{"OnTheMesh", {0.0f, 0.0f, 9.0f}, true},
                                           BackOffCase{"FarOffTheMesh", {0.0f, 0.0f, 60.0f}, false}),
                         [](const ::testing::TestParamInfo<BackOffCase>& info) { return std::string(info.param.name); });

// The NPC already stands at the end of its flight and nothing threatens it, so just the relax time
// keeps it in RunAway.
TEST(NPCEverydayTest, AFlightEndsInSearchingWhenNothingFrightensItForItsRelaxTime) {
    NpcRig r;
    r.start(NPCAIState::RunAway);
    NPCController& npc = r.npc();
    npc.finalMoveLocation = npc.transform().position();
    npc.timeBeforeNPCRelaxes = 1.0f;
    // With a relax time of 1 s the flight ends on step 64, when exactly 1.0 s has passed, so
    // unlike the dialogue limits this one includes its bound. Here prevState becomes RunAway, so
    // the change goes through the setter.
    r.steps(63);
    EXPECT_EQ(r.brain().currentState, NPCAIState::RunAway);
    r.step();
    EXPECT_EQ(r.brain().currentState, NPCAIState::Searching);
    EXPECT_EQ(r.brain().prevState, NPCAIState::RunAway);
}

// The point's right flag puts the NPC on its left ambush side. The side is chosen on arrival and
// has to hold while the NPC waits there.
TEST(NPCEverydayTest, TheAmbushSideIsSetOnceFromThePointsRightFlag) {
    NpcRig r;
    r.start(NPCAIState::AmbushOnCorner);
    NPCController& npc = r.npc();
    StalkPoint& corner = r.w.cw.tw.create("Corner").addComponent<StalkPoint>();
    corner.isStalkingRight = true;
    r.brain().chosenStalkPoint = &corner;
    r.place({0.0f, 0.0f, 12.0f});  // far enough that an unwatched corner is kept
    r.agent->setDestination(npc.transform().position());
    r.step();
    EXPECT_TRUE(npc.IsAmbushLeft);
    EXPECT_FALSE(npc.IsAmbushRight);
    EXPECT_EQ(npc.timeBeforeFindingPlaceToAmbush, 2.0f);
    EXPECT_TRUE(npc.dontLookForced);
    // Both inputs are disturbed to expose a second setup: if arriving were handled again, the side
    // would flip to right and the timer would jump back to 2.
    corner.isStalkingRight = false;
    npc.timeBeforeFindingPlaceToAmbush = 0.0f;
    r.step();
    EXPECT_TRUE(npc.IsAmbushLeft) << "reaching the point again changes nothing";
    EXPECT_EQ(npc.timeBeforeFindingPlaceToAmbush, 0.0f);
}

TEST(NPCEverydayTest, APhoneCallWithoutAPhoneToRingFailsItsTaskOnceTheCallRuns) {
    NpcRig r;
    r.start(NPCAIState::CallPlayerWithMobile);
    NPCController& npc = r.npc();
    // The test keeps its own handle on the task, so its flags can still be read after the NPC has
    // let go of it.
    auto call = task("Call", TaskPriority::Normal, NPCAIState::CallPlayerWithMobile);
    npc.currentTask = call;
    r.step();
    EXPECT_TRUE(r.animator->getBool("TakeOutMobile"));
    EXPECT_EQ(npc.actionDelay, 1.0f);
    EXPECT_TRUE(npc.dontLookForced);
    r.steps(10);
    EXPECT_FALSE(call->goalFailed) << "nothing is tested before the call runs";
    npc.inCall = true;  // the clip's call event
    // The one-second delay is not shortened by the ten steps before the call: 64 further steps
    // still leave the task in place, and the next one removes it.
    r.steps(64);
    EXPECT_EQ(npc.currentTask, call);
    r.step();
    EXPECT_EQ(npc.currentTask, nullptr) << "the failed call is set aside by the step's bookkeeping";
    EXPECT_FALSE(call->activated);
    EXPECT_TRUE(r.w.cw.tw.logContains("no phone to call on: the call fails"));
}

// -- the walk to an action ---------------------------------------------------------------------------------

TEST(NPCEverydayTest, AnActionWalkRunsALittleOverASecondThenHoldsInPlace) {
    NpcRig r;
    r.start(NPCAIState::ActionEnum);
    NPCController& npc = r.npc();
    const engine::Vector3 goal{0.0f, 0.0f, 15.0f};
    r.agent->setDestination(goal);
    // The walk's limit lies between 65 steps, about 1.016 s, and 66 steps, about 1.031 s. After it
    // the NPC's own position becomes the destination, which stops the agent where it stands.
    r.steps(65);
    EXPECT_EQ(r.agent->destination(), goal);
    r.step();
    EXPECT_EQ(r.agent->destination(), npc.transform().position());
}

}  // namespace

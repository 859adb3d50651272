// How an NPC moves: its speed modes, its arrival margins, the reachability probe, the room-floor rule
// and the destinations it refuses.
#include <gtest/gtest.h>

#include <string>

#include "engine/navigation/nav_mesh.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/antagonist/mind/stalk_point.hpp"
#include "npc_fixture.hpp"
#include "tests/engine/navigation/nav_test_geometry.hpp"

namespace {

using npc_test::NpcWorld;
using Hunger = NPCController::HungerLevel;

/// A 40 m floor round the origin and an island floor 10 m off its edge; the NPC walks the floor with
/// its agent and keeps its switched-off reachability tester on a child object.
struct WalkWorld : NpcWorld {
    // These are pointers because both agents are added in the constructor body, after the mesh has
    // been built; member initialisers would run before it.
    engine::NavMeshAgent* agent = nullptr;
    engine::NavMeshAgent* tester = nullptr;

    WalkWorld() {
        // `EXPECT_TRUE` is used because GoogleTest's `ASSERT_` macros return from the function and
        // cannot be used in a constructor. The floor ends at x = 20 and the island starts at x =
        // 30, so no walkable path joins them.
        EXPECT_TRUE(engine::NavMesh::build({navtest::floorQuad(-20, -20, 20, 20), navtest::floorQuad(30, -5, 40, 5)}, {}));
        agent = &npc.root.addComponent<engine::NavMeshAgent>();
        controller().playerAgent = agent;
        engine::GameObject& probe = cw.tw.create("PathTester");
        probe.transform().setParent(&npc.root.transform(), false);
        tester = &probe.addComponent<engine::NavMeshAgent>();
        // The tester's object starts inactive, and each reach probe has to leave it that way.
        probe.setActive(false);
        controller().pathTester = tester;
    }
};

// -- speeds ----------------------------------------------------------------------------------------

struct SpeedCase {
    std::string name;
    bool noFoot;
    Hunger hunger;
    float heldOverride;
    float expected;  // after a run order at 2 from an agent speed of 7
};

class NPCSpeedTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(NPCSpeedTest, AMissingFootOrAHeldOverrideWinsUnlessStarving) {
    const SpeedCase& c = GetParam();
    WalkWorld w;
    w.start(NPCAIState::Idle);
    NPCController& npc = w.controller();
    npc.hasNoFoot = c.noFoot;
    npc.currentHungerLevel = c.hunger;
    npc.prevSpeeding = c.heldOverride;
    // 7 differs from the run speed of 2 and the limp of 3, so finding 7 afterwards shows that the
    // order left the agent's speed alone.
    w.agent->setSpeed(7.0f);
    npc.RunToDestination({3.0f, 0.0f, 5.0f});
    EXPECT_EQ(w.agent->speed(), c.expected);
}

// The held override blocks the change of speed; its own value of 4 is not applied. `SevereHunger`
// is not enough to ignore it, while `ExtremeHunger` is, and it cancels the limp as well.
INSTANTIATE_TEST_SUITE_P(Cases, NPCSpeedTest,
                         ::testing::Values(SpeedCase{"Plain", false, Hunger::NoHunger, 0.0f, 2.0f},
                                           SpeedCase{"NoFootLimps", true, Hunger::NoHunger, 0.0f, 3.0f},
                                           SpeedCase{"NoFootStarvingRuns", true, Hunger::ExtremeHunger, 0.0f, 2.0f},
                                           SpeedCase{"OverrideHeld", false, Hunger::SevereHunger, 4.0f, 7.0f},
                                           SpeedCase{"OverrideIgnoredWhenStarving", false, Hunger::ExtremeHunger, 4.0f, 2.0f}),
                         [](const ::testing::TestParamInfo<SpeedCase>& info) { return info.param.name; });

TEST(NPCMovementTest, AJumpGoesAtTwenty) {
    WalkWorld w;
    w.start(NPCAIState::Idle);
    w.controller().JumpToDestination({3.0f, 0.0f, 5.0f});
    EXPECT_EQ(w.agent->speed(), 20.0f);
    EXPECT_EQ(w.controller().currentActionState, ActionState::Jumping);
}

// -- arrivals --------------------------------------------------------------------------------------

TEST(NPCMovementTest, AtTwentyCentimetresItHasArrivedButNotAccurately) {
    WalkWorld w;
    w.start(NPCAIState::Idle);
    NPCController& npc = w.controller();
    const engine::Vector3 here = npc.transform().position();
    ASSERT_TRUE(w.agent->setDestination(here + engine::Vector3{0.2f, 0.0f, 0.0f}));
    // With the agent's stopping distance at 0, the 0.2 m that remain are judged by the NPC's own
    // margins.
    w.agent->setStoppingDistance(0.0f);
    npc.speed = 1.0f;
    // The accurate check has to come first: `PathCompleted` sets `speed` to 0 on arrival, and the
    // value of 1 must survive a check that fails.
    EXPECT_FALSE(npc.PathCompletedAccurate());
    EXPECT_EQ(npc.speed, 1.0f);
    EXPECT_TRUE(npc.PathCompleted());
    EXPECT_EQ(npc.speed, 0.0f);
}

// -- reachability ----------------------------------------------------------------------------------

struct ReachCase {
    std::string name;
    engine::Vector3 point;
    bool reachable;
};

class NPCReachTest : public ::testing::TestWithParam<ReachCase> {};

TEST_P(NPCReachTest, OnlyAPointTheTesterCanWalkToIsReached) {
    const ReachCase& c = GetParam();
    WalkWorld w;
    w.start(NPCAIState::Idle);
    NPCController& npc = w.controller();
    // Both probes must agree on each point, and the second runs after the first has used the same
    // tester.
    EXPECT_EQ(npc.CanReachPath(c.point), c.reachable);
    EXPECT_EQ(npc.CanReachPathNew(c.point), c.reachable);
    EXPECT_FALSE(w.tester->gameObject().activeSelf()) << "the tester is switched off again";
}

// The island point lies on the mesh but has no connection to the floor, so being on the mesh is
// not enough. The point at x = 25 lies on neither surface, 5 m from each.
INSTANTIATE_TEST_SUITE_P(Points, NPCReachTest,
                         ::testing::Values(ReachCase{"AcrossTheFloor", {10.0f, 0.0f, -10.0f}, true},
                                           ReachCase{"OnTheIsland", {35.0f, 0.0f, 0.0f}, false},
                                           ReachCase{"OffTheFloorsEdge", {25.0f, 0.0f, 0.0f}, false}),
                         [](const ::testing::TestParamInfo<ReachCase>& info) { return info.param.name; });

// -- destinations ----------------------------------------------------------------------------------

enum class Setter { New, Only, OnlyWithStop };

class NPCDestinationTest : public ::testing::TestWithParam<Setter> {};

TEST_P(NPCDestinationTest, AFailedMeshSampleNeverBecomesTheDestination) {
    WalkWorld w;
    w.start(NPCAIState::Idle);
    NPCController& npc = w.controller();
    const engine::Vector3 goal{5.0f, 0.0f, -5.0f};
    // A valid order goes first, so there is something to preserve: a goal, a stopping distance of
    // 0.5 and a point to look at.
    npc.SetDestinationOnly(goal, 0.5f);
    // Read back from the agent, so the later comparison doesn't depend on how it stored the goal.
    const engine::Vector3 destination = w.agent->destination();
    // An infinite position is what a failed mesh sample looks like to the setters.
    const engine::Vector3 notFound = engine::Vector3::positiveInfinity();
    switch (GetParam()) {
    case Setter::New: npc.SetNewDestination(notFound); break;
    case Setter::Only: npc.SetDestinationOnly(notFound); break;
    // This overload is given a stopping distance of 1, so a refusal that dropped the point but
    // still wrote the distance would show as 1 instead of 0.5.
    case Setter::OnlyWithStop: npc.SetDestinationOnly(notFound, 1.0f); break;
    }
    EXPECT_EQ(w.agent->destination(), destination);
    EXPECT_EQ(w.agent->stoppingDistance(), 0.5f);
    EXPECT_EQ(npc.wayPointChosenLocation, goal);
    EXPECT_EQ(npc.lastPositionToLook, goal);
}

INSTANTIATE_TEST_SUITE_P(Setters, NPCDestinationTest, ::testing::Values(Setter::New, Setter::Only, Setter::OnlyWithStop),
                         [](const ::testing::TestParamInfo<Setter>& info) {
                             switch (info.param) {
                             case Setter::New: return std::string("New");
                             case Setter::Only: return std::string("Only");
                             case Setter::OnlyWithStop: return std::string("OnlyWithStop");
                             }
                             // The switch covers each enumerator, but an enum can hold other
                             // values, so the function still needs a return after it.
                             return std::string();
                         });

// -- the room-floor rule ---------------------------------------------------------------------------

TEST(NPCMovementTest, OnlyATargetOnARoomFloorIsOnARoomFloor) {
    NpcWorld w;
    mind_test::NPCBody other = w.cw.npc("Duz", NPCCharacter::Duz, {4.0f, 0.0f, 0.0f});
    CustomTag& floor = w.cw.tw.create("Floor").addComponent<CustomTag>();
    // The cases go from least to most known: no target, a target without a floor marker, then a
    // hall and a room. The same marker is changed in place, so the type has to be read at each
    // call.
    EXPECT_FALSE(NPCController::IsTargetOnRoomFloor({}));
    EXPECT_FALSE(NPCController::IsTargetOnRoomFloor(&other.tag)) << "no floor marker found yet";
    other.controller.lastFloorTag = &floor;
    floor.aiFloorType = AIFloor::Hall;
    EXPECT_FALSE(NPCController::IsTargetOnRoomFloor(&other.tag));
    floor.aiFloorType = AIFloor::Room;
    EXPECT_TRUE(NPCController::IsTargetOnRoomFloor(&other.tag));
}

TEST(NPCMovementTest, AnAmbushIsNotSoughtNearTheTargetOrWhileItIsInARoom) {
    NpcWorld w;
    mind_test::NPCBody other = w.cw.npc("Duz", NPCCharacter::Duz, {0.0f, 0.0f, 30.0f});
    w.start(NPCAIState::RunAway);
    NPCController& npc = w.controller();
    npc.currentTarget = &other.tag;
    CustomTag& floor = w.cw.tw.create("Floor").addComponent<CustomTag>();
    floor.aiFloorType = AIFloor::Room;
    other.controller.lastFloorTag = &floor;
    // The NPC at z = 5 and its target at z = 30 are 25 m apart in both calls, so the floor type
    // alone separates them. The give-up timer shows how far each got: it stays at 0 when the room
    // ends the call early and grows when the search goes on.
    EXPECT_FALSE(npc.SearchingForAmbushPoint());
    EXPECT_EQ(npc.timeBeforeFindSpotFails, 0.0f) << "a target in a room stops it before it looks";
    floor.aiFloorType = AIFloor::Hall;
    EXPECT_FALSE(npc.SearchingForAmbushPoint());
    EXPECT_GT(npc.timeBeforeFindSpotFails, 0.0f) << "no corner chosen yet: it counts towards giving up";
}

TEST(NPCMovementTest, AReachableCornerHiddenFromTheTargetIsRunToAndTakenUpAtOnce) {
    WalkWorld w;
    engine::GameObject& head = w.cw.tw.create("head");
    head.transform().setParent(&w.you.head, false);
    // This gives lines of sight to the player's head something to hit.
    head.addComponent<engine::SphereCollider>().setRadius(0.15f);
    // A corner 11 m from the player: its eye sees him, its standing head is behind a lintel.
    const engine::Vector3 at{4.0f, 0.0f, 10.0f};
    engine::GameObject& corner = w.cw.tw.create("Corner");
    corner.transform().setPosition(at);
    StalkPoint& point = corner.addComponent<StalkPoint>();
    point.midPoint = &w.cw.point("CornerEye", corner, {0.0f, 1.0f, 0.0f});
    engine::GameObject& lintel = w.cw.tw.create("Lintel");
    // The lintel hangs half a metre from the corner towards the player. Its box is 1.2 m high
    // round y = 2.4, so it covers heights 1.8 to 3.0: the corner's eye at 1.0 looks out beneath
    // it, while a line from a standing head is blocked.
    lintel.transform().setPosition(at - at.normalized() * 0.5f + engine::Vector3{0.0f, 2.4f, 0.0f});
    lintel.addComponent<engine::BoxCollider>().setSize({1.0f, 1.2f, 0.2f});
    w.npc.root.transform().setPosition({0.0f, 0.0f, 14.0f});
    w.start(NPCAIState::RunAway);
    NPCController& npc = w.controller();
    NPCAI& brain = w.brain();
    npc.currentTarget = &w.you.tag;
    // The corner is chosen beforehand, so the call goes straight to testing it; without a chosen
    // corner it only counts towards giving up.
    brain.chosenStalkPoint = &point;
    brain.prevState = NPCAIState::Searching;
    // The NPC was moved by its transform, so this confirms that its agent still stands on the mesh
    // before it is sent anywhere.
    ASSERT_TRUE(w.agent->isOnNavMesh());

    // One call does all of it: it accepts the corner, changes the state and sends the agent there
    // at run speed. The stopping distance of 0 makes it go to the corner itself, not merely near
    // it.
    EXPECT_TRUE(npc.SearchingForAmbushPoint());
    EXPECT_EQ(brain.currentState, NPCAIState::AmbushOnCorner);
    EXPECT_EQ(brain.prevState, NPCAIState::Searching) << "written directly, not through the setter";
    EXPECT_EQ(w.agent->speed(), npc.runSpeed);
    EXPECT_EQ(w.agent->stoppingDistance(), 0.0f);
    EXPECT_EQ(npc.wayPointChosenLocation, at);
    EXPECT_TRUE(w.agent->hasPath());
}

}  // namespace

// Her roaming hub: what a sighting does, the pauses at waypoints, noise attraction and the look-arounds.
#include <gtest/gtest.h>

#include <cstdint>

#include "darozur_controller_hunt_fixture.hpp"
#include "engine/animation/look_at_ik.hpp"
#include "engine/core/random.hpp"
#include "game/antagonist/mind/waypoint.hpp"

namespace {

using controller_test::HuntWorld;
using controller_test::kStep;

/// A seed whose first draw of three is `wanted`, so a pause of 0, 2 or 4 s can be chosen.
void seedFirstPause(int wanted) {
    // Each seed is tried with one draw. That draw moves the generator on, so the matching seed is
    // set a second time and the code under test gets the wanted value as its own first draw.
    for (std::uint32_t seed = 1; seed < 1000; ++seed) {
        engine::Random::initState(seed);
        if (engine::Random::range(0, 3) != wanted) continue;
        engine::Random::initState(seed);
        return;
    }
    // FAIL returns from this helper alone. The calling test is marked failed but still runs on
    // with whatever seed was tried last.
    FAIL() << "no seed draws " << wanted;
}

// Adds waypoints to the hunt world. The tests hand them to her through prevWaypoint or
// mind.chosenPoint, so no test depends on which point she would pick herself.
struct SearchWorld : HuntWorld {
    Waypoint& waypoint(const char* name, const engine::Vector3& at, WayPointType type = WayPointType::Normal) {
        engine::GameObject& g = tw.create(name);
        g.transform().setPosition(at);
        Waypoint& point = g.addComponent<Waypoint>();
        point.type = type;
        return point;
    }
};

// The player's state change and the waypoint pause must both happen in one step. She already
// reacts to him with FoundYou, yet the Room point at the origin is still marked visited and its 4
// s pause is drawn and counted down once, leaving 3.98 s.
TEST(DarozurControllerSearchTest, SightingWithinFifteenStillDrawsThePauseOfAReachedRoomWaypoint) {
    SearchWorld w;
    // Sweet and within 4, so she neither looks around nor walks off toward the player.
    w.sweet();
    w.activate(AIState::Searching);
    w.playerAt(3.0f);
    Waypoint& last = w.waypoint("RoomPoint", {}, WayPointType::Room);
    w.narei.controller.prevWaypoint = &last;
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::FoundYou);
    EXPECT_NEAR(w.narei.controller.nextWaypointMoveTimer, 4.0f - kStep, 1e-5f) << "a Room waypoint always pauses 4 s";
    EXPECT_TRUE(last.pointVisitedBefore);
}

// The player stands behind her at z = -10, so no sighting interrupts the roaming. A draw of 0
// means no pause: the chosen point becomes prevWaypoint, the choice and the searching flag are
// cleared, and the agent gets its new goal within the same step.
TEST(DarozurControllerSearchTest, PauseOfZeroTakesTheChosenWaypointInTheSameStep) {
    SearchWorld w;
    w.activate(AIState::Searching);
    w.playerAt(-10.0f);
    Waypoint& next = w.waypoint("Next", {0.0f, 0.0f, 12.0f});
    w.narei.mind.chosenPoint = &next;
    w.narei.mind.isSearchingForWayPoints = true;
    // Seeding comes last before the step, since a random draw made by the setup in between would
    // use up the wanted value.
    seedFirstPause(0);
    w.physicsStep();
    EXPECT_EQ(w.narei.controller.prevWaypoint.get(), &next);
    EXPECT_EQ(w.narei.mind.chosenPoint.get(), nullptr);
    EXPECT_FALSE(w.narei.mind.isSearchingForWayPoints);
    EXPECT_NEAR(w.agent->destination().z, 12.0f, 0.5f);
}

// A draw of 1 gives a pause of 2 s. The timer is drawn and reduced by one step at once, so it
// reads 1.98 s while the chosen point stays untouched.
TEST(DarozurControllerSearchTest, PauseOfTwoKeepsTheChosenWaypointWaiting) {
    SearchWorld w;
    w.activate(AIState::Searching);
    w.playerAt(-10.0f);
    Waypoint& next = w.waypoint("Next", {0.0f, 0.0f, 12.0f});
    w.narei.mind.chosenPoint = &next;
    seedFirstPause(1);
    w.physicsStep();
    EXPECT_EQ(w.narei.mind.chosenPoint.get(), &next);
    EXPECT_NEAR(w.narei.controller.nextWaypointMoveTimer, 2.0f - kStep, 1e-5f);
    // With the first step this makes 101 steps of 0.02 s, or 2.02 s, just past the 2 s pause.
    w.steps(100);
    EXPECT_EQ(w.narei.controller.prevWaypoint.get(), &next) << "she moves on once the pause is over";
}

// The solver has to run during the pause and must not be left blocked by it. The closing FoundYou
// step shows this, because a dontLookForced flag left over from the pause would keep the look-at
// from following the player.
TEST(DarozurControllerSearchTest, APauseWorksHerLookAtSolverAndLeavesHerLookAtFreeAfterwards) {
    SearchWorld w;
    engine::LookAtIK& solver = w.narei.root.addComponent<engine::LookAtIK>();
    DarozurController& her = w.narei.controller;
    her.lookAtIK = &solver;
    w.activate(AIState::Searching);
    w.playerAt(-10.0f);
    w.narei.mind.chosenPoint = &w.waypoint("Next", {0.0f, 0.0f, 12.0f});
    seedFirstPause(1);
    w.physicsStep();
    // Proves that a pause is really running. Without it the check on the solver could pass on a
    // step that has nothing to do with pausing.
    ASSERT_GT(her.nextWaypointMoveTimer, 0.0f);
    EXPECT_TRUE(solver.enabled());
    w.steps(100);
    ASSERT_EQ(her.nextWaypointMoveTimer, 0.0f);
    EXPECT_FALSE(her.dontLookForced) << "the pause never forces her look-at off";
    // Found at once after the pause, her look-at still follows him.
    w.activate(AIState::FoundYou);
    w.physicsStep();
    EXPECT_TRUE(solver.enabled());
}

// Noise works in two stages: first she walks toward the sound, and after more than 3 s of it she
// also runs. The state stays Searching throughout, so the pull of the noise has to show in
// lastPlayerPos and the agent's speed.
TEST(DarozurControllerSearchTest, NoiseMakesHerRunOnlyAfterMoreThanThreeSeconds) {
    SearchWorld w;
    w.activate(AIState::Searching);
    // The running player is behind her, out of sight but heard.
    w.playerAt(-12.0f);
    w.you.controller.run = true;
    w.agent->setDestination({0.0f, 0.0f, 15.0f});
    // The starting speed of 1 differs from the run speed of 4.5, so the switch to running can be
    // told from the speed alone.
    w.agent->setSpeed(1.0f);
    DarozurController& her = w.narei.controller;
    her.runSpeed = 4.5f;
    w.steps(149);
    // 149 steps of 0.02 s add up to 2.98 s, just under the bound. The two further steps bring it
    // to 3.02 s.
    EXPECT_NEAR(her.timeBeforeAIStartsToAttract, 2.98f, 1e-3f);
    EXPECT_NE(w.agent->speed(), her.runSpeed);
    EXPECT_EQ(her.lastPlayerPos, w.you.root.transform().position()) << "she heads for the noise from 0.2 s on";
    w.steps(2);
    EXPECT_FLOAT_EQ(w.agent->speed(), her.runSpeed);
    EXPECT_EQ(w.state(), AIState::Searching) << "noise pulls her without leaving the state";
}

// The same sighting at 6 m is played twice, with only her persona changed in between. Hostile, she
// goes to LookAround; sweet, she goes to FoundYou.
TEST(DarozurControllerSearchTest, HostileCloseToAVisibleTargetLooksAroundInsteadOfReactingToSight) {
    SearchWorld w;
    w.narei.controller.nareiStamina = 10.0f;  // not worn out by the chase
    w.activate(AIState::Searching);
    w.playerAt(6.0f);
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::LookAround);
    w.sweet();
    w.activate(AIState::Searching);
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::FoundYou) << "only the hostile persona";
}

// lastFloorTag is null here, and the step has to get past the room checks without using it and
// still carry on with the search.
TEST(DarozurControllerSearchTest, MissingFloorTagFailsTheRoomChecksAndRoamingGoesOn) {
    SearchWorld w;
    w.activate(AIState::Searching);
    w.playerAt(-10.0f);
    ASSERT_EQ(w.narei.controller.lastFloorTag.get(), nullptr);
    w.mood.CheckWindowsCoolDown = 0.0f;
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::Searching);
    // The pause is not seeded in this test, so both outcomes are accepted: she is already looking
    // for a waypoint, or she is waiting out a pause of 2 or 4 s.
    EXPECT_TRUE(w.narei.mind.isSearchingForWayPoints || w.narei.controller.nextWaypointMoveTimer > 0.0f);
}

// newlySwitched is used up by the step that starts the look-around, so it cannot start a second
// one when the first ends.
TEST(DarozurControllerSearchTest, CrazyLookAroundLastsFourSecondsThenResumesHerState) {
    SearchWorld w;
    w.activate(AIState::Searching);
    w.playerAt(-10.0f);
    w.narei.controller.newlySwitched = true;
    w.physicsStep();
    ASSERT_EQ(w.state(), AIState::LookingAroundCrazy);
    EXPECT_FALSE(w.narei.controller.newlySwitched);
    EXPECT_TRUE(w.agent->isStopped());
    // Together with the first step this is 200 steps, or 4.00 s, and she is still looking around.
    // Two more steps reach 4.04 s and the former state is back.
    w.steps(199);
    EXPECT_EQ(w.state(), AIState::LookingAroundCrazy);
    w.steps(2);
    EXPECT_EQ(w.state(), AIState::Searching);
    EXPECT_FALSE(w.narei.controller.dontLookForced);
}

// The gesture starts in the first step because she has already arrived. The waypoint is chosen
// after that, so the test covers leaving a look-around that is under way.
TEST(DarozurControllerSearchTest, LookAroundEndsAtAChosenWaypointBackInTheSearch) {
    SearchWorld w;
    w.sweet();
    w.activate(AIState::LookAround);
    w.playerAt(-10.0f);
    Waypoint& next = w.waypoint("Next", {0.0f, 0.0f, 8.0f});
    w.physicsStep();
    EXPECT_TRUE(w.narei.controller.isLookingAround) << "arrived: the gesture starts";
    w.narei.mind.chosenPoint = &next;
    // 110 steps give her 2.2 s to finish the gesture, return to Searching and send the agent to
    // the point at z = 8.
    w.steps(110);
    EXPECT_EQ(w.state(), AIState::Searching);
    EXPECT_NEAR(w.agent->destination().z, 8.0f, 0.5f);
}

}  // namespace

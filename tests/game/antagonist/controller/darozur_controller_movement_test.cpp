// Her movement: the speed table, the stopping rule, reachability, turns and the crossing of window links.
#include <gtest/gtest.h>

#include <string>

#include "darozur_controller_fixture.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/navigation/off_mesh_link.hpp"
#include "engine/physics/breakable_glass.hpp"
#include "game/world/room_mesh_link.hpp"

namespace {

using controller_test::ControllerWorld;
using controller_test::floorQuad;
using engine::Vector3;

// Each value stands for one movement call of the controller, chosen in the switch of the test
// body. A new value needs a case there as well as a row in the table, or no movement would be
// started.
enum class Starter { Patrol, Run, Chase, Walk };

// The rows below fill these fields by position. The two neighbouring flags have the same type, so
// swapping them still compiles and silently tests another condition.
struct SpeedCase {
    std::string name;
    Starter starter;
    NareiState persona;
    bool weakened;
    bool targetHoldsKey;
    float expected;
};

class DarozurControllerSpeedTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(DarozurControllerSpeedTest, StarterPicksTheSpeedOfHerPersonaAndCondition) {
    const SpeedCase& c = GetParam();
    ControllerWorld w;
    w.mood.nareiState = c.persona;
    // This stays on for all rows, so whether she is weakened depends on `weakenStateIndex` alone:
    // 3 in the weakened rows and 0 in the others.
    w.mood.weakenedSpeed = true;
    w.narei.controller.weakenStateIndex = c.weakened ? 3 : 0;
    w.you.controller.hasKeyInHand = c.targetHoldsKey;
    const Vector3 far{0.0f, 0.0f, -15.0f};
    DarozurController& her = w.narei.controller;
    switch (c.starter) {
    case Starter::Patrol: her.PatrolToDestination(far); break;
    case Starter::Run: her.RunToDestination(far); break;
    case Starter::Chase: her.ChaseToDestination(far); break;
    case Starter::Walk: her.WalkToDestination(far); break;
    }
    // No frame is stepped after the call, so the starter itself must hand the speed to the agent.
    EXPECT_FLOAT_EQ(w.agent->speed(), c.expected);
    EXPECT_EQ(her.wayPointChosenLocation, far);
}

// Patrol is the starter that depends on most inputs: 5 when hostile, 3 when hostile and weakened,
// 3 when sweet, and 7 when sweet while the target holds the key. Run goes from 2 to 5 in the
// weakened row. The generator uses `name` as the test's suffix, so names must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Speeds, DarozurControllerSpeedTest,
    ::testing::Values(SpeedCase{"PatrolHostile", Starter::Patrol, NareiState::Yangire, false, false, 5.0f},
                      SpeedCase{"PatrolHostileWeakened", Starter::Patrol, NareiState::Yangire, true, false, 3.0f},
                      SpeedCase{"PatrolSweet", Starter::Patrol, NareiState::Rovedov, false, false, 3.0f},
                      SpeedCase{"PatrolSweetTargetHoldsKey", Starter::Patrol, NareiState::Rovedov, false, true, 7.0f},
                      SpeedCase{"Run", Starter::Run, NareiState::Yangire, false, false, 2.0f},
                      SpeedCase{"RunWeakened", Starter::Run, NareiState::Yangire, true, false, 5.0f},
                      SpeedCase{"Chase", Starter::Chase, NareiState::Rovedov, false, false, 7.0f},
                      SpeedCase{"Walk", Starter::Walk, NareiState::Yangire, false, false, 1.0f}),
    [](const ::testing::TestParamInfo<SpeedCase>& info) { return info.param.name; });

TEST(DarozurControllerMovementTest, StoppingDistanceBecomesOneOnlyAtTheTargetsPosition) {
    ControllerWorld w;
    // Starting from zero means that the 1 checked at the end can only have come from the second
    // patrol call.
    w.agent->setStoppingDistance(0.0f);
    w.narei.controller.PatrolToDestination({3.0f, 0.0f, 3.0f});
    EXPECT_FLOAT_EQ(w.agent->stoppingDistance(), 0.0f) << "any other point keeps the previous stopping distance";
    w.narei.controller.PatrolToDestination(w.you.root.transform().position());
    EXPECT_FLOAT_EQ(w.agent->stoppingDistance(), 1.0f);
}

TEST(DarozurControllerMovementTest, ArrivalCountsTheStoppingDistanceAndZeroesHerSpeed) {
    ControllerWorld w;
    DarozurController& her = w.narei.controller;
    // A zero stopping distance leaves the bare tolerances of 0.5 and 0.1. The point 0.4 m away
    // falls between them, so the two arrival tests must disagree about it.
    w.agent->setStoppingDistance(0.0f);
    her.SetNewDestination({0.4f, 0.0f, 0.0f});
    // A speed other than zero is needed here, since otherwise the later zero would not show that
    // `PathCompleted` writes it.
    her.speed = 1.0f;
    EXPECT_TRUE(her.PathCompleted()) << "within stopping distance + 0.5";
    EXPECT_FLOAT_EQ(her.speed, 0.0f);
    EXPECT_FALSE(her.PathCompletedAccurate()) << "the accurate test allows only + 0.1";
    her.SetNewDestination({5.0f, 0.0f, 0.0f});
    EXPECT_FALSE(her.PathCompleted());
}

TEST(DarozurControllerMovementTest, UnreachableIslandIsRefusedAndHerOwnWalkIsKept) {
    // The floors end at x = 10 and start again at x = 14, with no link over the 4 m gap. The
    // refused point lies in the middle of the second floor, so it is walkable ground that merely
    // has no route to it.
    ControllerWorld w({floorQuad(-10, -10, 10, 10), floorQuad(14, -3, 20, 3)});
    DarozurController& her = w.narei.controller;
    her.SetNewDestination({5.0f, 0.0f, 5.0f});
    // Read back from the agent instead of repeating the literal, so the later comparison is with
    // what the agent really held before the query.
    const Vector3 before = w.agent->destination();

    EXPECT_FALSE(her.CanReachPath({17.0f, 0.0f, 0.0f}));
    EXPECT_EQ(w.agent->destination(), before);
    EXPECT_FALSE(w.tester->gameObject().activeSelf()) << "the tester is active only inside the test";
    // The reachable answer is checked too, because the tester must be switched off again on both
    // outcomes.
    EXPECT_TRUE(her.CanReachPath({-5.0f, 0.0f, -5.0f}));
    EXPECT_FALSE(w.tester->gameObject().activeSelf());
}

TEST(DarozurControllerMovementTest, InstantTurnsAreYawOnlyUnitRotationsAndKeepTheBuiltY) {
    ControllerWorld w;
    DarozurController& her = w.narei.controller;
    // The direction rises 5 m over 10 m, so a full look rotation would also pitch her. Forward is
    // +z, hence +x is a yaw of 90 degrees.
    her.RotateTowardsObject({10.0f, 5.0f, 0.0f});
    const engine::Quaternion q = her.transform().rotation();
    // Dropping the x and z parts of a tilted quaternion leaves it shorter than 1, so this holds
    // only if the rotation is brought back to unit length.
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
    EXPECT_NEAR(q.x, 0.0f, 1e-6f);
    EXPECT_NEAR(q.z, 0.0f, 1e-6f);
    EXPECT_NEAR(her.transform().eulerAngles().y, 90.0f, 0.01f);
    // This is the y part of the full, still pitched rotation: about 0.688, against 0.707 for a
    // pure 90 degree yaw. `prevRotY` must hold the former, although her transform shows the
    // latter.
    const float builtY = engine::Quaternion::lookRotation({10.0f, 5.0f, 0.0f}).y;
    EXPECT_FLOAT_EQ(her.prevRotY, builtY);
    EXPECT_FLOAT_EQ(her.prevRotationAngle, 0.0f) << "the first turn has nothing to compare with";

    her.RotateTowardsObject({0.0f, 0.0f, 10.0f});
    // Looking along +z gives a y part of 0, so the stored value is 0.688 - 0. Despite the field's
    // name it is a difference of quaternion parts, not degrees.
    EXPECT_FLOAT_EQ(her.prevRotationAngle, builtY - 0.0f);
}

/// Two floors split by a wall line, joined by a link whose object may carry a room's window.
struct WindowWorld : ControllerWorld {
    engine::OffMeshLink* link = nullptr;
    // Stays null when the link is built without a window, so only tests that pass `throughWindow`
    // may dereference it.
    RoomMeshLink* window = nullptr;

    // The floors stop at x = -1.5 and x = 1.5, and the link's ends at -2 and 2 lie just inside
    // them. Nothing else joins the two sides, so reaching the far floor proves that the link was
    // used.
    explicit WindowWorld(bool throughWindow, bool alreadyBroken)
        : ControllerWorld({floorQuad(-10, -4, -1.5f, 4), floorQuad(1.5f, -4, 10, 4)}) {
        engine::GameObject& g = tw.create("WindowLink");
        engine::GameObject& a = tw.create("LinkStart");
        engine::GameObject& b = tw.create("LinkEnd");
        a.transform().setPosition({-2, 0, 0});
        b.transform().setPosition({2, 0, 0});
        link = &g.addComponent<engine::OffMeshLink>();
        link->setStartTransform(&a.transform());
        link->setEndTransform(&b.transform());
        if (throughWindow) {
            window = &g.addComponent<RoomMeshLink>();
            window->window = &tw.create("Pane").addComponent<engine::BreakableGlass>();
            window->windowBroke = alreadyBroken;
        }
        tw.step();
        narei.root.transform().setPosition({-6, 0, 0});
        agent->warp({-6, 0, 0});
        // With automatic traversal off the agent waits at the link, and the controller's own
        // crossing has to carry her over. That is the code under test here.
        agent->setAutoTraverseOffMeshLink(false);
        you.root.transform().setPosition({8, 0, 3});
        activate(AIState::Searching);
    }

    // Starts a run and steps at most 600 frames. False means she never finished the crossing, so
    // callers assert on the result before they look at its effects.
    bool crossTo(const Vector3& point) {
        narei.controller.RunToDestination(point);
        for (int i = 0; i < 600; ++i) {
            tw.step();
            // Position alone is not enough: she can be past x = 1.5 while the crossing is still
            // running, before its last effects are in place.
            if (narei.root.transform().position().x > 1.5f && !narei.controller.MoveAcrossNavMeshesStarted) return true;
        }
        return false;
    }
};

TEST(DarozurControllerMovementTest, CrossingAnIntactWindowBreaksItAndMakesWindowsDear) {
    WindowWorld w(true, false);
    ASSERT_TRUE(w.crossTo({6, 0, 0}));
    EXPECT_TRUE(w.window->windowBroke);
    EXPECT_FLOAT_EQ(w.agent->getAreaCost(4), 5.0f);
    EXPECT_GT(w.narei.controller.jumpCooldown, 0.0f) << "a crossing starts the jump cooldown";
}

// The pane is broken before she arrives, so the raised cost must follow from the link having a
// window, not from the act of breaking it.
TEST(DarozurControllerMovementTest, CrossingABrokenWindowStillMakesWindowsDear) {
    WindowWorld w(true, true);
    ASSERT_TRUE(w.crossTo({6, 0, 0}));
    EXPECT_TRUE(w.window->windowBroke);
    EXPECT_FLOAT_EQ(w.agent->getAreaCost(4), 5.0f);
}

TEST(DarozurControllerMovementTest, CrossingAPlainLinkLeavesTheWindowCostAlone) {
    WindowWorld w(false, false);
    // The cost is taken from the agent beforehand, so the test does not depend on what the default
    // is.
    const float before = w.agent->getAreaCost(4);
    ASSERT_TRUE(w.crossTo({6, 0, 0}));
    EXPECT_FLOAT_EQ(w.agent->getAreaCost(4), before);
}

}  // namespace

/*
 * Steps a simulated world by hand and compares what an agent reports (path, destination, remaining
 * distance, velocity) with where its transform ends up. The mesh is reached through static NavMesh
 * calls, so the agents of a test share it, and the tests build it before they spawn an agent,
 * because an agent looks for its place on the mesh when it is added or enabled. Destinations are
 * answered within the call, while movement needs frames, which come from walk or from stepping the
 * world. The cases run from plain walking and partial paths to disabled, stopped, moved and warped
 * agents and to area costs.
 */
#include "engine/navigation/nav_mesh_agent.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/transform.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/testing/test_world.hpp"
#include "nav_test_geometry.hpp"

using namespace engine;

namespace {

struct NavMeshAgentTest : ::testing::Test {
    // Frames have a fixed length, so 60 steps are one simulated second and the results do not
    // depend on the machine's speed.
    engine::testing::TestWorld tw{1.0f / 60.0f};

    // The position is set before the component is added, since adding it is what snaps the agent
    // to the mesh. The other way round it would be placed at the object's first position. The
    // reference is to a component owned by the world in tw.
    NavMeshAgent& spawn(const Vector3& at, const char* name = "Agent") {
        GameObject& g = tw.create(name);
        g.transform().setPosition(at);
        return g.addComponent<NavMeshAgent>();
    }

    /// Steps until the agent has come to rest (or the time runs out); returns the seconds taken.
    float walk(NavMeshAgent& agent, float maxSeconds, const std::function<void()>& eachFrame = {}) {
        float t = 0.0f;
        // Counts frames at rest in a row. One slow frame is not enough, because an agent also has
        // almost no speed when it starts off, so ten are asked for and any faster frame sets the
        // count back to 0.
        int still = 0;
        while (t < maxSeconds && still < 10) {
            tw.step();
            t += tw.frameTime();
            // Runs after the step, so it sees the position and velocity of the frame just
            // simulated. An empty function converts to false and is skipped.
            if (eachFrame) eachFrame();
            // The limit is on the squared speed: 1e-6 stands for 0.001 units per second. Running
            // out of time is not reported as a failure, so callers check the final position
            // themselves.
            still = agent.velocity().sqrMagnitude() < 1e-6f ? still + 1 : 0;
        }
        return t;
    }
};

// Height is set to 0 on both sides, so a small offset of the mesh surface from the floor does not
// count as distance to the goal.
float flatDistance(const Vector3& a, const Vector3& b) { return Vector3::distance({a.x, 0, a.z}, {b.x, 0, b.z}); }

TEST_F(NavMeshAgentTest, WalksAroundAWallAndStopsWithinItsStoppingDistance) {
    ASSERT_TRUE(NavMesh::build(navtest::wallWorld(), {}));
    NavMeshAgent& agent = spawn({-3, 0, -5});
    agent.setStoppingDistance(0.5f);
    ASSERT_TRUE(agent.isOnNavMesh());

    ASSERT_TRUE(agent.setDestination({3, 0, -5}));
    EXPECT_FALSE(agent.pathPending());
    EXPECT_TRUE(agent.hasPath());
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(Vector3::distance(agent.destination(), {3, 0, -5}), 0.0f, 0.02f);
    // The straight line is only 6 m. Round a corner near (0, 6) each leg is the root of 3² + 11²,
    // about 11.4 m, so the whole way is about 22.8 m and a path through the wall fails here.
    EXPECT_GT(agent.remainingDistance(), 22.0f) << "the way round the end of the wall";

    bool crossedWall = false;
    float topSpeed = 0.0f;
    Transform& t = agent.transform();
    walk(agent, 20.0f, [&] {
        const Vector3 p = t.position();
        // Once set, the flag stays set, so a single frame inside the 0.5 m band around x = 0 is
        // caught. From z = 6 on, crossing is allowed, as the way round passes there.
        crossedWall = crossedWall || (p.x > -0.25f && p.x < 0.25f && p.z < 6.0f);
        topSpeed = std::max(topSpeed, agent.velocity().magnitude());
    });
    EXPECT_FALSE(crossedWall);
    EXPECT_LE(topSpeed, agent.speed() + 0.05f);
    // The lower bound shows that the agent reaches its full speed on the way; the upper one alone
    // would also pass for an agent that crawls.
    EXPECT_GT(topSpeed, agent.speed() - 0.1f);
    const float left = flatDistance(t.position(), {3, 0, -5});
    EXPECT_LE(left, 0.5f + 0.05f);
    EXPECT_GT(left, 0.3f) << "stops at its stopping distance, not on the point";
    EXPECT_NEAR(t.position().y, 0.0f, 0.02f);
    EXPECT_NEAR(agent.remainingDistance(), left, 0.05f);
    EXPECT_LT(t.forward().z, -0.5f) << "turned towards its last leg, which heads down in z";
}

TEST_F(NavMeshAgentTest, UnreachableDestinationGivesAPartialPathWhoseEndIsTheDestination) {
    ASSERT_TRUE(NavMesh::build(navtest::twoIslands(), {}));
    NavMeshAgent& agent = spawn({-6, 0, 1});
    // An unreachable goal is still accepted: the call returns true, and only pathStatus tells that
    // the path ends short of it.
    ASSERT_TRUE(agent.setDestination({6, 0, 1}));
    EXPECT_FALSE(agent.pathPending());
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial);
    // destination() now gives the reachable end, near (-2, 0, 1), and not the requested (6, 0, 1).
    // Code that compares it with its own request would see a difference.
    const Vector3 end = agent.destination();
    EXPECT_NEAR(end.x, -2.0f, 0.2f) << "the edge of the agent's own island";
    EXPECT_NEAR(end.z, 1.0f, 0.05f);
    ASSERT_FALSE(agent.path().corners().empty());
    EXPECT_EQ(agent.path().corners().back(), end);

    walk(agent, 10.0f);
    EXPECT_LT(flatDistance(agent.transform().position(), end), 0.02f);
    EXPECT_FALSE(agent.hasPath()) << "the path is done once its end is reached";
    EXPECT_FLOAT_EQ(agent.remainingDistance(), 0.0f);
    EXPECT_EQ(agent.destination(), end);
}

TEST_F(NavMeshAgentTest, CallsOnADisabledAgentDoNothingAndSaySo) {
    ASSERT_TRUE(NavMesh::build(navtest::wallWorld(), {}));
    NavMeshAgent& agent = spawn({-3, 0, -5});
    agent.setEnabled(false);
    tw.clearLog();
    NavMeshPath path;
    // The names are those quoted in the log line, not the C++ method names. The setter and the
    // getter of the stopped flag both report as isStopped, so it is listed twice.
    const std::vector<std::pair<std::string, std::function<void()>>> calls = {
        {"SetDestination", [&] { EXPECT_FALSE(agent.setDestination({3, 0, -5})); }},
        {"ResetPath", [&] { agent.resetPath(); }},
        {"isStopped", [&] { agent.setIsStopped(true); }},
        {"isStopped", [&] { (void)agent.isStopped(); }},
        {"GetRemainingDistance", [&] { EXPECT_FLOAT_EQ(agent.remainingDistance(), 0.0f); }},
        {"Move", [&] { agent.move({1, 0, 0}); }},
        {"CalculatePath", [&] { EXPECT_FALSE(agent.calculatePath({3, 0, -5}, path)); }},
        {"SetPath", [&] { EXPECT_FALSE(agent.setPath(path)); }},
        {"Warp", [&] { EXPECT_FALSE(agent.warp({2, 0, 2})); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        const int before = tw.logCount(LogLevel::Error);
        call();
        // Exactly one more error is expected. That catches a silent call as well as one that
        // reports twice, as could happen if one public method went through another.
        EXPECT_EQ(tw.logCount(LogLevel::Error), before + 1) << tw.logText();
        EXPECT_NE(tw.log().back().text.find("\"" + name + "\" can only be called on an active agent that has been placed on a NavMesh."),
                  std::string::npos)
            << tw.log().back().text;
    }
    // Half a second of frames would bring out a destination or move that was refused in the log
    // but stored all the same.
    tw.step(30);
    EXPECT_EQ(agent.transform().position(), Vector3(-3, 0, -5));
    EXPECT_FALSE(agent.hasPath());
}

TEST_F(NavMeshAgentTest, EnablingSnapsToTheMeshAndDisablingDropsThePath) {
    ASSERT_TRUE(NavMesh::build(navtest::wallWorld(), {}));
    NavMeshAgent& agent = spawn({-3, 0.6f, -5});
    EXPECT_NEAR(agent.transform().position().y, 0.0f, 0.02f) << "snapped onto the floor";
    ASSERT_TRUE(agent.setDestination({-3, 0, 5}));
    agent.setEnabled(false);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_FALSE(agent.isOnNavMesh());
    // A disabled agent leaves its transform alone, so the object can be put elsewhere and stays in
    // the air at y 0.5. Enabling then looks for the mesh from the new place: y drops to 0 and x
    // stays at -6.
    agent.transform().setPosition({-6, 0.5f, -6});
    agent.setEnabled(true);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());
    EXPECT_NEAR(agent.transform().position().y, 0.0f, 0.02f);
    EXPECT_NEAR(agent.transform().position().x, -6.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, AnAgentFarFromTheMeshIsNotPlaced) {
    ASSERT_TRUE(NavMesh::build(navtest::wallWorld(), {}));
    NavMeshAgent& agent = spawn({40, 0, 40});
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_TRUE(tw.logContains("not close enough to the nav mesh"));
    // Being enabled is not enough for a destination; the agent must also have a place on the mesh.
    // Warp needs only the first, which makes it the way back for an agent that was not placed.
    EXPECT_FALSE(agent.setDestination({0, 0, 0}));
    // Warping onto the mesh places it.
    EXPECT_TRUE(agent.warp({-5, 0, -5}));
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(agent.transform().position().x, -5.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, StoppedAgentBrakesAndKeepsItsPathUntilResumed) {
    ASSERT_TRUE(NavMesh::build(navtest::wallWorld(), {}));
    NavMeshAgent& agent = spawn({-5, 0, -8});
    ASSERT_TRUE(agent.setDestination({-5, 0, 8}));
    tw.stepSeconds(1.0f);
    agent.setIsStopped(true);
    EXPECT_TRUE(agent.isStopped());
    tw.stepSeconds(1.0f);
    // Taken a full second after the stop, when braking is over. The later comparison is exact, so
    // a position read while still braking would make it fail.
    const Vector3 held = agent.transform().position();
    EXPECT_LT(agent.velocity().magnitude(), 1e-3f);
    tw.stepSeconds(0.5f);
    EXPECT_EQ(agent.transform().position(), held);
    EXPECT_TRUE(agent.hasPath());
    agent.setIsStopped(false);
    walk(agent, 10.0f);
    EXPECT_LT(flatDistance(agent.transform().position(), {-5, 0, 8}), 0.02f);
}

TEST_F(NavMeshAgentTest, WithoutUpdatePositionOnlyTheSimulatedPositionMoves) {
    ASSERT_TRUE(NavMesh::build(navtest::wallWorld(), {}));
    NavMeshAgent& agent = spawn({-5, 0, -8});
    agent.setUpdatePosition(false);
    ASSERT_TRUE(agent.setDestination({-5, 0, 0}));
    tw.stepSeconds(1.0f);
    EXPECT_EQ(agent.transform().position(), Vector3(-5, 0, -8));
    // Starting from z = -8, the simulation has gone more than 1 m in the second in which the
    // transform did not move at all.
    EXPECT_GT(agent.nextPosition().z, -7.0f);
    agent.setUpdatePosition(true);
    // The transform catches up in a step, not in the setter, so a frame must pass before the two
    // positions are compared.
    tw.step();
    EXPECT_NEAR(agent.transform().position().z, agent.nextPosition().z, 1e-4f);
}

TEST_F(NavMeshAgentTest, FollowsItsTransformWhenTheGameMovesIt) {
    ASSERT_TRUE(NavMesh::build(navtest::wallWorld(), {}));
    NavMeshAgent& agent = spawn({-5, 0, -8});
    ASSERT_TRUE(agent.setDestination({5, 0, -8}));
    tw.step();
    // Placed on the other side of the wall: the path is planned again from there.
    agent.transform().setPosition({4, 0, -8});
    tw.step();
    EXPECT_NEAR(agent.nextPosition().x, 4.0f, 0.1f);
    // From x = 4 the goal at x = 5 is 1 m away. A path kept from the old side would still lead
    // round the wall and be far longer than 1.5 m.
    EXPECT_LT(agent.remainingDistance(), 1.5f);
    walk(agent, 3.0f);
    EXPECT_LT(flatDistance(agent.transform().position(), {5, 0, -8}), 0.02f);
}

TEST_F(NavMeshAgentTest, WarpPlacesTheAgentAndDropsThePath) {
    ASSERT_TRUE(NavMesh::build(navtest::wallWorld(), {}));
    NavMeshAgent& agent = spawn({-5, 0, -8});
    ASSERT_TRUE(agent.setDestination({5, 0, -8}));
    EXPECT_TRUE(agent.warp({5, 0.3f, 5}));
    EXPECT_FALSE(agent.hasPath());
    EXPECT_NEAR(Vector3::distance(agent.transform().position(), {5, 0, 5}), 0.0f, 0.02f);
    // A refused warp returns false and logs a line, so the caller has to look at the result.
    EXPECT_FALSE(agent.warp({50, 0, 50}));
    EXPECT_TRUE(tw.logContains("cannot warp"));
}

TEST_F(NavMeshAgentTest, AgentAreaCostChangesOnlyItsOwnRoute) {
    // The strip of area 4 covers x -1 to 1 over the full depth of the first floor, so the only way
    // past it leads over the second floor, from z = 2 on. It lies 0.01 above the floor it
    // overlaps.
    ASSERT_TRUE(NavMesh::build({navtest::floorQuad(-6, -2, 6, 2, 0.0f, 0), navtest::floorQuad(-1, -2, 1, 2, 0.01f, 4),
                                navtest::floorQuad(-6, 2, 6, 6, 0.0f, 0)},
                               {}));
    NavMeshAgent& careful = spawn({-4, 0, 0}, "Careful");
    NavMeshAgent& plain = spawn({-4, 0, 0}, "Plain");
    careful.setAreaCost(4, 5.0f);
    EXPECT_FLOAT_EQ(careful.getAreaCost(4), 5.0f);
    EXPECT_FLOAT_EQ(plain.getAreaCost(4), 1.0f);
    ASSERT_TRUE(careful.setDestination({4, 0, 0}));
    ASSERT_TRUE(plain.setDestination({4, 0, 0}));
    // At cost 5 the straight 8 m count as 6 + 2 * 5 = 16. The detour by (-1, 2) and (1, 2) is
    // about 3.6 + 2 + 3.6 = 9.2 m and wins. At cost 1 the straight way stays cheapest, hence less
    // than 8.5 for the other agent.
    EXPECT_GT(careful.remainingDistance(), 9.0f);
    EXPECT_LT(plain.remainingDistance(), 8.5f);
    // The last write wins: a cost set on an agent holds only until the mesh-wide cost of that area
    // is set again.
    NavMesh::setAreaCost(4, 1.0f);
    EXPECT_FLOAT_EQ(careful.getAreaCost(4), 1.0f) << "the nav mesh's cost replaces the agents' own";
}

}  // namespace

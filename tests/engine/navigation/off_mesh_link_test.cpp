/*
 * Checks that a link carries paths and agents across a gap that the mesh alone cannot bridge. The
 * fixture places the link's two end transforms, builds a mesh of two islands and makes sure the
 * link has taken hold; the tests then ask for paths from one island to the other or send an agent
 * across. Link changes reach the mesh in a world step, so tests step before they query again.
 */
#include "engine/navigation/off_mesh_link.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/testing/test_world.hpp"
#include "nav_test_geometry.hpp"

using namespace engine;

namespace {

/// Two islands 3 m apart, joined by a link from (-2, 0, 0) to (2, 0, 0).
struct OffMeshLinkTest : ::testing::Test {
    // Sixty steps a second, so the loops of 600 steps below give an agent ten seconds.
    engine::testing::TestWorld tw{1.0f / 60.0f};
    OffMeshLink* link = nullptr;

    void SetUp() override {
        GameObject& g = tw.create("Link");
        GameObject& a = tw.create("LinkStart");
        GameObject& b = tw.create("LinkEnd");
        a.transform().setPosition({-2, 0, 0});
        b.transform().setPosition({2, 0, 0});
        link = &g.addComponent<OffMeshLink>();
        // Both ends are placed and assigned before the mesh is built, so the link can be joined to
        // it at once; occupied() confirms that.
        link->setStartTransform(&a.transform());
        link->setEndTransform(&b.transform());
        ASSERT_TRUE(NavMesh::build(navtest::twoIslands(), {}));
        ASSERT_TRUE(link->occupied());
    }

    // Positions the object before adding the agent, so that the component starts at its place on
    // the mesh. Call it only after SetUp has built the mesh.
    NavMeshAgent& spawn(const Vector3& at) {
        GameObject& g = tw.create("Agent");
        g.transform().setPosition(at);
        return g.addComponent<NavMeshAgent>();
    }
};

TEST_F(OffMeshLinkTest, JoinsOtherwiseSeparateFloorsForPaths) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::calculatePath({-6, 0, 0}, {6, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // A link is crossed in a straight line between its ends.
    bool hasStart = false, hasEnd = false;
    for (const Vector3& c : path.corners()) {
        // Corners may lie up to 0.6 m from the link's ends, far less than the 4 m between those
        // ends, so one corner cannot pass for both.
        hasStart = hasStart || Vector3::distance(c, {-2, 0, 0}) < 0.6f;
        hasEnd = hasEnd || Vector3::distance(c, {2, 0, 0}) < 0.6f;
    }
    EXPECT_TRUE(hasStart && hasEnd);

    link->setActivated(false);
    // Without this step the query could still see the link as active.
    tw.step();
    ASSERT_TRUE(NavMesh::calculatePath({-6, 0, 0}, {6, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial) << "a deactivated link is never used";
}

TEST_F(OffMeshLinkTest, AgentCrossesTheLinkOnItsOwn) {
    NavMeshAgent& agent = spawn({-6, 0, 0});
    ASSERT_TRUE(agent.setDestination({6, 0, 0}));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    bool sawLink = false;
    for (int i = 0; i < 600 && agent.hasPath(); ++i) {
        tw.step();
        // Looked at after every step, because the crossing begins and ends in the middle of the
        // walk.
        if (agent.isOnOffMeshLink()) {
            sawLink = true;
            EXPECT_EQ(agent.currentOffMeshLinkData().offMeshLink.get(), link);
        }
    }
    EXPECT_TRUE(sawLink);
    EXPECT_FALSE(agent.isOnOffMeshLink());
    EXPECT_LT(Vector3::distance(agent.transform().position(), {6, 0, 0}), 0.02f);
}

TEST_F(OffMeshLinkTest, WithoutAutoTraverseTheAgentWaitsOnTheLinkUntilCompleted) {
    NavMeshAgent& agent = spawn({-6, 0, 0});
    // Set before the destination, so that the agent cannot start crossing by itself.
    agent.setAutoTraverseOffMeshLink(false);
    ASSERT_TRUE(agent.setDestination({6, 0, 0}));
    for (int i = 0; i < 600 && !agent.isOnOffMeshLink(); ++i) tw.step();
    ASSERT_TRUE(agent.isOnOffMeshLink());
    // Kept as a copy, since endPos is still needed after completeOffMeshLink has ended the
    // crossing.
    const OffMeshLinkData data = agent.currentOffMeshLinkData();
    EXPECT_TRUE(data.valid);
    EXPECT_TRUE(data.activated);
    EXPECT_EQ(data.offMeshLink.get(), link);
    EXPECT_LT(Vector3::distance(data.startPos, {-2, 0, 0}), 0.6f);
    EXPECT_LT(Vector3::distance(data.endPos, {2, 0, 0}), 0.6f);
    const Vector3 waitingAt = agent.transform().position();
    // The agent waits at the start of the link, not somewhere along it.
    EXPECT_LT(Vector3::distance(waitingAt, data.startPos), 0.02f);

    // The game animates the crossing itself; the agent stays on the link meanwhile.
    agent.transform().setPosition({0, 0.5f, 0});
    // A whole second passes and the position must stay exactly equal: while it waits on the link
    // the agent does not write to its transform.
    tw.stepSeconds(1.0f);
    EXPECT_TRUE(agent.isOnOffMeshLink());
    EXPECT_EQ(agent.transform().position(), Vector3(0, 0.5f, 0));

    // Completing puts the agent at the far end of the link, wherever the game had left it, here
    // half a metre up in the middle of the gap.
    agent.completeOffMeshLink();
    EXPECT_FALSE(agent.isOnOffMeshLink());
    EXPECT_LT(Vector3::distance(agent.transform().position(), data.endPos), 1e-3f);
    // No new destination is set: the agent goes on along the path it already had.
    for (int i = 0; i < 600 && agent.hasPath(); ++i) tw.step();
    EXPECT_LT(Vector3::distance(agent.transform().position(), {6, 0, 0}), 0.02f);
}

}  // namespace

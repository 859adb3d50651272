/*
 * Builds small nav meshes from in-code geometry and checks the static NavMesh queries against
 * positions worked out by hand. Each test gets a fresh TestWorld from the fixture, calls
 * NavMesh::build where it needs a mesh, then samples points, finds paths, casts rays or looks for
 * edges. The mesh, area names and area costs are reached through static calls, so a build or a
 * cost change made earlier in a test governs the queries after it. Expected positions keep the 0.5
 * m agent radius away from floor edges and walls.
 */
#include "engine/navigation/nav_mesh.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/navigation/navigation_system.hpp"
#include "engine/testing/test_world.hpp"
#include "nav_test_geometry.hpp"

using namespace engine;

namespace {

struct NavMeshTest : ::testing::Test {
    engine::testing::TestWorld tw;
};

// Adds up the straight pieces between neighbouring corners. Counting from 1 makes a path with no
// corner or a single one measure 0.
float length(const NavMeshPath& p) {
    float sum = 0.0f;
    for (std::size_t i = 1; i < p.corners().size(); ++i) sum += Vector3::distance(p.corners()[i - 1], p.corners()[i]);
    return sum;
}

// -- sampling ---------------------------------------------------------------------------------------

struct SampleCase {
    const char* name;
    Vector3 source;
    float maxDistance;
    // One bit per area number: 1 << 0 admits area 0 alone.
    int areaMask;
    bool hits;
    // Compared only when hits is true, so the cases that miss leave it empty.
    Vector3 expected;
};

// GoogleTest finds this overload by argument lookup and prints the case name on a failure, not the
// raw bytes of the struct.
void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.name; }

struct NavMeshSampleTest : NavMeshTest, ::testing::WithParamInterface<SampleCase> {};

TEST_P(NavMeshSampleTest, FindsTheNearestPointOrMissesWithAnInfinitePosition) {
    // A walkable floor at y 0 and a raised floor of user area 3 at y 1 in the far corner.
    ASSERT_TRUE(NavMesh::build({navtest::floorQuad(-5, -5, 5, 5), navtest::floorQuad(10, 10, 14, 14, 1.0f, 3)}, {}));
    const SampleCase& c = GetParam();
    NavMeshHit hit;
    // A miss still writes to hit, so the return value, hit.hit, the position and the mask all have
    // to agree on the outcome.
    const bool found = NavMesh::samplePosition(c.source, hit, c.maxDistance, c.areaMask);
    EXPECT_EQ(found, c.hits);
    EXPECT_EQ(hit.hit, c.hits);
    if (c.hits) {
        // The sideways tolerance is ten times the one for height: the mesh border may shift by a
        // fraction of a metre, but a height error would lift agents off the floor.
        EXPECT_NEAR(hit.position.x, c.expected.x, 0.2f);
        EXPECT_NEAR(hit.position.y, c.expected.y, 0.02f) << "the mesh lies on the floor, not a voxel above it";
        EXPECT_NEAR(hit.position.z, c.expected.z, 0.2f);
        // Measured from the query point to the position actually found, so it holds whatever the
        // tolerance let through above.
        EXPECT_NEAR(hit.distance, Vector3::distance(c.source, hit.position), 1e-4f);
        EXPECT_NE(hit.mask, 0);
    } else {
        EXPECT_TRUE(std::isinf(hit.position.x) && std::isinf(hit.position.y) && std::isinf(hit.position.z));
        EXPECT_EQ(hit.mask, 0);
    }
}

// BeyondTheEdgeWithinReach: the floor ends at x = 5, the mesh 0.5 m earlier at 4.5, and from x = 6
// that is 1.5 m, inside the reach of 2. UserAreaMaskedOut asks at the same point as
// RaisedUserArea, but its mask admits area 0 alone, and the nearest floor of that area is far
// beyond 0.5 m.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavMeshSampleTest,
    ::testing::Values(SampleCase{"OnTheFloor", {1, 0, 2}, 0.1f, NavMesh::AllAreas, true, {1, 0, 2}},
                      SampleCase{"AboveTheFloor", {1, 0.8f, 2}, 1.0f, NavMesh::AllAreas, true, {1, 0, 2}},
                      SampleCase{"BeyondTheEdgeWithinReach", {6, 0, 0}, 2.0f, NavMesh::AllAreas, true, {4.5f, 0, 0}},
                      SampleCase{"TooFarFromAnyFloor", {1, 5, 2}, 2.0f, NavMesh::AllAreas, false, {}},
                      SampleCase{"RaisedUserArea", {12, 1.2f, 12}, 0.5f, NavMesh::AllAreas, true, {12, 1, 12}},
                      SampleCase{"UserAreaMaskedOut", {12, 1.2f, 12}, 0.5f, 1 << 0, false, {}}),
    [](const ::testing::TestParamInfo<SampleCase>& info) { return std::string(info.param.name); });

// No build is called here, so a query without any mesh has to fail in the same way as one that
// finds nothing nearby.
TEST_F(NavMeshTest, QueriesMissWithoutAMesh) {
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::samplePosition({0, 0, 0}, hit, 10.0f, NavMesh::AllAreas));
    EXPECT_TRUE(std::isinf(hit.position.x));
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::calculatePath({0, 0, 0}, {1, 0, 1}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners().empty());
}

// -- paths ------------------------------------------------------------------------------------------

TEST_F(NavMeshTest, PathGoesAroundAWall) {
    // The wall fills x = -0.25 to 0.25 from z = -10 up to z = 6, so both path ends at z = -5 lie
    // beside it and the only opening is past its far end.
    ASSERT_TRUE(NavMesh::build(navtest::wallWorld(), {}));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::calculatePath({-3, 0, -5}, {3, 0, -5}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners().size(), 3u) << "it must turn round the end of the wall";
    EXPECT_NEAR(path.corners().front().x, -3.0f, 0.01f);
    EXPECT_NEAR(path.corners().back().x, 3.0f, 0.01f);
    bool passesEnd = false;
    // At least one corner must lie beyond z = 6, which rules out a path that cuts through the
    // wall.
    for (const Vector3& c : path.corners()) passesEnd = passesEnd || c.z > 6.0f;
    EXPECT_TRUE(passesEnd);
    // From z = -5 to the wall's end at z = 6 is 11 m, and the path has to cover that once going
    // out and once coming back.
    EXPECT_GT(length(path), 2.0f * 11.0f);
}

TEST_F(NavMeshTest, PathToAnotherIslandIsPartialAndEndsAtTheNearestReachablePoint) {
    ASSERT_TRUE(NavMesh::build(navtest::twoIslands(), {}));
    NavMeshPath path;
    // A partial path still counts as success for the return value; only the status tells that the
    // goal was not reached.
    ASSERT_TRUE(NavMesh::calculatePath({-6, 0, 0}, {6, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(path.corners().empty());
    // The island ends at x = -1.5, less the agent radius.
    EXPECT_NEAR(path.corners().back().x, -2.0f, 0.2f);
    // Clearing also resets the status, so an emptied path cannot pass for a partial or complete
    // one.
    path.clearCorners();
    EXPECT_TRUE(path.corners().empty());
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
}

TEST_F(NavMeshTest, AreaCostChangesTheChosenRoute) {
    // Straight across is a strip of area 3; the way round it costs about 4 m more.
    ASSERT_TRUE(NavMesh::build({navtest::floorQuad(-6, -2, 6, 2, 0.0f, 0), navtest::floorQuad(-1, -2, 1, 2, 0.01f, 3),
                                navtest::floorQuad(-6, 2, 6, 6, 0.0f, 0)},
                               {}));
    // Straight across is 8 m. Turning at the strip's corners (-1, 2) and (1, 2) gives about 3.6 +
    // 2 + 3.6 = 9.2 m, which is why the limits below are 8.5 and 9.
    const Vector3 from(-4, 0, 0), to(4, 0, 0);
    NavMeshPath cheap;
    ASSERT_TRUE(NavMesh::calculatePath(from, to, NavMesh::AllAreas, cheap));
    EXPECT_LT(length(cheap), 8.5f) << "cost 1: straight through the strip";

    // Crossing 2 m of strip at cost 20 now weighs 40, against a detour of little more than 9 at
    // cost 1. The mesh is not rebuilt: the new cost applies from the next query on.
    NavMesh::setAreaCost(3, 20.0f);
    EXPECT_FLOAT_EQ(NavMesh::getAreaCost(3), 20.0f);
    NavMeshPath dear;
    ASSERT_TRUE(NavMesh::calculatePath(from, to, NavMesh::AllAreas, dear));
    EXPECT_EQ(dear.status(), NavMeshPathStatus::PathComplete);
    EXPECT_GT(length(dear), 9.0f) << "cost 20: round the strip";

    NavMeshPath masked;
    // Clearing bit 3 leaves the other areas allowed, so the route has to stay on area 0.
    ASSERT_TRUE(NavMesh::calculatePath(from, to, NavMesh::AllAreas & ~(1 << 3), masked));
    EXPECT_GT(length(masked), 9.0f) << "a mask without area 3 never crosses it";
}

TEST_F(NavMeshTest, AreaNamesAndDefaultCosts) {
    EXPECT_EQ(NavMesh::getAreaFromName("Walkable"), 0);
    EXPECT_EQ(NavMesh::getAreaFromName("Not Walkable"), 1);
    EXPECT_EQ(NavMesh::getAreaFromName("Jump"), 2);
    // An unknown name gives -1, which must not be used as a shift count when making a mask.
    EXPECT_EQ(NavMesh::getAreaFromName("Window"), -1);
    NavMesh::setAreaName(4, "Window");
    EXPECT_EQ(NavMesh::getAreaFromName("Window"), 4);
    EXPECT_FLOAT_EQ(NavMesh::getAreaCost(0), 1.0f);
    EXPECT_FLOAT_EQ(NavMesh::getAreaCost(2), 2.0f);
    NavMesh::setAreaCost(5, 0.5f);
    // The value 0.5 does not take effect: the area still reads 1 and the log says why.
    EXPECT_FLOAT_EQ(NavMesh::getAreaCost(5), 1.0f) << "costs below 1 would break the search";
    EXPECT_TRUE(tw.logContains("below 1"));
}

// -- raycasts ---------------------------------------------------------------------------------------

TEST_F(NavMeshTest, RaycastStopsAtTheWallAndPassesWhereItIsClear) {
    ASSERT_TRUE(NavMesh::build(navtest::wallWorld(), {}));
    NavMeshHit hit;
    // The return value is true when something blocks the ray, not when the way is clear.
    EXPECT_TRUE(NavMesh::raycast({-3, 0, 0}, {3, 0, 0}, hit, NavMesh::AllAreas));
    EXPECT_TRUE(hit.hit);
    // The wall face is at x = -0.25 and the mesh stops 0.5 m before it, at -0.75, which is 2.25 m
    // from the start at -3.
    EXPECT_NEAR(hit.position.x, -0.75f, 0.2f) << "the wall face less the agent radius";
    EXPECT_NEAR(hit.normal.x, -1.0f, 0.05f);
    EXPECT_NEAR(hit.distance, 2.25f, 0.2f);

    // At z = 8 the ray passes beyond the wall's end at z = 6. The same hit object is used again,
    // so an unblocked ray has to overwrite the earlier result and report the end of the ray as its
    // position.
    EXPECT_FALSE(NavMesh::raycast({-3, 0, 8}, {3, 0, 8}, hit, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
    EXPECT_NEAR(hit.position.x, 3.0f, 1e-3f);
    EXPECT_NEAR(hit.position.y, 0.0f, 0.02f);
}

TEST_F(NavMeshTest, ClosestEdgeIsTheNearWall) {
    ASSERT_TRUE(NavMesh::build(navtest::wallWorld(), {}));
    NavMeshHit hit;
    // From x = -2 the mesh border along the wall at -0.75 is 1.25 m away, while the outer border
    // of the floor is several metres off.
    ASSERT_TRUE(NavMesh::findClosestEdge({-2, 0, 0}, hit, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.x, -0.75f, 0.2f);
    EXPECT_NEAR(hit.distance, 1.25f, 0.2f);
}

}  // namespace

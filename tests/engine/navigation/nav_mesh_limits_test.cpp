// Geometry, links, obstacles and query points far beyond any level: refused with a line, never a crash.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/core/transform.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/navigation/nav_mesh_settings.hpp"
#include "engine/navigation/navigation_system.hpp"
#include "engine/navigation/off_mesh_link.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/testing/test_world.hpp"
#include "nav_test_geometry.hpp"

using namespace engine;

namespace {

// Finite as a float, but its square is not: 1e60 overflows to infinity, so distances computed in
// float from such a point are useless.
constexpr float kFar = 1e30f;

/// A 20 m floor of a box collider, built as a scene load builds it.
struct NavMeshLimitsTest : ::testing::Test {
    engine::testing::TestWorld tw{1.0f / 60.0f};

    void SetUp() override { addBox("Floor", {0, -0.1f, 0}, {20, 0.2f, 20}); }

    GameObject& addBox(const char* name, const Vector3& centre, const Vector3& size) {
        return navtest::boxCollider(tw, name, centre, size).gameObject();
    }
    GameObject& at(const char* name, const Vector3& p) {
        GameObject& g = tw.create(name);
        g.transform().setPosition(p);
        return g;
    }
    // Tells the world that the active scene has loaded, which builds the mesh from the colliders
    // present by then. SetUp only adds the floor, so each test chooses when this happens.
    void loadScene() { tw.world().notifySceneLoaded(tw.world().activeScene()); }

    // The point lies on the floor, away from the origin and the objects the cases add, so a hit
    // shows that the ordinary part of the level was still built.
    static bool floorSamples() {
        NavMeshHit hit;
        return NavMesh::samplePosition({3, 0, 3}, hit, 0.3f, NavMesh::AllAreas);
    }
};

struct FarCase {
    const char* name;
    // A plain function pointer, so the lambdas given for it cannot capture. They get the fixture
    // as an argument, and kFar is in reach because it stands at namespace scope.
    void (*add)(NavMeshLimitsTest&);
    const char* line;  // part of the line that reports it, or empty
    bool everyBuild;   // the line comes again with each build (obstacles warn once)
};

// GoogleTest finds this by argument lookup and prints the case name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const FarCase& c, std::ostream* os) { *os << c.name; }

struct NavMeshFarGeometryTest : NavMeshLimitsTest, ::testing::WithParamInterface<FarCase> {};

// Each case runs twice, because geometry can reach the mesh in two ways: as a change to a running
// scene, and as part of the build when a scene loads.
TEST_P(NavMeshFarGeometryTest, IsLeftOutWithALineAndTheRestBuilds) {
    const FarCase& c = GetParam();
    // added while the scene runs
    loadScene();
    c.add(*this);
    tw.step(3);
    EXPECT_TRUE(floorSamples()) << tw.logText();
    // Looks at the first character only, so a case with no text to expect skips the log check and
    // still has to leave the floor usable.
    if (*c.line) {
        EXPECT_TRUE(tw.logContains(c.line)) << tw.logText();
    }

    // there when the scene loads
    NavMesh::clear();
    // Mesh and log both start empty for the second half; otherwise the floor and the line left by
    // the first half would satisfy the checks.
    tw.clearLog();
    loadScene();
    tw.step(3);
    EXPECT_TRUE(floorSamples()) << tw.logText();
    if (*c.line && c.everyBuild) {
        EXPECT_TRUE(tw.logContains(c.line)) << tw.logText();
    }
}

// The huge box has ordinary finite corners and is refused for its tile count, a different check
// from the one that stops the far collider. The last argument turns the case name into part of the
// test name, which is why the names hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavMeshFarGeometryTest,
    ::testing::Values(
        FarCase{"ColliderAtXOneE30", [](NavMeshLimitsTest& t) { t.addBox("Far", {kFar, 0, 0}, {1, 1, 1}); },
                "is left out: a vertex is not finite or lies beyond", true},
        FarCase{"BoxAMillionWide", [](NavMeshLimitsTest& t) { t.addBox("Huge", {0, -50, 0}, {1e6f, 1, 1e6f}); },
                "tiles, more than the 16384 the nav mesh may hold", true},
        FarCase{"LinkEndFarOut",
                [](NavMeshLimitsTest& t) {
                    auto& link = t.tw.create("Link").addComponent<OffMeshLink>();
                    link.setStartTransform(&t.at("Start", {1, 0, 1}).transform());
                    link.setEndTransform(&t.at("End", {kFar, 0, kFar}).transform());
                },
                "", false},
        FarCase{"ObstacleFarOut",
                [](NavMeshLimitsTest& t) {
                    auto& o = t.at("Crate", {kFar, 0, 0}).addComponent<NavMeshObstacle>();
                    o.setCarving(true);
                },
                "lies beyond the world limit; it does not carve", false}),
    [](const ::testing::TestParamInfo<FarCase>& info) { return std::string(info.param.name); });

struct PointCase {
    const char* name;
    Vector3 point;
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

struct NavMeshFarQueryTest : NavMeshLimitsTest, ::testing::WithParamInterface<PointCase> {};

TEST_P(NavMeshFarQueryTest, FindsNothingThere) {
    loadScene();
    const Vector3 p = GetParam().point;
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::samplePosition(p, hit, 10.0f, NavMesh::AllAreas));
    // A failed query overwrites the hit with an infinite position, so the result must be checked
    // before the position is used.
    EXPECT_TRUE(std::isinf(hit.position.x));
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::calculatePath({0, 0, 0}, p, NavMesh::AllAreas, path));
    // The status is invalid, not partial: a goal that is nowhere near the mesh gives no path at
    // all, not even one to the closest edge.
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    EXPECT_FALSE(NavMesh::calculatePath(p, {0, 0, 0}, NavMesh::AllAreas, path));
    // For a raycast, true means blocked. A target that cannot be handled counts as blocked at the
    // start, at distance 0, so a caller does not take the way as clear.
    EXPECT_TRUE(NavMesh::raycast({0, 0, 0}, p, hit, NavMesh::AllAreas)) << "blocked where it starts";
    EXPECT_EQ(hit.distance, 0.0f);

    // Left at the origin, which is on the floor. The mesh exists already, so the agent is placed
    // as it is added.
    NavMeshAgent& agent = tw.create("Agent").addComponent<NavMeshAgent>();
    ASSERT_TRUE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.setDestination(p));
    EXPECT_FALSE(agent.warp(p));
    // Two frames show that the refused point was not kept and does not take the agent off the mesh
    // later.
    tw.step(2);
    EXPECT_TRUE(agent.isOnNavMesh());
}

// NaN needs its own case: comparisons such as greater than are false for it, so a test of the form
// "beyond the limit" lets it through where it stops the other three.
INSTANTIATE_TEST_SUITE_P(Cases, NavMeshFarQueryTest,
                         ::testing::Values(PointCase{"FarOut", {kFar, 0, 0}}, PointCase{"HighAbove", {0, kFar, 0}},
                                           PointCase{"Infinite", {std::numeric_limits<float>::infinity(), 0, 0}},
                                           PointCase{"NotANumber", {0, 0, std::numeric_limits<float>::quiet_NaN()}}),
                         [](const ::testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

TEST_F(NavMeshLimitsTest, SceneSettingsOutOfRangeAreRefusedBeforeAnyCast) {
    // 1e300 fits a double but not a float, and converting it is undefined behaviour, so the range
    // has to be tested on the double. The place in areaCosts is the area number: the bad entry is
    // for area 0, and 2.5 is for area 1.
    const Json section = {{"tileSize", 1e300}, {"cellSize", -1e300}, {"agentRadius", 0.4}, {"areaCosts", {1e300, 2.5}}};
    applyNavigationSceneSettings(section, tw.world().activeScene());
    EXPECT_TRUE(tw.logContains("tileSize is not a number in range")) << tw.logText();
    EXPECT_TRUE(tw.logContains("cellSize is not a number in range")) << tw.logText();
    loadScene();
    const NavMeshBuildSettings& s = tw.world().system<NavigationSystem>().settings();
    // A refused value leaves its default, and the good values of the same section still take
    // effect, as the radius of 0.4 shows.
    EXPECT_EQ(s.tileSize, NavMeshBuildSettings{}.tileSize);
    EXPECT_FLOAT_EQ(s.agentRadius, 0.4f);
    EXPECT_FLOAT_EQ(NavMesh::getAreaCost(0), 1.0f) << "an unreadable cost leaves the area's";
    EXPECT_FLOAT_EQ(NavMesh::getAreaCost(1), 2.5f);
    EXPECT_TRUE(floorSamples());
}

}  // namespace

/*
 * Exercises a plane built from a normal and a point, and one built from three points, with
 * distance, side, closest-point and ray queries.
 */
#include "engine/math/plane.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The floor raised to y = 2, facing up.
struct PlaneTest : ::testing::Test {
    // The normal has length 5 and must be normalised, or the distances would come out five times
    // too large.
    Plane floor{Vector3::up() * 5.0f, Vector3(3.0f, 2.0f, -1.0f)};
};

TEST_F(PlaneTest, SignedDistanceAndSide)
{
    EXPECT_EQ(floor.normal, Vector3::up());
    EXPECT_FLOAT_EQ(floor.getDistanceToPoint({0.0f, 5.0f, 0.0f}), 3.0f);
    EXPECT_FLOAT_EQ(floor.getDistanceToPoint({0.0f, 0.0f, 9.0f}), -2.0f);
    EXPECT_TRUE(floor.getSide({0.0f, 3.0f, 0.0f}));
    EXPECT_FALSE(floor.getSide({0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(floor.closestPointOnPlane({4.0f, 7.0f, 1.0f}), Vector3(4.0f, 2.0f, 1.0f));
}

TEST_F(PlaneTest, RaycastHitsAheadOnly)
{
    float enter = -1.0f;
    EXPECT_TRUE(floor.raycast(Ray({1.0f, 10.0f, 1.0f}, Vector3::down()), enter));
    EXPECT_FLOAT_EQ(enter, 8.0f);

    EXPECT_TRUE(floor.raycast(Ray({0.0f, 0.0f, 0.0f}, Vector3(0.0f, 1.0f, 1.0f)), enter));
    // The hit is checked as a point, so the test does not depend on how a slanted direction scales
    // enter.
    EXPECT_EQ(Ray({0.0f, 0.0f, 0.0f}, Vector3(0.0f, 1.0f, 1.0f)).getPoint(enter), Vector3(0.0f, 2.0f, 2.0f));

    // A miss writes to enter too: -8 for a plane behind the origin, 0 for a parallel ray. Callers
    // must therefore test the returned bool.
    EXPECT_FALSE(floor.raycast(Ray({1.0f, 10.0f, 1.0f}, Vector3::up()), enter));
    EXPECT_FLOAT_EQ(enter, -8.0f);

    EXPECT_FALSE(floor.raycast(Ray({1.0f, 10.0f, 1.0f}, Vector3::forward()), enter));
    EXPECT_EQ(enter, 0.0f);
}

TEST_F(PlaneTest, ThreePointsRunningClockwiseFromAboveFaceUp)
{
    // The normal follows cross(b - a, c - a), here forward cross right, which is up. Swapping two
    // of the points would flip it.
    const Plane p(Vector3(0.0f, 2.0f, 0.0f), Vector3(0.0f, 2.0f, 1.0f), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(p.normal, Vector3::up());
    EXPECT_FLOAT_EQ(p.distance, -2.0f);
}

}  // namespace
}  // namespace engine

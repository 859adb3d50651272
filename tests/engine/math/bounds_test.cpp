/*
 * Checks an axis-aligned box given by centre and full size: containment, overlap, growth, closest
 * point and ray entry. The tests share one box whose sides lie on whole numbers and copy it before
 * growing it, so the expected values can be worked out by hand.
 */
#include "engine/math/bounds.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A 2 x 4 x 6 box centred at (1, 2, 3): x in [0, 2], y in [0, 4], z in [0, 6].
struct BoundsTest : ::testing::Test {
    Bounds box{Vector3(1.0f, 2.0f, 3.0f), Vector3(2.0f, 4.0f, 6.0f)};
};

TEST_F(BoundsTest, ContainsIncludesFaces)
{
    EXPECT_TRUE(box.contains({1.0f, 2.0f, 3.0f}));
    // A corner of the box: points on a face count as inside.
    EXPECT_TRUE(box.contains({0.0f, 4.0f, 6.0f}));
    EXPECT_FALSE(box.contains({2.01f, 2.0f, 3.0f}));
    EXPECT_FALSE(box.contains({1.0f, 2.0f, -0.01f}));
    EXPECT_EQ(box.min(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(box.max(), Vector3(2.0f, 4.0f, 6.0f));
}

TEST_F(BoundsTest, IntersectsWhenOverlappingOrTouchingOnEveryAxis)
{
    EXPECT_TRUE(box.intersects(Bounds({2.5f, 2.0f, 3.0f}, {1.0f, 1.0f, 1.0f})));
    // This box starts at x = 3 - 1 = 2, exactly on the face of the first. Touching counts; at 3.1
    // a gap of 0.1 remains.
    EXPECT_TRUE(box.intersects(Bounds({3.0f, 2.0f, 3.0f}, {2.0f, 1.0f, 1.0f})));
    EXPECT_FALSE(box.intersects(Bounds({3.1f, 2.0f, 3.0f}, {2.0f, 1.0f, 1.0f})));
    EXPECT_FALSE(box.intersects(Bounds({1.0f, 2.0f, 10.0f}, {1.0f, 1.0f, 1.0f})));
}

TEST_F(BoundsTest, EncapsulateAndExpandGrowTheBox)
{
    Bounds b = box;
    b.encapsulate(Vector3(-2.0f, 1.0f, 1.0f));
    EXPECT_EQ(b.min(), Vector3(-2.0f, 0.0f, 0.0f));
    EXPECT_EQ(b.max(), box.max());
    // The added box spans y from 9 to 11 and x from -1 to 1, so only the top moves, from 4 to 11.
    b.encapsulate(Bounds({0.0f, 10.0f, 0.0f}, {2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(b.max(), Vector3(2.0f, 11.0f, 6.0f));
    Bounds e = box;
    // The amount is added to the full size, so each face moves out by 1 and the centre stays.
    e.expand(2.0f);
    EXPECT_EQ(e.size(), Vector3(4.0f, 6.0f, 8.0f));
    EXPECT_EQ(e.center, box.center);
}

TEST_F(BoundsTest, ClosestPointClampsOntoTheBox)
{
    EXPECT_EQ(box.closestPoint({5.0f, 2.0f, -1.0f}), Vector3(2.0f, 2.0f, 0.0f));
    EXPECT_EQ(box.closestPoint({1.0f, 1.0f, 1.0f}), Vector3(1.0f, 1.0f, 1.0f));
    // The nearest point is (2, 2, 0), so the squared distance is 3 * 3 + 1 * 1 = 10.
    EXPECT_FLOAT_EQ(box.sqrDistance({5.0f, 2.0f, -1.0f}), 10.0f);
    EXPECT_EQ(box.sqrDistance({1.0f, 1.0f, 1.0f}), 0.0f);
}

TEST_F(BoundsTest, IntersectRayReportsEntryDistance)
{
    float distance = -1.0f;
    // The direction has length 3, yet the distance is 10: it is measured in world units, not in
    // multiples of the given vector.
    EXPECT_TRUE(box.intersectRay(Ray({1.0f, 2.0f, -10.0f}, Vector3::forward() * 3.0f), &distance));
    EXPECT_FLOAT_EQ(distance, 10.0f);

    // A ray that starts inside hits at distance 0, not at the face where it leaves.
    EXPECT_TRUE(box.intersectRay(Ray({1.0f, 2.0f, 3.0f}, Vector3::right()), &distance));
    EXPECT_EQ(distance, 0.0f);

    // The distance pointer may be left out.
    EXPECT_TRUE(box.intersectRay(Ray({-1.0f, -1.0f, -1.0f}, Vector3::one())));
    EXPECT_FALSE(box.intersectRay(Ray({1.0f, 2.0f, -10.0f}, Vector3::back())));
    // The ray runs parallel to the y faces at y = 5, above the box, so it can never enter.
    EXPECT_FALSE(box.intersectRay(Ray({1.0f, 5.0f, -10.0f}, Vector3::forward())));
    EXPECT_FALSE(box.intersectRay(Ray({5.0f, 2.0f, -10.0f}, Vector3(0.0f, 0.0f, 1.0f))));
}

}  // namespace
}  // namespace engine

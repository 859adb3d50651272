/*
 * Covers what is specific to the 2D vector: the sign of angles, conversion to and from Vector3,
 * text output and smooth damping.
 */
#include "engine/math/vector2.hpp"

#include <gtest/gtest.h>

#include "engine/math/vector3.hpp"

namespace engine {
namespace {

TEST(Vector2Test, SignedAngleIsPositiveCounterClockwise)
{
    EXPECT_NEAR(Vector2::signedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::signedAngle(Vector2::right(), Vector2::down()), -90.0f, 1e-4f);
    EXPECT_EQ(Vector2::perpendicular(Vector2::right()), Vector2::up());
}

TEST(Vector2Test, ConvertsToAndFromVector3)
{
    // z is filled with 0 on the way up and dropped on the way back.
    EXPECT_EQ(Vector3(Vector2(1.0f, 2.0f)), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(Vector3(4.0f, 5.0f, 6.0f).toVector2(), Vector2(4.0f, 5.0f));
    EXPECT_EQ(Vector2(1.0f, 2.0f).toString(), "(1.00, 2.00)");
}

TEST(Vector2Test, SmoothDampReachesTargetWithoutOvershoot)
{
    const Vector2 target(-3.0f, 8.0f);
    Vector2 current;
    Vector2 velocity;
    for (int i = 0; i < 120; ++i) {
        current = Vector2::smoothDamp(current, target, velocity, 0.3f, mathf::kInfinity, 1.0f / 30.0f);
        // The path starts at the origin, so this dot product begins at -73 and reaches 0 at the
        // target. A positive value would mean passing it.
        EXPECT_LE(Vector2::dot(current - target, target), 1e-4f) << current;
    }
    EXPECT_EQ(current, target);
}

}  // namespace
}  // namespace engine

/*
 * Tests the 3D vector operations against hand-computed values, including their answers for zero,
 * tiny and opposite vectors. Comparison with == allows a small distance, and the later tests lean
 * on that tolerance, so it is pinned down first, for Vector4 as well.
 */
#include "engine/math/vector3.hpp"

#include <gtest/gtest.h>

#include "engine/math/vector4.hpp"

namespace engine {
namespace {

TEST(Vector3Test, EqualityToleratesTenMicrometres)
{
    EXPECT_EQ(Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 9e-6f));
    EXPECT_NE(Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 1.1e-5f));
    // The distance counts, not the separate components: two errors of 0.000005 combine to about
    // 0.000007, still within the limit.
    EXPECT_EQ(Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f + 5e-6f, 2.0f, 3.0f - 5e-6f));
    EXPECT_EQ(Vector4(1.0f, 2.0f, 3.0f, 4.0f), Vector4(1.0f, 2.0f, 3.0f, 4.0f + 9e-6f));
}

TEST(Vector3Test, NormalizedOfTinyVectorIsZero)
{
    // A length of 0.000001 is treated as no direction at all, so the result is zero rather than a
    // unit vector built from noise.
    EXPECT_EQ(Vector3(1e-6f, 0.0f, 0.0f).normalized(), Vector3::zero());
    EXPECT_FLOAT_EQ(Vector3(3.0f, 0.0f, 4.0f).normalized().magnitude(), 1.0f);
    Vector3 v(0.0f, -7.0f, 0.0f);
    v.normalize();
    EXPECT_EQ(v, Vector3::down());
}

TEST(Vector3Test, CrossFollowsTheLeftHandedAxes)
{
    // Swapping the operands would negate the result, so these lines fix both the order and the
    // axis orientation.
    EXPECT_EQ(Vector3::cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::cross(Vector3::up(), Vector3::forward()), Vector3::right());
}

TEST(Vector3Test, AnglesAreDegreesAndSignedByAxis)
{
    EXPECT_NEAR(Vector3::angle(Vector3::forward(), Vector3::right() * 3.0f), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::angle(Vector3::forward(), Vector3::back()), 180.0f, 1e-4f);
    // The angle to a zero vector is undefined and is reported as 0 instead of NaN.
    EXPECT_EQ(Vector3::angle(Vector3::zero(), Vector3::up()), 0.0f);
    EXPECT_NEAR(Vector3::signedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::signedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-4f);
}

TEST(Vector3Test, ProjectReflectAndClamp)
{
    const Vector3 v(3.0f, 4.0f, 5.0f);
    EXPECT_EQ(Vector3::project(v, Vector3::up() * 10.0f), Vector3(0.0f, 4.0f, 0.0f));
    // Projecting onto a zero vector would divide by its squared length, so zero is returned.
    EXPECT_EQ(Vector3::project(v, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::projectOnPlane(v, Vector3::up()), Vector3(3.0f, 0.0f, 5.0f));
    EXPECT_EQ(Vector3::reflect(Vector3(1.0f, -1.0f, 0.0f), Vector3::up()), Vector3(1.0f, 1.0f, 0.0f));
    // v is about 7.07 long and is cut to 2, while the vector of ones, about 1.73 long, lies under
    // its limit of 5 and stays as it is.
    EXPECT_FLOAT_EQ(Vector3::clampMagnitude(v, 2.0f).magnitude(), 2.0f);
    EXPECT_EQ(Vector3::clampMagnitude(Vector3::one(), 5.0f), Vector3::one());
}

TEST(Vector3Test, MoveTowardsNeverPassesTarget)
{
    EXPECT_EQ(Vector3::moveTowards(Vector3::zero(), Vector3(0.0f, 0.0f, 10.0f), 3.0f), Vector3(0.0f, 0.0f, 3.0f));
    EXPECT_EQ(Vector3::moveTowards(Vector3::zero(), Vector3(0.0f, 0.0f, 10.0f), 30.0f), Vector3(0.0f, 0.0f, 10.0f));
}

TEST(Vector3Test, SlerpTurnsDirectionAndBlendsLength)
{
    const Vector3 mid = Vector3::slerp(Vector3::right() * 2.0f, Vector3::forward() * 4.0f, 0.5f);
    // Direction and length are blended separately: halfway between right and forward, with the
    // mean of 2 and 4 as length.
    EXPECT_EQ(mid, Vector3(1.0f, 0.0f, 1.0f).normalized() * 3.0f);
    EXPECT_EQ(Vector3::slerp(Vector3::right(), Vector3::forward(), 2.0f), Vector3::forward());

    // Opposite directions define no plane to turn in, so the test fixes the length and the right
    // angle but not which perpendicular is taken.
    const Vector3 half = Vector3::slerp(Vector3::right(), Vector3::left(), 0.5f);
    EXPECT_NEAR(half.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::dot(half, Vector3::right()), 0.0f, 1e-5f);
}

TEST(Vector3Test, RotateTowardsLimitsTurnAndLength)
{
    // The turn limit is in radians, unlike angle, which returns degrees. The length may change by
    // 1, so it goes from 1 to 2 and not to 5.
    const Vector3 step = Vector3::rotateTowards(Vector3::forward(), Vector3::right() * 5.0f, mathf::kPi / 4.0f, 1.0f);
    EXPECT_NEAR(Vector3::angle(step, Vector3::forward()), 45.0f, 1e-3f);
    EXPECT_NEAR(step.magnitude(), 2.0f, 1e-5f);
    EXPECT_EQ(Vector3::rotateTowards(Vector3::forward(), Vector3::right(), 10.0f, 0.0f), Vector3::right());
    // A negative limit turns away from the target and stops at the opposite direction; -10 radians
    // unchecked would go round more than once.
    const Vector3 away = Vector3::rotateTowards(Vector3::forward(), Vector3::right(), -10.0f, 0.0f);
    EXPECT_EQ(away, Vector3::left());
}

TEST(Vector3Test, SmoothDampReachesTargetWithoutOvershoot)
{
    const Vector3 target(10.0f, -4.0f, 2.0f);
    Vector3 current;
    Vector3 velocity;
    for (int i = 0; i < 200; ++i) {
        // A frame of 0.5 s is two and a half smoothing times, so overshoot is tested under coarse
        // steps.
        current = Vector3::smoothDamp(current, target, velocity, 0.2f, mathf::kInfinity, 0.5f);
        // The dot product starts at -120 and would turn positive beyond the plane through the
        // target, across the line of travel.
        EXPECT_LE(Vector3::dot(current - target, target), 1e-4f) << current;
    }
    EXPECT_EQ(current, target);
}

}  // namespace
}  // namespace engine

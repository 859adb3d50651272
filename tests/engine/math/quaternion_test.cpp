/*
 * Tests rotations mainly by what they do to vectors, because a quaternion and its negation
 * describe the same rotation. Two helpers support this: one compares the images of the three axes,
 * the other compares angles modulo a full turn. Together the tests fix the axis directions, the
 * order in which factors apply, the canonical Euler range, and the results for degenerate input
 * such as zero, parallel or opposite vectors.
 */
#include "engine/math/quaternion.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

// Run as an assertion before the vector checks on degenerate input, so that a NaN or infinity is
// reported as such and stops the test.
bool isFinite(Quaternion q)
{
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Rotations compared by what they do to the three axes, which is stricter than the dot test.
::testing::AssertionResult sameRotation(Quaternion actual, Quaternion expected)
{
    // A rotation is linear, so agreement on three independent axes means agreement on all vectors,
    // within the tolerance of Vector3 comparison. Opposite signs of one quaternion pass.
    for (Vector3 axis : {Vector3::right(), Vector3::up(), Vector3::forward()}) {
        if (actual * axis != expected * axis) {
            return ::testing::AssertionFailure() << "actual " << actual << " sends " << axis << " to "
                                                 << actual * axis << ", expected " << expected * axis;
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult anglesNear(Vector3 actual, Vector3 expected, float tolerance)
{
    for (int i = 0; i < 3; ++i) {
        // The comparison is modulo a full turn, so 330 matches -30. It goes component by
        // component: a different Euler triple for the same rotation is reported as a mismatch.
        if (std::fabs(mathf::deltaAngle(actual[i], expected[i])) > tolerance)
            return ::testing::AssertionFailure() << "angles " << actual << ", expected " << expected;
    }
    return ::testing::AssertionSuccess();
}

TEST(QuaternionTest, EulerAxesTurnClockwiseLookingAlongTheAxis)
{
    // These fix the sign of rotation per axis: positive pitch tips forward down, positive yaw
    // turns it to the right, and positive roll lifts the right axis.
    EXPECT_EQ(Quaternion::euler(90.0f, 0.0f, 0.0f) * Vector3::forward(), Vector3::down());
    EXPECT_EQ(Quaternion::euler(0.0f, 90.0f, 0.0f) * Vector3::forward(), Vector3::right());
    EXPECT_EQ(Quaternion::euler(0.0f, 0.0f, 90.0f) * Vector3::right(), Vector3::up());
    EXPECT_EQ(Quaternion::angleAxis(90.0f, Vector3::up()) * Vector3::forward(), Vector3::right());
}

TEST(QuaternionTest, EulerAppliesZThenXThenY)
{
    const Quaternion qx = Quaternion::angleAxis(30.0f, Vector3::right());
    const Quaternion qy = Quaternion::angleAxis(45.0f, Vector3::up());
    const Quaternion qz = Quaternion::angleAxis(60.0f, Vector3::forward());
    const Quaternion q = Quaternion::euler(30.0f, 45.0f, 60.0f);
    // The rightmost factor acts first, so this product rolls, then pitches, then yaws.
    EXPECT_TRUE(sameRotation(q, qy * qx * qz));
    // The reversed product must differ, which shows that the chosen angles can tell the two orders
    // apart.
    EXPECT_FALSE(sameRotation(q, qz * qx * qy));
    const Vector3 v(0.3f, -1.2f, 2.0f);
    EXPECT_EQ(q * v, qy * (qx * (qz * v)));
    EXPECT_TRUE(sameRotation(Quaternion::euler(Vector3(30.0f, 45.0f, 60.0f)), q));
}

TEST(QuaternionTest, CompositionAppliesRightOperandFirst)
{
    const Quaternion a = Quaternion::euler(10.0f, 70.0f, -20.0f);
    const Quaternion b = Quaternion::angleAxis(130.0f, Vector3(1.0f, 2.0f, 3.0f));
    const Vector3 v(4.0f, -1.0f, 0.5f);
    EXPECT_EQ((a * b) * v, a * (b * v));
}

struct EulerCase {
    std::string name;
    Vector3 angles;
};

class QuaternionEulerRoundTripTest : public ::testing::TestWithParam<EulerCase> {};

// The input pitches stay strictly within 90 degrees of level, where an orientation has a single
// yaw and roll, so comparing angle by angle is valid. Steeper pitches are covered by comparing
// rotations.
TEST_P(QuaternionEulerRoundTripTest, EulerAnglesGivesBackCanonicalAngles)
{
    const Vector3 angles = GetParam().angles;
    const Vector3 back = Quaternion::euler(angles).eulerAngles();
    EXPECT_TRUE(anglesNear(back, angles, 1e-3f));
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(back[i], 0.0f);
        EXPECT_LT(back[i], 360.0f);
    }
}

// NegativeInput must return as 330, 315 and 300. TinyNegativeYaw must return just below 360,
// neither negative nor as 360 itself, because the range excludes its upper end.
INSTANTIATE_TEST_SUITE_P(
    Table, QuaternionEulerRoundTripTest,
    ::testing::Values(EulerCase{"Identity", {0.0f, 0.0f, 0.0f}}, EulerCase{"YawOnly", {0.0f, 135.0f, 0.0f}},
                      EulerCase{"PitchDown", {45.0f, 0.0f, 0.0f}}, EulerCase{"PitchUp", {300.0f, 0.0f, 0.0f}},
                      EulerCase{"RollOnly", {0.0f, 0.0f, 270.0f}}, EulerCase{"Mixed", {30.0f, 45.0f, 60.0f}},
                      EulerCase{"LargeAngles", {350.0f, 200.0f, 100.0f}},
                      EulerCase{"NearlyStraightDown", {89.0f, 20.0f, 10.0f}},
                      EulerCase{"NegativeInput", {-30.0f, -45.0f, -60.0f}},
                      EulerCase{"TinyNegativeYaw", {0.0f, -1e-4f, 0.0f}}),
    [](const ::testing::TestParamInfo<EulerCase>& info) { return info.param.name; });

TEST(QuaternionTest, EulerAnglesOfAnyRotationRebuildTheSameRotation)
{
    // A pitch of 120 cannot come back as it is: (120, 10, 0) is the same orientation as (60, 190,
    // 180). The rows with pitch 90, 270 and -90 sit on the poles, where yaw and roll turn about
    // the same line.
    const Vector3 inputs[] = {{120.0f, 10.0f, 0.0f}, {90.0f, 30.0f, 20.0f}, {270.0f, 30.0f, 20.0f},
                              {-90.0f, 0.0f, 45.0f}, {180.0f, 180.0f, 180.0f}, {400.0f, -700.0f, 1000.0f}};
    for (Vector3 input : inputs) {
        const Quaternion q = Quaternion::euler(input);
        const Vector3 angles = q.eulerAngles();
        EXPECT_TRUE(sameRotation(Quaternion::euler(angles), q)) << "input " << input << " gave " << angles;
        // Canonical pitch lies in 0 to 90 or 270 to 360, with a small allowance for rounding at
        // the poles.
        EXPECT_TRUE(angles.x <= 90.0f + 1e-3f || angles.x >= 270.0f - 1e-3f) << angles;
    }
    // Straight down: the roll folds into the yaw.
    EXPECT_TRUE(anglesNear(Quaternion::euler(90.0f, 30.0f, 20.0f).eulerAngles(), {90.0f, 10.0f, 0.0f}, 1e-2f));
    // Facing down, the roll is subtracted from the yaw, 30 - 20 = 10. Facing up it is added, 30 +
    // 20 = 50, so the two poles need opposite signs.
    EXPECT_TRUE(anglesNear(Quaternion::euler(270.0f, 30.0f, 20.0f).eulerAngles(), {270.0f, 50.0f, 0.0f}, 1e-2f));
}

TEST(QuaternionTest, LookRotationOfZeroIsIdentity)
{
    // A zero direction has no heading, and normalising it would divide by zero; identity is the
    // defined answer.
    EXPECT_EQ(Quaternion::lookRotation(Vector3::zero()), Quaternion::identity());
    EXPECT_EQ(Quaternion::lookRotation(Vector3::forward()), Quaternion::identity());
}

TEST(QuaternionTest, LookRotationFacesTargetWithoutRoll)
{
    const Vector3 targets[] = {{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -3.0f}, {1.0f, 1.0f, 1.0f}, {-2.0f, -5.0f, 0.3f}};
    for (Vector3 target : targets) {
        const Quaternion q = Quaternion::lookRotation(target);
        EXPECT_EQ(q * Vector3::forward(), target.normalized()) << "target " << target;
        // No roll means that the right axis stays level and the up axis stays in the upper half.
        // The second check needs targets that are not vertical, since for those the up axis would
        // lie flat.
        EXPECT_NEAR(Vector3::dot(q * Vector3::right(), Vector3::up()), 0.0f, 1e-5f) << "target " << target;
        EXPECT_GT((q * Vector3::up()).y, 0.0f) << "target " << target;
        EXPECT_NEAR(Quaternion::dot(q, q), 1.0f, 1e-5f);
    }
    EXPECT_TRUE(sameRotation(Quaternion::lookRotation(Vector3::right()), Quaternion::euler(0.0f, 90.0f, 0.0f)));
    // Forward is already the target here, so the up hint alone decides the result and shows up as
    // pure roll.
    EXPECT_EQ(Quaternion::lookRotation(Vector3::forward(), Vector3::right()) * Vector3::up(), Vector3::right());
}

TEST(QuaternionTest, LookRotationAlongUpStaysFinite)
{
    const Vector3 directions[] = {Vector3::up(), Vector3::down() * 4.0f, Vector3::right()};
    for (Vector3 dir : directions) {
        // With the direction as its own up hint, their cross product is zero and gives no right
        // axis, so another one has to be chosen.
        const Quaternion q = Quaternion::lookRotation(dir, dir);
        ASSERT_TRUE(isFinite(q)) << dir;
        EXPECT_EQ(q * Vector3::forward(), dir.normalized());
    }
    // These are not exactly parallel to up, but the cross product is so short that normalising it
    // magnifies rounding errors. Forward must still land on the direction, and the quaternion must
    // keep unit length.
    const Vector3 nearlyVertical[] = {{3e-6f, 1.0f, 0.0f}, {0.0f, -1.0f, 2e-6f}, {1e-7f, 1.0f, 1e-7f}};
    for (Vector3 dir : nearlyVertical) {
        const Quaternion q = Quaternion::lookRotation(dir);
        ASSERT_TRUE(isFinite(q)) << dir;
        EXPECT_EQ(q * Vector3::forward(), dir.normalized()) << dir;
        EXPECT_NEAR(Quaternion::dot(q, q), 1.0f, 1e-5f) << dir;
    }
    // Positive pitch looks down, so looking straight up is 270 rather than 90.
    EXPECT_TRUE(sameRotation(Quaternion::lookRotation(Vector3::up()), Quaternion::euler(270.0f, 0.0f, 0.0f)));
    const Quaternion zeroUp = Quaternion::lookRotation(Vector3::left(), Vector3::zero());
    ASSERT_TRUE(isFinite(zeroUp));
    EXPECT_EQ(zeroUp * Vector3::forward(), Vector3::left());
}

TEST(QuaternionTest, FromToRotationTurnsFromOntoTo)
{
    // Lengths differ on purpose, as only direction counts. The last two pairs are opposite: their
    // cross product is zero and any perpendicular axis will do, so the loop checks where from
    // lands and not which axis was used.
    const std::pair<Vector3, Vector3> pairs[] = {{Vector3::forward(), Vector3::right()},
                                                 {{1.0f, 2.0f, 3.0f}, {-3.0f, 0.5f, 2.0f}},
                                                 {Vector3::up(), Vector3::up() * 5.0f},
                                                 {Vector3::up(), Vector3::down()},
                                                 {Vector3::right() * 2.0f, Vector3::left()}};
    for (const auto& [from, to] : pairs) {
        const Quaternion q = Quaternion::fromToRotation(from, to);
        ASSERT_TRUE(isFinite(q));
        EXPECT_EQ(q * from.normalized(), to.normalized()) << from << " -> " << to;
    }
    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), Quaternion::fromToRotation(Vector3::up(), Vector3::right())),
                90.0f, 1e-3f);
}

TEST(QuaternionTest, SlerpHitsEndpointsClampsAndTakesShortArc)
{
    const Quaternion a = Quaternion::euler(10.0f, 20.0f, 30.0f);
    const Quaternion b = Quaternion::euler(-40.0f, 170.0f, 5.0f);
    EXPECT_TRUE(sameRotation(Quaternion::slerp(a, b, 0.0f), a));
    EXPECT_TRUE(sameRotation(Quaternion::slerp(a, b, 1.0f), b));
    // Values of t outside 0 to 1 are clamped to the nearer end, so 3 gives b and -1 gives a.
    EXPECT_TRUE(sameRotation(Quaternion::slerp(a, b, 3.0f), b));
    EXPECT_TRUE(sameRotation(Quaternion::slerp(a, b, -1.0f), a));

    const Quaternion yaw90 = Quaternion::angleAxis(90.0f, Vector3::up());
    EXPECT_TRUE(sameRotation(Quaternion::slerp(Quaternion::identity(), yaw90, 0.5f),
                             Quaternion::angleAxis(45.0f, Vector3::up())));
    // The same rotation with its sign flipped has a negative dot product with identity. Unless the
    // interpolation flips it back, the midpoint follows the long arc and ends at -135 degrees
    // instead of 45.
    const Quaternion negated(-yaw90.x, -yaw90.y, -yaw90.z, -yaw90.w);
    EXPECT_TRUE(sameRotation(Quaternion::slerp(Quaternion::identity(), negated, 0.5f),
                             Quaternion::angleAxis(45.0f, Vector3::up())));
    // At t = 0.5 a normalised lerp agrees with slerp by symmetry, so the same expected value
    // serves both.
    EXPECT_TRUE(sameRotation(Quaternion::lerp(Quaternion::identity(), negated, 0.5f),
                             Quaternion::angleAxis(45.0f, Vector3::up())));
    // Without clamping, t = 2 continues the 90 degree turn to 180.
    EXPECT_TRUE(sameRotation(Quaternion::slerpUnclamped(Quaternion::identity(), yaw90, 2.0f),
                             Quaternion::angleAxis(180.0f, Vector3::up())));
}

TEST(QuaternionTest, InverseUndoesRotation)
{
    const Quaternion q = Quaternion::euler(33.0f, -71.0f, 140.0f);
    const Vector3 v(1.5f, -2.0f, 0.25f);
    EXPECT_EQ(Quaternion::inverse(q) * (q * v), v);
    EXPECT_TRUE(sameRotation(q * Quaternion::inverse(q), Quaternion::identity()));
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostMaxDegrees)
{
    const Quaternion to = Quaternion::angleAxis(90.0f, Vector3::up());
    // The step spends 30 of the 90 degrees and leaves 60. A limit of 200 exceeds the whole turn,
    // so the result stops at the target.
    const Quaternion step = Quaternion::rotateTowards(Quaternion::identity(), to, 30.0f);
    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), step), 30.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::angle(step, to), 60.0f, 1e-2f);
    EXPECT_TRUE(sameRotation(Quaternion::rotateTowards(Quaternion::identity(), to, 200.0f), to));
}

TEST(QuaternionTest, AngleAxisRoundTripsAndEqualityToleratesSign)
{
    float angle = 0.0f;
    Vector3 axis;
    // The axis is not of unit length; it must be normalised going in, and comes back with length
    // 1.
    Quaternion::angleAxis(120.0f, Vector3(0.0f, 2.0f, 2.0f)).toAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 120.0f, 1e-3f);
    EXPECT_EQ(axis, Vector3(0.0f, 1.0f, 1.0f).normalized());

    Quaternion::identity().toAngleAxis(angle, axis);
    // A zero turn has no meaningful axis, so the angle alone is checked.
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(Quaternion::angleAxis(45.0f, Vector3::zero()), Quaternion::identity());

    const Quaternion q = Quaternion::euler(10.0f, 20.0f, 30.0f);
    EXPECT_EQ(q, Quaternion(-q.x, -q.y, -q.z, -q.w));
    // One degree apart, the two have a dot product of about 0.99996, so a tolerance on the dot has
    // to be tighter than that to tell them apart.
    EXPECT_NE(q, Quaternion::euler(10.0f, 21.0f, 30.0f));
}

}  // namespace
}  // namespace engine

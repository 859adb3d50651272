/*
 * Pins down the scalar maths helpers at the inputs where implementations tend to differ: halves,
 * integer limits, angle wrap, empty ranges and zero time steps. Tables cover rounding, conversion
 * to int and angle differences, while plain tests cover interpolation, powers of two and noise.
 * The smoothDamp tests step a value repeatedly, feeding the returned position and the updated
 * velocity into the next call, and then look at the whole path as well as its end.
 */
#include "engine/math/mathf.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

struct RoundCase {
    std::string name;
    float value;
    int expected;
};

class MathfRoundTest : public ::testing::TestWithParam<RoundCase> {};

// Both functions must agree on the tie rule: 2.5 goes down to 2 and 3.5 goes up to 4. For -0.5 a
// result of -0.0f also passes, since it compares equal to 0.0f.
TEST_P(MathfRoundTest, RoundsHalvesToEven)
{
    const RoundCase& c = GetParam();
    EXPECT_EQ(mathf::roundToInt(c.value), c.expected) << "value " << c.value;
    EXPECT_EQ(mathf::round(c.value), static_cast<float>(c.expected)) << "value " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MathfRoundTest,
    ::testing::Values(RoundCase{"ZeroPointFive", 0.5f, 0}, RoundCase{"OnePointFive", 1.5f, 2},
                      RoundCase{"TwoPointFive", 2.5f, 2}, RoundCase{"ThreePointFive", 3.5f, 4},
                      RoundCase{"MinusZeroPointFive", -0.5f, 0}, RoundCase{"MinusOnePointFive", -1.5f, -2},
                      RoundCase{"MinusTwoPointFive", -2.5f, -2}, RoundCase{"JustBelowHalf", 0.49f, 0},
                      RoundCase{"JustAboveHalf", 0.51f, 1}, RoundCase{"NegativeJustAboveHalf", -0.51f, -1},
                      RoundCase{"Whole", 7.0f, 7}),
    [](const ::testing::TestParamInfo<RoundCase>& info) { return info.param.name; });

struct ToIntCase {
    std::string name;
    float value;
    int floor;
    int ceil;
    int round;

    // gtest finds this overload by argument-dependent lookup and prints the case by name; without
    // it a struct that has no stream operator is shown as raw bytes.
    friend void PrintTo(const ToIntCase& c, std::ostream* os) { *os << c.name; }
};

class MathfToIntTest : public ::testing::TestWithParam<ToIntCase> {};

TEST_P(MathfToIntTest, ConvertsWithinRangeAndSaturatesBeyondIt)
{
    const ToIntCase& c = GetParam();
    EXPECT_EQ(mathf::floorToInt(c.value), c.floor) << "value " << c.value;
    EXPECT_EQ(mathf::ceilToInt(c.value), c.ceil) << "value " << c.value;
    EXPECT_EQ(mathf::roundToInt(c.value), c.round) << "value " << c.value;
}

// As a float, 2147483647 rounds to 2^31, which no longer fits an int. Casting such a float is
// undefined behaviour in C++, so the conversions have to test the range before they cast.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// -2^31 is exact both as float and as int, so it sits inside the range, while +2^31 is the first
// value past the top and must saturate. NaN has no nearest int and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Table, MathfToIntTest,
    ::testing::Values(ToIntCase{"NegativeFraction", -1.5f, -2, -1, -2},
                      ToIntCase{"PositiveFraction", 2.25f, 2, 3, 2},
                      // 2^31 - 128, the largest float below 2^31
                      ToIntCase{"LargestInRange", 2147483520.0f, 2147483520, 2147483520, 2147483520},
                      ToIntCase{"LowestInRange", -2147483648.0f, kIntMin, kIntMin, kIntMin},
                      ToIntCase{"JustAboveRange", 2147483648.0f, kIntMax, kIntMax, kIntMax},
                      ToIntCase{"Huge", 1e30f, kIntMax, kIntMax, kIntMax},
                      ToIntCase{"HugeNegative", -1e30f, kIntMin, kIntMin, kIntMin},
                      ToIntCase{"Infinity", std::numeric_limits<float>::infinity(), kIntMax, kIntMax, kIntMax},
                      ToIntCase{"NegativeInfinity", -std::numeric_limits<float>::infinity(), kIntMin, kIntMin,
                                kIntMin},
                      ToIntCase{"NaN", std::numeric_limits<float>::quiet_NaN(), 0, 0, 0}),
    [](const ::testing::TestParamInfo<ToIntCase>& info) { return info.param.name; });

struct AngleCase {
    std::string name;
    float current;
    float target;
    float expectedDelta;
};

class MathfDeltaAngleTest : public ::testing::TestWithParam<AngleCase> {};

// The difference is target minus current, brought into the half turn on either side of zero. For 0
// to 540 one full turn is dropped, leaving 180; for 0 to -190 one is added, leaving 170. An exact
// half turn is reported as +180 in both rows that reach it.
TEST_P(MathfDeltaAngleTest, TakesShortestWayWithinHalfTurn)
{
    const AngleCase& c = GetParam();
    const float delta = mathf::deltaAngle(c.current, c.target);
    EXPECT_NEAR(delta, c.expectedDelta, 1e-4f);
    EXPECT_GE(delta, -180.0f);
    EXPECT_LE(delta, 180.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MathfDeltaAngleTest,
    ::testing::Values(AngleCase{"BackAcrossZero", 10.0f, 350.0f, -20.0f},
                      AngleCase{"ForwardAcrossZero", 350.0f, 10.0f, 20.0f}, AngleCase{"HalfTurn", 0.0f, 180.0f, 180.0f},
                      AngleCase{"TargetBeyondFullTurn", 0.0f, 540.0f, 180.0f},
                      AngleCase{"NegativeTarget", 0.0f, -190.0f, 170.0f},
                      AngleCase{"WholeTurnsApart", 720.0f, 0.0f, 0.0f}),
    [](const ::testing::TestParamInfo<AngleCase>& info) { return info.param.name; });

TEST(MathfTest, MoveTowardsAngleWrapsAndStopsAtTarget)
{
    // The way from 350 to 10 is +20, so a step of 5 gives 355. In the opposite direction it is
    // -20, and 10 becomes 5.
    EXPECT_NEAR(mathf::moveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    EXPECT_NEAR(mathf::moveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f, 1e-4f);
    // A step of 30 covers the remaining 20, so the target itself is returned, which is why the
    // comparison is exact.
    EXPECT_EQ(mathf::moveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
    EXPECT_EQ(mathf::moveTowards(1.0f, 3.0f, 5.0f), 3.0f);
    EXPECT_EQ(mathf::moveTowards(1.0f, 3.0f, 0.5f), 1.5f);
}

TEST(MathfTest, LerpAngleGoesTheShortWayAndClampsT)
{
    // Halfway from 350 to 10 may come out as 360 or as 0. deltaAngle treats both as the same
    // heading, so the check accepts either form.
    EXPECT_NEAR(mathf::deltaAngle(0.0f, mathf::lerpAngle(350.0f, 10.0f, 0.5f)), 0.0f, 1e-4f);
    EXPECT_NEAR(mathf::lerpAngle(10.0f, 350.0f, 0.5f), 0.0f, 1e-4f);
    EXPECT_NEAR(mathf::lerpAngle(0.0f, 90.0f, 2.0f), 90.0f, 1e-4f);
    // The short way to 270 is -90, and half of it is -45. The result is not wrapped back into 0 to
    // 360.
    EXPECT_NEAR(mathf::lerpAngle(0.0f, 270.0f, 0.5f), -45.0f, 1e-4f);
}

TEST(MathfTest, RepeatPingPongAndInverseLerpEdges)
{
    // repeat must floor rather than truncate: -1 lies one step below 0, so it lands at 3 - 1 = 2.
    // A plain fmod would leave -1.
    EXPECT_FLOAT_EQ(mathf::repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(mathf::repeat(7.0f, 3.0f), 1.0f);
    // pingPong runs up to 3 and back with a period of 6: 4 is one past the top and gives 2, while
    // 7 is one into the next period and gives 1.
    EXPECT_FLOAT_EQ(mathf::pingPong(4.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(mathf::pingPong(7.0f, 3.0f), 1.0f);
    // Equal ends give 0 instead of a division by zero.
    EXPECT_EQ(mathf::inverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_EQ(mathf::inverseLerp(0.0f, 10.0f, 20.0f), 1.0f);
    EXPECT_EQ(mathf::lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(mathf::lerpUnclamped(0.0f, 10.0f, -1.0f), -10.0f);
    EXPECT_EQ(mathf::clamp(5, 0, 3), 3);
    // Zero counts as positive here, so sign does not return 0 for it.
    EXPECT_EQ(mathf::sign(0.0f), 1.0f);
    EXPECT_EQ(mathf::max({3.0f, 9.0f, -1.0f}), 9.0f);
    // An empty list yields 0 rather than reading a first element that does not exist.
    EXPECT_EQ(mathf::min(std::initializer_list<int>{}), 0);
}

// The tolerance grows with the operands: a gap of 0.5 passes at one million, yet 0.00001 fails at
// 1. Near zero it shrinks so far that 1e-30 is already a difference.
TEST(MathfTest, ApproximatelyScalesWithMagnitude)
{
    EXPECT_TRUE(mathf::approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(mathf::approximately(1.0f, 1.00001f));
    EXPECT_TRUE(mathf::approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(mathf::approximately(0.0f, 0.0f));
    EXPECT_FALSE(mathf::approximately(0.0f, 1e-30f));
}

TEST(MathfTest, PowersOfTwo)
{
    EXPECT_TRUE(mathf::isPowerOfTwo(64));
    EXPECT_FALSE(mathf::isPowerOfTwo(0));
    EXPECT_FALSE(mathf::isPowerOfTwo(12));
    EXPECT_EQ(mathf::closestPowerOfTwo(0), 0);
    EXPECT_EQ(mathf::closestPowerOfTwo(1), 1);
    // 3 is equally far from 2 and 4, and the tie goes up. 5 is one away from 4 but three away from
    // 8, so it goes down.
    EXPECT_EQ(mathf::closestPowerOfTwo(3), 4);
    EXPECT_EQ(mathf::closestPowerOfTwo(5), 4);
    EXPECT_EQ(mathf::closestPowerOfTwo(7), 8);
    EXPECT_EQ(mathf::closestPowerOfTwo(1000), 1024);
    EXPECT_EQ(mathf::nextPowerOfTwo(65), 128);
}

// Steps smoothDamp from start towards target and records every output.
std::vector<float> runSmoothDamp(float start, float target, float smoothTime, float maxSpeed, float dt, int steps,
                                 float velocity = 0.0f)
{
    std::vector<float> outputs;
    float current = start;
    for (int i = 0; i < steps; ++i) {
        // velocity is this function's own copy. It carries the motion from one step to the next,
        // so it must live outside the loop body; resetting it would restart the motion from rest
        // each time.
        current = mathf::smoothDamp(current, target, velocity, smoothTime, maxSpeed, dt);
        outputs.push_back(current);
    }
    return outputs;
}

TEST(MathfSmoothDampTest, ConvergesWithoutOvershoot)
{
    // 300 steps of 1/60 s make 5 s, over sixteen smoothing times, which leaves ample time to
    // settle within 0.001.
    const std::vector<float> outputs = runSmoothDamp(0.0f, 10.0f, 0.3f, mathf::kInfinity, 1.0f / 60.0f, 300);
    float previous = 0.0f;
    for (float v : outputs) {
        EXPECT_LE(v, 10.0f);
        EXPECT_GE(v, previous);
        previous = v;
    }
    EXPECT_NEAR(outputs.back(), 10.0f, 1e-3f);
}

TEST(MathfSmoothDampTest, LongFramesAndFastStartDoNotOvershoot)
{
    // One frame lasts ten smoothing times here, the kind of step at which a coarse approximation
    // can jump past the target.
    for (float v : runSmoothDamp(0.0f, 10.0f, 0.1f, mathf::kInfinity, 1.0f, 20))
        EXPECT_LE(v, 10.0f);
    // At the starting velocity of 500 a single 0.1 s step would cover 50, five times the distance
    // to the target.
    for (float v : runSmoothDamp(0.0f, 10.0f, 0.5f, mathf::kInfinity, 0.1f, 50, 500.0f))
        EXPECT_LE(v, 10.0f);
    // This run moves downwards, so overshoot would show below -5 and the bound is reversed.
    for (float v : runSmoothDamp(10.0f, -5.0f, 0.2f, mathf::kInfinity, 0.5f, 20))
        EXPECT_GE(v, -5.0f);
}

TEST(MathfSmoothDampTest, MaxSpeedLimitsStepAndZeroDeltaTimeChangesNothing)
{
    // The smoothing time alone would allow a huge first step towards 100, so the speed limit
    // decides: 2 units per second for 0.1 s is 0.2.
    const std::vector<float> outputs = runSmoothDamp(0.0f, 100.0f, 0.01f, 2.0f, 0.1f, 10);
    EXPECT_LE(outputs.front(), 2.0f * 0.1f + 1e-4f);

    float velocity = 3.0f;
    // With no time elapsed both position and velocity must come back unchanged; a velocity
    // computed as distance over time would divide by zero.
    EXPECT_EQ(mathf::smoothDamp(1.0f, 5.0f, velocity, 0.3f, 10.0f, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 3.0f);
}

TEST(MathfSmoothDampTest, AngleVersionGoesTheShortWay)
{
    float velocity = 0.0f;
    float angle = 350.0f;
    for (int i = 0; i < 600; ++i) {
        const float next = mathf::smoothDampAngle(angle, 10.0f, velocity, 0.2f, mathf::kInfinity, 1.0f / 60.0f);
        // The angle has to keep rising through 360 towards 370. A jump back to 0 at the wrap would
        // fail here, and so would turning the long way down.
        EXPECT_GE(next, angle);
        angle = next;
    }
    EXPECT_NEAR(mathf::deltaAngle(angle, 10.0f), 0.0f, 1e-3f);
}

TEST(MathfTest, PerlinNoiseIsDeterministicBoundedAndSmooth)
{
    // Both start at the opposite end of the 0 to 1 range, so the samples replace them. The final
    // limits then prove that the noise varies instead of staying near 0.5.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = -50; i < 50; ++i) {
        for (int j = -50; j < 50; ++j) {
            const float x = i * 0.173f;
            const float y = j * 0.291f;
            const float n = mathf::perlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            ASSERT_EQ(n, mathf::perlinNoise(x, y));
            ASSERT_NEAR(n, mathf::perlinNoise(x + 1e-3f, y), 0.01f) << "at " << x << ", " << y;
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
        }
    }
    EXPECT_LT(lowest, 0.3f);
    EXPECT_GT(highest, 0.7f);
    // Whole-number coordinates are lattice points, where gradient noise has no contribution and
    // gives the middle value. An infinite coordinate has no cell and must give the same middle
    // value.
    EXPECT_FLOAT_EQ(mathf::perlinNoise(3.0f, -7.0f), 0.5f);
    EXPECT_FLOAT_EQ(mathf::perlinNoise(mathf::kInfinity, 0.0f), 0.5f);
}

}  // namespace
}  // namespace engine

/*
 * Samples the arc at fixed values of t and compares each component within 1e-5. The expected
 * points fit a straight blend from start to end plus a rise of 4 * height * t * (1 - t).
 */
#include <gtest/gtest.h>

#include "game/framework/math_parabola.hpp"

using engine::Vector2;
using engine::Vector3;

namespace {

// For t = 0.25 the blend gives y = 1.5 and the rise is 4 * 2 * 0.25 * 0.75 = 1.5, so y is 3. For t
// = -0.5 the rise is 4 * 2 * -0.5 * 1.5 = -6.
struct ArcCase {
    const char* name;
    float t;
    Vector3 expected;
};

const Vector3 kStart(0.0f, 1.0f, 0.0f);
const Vector3 kEnd(4.0f, 3.0f, 8.0f);
constexpr float kHeight = 2.0f;

class MathParabolaTest : public ::testing::TestWithParam<ArcCase> {};

}  // namespace

TEST_P(MathParabolaTest, PointOfTheArc) {
    const ArcCase& c = GetParam();
    const Vector3 p = MathParabola::Parabola(kStart, kEnd, kHeight, c.t);
    EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(p.z, c.expected.z, 1e-5f);
}

// Past either end the blend clamps while the rise goes negative: the point sinks over that end.
INSTANTIATE_TEST_SUITE_P(Arc, MathParabolaTest,
                         ::testing::Values(ArcCase{"Start", 0.0f, kStart}, ArcCase{"End", 1.0f, kEnd},
                                           ArcCase{"ApexIsMidpointRaisedByHeight", 0.5f, Vector3(2.0f, 4.0f, 4.0f)},
                                           ArcCase{"Quarter", 0.25f, Vector3(1.0f, 1.5f + 1.5f, 2.0f)},
                                           ArcCase{"BeforeStartSinks", -0.5f, Vector3(0.0f, 1.0f - 6.0f, 0.0f)},
                                           ArcCase{"AfterEndSinks", 1.5f, Vector3(4.0f, 3.0f - 6.0f, 8.0f)}),
                         [](const auto& info) { return std::string(info.param.name); });

// The Vector2 overload must agree with the 3D one: at t = 0.5 the mean height of 1 and 3 is 2, and
// the full height of 2 on top gives 4.
TEST(MathParabola2DTest, SameArcInThePlane) {
    const Vector2 start(0.0f, 1.0f), end(4.0f, 3.0f);
    const Vector2 apex = MathParabola::Parabola(start, end, kHeight, 0.5f);
    EXPECT_NEAR(apex.x, 2.0f, 1e-5f);
    EXPECT_NEAR(apex.y, 4.0f, 1e-5f);
    const Vector2 atEnd = MathParabola::Parabola(start, end, kHeight, 1.0f);
    EXPECT_NEAR(atEnd.x, 4.0f, 1e-5f);
    EXPECT_NEAR(atEnd.y, 3.0f, 1e-5f);
}

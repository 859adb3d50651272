/*
 * Verifies inversion, point and vector transforms, projection and multiplication order of
 * Matrix4x4. Results are compared with values worked out by hand or with the equivalent quaternion
 * and vector steps, so the matrix code is tied to the conventions of the other maths types.
 */
#include "engine/math/matrix4x4.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Matrix4x4Test, InverseTimesMatrixIsIdentity)
{
    // The uniform scale of 0.01 has a determinant of only 0.000001 but is still invertible, so a
    // generous cut-off for singular matrices would fail on it.
    const Matrix4x4 matrices[] = {
        Matrix4x4::trs({1.0f, -2.0f, 30.0f}, Quaternion::euler(20.0f, 130.0f, -45.0f), {2.0f, 0.5f, 3.0f}),
        Matrix4x4::perspective(60.0f, 16.0f / 9.0f, 0.3f, 1000.0f),
        Matrix4x4::trs({0.0f, 0.0f, 0.0f}, Quaternion::identity(), {0.01f, 0.01f, 0.01f}),
    };
    for (const Matrix4x4& m : matrices) {
        EXPECT_EQ(m.inverse() * m, Matrix4x4::identity()) << m;
        EXPECT_EQ(m * m.inverse(), Matrix4x4::identity()) << m;
    }
}

TEST(Matrix4x4Test, SingularMatrixInvertsToZero)
{
    // Flattening y loses information, so no inverse exists; the zero matrix signals that to the
    // caller.
    const Matrix4x4 flat = Matrix4x4::scale({1.0f, 0.0f, 1.0f});
    EXPECT_EQ(flat.determinant(), 0.0f);
    EXPECT_EQ(flat.inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4Test, TrsScalesThenRotatesThenMoves)
{
    const Vector3 position(5.0f, 1.0f, -2.0f);
    const Quaternion rotation = Quaternion::euler(0.0f, 90.0f, 0.0f);
    const Vector3 scale(2.0f, 3.0f, 4.0f);
    const Matrix4x4 m = Matrix4x4::trs(position, rotation, scale);
    const Vector3 p(1.0f, 1.0f, 1.0f);
    // Scaling gives (2, 3, 4), the quarter turn makes it (4, 3, -2), and the move ends at (9, 4,
    // -4).
    const Vector3 expected = position + rotation * Vector3::scale(scale, p);
    EXPECT_EQ(m.multiplyPoint3x4(p), expected);
    EXPECT_EQ(m.multiplyPoint(p), expected);
    // Directions ignore the translation: forward is stretched by 4 and turned to the right.
    EXPECT_EQ(m.multiplyVector(Vector3::forward()), Vector3::right() * 4.0f);
    EXPECT_EQ(m.getColumn(3), Vector4(position, 1.0f));
    EXPECT_EQ(m.transpose().getRow(3), Vector4(position, 1.0f));
}

TEST(Matrix4x4Test, PerspectiveMapsFrustumEndsToClipDepth)
{
    // The view looks along negative z. With 90 degrees of vertical view and an aspect of 2, the
    // near plane at distance 1 reaches 1 up and 2 sideways, so (2, 1, -1) is a corner.
    const Matrix4x4 m = Matrix4x4::perspective(90.0f, 2.0f, 1.0f, 100.0f);
    EXPECT_EQ(m.multiplyPoint({0.0f, 0.0f, -1.0f}), Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(m.multiplyPoint({0.0f, 0.0f, -100.0f}), Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(m.multiplyPoint({2.0f, 1.0f, -1.0f}), Vector3(1.0f, 1.0f, -1.0f));
}

TEST(Matrix4x4Test, ProductComposesRightToLeft)
{
    const Matrix4x4 move = Matrix4x4::translate({0.0f, 0.0f, 10.0f});
    const Matrix4x4 turn = Matrix4x4::rotate(Quaternion::euler(0.0f, 90.0f, 0.0f));
    // The right factor acts first. Turning then moving gives (1, 0, 10); moving first makes z 11,
    // and the turn swings that onto x.
    EXPECT_EQ((move * turn).multiplyPoint3x4(Vector3::forward()), Vector3(1.0f, 0.0f, 10.0f));
    EXPECT_EQ((turn * move).multiplyPoint3x4(Vector3::forward()), Vector3(11.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace engine

/*
 * Builds, inverts, applies and prints 4x4 transforms. Elements are addressed as (row, column) and
 * vectors are columns, so translation sits in column 3 and the right-hand factor of a product acts
 * first. Determinant and inverse share one set of 2x2 minors computed in double. Points can be
 * transformed with or without the perspective divide, and directions without translation.
 */
#include "engine/math/matrix4x4.hpp"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace engine {

namespace {

// Pairwise 2x2 minors of the top two rows (s) and bottom two rows (c); the inverse and the
// determinant are both built from them. Doubles keep near-singular transforms usable.
struct Minors {
    // Indices 0 to 5 stand for the column pairs 01, 02, 03, 12, 13 and 23, in both arrays. The
    // determinant and the inverse rely on this order.
    double s[6];
    double c[6];
    double determinant;
};

Minors computeMinors(const Matrix4x4& a)
{
    auto e = [&a](int r, int c) { return static_cast<double>(a(r, c)); };
    Minors mi{};
    mi.s[0] = e(0, 0) * e(1, 1) - e(1, 0) * e(0, 1);
    mi.s[1] = e(0, 0) * e(1, 2) - e(1, 0) * e(0, 2);
    mi.s[2] = e(0, 0) * e(1, 3) - e(1, 0) * e(0, 3);
    mi.s[3] = e(0, 1) * e(1, 2) - e(1, 1) * e(0, 2);
    mi.s[4] = e(0, 1) * e(1, 3) - e(1, 1) * e(0, 3);
    mi.s[5] = e(0, 2) * e(1, 3) - e(1, 2) * e(0, 3);
    mi.c[0] = e(2, 0) * e(3, 1) - e(3, 0) * e(2, 1);
    mi.c[1] = e(2, 0) * e(3, 2) - e(3, 0) * e(2, 2);
    mi.c[2] = e(2, 0) * e(3, 3) - e(3, 0) * e(2, 3);
    mi.c[3] = e(2, 1) * e(3, 2) - e(3, 1) * e(2, 2);
    mi.c[4] = e(2, 1) * e(3, 3) - e(3, 1) * e(2, 3);
    mi.c[5] = e(2, 2) * e(3, 3) - e(3, 2) * e(2, 3);
    // Expands along the top two rows: each top minor is multiplied by the bottom minor of the two
    // remaining columns, so the indices of a pair add up to 5. A scale of 2, 3, 4 has s[0] = 6 and
    // c[5] = 4, giving 24.
    mi.determinant = mi.s[0] * mi.c[5] - mi.s[1] * mi.c[4] + mi.s[2] * mi.c[3] + mi.s[3] * mi.c[2] -
                     mi.s[4] * mi.c[1] + mi.s[5] * mi.c[0];
    return mi;
}

}  // namespace

Matrix4x4 Matrix4x4::rotate(Quaternion q)
{
    // The formulas below hold only for unit length; without this step a drifted quaternion would
    // add scale or skew.
    q = q.normalized();
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    // Each group is the image of one axis. A quarter turn about z has zz = 1 and wz = 1, so the
    // first group is 0, 1, 0: x turns into y.
    return {{1.0f - (yy + zz), xy + wz, xz - wy, 0.0f},
            {xy - wz, 1.0f - (xx + zz), yz + wx, 0.0f},
            {xz + wy, yz - wx, 1.0f - (xx + yy), 0.0f},
            {0.0f, 0.0f, 0.0f, 1.0f}};
}

Matrix4x4 Matrix4x4::trs(Vector3 position, Quaternion rotation, Vector3 scaleIn)
{
    // Scaling the rotation's columns equals multiplying by a scale matrix on the right, without
    // the full product. A point is therefore scaled first, then rotated, then moved.
    Matrix4x4 result = rotate(rotation);
    result.setColumn(0, result.getColumn(0) * scaleIn.x);
    result.setColumn(1, result.getColumn(1) * scaleIn.y);
    result.setColumn(2, result.getColumn(2) * scaleIn.z);
    result.setColumn(3, Vector4(position, 1.0f));
    return result;
}

Matrix4x4 Matrix4x4::perspective(float fovDegrees, float aspect, float zNear, float zFar)
{
    // Cotangent of half the vertical angle: 90 degrees gives 1. The aspect must not be 0 and the
    // two depths must differ, as both end up in divisors.
    const float f = 1.0f / std::tan(fovDegrees * mathf::kDeg2Rad * 0.5f);
    const float depth = zNear - zFar;
    // Only five entries are assigned below, so this relies on a default-constructed matrix being
    // zero.
    Matrix4x4 result;
    result(0, 0) = f / aspect;
    result(1, 1) = f;
    result(2, 2) = (zFar + zNear) / depth;
    result(2, 3) = 2.0f * zFar * zNear / depth;
    // Makes w equal to -z, so the view looks down negative z. With near 1 and far 3, z = -1 ends
    // at depth -1 and z = -3 at depth 1 after the divide.
    result(3, 2) = -1.0f;
    return result;
}

float Matrix4x4::determinant() const { return static_cast<float>(computeMinors(*this).determinant); }

Matrix4x4 Matrix4x4::inverse() const
{
    const Minors mi = computeMinors(*this);
    // A singular or non-finite matrix yields the zero matrix instead of an error. The limit is low
    // enough for tiny transforms: a uniform scale of 1e-9 has a determinant near 1e-27 and still
    // inverts.
    if (!std::isfinite(mi.determinant) || std::fabs(mi.determinant) < 1e-30)
        return zero();
    const double inv = 1.0 / mi.determinant;
    const double* s = mi.s;
    const double* c = mi.c;
    auto e = [this](int r, int col) { return static_cast<double>((*this)(r, col)); };

    // The adjugate, not yet divided by the determinant. Its first two columns combine the top rows
    // with the bottom minors, and its last two combine the bottom rows with the top minors.
    const double values[4][4] = {
        {e(1, 1) * c[5] - e(1, 2) * c[4] + e(1, 3) * c[3], -e(0, 1) * c[5] + e(0, 2) * c[4] - e(0, 3) * c[3],
         e(3, 1) * s[5] - e(3, 2) * s[4] + e(3, 3) * s[3], -e(2, 1) * s[5] + e(2, 2) * s[4] - e(2, 3) * s[3]},
        {-e(1, 0) * c[5] + e(1, 2) * c[2] - e(1, 3) * c[1], e(0, 0) * c[5] - e(0, 2) * c[2] + e(0, 3) * c[1],
         -e(3, 0) * s[5] + e(3, 2) * s[2] - e(3, 3) * s[1], e(2, 0) * s[5] - e(2, 2) * s[2] + e(2, 3) * s[1]},
        {e(1, 0) * c[4] - e(1, 1) * c[2] + e(1, 3) * c[0], -e(0, 0) * c[4] + e(0, 1) * c[2] - e(0, 3) * c[0],
         e(3, 0) * s[4] - e(3, 1) * s[2] + e(3, 3) * s[0], -e(2, 0) * s[4] + e(2, 1) * s[2] - e(2, 3) * s[0]},
        {-e(1, 0) * c[3] + e(1, 1) * c[1] - e(1, 2) * c[0], e(0, 0) * c[3] - e(0, 1) * c[1] + e(0, 2) * c[0],
         -e(3, 0) * s[3] + e(3, 1) * s[1] - e(3, 2) * s[0], e(2, 0) * s[3] - e(2, 1) * s[1] + e(2, 2) * s[0]},
    };

    Matrix4x4 result;
    for (int r = 0; r < 4; ++r) {
        for (int col = 0; col < 4; ++col)
            result(r, col) = static_cast<float>(values[r][col] * inv);
    }
    return result;
}

Matrix4x4 Matrix4x4::transpose() const
{
    Matrix4x4 result;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            result(r, c) = (*this)(c, r);
    }
    return result;
}

bool Matrix4x4::isIdentity() const { return *this == identity(); }

// Applies the full matrix and divides by w, as projections need. When w is 0 the result is the
// zero vector rather than infinities.
Vector3 Matrix4x4::multiplyPoint(Vector3 p) const
{
    const Vector4 h = *this * Vector4(p, 1.0f);
    const float w = h.w != 0.0f ? 1.0f / h.w : 0.0f;
    return Vector3(h.x, h.y, h.z) * w;
}

// Ignores the bottom row, so it matches multiplyPoint only when that row is 0, 0, 0, 1, as trs
// produces.
Vector3 Matrix4x4::multiplyPoint3x4(Vector3 p) const
{
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Leaves out column 3, so translation has no effect, while rotation and scale still do.
Vector3 Matrix4x4::multiplyVector(Vector3 v) const
{
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

std::string Matrix4x4::toString() const
{
    std::string text;
    // The longest float takes 46 characters here, so a row needs at most 188 plus the terminator.
    char buffer[240];
    for (int r = 0; r < 4; ++r) {
        std::snprintf(buffer, sizeof buffer, "%.5f\t%.5f\t%.5f\t%.5f\n", static_cast<double>((*this)(r, 0)),
                      static_cast<double>((*this)(r, 1)), static_cast<double>((*this)(r, 2)),
                      static_cast<double>((*this)(r, 3)));
        text += buffer;
    }
    return text;
}

// The product applies b first and then a. It is built in a separate result, so both arguments may
// be the same matrix.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b)
{
    Matrix4x4 result;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a(r, k) * b(k, c);
            result(r, c) = sum;
        }
    }
    return result;
}

// v.w weighs the translation column: 1 adds it in full, as for points, and 0 drops it.
Vector4 operator*(const Matrix4x4& a, Vector4 v)
{
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
            a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

// Compares whole columns, so any tolerance is the one Vector4's comparison applies; isIdentity
// inherits it.
bool operator==(const Matrix4x4& a, const Matrix4x4& b)
{
    for (int c = 0; c < 4; ++c) {
        if (a.getColumn(c) != b.getColumn(c))
            return false;
    }
    return true;
}

std::ostream& operator<<(std::ostream& os, const Matrix4x4& matrix) { return os << matrix.toString(); }

}  // namespace engine

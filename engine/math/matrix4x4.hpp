// 4x4 float matrix for transforms (translate, rotate, scale) and camera projection.
#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"

namespace engine {

/// Column-major 4x4 matrix: element (row, col) is m[col * 4 + row]. Matrices act on column vectors,
/// so (a * b) applied to v is a applied to (b applied to v), and the translation sits in column 3.
struct Matrix4x4 {
    float m[16] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};

    constexpr Matrix4x4() = default;
    /// From four columns.
    constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w}
    {
    }

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity()
    {
        return {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
    }
    static constexpr Matrix4x4 translate(Vector3 v)
    {
        return {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {v.x, v.y, v.z, 1.0f}};
    }
    static constexpr Matrix4x4 scale(Vector3 v)
    {
        return {{v.x, 0.0f, 0.0f, 0.0f}, {0.0f, v.y, 0.0f, 0.0f}, {0.0f, 0.0f, v.z, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
    }
    static Matrix4x4 rotate(Quaternion q);
    /// Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 trs(Vector3 position, Quaternion rotation, Vector3 scale);
    /// Perspective projection to clip space with depth in [-1, 1]; the camera looks down -z
    /// (camera-space convention). fovDegrees is the vertical field of view.
    static Matrix4x4 perspective(float fovDegrees, float aspect, float zNear, float zFar);

    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }

    constexpr Vector4 getColumn(int col) const { return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]}; }
    constexpr Vector4 getRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
    constexpr void setColumn(int col, Vector4 v)
    {
        m[col * 4] = v.x;
        m[col * 4 + 1] = v.y;
        m[col * 4 + 2] = v.z;
        m[col * 4 + 3] = v.w;
    }
    constexpr void setRow(int row, Vector4 v)
    {
        m[row] = v.x;
        m[4 + row] = v.y;
        m[8 + row] = v.z;
        m[12 + row] = v.w;
    }

    float determinant() const;
    /// The inverse; the zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    bool isIdentity() const;

    /// Full transform of a point including the perspective divide by w.
    Vector3 multiplyPoint(Vector3 point) const;
    /// Affine transform of a point (bottom row ignored): faster for plain transforms.
    Vector3 multiplyPoint3x4(Vector3 point) const;
    /// Transform of a direction: the upper 3x3 only, no translation.
    Vector3 multiplyVector(Vector3 vector) const;

    /// Rows as "a\tb\tc\td\n" with five decimals, for logs.
    std::string toString() const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);
/// Equal when every column is equal as a Vector4 (float tolerance).
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }
std::ostream& operator<<(std::ostream& os, const Matrix4x4& matrix);

}  // namespace engine

#include "engine/math/quaternion.hpp"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace engine {

namespace {

constexpr double kDegToRadD = 3.14159265358979323846 / 180.0;
constexpr double kRadToDegD = 180.0 / 3.14159265358979323846;

// Wraps degrees into [0, 360); float rounding of a tiny negative angle must not produce 360.
float wrapDegrees(double degrees)
{
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0)
        wrapped += 360.0;
    const auto result = static_cast<float>(wrapped);
    // Also folds -0 into +0 so logs and saved values read cleanly.
    if (result == 0.0f || result >= 360.0f)
        return 0.0f;
    return result;
}

// Rotation whose local axes map onto the given orthonormal right, up and forward vectors
// (the columns of its rotation matrix).
Quaternion fromBasis(Vector3 r, Vector3 u, Vector3 f)
{
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Pick the largest diagonal term to divide by, for stability.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

}  // namespace

Quaternion Quaternion::euler(float xDegrees, float yDegrees, float zDegrees)
{
    const double hx = xDegrees * kDegToRadD * 0.5;
    const double hy = yDegrees * kDegToRadD * 0.5;
    const double hz = zDegrees * kDegToRadD * 0.5;
    const auto qx = Quaternion(static_cast<float>(std::sin(hx)), 0.0f, 0.0f, static_cast<float>(std::cos(hx)));
    const auto qy = Quaternion(0.0f, static_cast<float>(std::sin(hy)), 0.0f, static_cast<float>(std::cos(hy)));
    const auto qz = Quaternion(0.0f, 0.0f, static_cast<float>(std::sin(hz)), static_cast<float>(std::cos(hz)));
    return (qy * qx * qz).normalized();
}

Vector3 Quaternion::eulerAngles() const
{
    const Quaternion n = normalized();
    const double x = n.x, y = n.y, z = n.z, w = n.w;
    // Entries of the rotation matrix R = Ry * Rx * Rz that isolate each angle.
    const double m12 = 2.0 * (y * z - w * x);  // -sin(ax)
    const double sinX = std::fmax(-1.0, std::fmin(1.0, -m12));
    double ax = std::asin(sinX);
    double ay = 0.0;
    double az = 0.0;
    if (std::fabs(sinX) < 1.0 - 1e-6) {
        const double m02 = 2.0 * (x * z + w * y);        // sin(ay) cos(ax)
        const double m22 = 1.0 - 2.0 * (x * x + y * y);  // cos(ay) cos(ax)
        const double m10 = 2.0 * (x * y + w * z);        // sin(az) cos(ax)
        const double m11 = 1.0 - 2.0 * (x * x + z * z);  // cos(az) cos(ax)
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: only y -+ z is defined, so report it all in y.
        const double m00 = 1.0 - 2.0 * (y * y + z * z);
        const double m20 = 2.0 * (x * z - w * y);
        ay = std::atan2(-m20, m00);
        ax = sinX > 0.0 ? 3.14159265358979323846 / 2.0 : -3.14159265358979323846 / 2.0;
    }
    return {wrapDegrees(ax * kRadToDegD), wrapDegrees(ay * kRadToDegD), wrapDegrees(az * kRadToDegD)};
}

Quaternion Quaternion::angleAxis(float angleDegrees, Vector3 axis)
{
    const float length = axis.magnitude();
    if (length < 1e-6f)
        return identity();
    const Vector3 unit = axis / length;
    const double half = angleDegrees * kDegToRadD * 0.5;
    const auto s = static_cast<float>(std::sin(half));
    return Quaternion(unit.x * s, unit.y * s, unit.z * s, static_cast<float>(std::cos(half))).normalized();
}

void Quaternion::toAngleAxis(float& angleDegrees, Vector3& axis) const
{
    const Quaternion n = normalized();
    const float w = mathf::clamp(n.w, -1.0f, 1.0f);
    const float sinHalf = std::sqrt(1.0f - w * w);
    if (sinHalf < 1e-6f) {
        angleDegrees = 0.0f;
        axis = Vector3::right();
        return;
    }
    angleDegrees = 2.0f * std::acos(w) * mathf::kRad2Deg;
    axis = Vector3(n.x, n.y, n.z) / sinHalf;
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f)
        return identity();

    Vector3 r = Vector3::cross(up, f);
    if (r.sqrMagnitude() < 1e-10f) {
        // up is parallel to forward (or zero): keep the world right axis as far as it goes, which
        // makes a straight-up look a pure pitch.
        r = Vector3::right() - f * Vector3::dot(f, Vector3::right());
        if (r.sqrMagnitude() < 1e-10f)
            r = Vector3::cross(Vector3::up(), f);
    }
    // Divide directly: normalized() would zero a short but usable vector.
    r = r / r.magnitude();
    const Vector3 u = Vector3::cross(f, r);
    return fromBasis(r, u, f);
}

Quaternion Quaternion::fromToRotation(Vector3 fromDirection, Vector3 toDirection)
{
    const Vector3 from = fromDirection.normalized();
    const Vector3 to = toDirection.normalized();
    if (from.sqrMagnitude() == 0.0f || to.sqrMagnitude() == 0.0f)
        return identity();

    const float d = Vector3::dot(from, to);
    if (d >= 1.0f - 1e-6f)
        return identity();
    if (d <= -1.0f + 1e-6f) {
        // Opposite directions: any axis at right angles will do for a half turn.
        Vector3 axis = Vector3::cross(from, Vector3::right());
        if (axis.sqrMagnitude() < 1e-6f)
            axis = Vector3::cross(from, Vector3::up());
        axis = axis.normalized();
        return Quaternion(axis.x, axis.y, axis.z, 0.0f);
    }
    // Half-way quaternion: axis cross(from, to), half the angle.
    const Vector3 c = Vector3::cross(from, to);
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

float Quaternion::angle(Quaternion a, Quaternion b)
{
    const float d = std::fmin(std::fabs(dot(a.normalized(), b.normalized())), 1.0f);
    if (d > 1.0f - 1e-6f)
        return 0.0f;
    return std::acos(d) * 2.0f * mathf::kRad2Deg;
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) { return slerpUnclamped(a, b, mathf::clamp01(t)); }

Quaternion Quaternion::slerpUnclamped(Quaternion a, Quaternion b, float t)
{
    a = a.normalized();
    b = b.normalized();
    float cosine = dot(a, b);
    if (cosine < 0.0f) {
        b = Quaternion(-b.x, -b.y, -b.z, -b.w);
        cosine = -cosine;
    }
    float wa = 1.0f - t;
    float wb = t;
    // Near-identical rotations: sin(theta) vanishes, a linear blend is exact enough.
    if (cosine < 0.9995f) {
        const float theta = std::acos(cosine);
        const float sinTheta = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Quaternion(wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w).normalized();
}

Quaternion Quaternion::lerp(Quaternion a, Quaternion b, float t) { return lerpUnclamped(a, b, mathf::clamp01(t)); }

Quaternion Quaternion::lerpUnclamped(Quaternion a, Quaternion b, float t)
{
    const float sign = dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Quaternion(wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w).normalized();
}

Quaternion Quaternion::rotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta)
{
    const float between = angle(from, to);
    if (between == 0.0f)
        return to.normalized();
    return slerpUnclamped(from, to, mathf::min(1.0f, maxDegreesDelta / between));
}

Quaternion Quaternion::inverse(Quaternion q)
{
    const float sqr = dot(q, q);
    if (sqr < 1e-12f)
        return identity();
    return Quaternion(-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr);
}

Quaternion Quaternion::normalized() const
{
    const float length = std::sqrt(dot(*this, *this));
    if (!(length > 1e-6f))
        return identity();
    return Quaternion(x / length, y / length, z / length, w / length);
}

std::string Quaternion::toString() const
{
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, "(%.5f, %.5f, %.5f, %.5f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z), static_cast<double>(w));
    return buffer;
}

std::ostream& operator<<(std::ostream& os, Quaternion q) { return os << q.toString(); }

}  // namespace engine

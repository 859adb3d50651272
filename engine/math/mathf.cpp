/*
 * Implements the scalar helpers that need more than a line: rounding, damping, powers of two and
 * gradient noise. The integer conversions all pass through one saturating cast, and the angle
 * damper only picks an equivalent target before handing over to the plain one. Noise hashes the
 * four lattice corners around a point to gradients and blends their contributions. Nothing is
 * stored between calls; the damping velocity lives with the caller.
 */
#include "engine/math/mathf.hpp"

#include <cstdint>
#include <limits>

namespace engine::mathf {
namespace {

// A float-to-int cast of a value outside the int range is undefined, so the range is checked first.
int saturatingInt(float whole)
{
    if (std::isnan(whole))
        return 0;
    // The largest int has no exact float, so the test is against 2^31 itself. The lower end,
    // -2^31, is exact and fits, hence the strict comparison below.
    if (whole >= 2147483648.0f)
        return std::numeric_limits<int>::max();
    if (whole < -2147483648.0f)
        return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

}  // namespace

int floorToInt(float v) { return saturatingInt(std::floor(v)); }
int ceilToInt(float v) { return saturatingInt(std::ceil(v)); }
int roundToInt(float v) { return saturatingInt(round(v)); }

float round(float v)
{
    const float lower = std::floor(v);
    const float diff = v - lower;
    if (diff < 0.5f)
        return lower;
    if (diff > 0.5f)
        return lower + 1.0f;
    // Exact tie: keep the floor if it is even, else go up. For -2.5 the floor is -3, so the result
    // is -2.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

float smoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime)
{
    // Written as a negation so that a NaN deltaTime also returns early, with the velocity
    // untouched.
    if (!(deltaTime > 0.0f))
        return current;

    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Cheap rational stand-in for exp(-x), accurate enough over a frame.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const float originalTarget = target;
    // Limits speed by shortening the distance to cover, so the spring chases a nearer, temporary
    // target.
    const float maxChange = maxSpeed * smoothTime;
    const float change = clamp(current - target, -maxChange, maxChange);
    target = current - change;

    // With current 0, target 10, no velocity, smoothTime 1, deltaTime 0.1 and no speed limit,
    // change is -10, temp is -2 and decay about 0.819, giving an output near 0.17 and a velocity
    // near 3.28.
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // The approximation can step past the target on long frames; pin it there instead.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        // output equals the target here, so the carried velocity becomes 0.
        currentVelocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

float smoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                      float maxSpeed, float deltaTime)
{
    // From 350 to 10 the target becomes 370, so the result may leave the 0..360 range.
    target = current + deltaAngle(current, target);
    return smoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

int nextPowerOfTwo(int value)
{
    if (value <= 0)
        return 0;
    if (value > (1 << 30))
        return 1 << 30;
    // Subtracting 1 first keeps exact powers as they are. The shifts then fill every bit below the
    // highest: 5 becomes 4, then 7, then 8.
    unsigned v = static_cast<unsigned>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

int closestPowerOfTwo(int value)
{
    if (value <= 0)
        return 0;
    if (isPowerOfTwo(value))
        return value;
    if (value > (1 << 30))
        return 1 << 30;
    const int next = nextPowerOfTwo(value);
    const int prev = next >> 1;
    // For 6 both neighbours, 4 and 8, are 2 away, and the strict comparison picks 8.
    return (value - prev < next - value) ? prev : next;
}

namespace {

std::uint32_t hashLattice(std::uint32_t ix, std::uint32_t iy)
{
    std::uint32_t h = (ix * 0x8da6b343u) ^ (iy * 0xd8163841u);
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// Dot product of the lattice point's unit gradient (one of eight directions) with the offset.
float gradientDot(std::uint32_t ix, std::uint32_t iy, float dx, float dy)
{
    constexpr float kDiag = 0.70710678f;
    constexpr float kGradients[8][2] = {{1.0f, 0.0f},    {-1.0f, 0.0f},    {0.0f, 1.0f},     {0.0f, -1.0f},
                                        {kDiag, kDiag}, {-kDiag, kDiag}, {kDiag, -kDiag}, {-kDiag, -kDiag}};
    const float* g = kGradients[hashLattice(ix, iy) & 7u];
    return g[0] * dx + g[1] * dy;
}

// Wraps a lattice coordinate onto 32 bits so huge inputs stay defined (the pattern simply repeats).
std::uint32_t latticeIndex(float floored)
{
    constexpr double kSpan = 4294967296.0;
    // Gives a result in 0..2^32-1 for negatives too: -1 maps to 4294967295, and adding 1 to that
    // wraps to 0, so cells on both sides of zero share their corners.
    const double wrapped = static_cast<double>(floored) - std::floor(static_cast<double>(floored) / kSpan) * kSpan;
    return static_cast<std::uint32_t>(wrapped);
}

// Runs from 0 to 1 with zero first and second derivatives at both ends, so neighbouring cells join
// without visible creases.
float fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

}  // namespace

float perlinNoise(float x, float y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return 0.5f;
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const std::uint32_t ix = latticeIndex(fx);
    const std::uint32_t iy = latticeIndex(fy);
    const float dx = x - fx;
    const float dy = y - fy;

    // Each corner gets the offset measured from itself. On a lattice point the first offset is
    // zero and both fades are 0, so n is 0.
    const float n00 = gradientDot(ix, iy, dx, dy);
    const float n10 = gradientDot(ix + 1u, iy, dx - 1.0f, dy);
    const float n01 = gradientDot(ix, iy + 1u, dx, dy - 1.0f);
    const float n11 = gradientDot(ix + 1u, iy + 1u, dx - 1.0f, dy - 1.0f);

    const float u = fade(dx);
    const float v = fade(dy);
    const float n = lerpUnclamped(lerpUnclamped(n00, n10, u), lerpUnclamped(n01, n11, u), v);
    // Unit gradients keep |n| below sqrt(1/2); scale that span onto [0, 1].
    return clamp01(0.5f + n * 0.70710678f);
}

}  // namespace engine::mathf

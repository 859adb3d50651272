// Internal to engine/navigation: conversions between engine values and Recast/Detour arrays and flags.
#pragma once

#include "engine/math/vector3.hpp"

namespace engine::nav {

// Both use y up; positions travel as float[3].
inline void toFloats(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
inline Vector3 toVector(const float* v) { return {v[0], v[1], v[2]}; }

/// Detour keeps 16 polygon flags: areas 0..14 get a bit each, 15..31 share the last one. "Not
/// Walkable" (1) gets none, so no filter ever lets a path use it.
inline unsigned short flagsForArea(int area) {
    if (area == 1 || area < 0) return 0;
    return static_cast<unsigned short>(area < 15 ? 1u << area : 1u << 15);
}

inline unsigned short includeFlagsForMask(int areaMask) {
    const unsigned int m = static_cast<unsigned int>(areaMask);
    unsigned short flags = static_cast<unsigned short>(m & 0x7FFFu);
    if ((m >> 15) != 0) flags |= 0x8000u;
    return flags;
}

inline int maskForArea(int area) {
    if (area < 0 || area > 31) return 0;
    return static_cast<int>(1u << static_cast<unsigned int>(area));
}

// Detour area ids 0..31 are the area types; links with their own cost get one of 32..63.
inline constexpr int kFirstLinkCostArea = 32;
inline constexpr int kDetourAreaCount = 64;

}  // namespace engine::nav

// The engine-wide seedable random generator.
#pragma once

#include <cstdint>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

class Random {
public:
    static void initState(std::uint32_t seed);
    /// From min up to max, max excluded (min when max <= min).
    static int range(int min, int max);
    /// From min to max, both ends included.
    static float range(float min, float max);
    /// 0 to 1, both included.
    static float value();
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    static Quaternion rotation();
    static std::uint32_t next();
};

}  // namespace engine

// Umbrella header for the engine maths types and helpers.
#pragma once

#include "engine/math/bounds.hpp"
#include "engine/math/color.hpp"
#include "engine/math/color32.hpp"
#include "engine/math/mathf.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/math/plane.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/ray.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"

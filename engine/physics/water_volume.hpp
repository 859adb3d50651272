// A body of water: the trigger volume whose top is the surface that floating bodies are held up at.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

class Collider;

/// Sits beside the trigger collider(s) that fill the water. Bodies with a Buoyancy component inside
/// it are pushed up by their submerged share and slowed by its drag; other bodies only get wet.
class WaterVolume : public Behaviour {
public:
    /// kg/m³; with a body's density it decides how deep the body floats.
    float density = 1000.0f;
    /// Per second, on the linear and angular velocity of a fully submerged body (a floating body's
    /// bobbing dies down within a few seconds at the defaults).
    float drag = 3.0f;
    float angularDrag = 3.0f;

    /// World height of the water's surface: the top of the enabled colliders of the object.
    float surfaceHeight() const;

    static void describe(TypeInfo<WaterVolume>& t);
};

}  // namespace engine

// The short-range probes her mind and the NPCs' brains share: rays from a body's probe point, walls
// around it, dynamic objects within reach and closed doors ahead.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"

class AIInteractibleObject;

namespace probe {

/// The probe point: the body's position raised by 1.
engine::Vector3 origin(const engine::Transform& body);
/// The first collider a ray from the probe point meets along `localDirection` (the body's own frame)
/// within `range` on `layers`; none for a zero direction.
engine::GameObject* firstHit(const engine::Transform& body, float range, const engine::Vector3& localDirection, int layers);
/// At least three of the body's four sides (forward, back, right, left) are walled within 1.
bool boxedIn(const engine::Transform& body, int layers);
/// The interactible spot of an object named `name` overlapping the sphere of radius 1 at the probe point.
engine::Ref<AIInteractibleObject> spotNamedAround(const engine::Transform& body, std::string_view name, int layers);
/// The spot of an object's AIInteractibleObject, none without one.
engine::Ref<AIInteractibleObject> spotOf(engine::GameObject* object);
/// The door hit by a ray from `from` along the world direction `direction` within `range`: named "door",
/// with a DynamicNode, not locked and fully closed; none otherwise.
engine::Ref<AIInteractibleObject> closedDoorAhead(const engine::Vector3& from, const engine::Vector3& direction,
                                                  float range, int layers);
/// Degrees between the door's first point of interaction (seen from the door) and the body's side: its
/// right, or its left when the door node's `isOpposite` equals its `isSide`. None without the points or node.
std::optional<float> doorSideAngle(const AIInteractibleObject& door, const engine::Transform& body);

}  // namespace probe

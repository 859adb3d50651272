// Which UI widgets lie under a screen point: the pointer's raycast against the canvases.
#pragma once

#include <vector>

#include "engine/math/vector2.hpp"

namespace engine {

class GameObject;
class World;

namespace ui {

/// Objects of the graphics under the point that take pointer rays, topmost first. A graphic takes
/// them while it is active and enabled, marked `raycastTarget`, inside an enabled screen-space canvas
/// (world-space canvases are not hit) and no canvas group above it stops blocking rays. Its rect
/// transform's rectangle in canvas space must hold the point. On top: the canvas with the higher
/// sorting order (a nested canvas counts when it overrides sorting), then what is drawn later (later
/// in the hierarchy, children over their parents).
std::vector<GameObject*> raycastAll(World& world, const Vector2& screenPosition);

/// The topmost of them, or null.
GameObject* raycast(World& world, const Vector2& screenPosition);

}  // namespace ui
}  // namespace engine

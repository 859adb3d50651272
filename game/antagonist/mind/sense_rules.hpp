// The sense rules her mind and the NPCs' brains share: facing angles, hearing a moving character, the
// height test and the Senpai body's check point.
#pragma once

#include <functional>

#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"

class NPCDetectionTag;
class StalkPoint;

namespace sense {

/// Degrees between the looker's facing and the direction from it to `point`.
float facingAngle(const engine::Transform& looker, const engine::Vector3& point);

/// A moving character is heard when running strictly within `runReach`, or else moving faster than 2
/// strictly within `walkReach` and in sight (`inSight` is asked only then).
bool heardMoving(bool running, float speed, float distance, float runReach, float walkReach,
                 const std::function<bool()>& inSight);

/// The height test "Is in y range": as the game has it, every pair of heights counts as in range.
/// Logs "Is in y range : True".
bool isInYRange();

/// Where a sight ray to the level's Senpai body aims; none without the body or its point.
const engine::Transform* senpaiBodyPoint();

/// The stalk spot test: the sight ray from the point's `midPoint` to `who`'s head reaches `who`, and the
/// one from its `stalkMid` does not (the watcher sees and is hidden). False without the points.
bool peeksFrom(const StalkPoint& point, const NPCDetectionTag& who, int layers);

}  // namespace sense

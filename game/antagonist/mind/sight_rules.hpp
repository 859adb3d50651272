// The sight rules every character shares: the view cone, the sight ray and who its first hit names.
#pragma once

#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/math/vector3.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"

namespace sight {

/// The length of every sight ray.
inline constexpr float kSightRange = 100.0f;

/// (1 - cos) x 90 of the angle between `forward` and the direction from `origin` to `point`: 0 ahead,
/// 90 to the side, 180 behind. A point at the origin gives a zero direction.
float coneMeasure(const engine::Vector3& forward, const engine::Vector3& origin, const engine::Vector3& point);
/// The cone of `angle` degrees (capped at 359.9999) around `forward` holds the point.
bool inCone(float angle, const engine::Vector3& forward, const engine::Vector3& origin, const engine::Vector3& point);
/// The first collider a ray from `from` towards `to` meets on `layers` within `range`; none for a zero direction.
engine::GameObject* firstHit(const engine::Vector3& from, const engine::Vector3& to, int layers, float range = kSightRange);
/// A hit object's name counts as the character of that kind: "head" or "FPSPLAYER" for the player, a
/// name holding "Narei" for the antagonist, one holding "NPC" for any other character.
bool namesCharacter(std::string_view hitName, NPCType type);
/// A player hidden in a locker whose door is shut; a locker spot without one does not hide him.
bool hiddenInClosedLocker(NPCDetectionTag& npc);

}  // namespace sight

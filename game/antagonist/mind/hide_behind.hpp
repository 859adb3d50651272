// A spot behind furniture where she hides: points low enough to hide her, from which standing up she sees the player.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/physics.hpp"

class AIRoom;
class PlayerController;

/// A point *reaches* a head when a ray from it towards the head, at most 100 long on `mask`, meets
/// first a collider named "head" or "FPSPLAYER". Positions in world space, angles in degrees.
class HideBehind : public engine::Behaviour {
public:
    /// The candidate points around the furniture.
    std::vector<engine::Ref<engine::Transform>> points;
    /// The point of the last successful choice; empty until then.
    engine::Ref<engine::Transform> currentPointUsed;
    int mask = engine::Physics::kDefaultRaycastLayers;

    /// Of the points the player cannot see but would see from 2 above, the farthest from `player`
    /// (the first of equals); null when there is none, and `currentPointUsed` then stays.
    engine::Ref<engine::Transform> GetPossibleHidePoint(engine::Ref<engine::GameObject> player);
    bool RayCastToAndFromNoMask(engine::Vector3 From, engine::Vector3 To);
    /// Seen from the room's first door, the player lies within 15 degrees (inclusive) of the chosen point.
    bool IsChosenPointValid(engine::Ref<PlayerController> player, engine::Ref<AIRoom> room);
    /// The player is nearer to the room's first door than the chosen point is.
    bool IsCloserToDoor(engine::Ref<PlayerController> player, engine::Ref<AIRoom> room);
    /// The player's head cannot see the chosen point but would see her standing 2 above it.
    bool IsChosenPointInHiddenIsValid(engine::Ref<PlayerController> player);

    static void describe(engine::TypeInfo<HideBehind>& t);
};

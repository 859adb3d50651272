/*
 * Chooses a hiding point by casting rays at the player and later tests whether that choice still
 * holds. GetPossibleHidePoint stores its result in currentPointUsed, and the three checks read it,
 * so they return false until a point has been set. Two checks compare player and point as seen
 * from the room's first door, and the third repeats the ray test against the player's head.
 */
#include "game/antagonist/mind/hide_behind.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/physics/physics_types.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"

using engine::Vector3;

namespace {

// A point farther than this from the player fails the standing ray, so it is not chosen even if it
// is well hidden.
constexpr float kReach = 100.0f;
/// She stands this much taller than she hides.
constexpr float kStandingHeight = 2.0f;
constexpr float kDoorAngle = 15.0f;
/// The bound is inclusive; a player placed at exactly 15 degrees must not fall out by rounding.
constexpr float kAngleRounding = 1e-3f;

/// The first door's position, or nothing without a room or door.
const engine::Transform* firstDoor(AIRoom* room) {
    // The list must be tested for emptiness before its first entry is read, and that entry may
    // itself be unset.
    if (room == nullptr || room->door.empty()) return nullptr;
    const AIInteractibleObject* door = room->door[0].get();
    return door != nullptr ? &door->transform() : nullptr;
}

}  // namespace

bool HideBehind::RayCastToAndFromNoMask(Vector3 From, Vector3 To) {
    const Vector3 direction = To - From;
    // Coinciding positions give no direction to cast along, so they count as not reached.
    if (direction.sqrMagnitude() <= 0.0f) return false;
    engine::RaycastHit hit;
    // The ray is not cut off at To: it runs the full reach, and the first collider it meets
    // decides.
    if (!engine::Physics::raycast(From, direction.normalized(), hit, kReach, mask)) return false;
    const engine::GameObject* first = hit.gameObject();
    return first != nullptr && (first->name() == "head" || first->name() == "FPSPLAYER");
}

// Aims at the given object's own position, whereas IsChosenPointInHiddenIsValid aims at
// playerHeadPos.
engine::Ref<engine::Transform> HideBehind::GetPossibleHidePoint(engine::Ref<engine::GameObject> player) {
    const engine::GameObject* head = player.get();
    if (head == nullptr || points.empty()) return {};
    const Vector3 target = head->transform().position();
    engine::Transform* best = nullptr;
    float bestDistance = 0.0f;
    for (const engine::Ref<engine::Transform>& ref : points) {
        engine::Transform* point = ref.get();
        if (point == nullptr) continue;
        const Vector3 low = point->position();
        if (RayCastToAndFromNoMask(low, target)) continue;  // he would see her
        if (!RayCastToAndFromNoMask(low + Vector3(0.0f, kStandingHeight, 0.0f), target)) continue;
        const float d = Vector3::distance(low, target);
        // The null test admits the first fitting point at whatever distance; the strict comparison
        // then keeps the earlier of two equals.
        if (best == nullptr || d > bestDistance) {
            best = point;
            bestDistance = d;
        }
    }
    if (best != nullptr) currentPointUsed = best;
    return best;
}

bool HideBehind::IsChosenPointValid(engine::Ref<PlayerController> player, engine::Ref<AIRoom> room) {
    const PlayerController* who = player.get();
    const engine::Transform* point = currentPointUsed.get();
    const engine::Transform* door = firstDoor(room.get());
    if (who == nullptr || point == nullptr || door == nullptr) return false;
    const Vector3 from = door->position();
    // The angle is measured at the door, height included. With the door at the origin and the
    // point at (0, 0, 4), a player at (1, 0, 4) is about 14 degrees off and passes, while one at
    // (2, 0, 4) is about 27 degrees off and fails.
    return Vector3::angle(who->transform().position() - from, point->position() - from) <= kDoorAngle + kAngleRounding;
}

bool HideBehind::IsCloserToDoor(engine::Ref<PlayerController> player, engine::Ref<AIRoom> room) {
    const PlayerController* who = player.get();
    const engine::Transform* point = currentPointUsed.get();
    const engine::Transform* door = firstDoor(room.get());
    if (who == nullptr || point == nullptr || door == nullptr) return false;
    const Vector3 from = door->position();
    // Equal distances give false, and so does a missing reference above, so false does not prove
    // that the player is farther away.
    return Vector3::distance(who->transform().position(), from) < Vector3::distance(point->position(), from);
}

bool HideBehind::IsChosenPointInHiddenIsValid(engine::Ref<PlayerController> player) {
    const PlayerController* who = player.get();
    const engine::Transform* point = currentPointUsed.get();
    const engine::Transform* head = who != nullptr ? who->playerHeadPos.get() : nullptr;
    if (point == nullptr || head == nullptr) return false;
    const Vector3 low = point->position();
    // Both halves are needed: the low ray alone would also accept a head out of reach or behind a
    // full wall.
    return !RayCastToAndFromNoMask(low, head->position()) &&
           RayCastToAndFromNoMask(low + Vector3(0.0f, kStandingHeight, 0.0f), head->position());
}

void HideBehind::describe(engine::TypeInfo<HideBehind>& t) {
    using T = HideBehind;
    t.field("points", &T::points);
    t.field("currentPointUsed", &T::currentPointUsed);
    t.field("mask", &T::mask);
    t.method("GetPossibleHidePoint", &T::GetPossibleHidePoint);
    t.method("RayCastToAndFromNoMask", &T::RayCastToAndFromNoMask);
    t.method("IsChosenPointValid", &T::IsChosenPointValid);
    t.method("IsCloserToDoor", &T::IsCloserToDoor);
    t.method("IsChosenPointInHiddenIsValid", &T::IsChosenPointInHiddenIsValid);
}

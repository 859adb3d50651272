/*
 * Answers short-range questions about what surrounds a body by casting rays or overlapping a
 * sphere, then reading names and components off what was hit. The ray and sphere probes that take
 * a body start from one shared raised point, so they agree on where the body is. Nothing is stored
 * between calls, and a failed probe comes back as null, false or no value instead of an error. The
 * caller supplies the layers, which decide what can be hit or can block.
 */
#include "game/antagonist/mind/probe_rules.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/dynamic_node.hpp"
#include "game/world/dynamic_object.hpp"

using engine::Vector3;

namespace probe {

namespace {

/// Walls this close on a side box a body in.
constexpr float kWallReach = 1.0f;
// Reach of the search for named objects around the probe point, kept apart from the wall reach so
// that either can change alone.
constexpr float kDynamicRadius = 1.0f;

}  // namespace

// The lift is along the world's up axis, so a tilted body does not swing the point sideways.
Vector3 origin(const engine::Transform& body) { return body.position() + Vector3(0.0f, 1.0f, 0.0f); }

engine::GameObject* firstHit(const engine::Transform& body, float range, const Vector3& localDirection, int layers) {
    const Vector3 direction = body.transformDirection(localDirection);
    // A zero vector has no direction to normalise, so it counts as no hit.
    if (direction.sqrMagnitude() <= 0.0f) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(origin(body), direction.normalized(), hit, range, layers)) return nullptr;
    return hit.gameObject();
}

// Whatever firstHit meets on the layers counts as a wall, so the choice of layers decides what
// boxes a body in.
bool boxedIn(const engine::Transform& body, int layers) {
    int walled = 0;
    for (const Vector3& side : {Vector3(0.0f, 0.0f, 1.0f), Vector3(0.0f, 0.0f, -1.0f), Vector3(1.0f, 0.0f, 0.0f),
                                Vector3(-1.0f, 0.0f, 0.0f)}) {
        if (firstHit(body, kWallReach, side, layers) != nullptr) ++walled;
    }
    // Three or four walled sides qualify; a corridor with walls on two sides gives 2 and does not.
    return walled > 2;
}

engine::Ref<AIInteractibleObject> spotOf(engine::GameObject* object) {
    return object != nullptr ? object->getComponent<AIInteractibleObject>() : nullptr;
}

engine::Ref<AIInteractibleObject> spotNamedAround(const engine::Transform& body, std::string_view name, int layers) {
    for (engine::Collider* collider : engine::Physics::overlapSphere(origin(body), kDynamicRadius, layers)) {
        // The first collider with the right name settles the answer: if its object has no spot,
        // the result is empty and the search does not go on.
        if (collider != nullptr && collider->gameObject().name() == name) return spotOf(&collider->gameObject());
    }
    return nullptr;
}

engine::Ref<AIInteractibleObject> closedDoorAhead(const Vector3& from, const Vector3& direction, float range, int layers) {
    if (direction.sqrMagnitude() <= 0.0f) return nullptr;
    engine::RaycastHit hit;
    // Only the nearest hit is looked at, so anything on these layers standing before the door
    // hides it.
    if (!engine::Physics::raycast(from, direction.normalized(), hit, range, layers)) return nullptr;
    engine::GameObject* first = hit.gameObject();
    if (first == nullptr || first->name() != "door") return nullptr;
    engine::Ref<AIInteractibleObject> node = spotOf(first);
    const AIInteractibleObject* spot = node.get();
    if (spot == nullptr || spot->gameObject().getComponent<DynamicNode>() == nullptr) return nullptr;
    // The spot only points to the door; the lock and the closed state are read from the moving
    // object behind it, which may be absent.
    const DynamicObject* door = spot->dynamicObj.get();
    if (door == nullptr || door->useType == Type_Use::Locked || !door->isReallyClosed) return nullptr;
    return node;
}

std::optional<float> doorSideAngle(const AIInteractibleObject& door, const engine::Transform& body) {
    if (door.pointsOfInteraction.empty()) return std::nullopt;
    const engine::GameObject* point = door.pointsOfInteraction[0].get();
    const DynamicNode* side = door.gameObject().getComponent<DynamicNode>();
    if (point == nullptr || side == nullptr) return std::nullopt;
    const Vector3 towardsPoint = point->transform().position() - door.transform().position();
    // Equal flags, both true or both false, pick the body's left; differing flags pick its right.
    const Vector3 bodySide = side->isSide == side->isOpposite ? -body.right() : body.right();
    // If the right side is picked and the point lies exactly that way from the door, the angle is
    // 0; if it lies to the body's left, 180.
    return Vector3::angle(towardsPoint, bodySide);
}

}  // namespace probe

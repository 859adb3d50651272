// Contact reports handed to behaviours: collisions between bodies and character-controller hits.
#pragma once

#include <vector>

#include "engine/math/vector3.hpp"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class CharacterController;
class Transform;

/// One point of a contact, in world space. The normal points from the other collider towards this one.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    /// Negative when the shapes overlap (metres).
    float separation = 0.0f;
};

/// What a behaviour learns about a contact between a rigid body and another collider. The pointers are
/// valid for the duration of the callback only.
struct Collision {
    /// The other side.
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Rigidbody* rigidbody = nullptr;
    /// Velocity of the other side relative to this side at the start of the physics step (m/s).
    Vector3 relativeVelocity;
    /// Total impulse the solver applied to resolve the contact in the step (N s).
    Vector3 impulse;
    /// The first entry is the deepest point.
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
};

/// One contact of a character-controller move; pointers are valid for the duration of the callback.
struct ControllerHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    /// The body the collider belongs to, if any.
    Rigidbody* rigidbody = nullptr;
    /// World-space point and surface normal of the contact.
    Vector3 point;
    Vector3 normal;
    /// Unit direction of the whole move and how far the controller had travelled when it met the collider.
    Vector3 moveDirection;
    float moveLength = 0.0f;
};

}  // namespace engine

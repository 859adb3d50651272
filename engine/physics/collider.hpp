// Base of every collider: trigger flag, material, attached body, world bounds and the shape hooks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/math/bounds.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

class btCollisionShape;
class btCollisionObject;

namespace engine {

template <class T>
class TypeInfo;
class PhysicsSystem;
class Rigidbody;
namespace physics {
class PairFilter;
struct ContactReceivers;
}

/// Surface response of a collider. Bullet multiplies the values of the two sides, so each side stores
/// the square root and a contact gets the geometric mean of the two materials.
struct PhysicsMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;

    static void describe(TypeInfo<PhysicsMaterial>& t);
};

/// A shape that takes part in contacts and queries while it is enabled and its object is active. Its
/// layer is its object's; the object's world scale (lossy scale) scales the shape. A collider on an object
/// with a Rigidbody in its parents moves with that body; any other collider is static and follows its
/// transform.
class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    const PhysicsMaterial& material() const { return material_; }
    void setMaterial(const PhysicsMaterial& material);

    /// The body this collider moves with (nearest Rigidbody in the object and its parents), or null.
    Rigidbody* attachedRigidbody() const;
    /// World-space axis-aligned box around the shape.
    Bounds bounds() const;
    /// The point of the shape nearest to a world point (the point itself when it lies inside a solid shape).
    virtual Vector3 closestPoint(const Vector3& point) const = 0;
    /// Whether a world point lies inside the solid shape (meshes are hollow: never).
    virtual bool containsPoint(const Vector3& point) const;

    /// World-space triangles of the shape, appended (indices count from the vertices already present).
    virtual void appendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const = 0;
    /// Whether the navigation mesh may be built over this collider: enabled, solid, on an active object,
    /// not moved by a non-kinematic body and not carrying an obstacle. Character controllers never are.
    bool isNavigationStatic() const;

    /// Creation order among colliders (queries return colliders in this order).
    std::uint64_t serial() const { return serial_; }

    void onAttached() override;
    void onDetached() override;
    void onEnable() override;
    void onDisable() override;
    void onFieldsChanged() override;

    static void describe(TypeInfo<Collider>& t);

protected:
    /// Builds the shape at the given world scale, centred on the shape frame (see shapePose).
    virtual std::unique_ptr<btCollisionShape> buildShape(const Vector3& scale) const = 0;
    /// World pose of the shape frame: by default the transform moved by the collider's own centre.
    virtual void shapePose(Vector3& position, Quaternion& rotation) const;
    /// The collider's centre in local space (zero for shapes without one).
    virtual Vector3 localCenter() const { return Vector3::zero(); }
    /// Whether the collider moves on its own (character controllers).
    virtual bool isSelfMoving() const { return false; }
    /// Tells the physics system that the shape must be rebuilt.
    void shapeChanged();
    PhysicsSystem* physicsSystem() const { return system_; }

private:
    friend class PhysicsSystem;
    friend class Rigidbody;
    friend class physics::PairFilter;

    enum class Representation { None, Own, Child };

    bool isTrigger_ = false;
    PhysicsMaterial material_;

    // Native state kept by the physics system.
    PhysicsSystem* system_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;
    Rigidbody* body_ = nullptr;
    int childIndex_ = -1;
    Representation representation_ = Representation::None;
    std::uint64_t serial_ = 0;
    unsigned long long stamp_ = ~0ull;
    Vector3 builtScale_;
    int builtLayer_ = -1;  // the layer the pair filter last saw
    std::uint64_t changedAt_ = 0;  // the system's motion serial when its own object last moved or changed
    bool queued_ = false;  // waits for the next sync
    bool shapeDirty_ = true;
    bool structureDirty_ = true;
    bool detached_ = false;
    bool meshShape_ = false;
    // what the physics system found for this collider, kept while nothing it was found from changed
    mutable std::unique_ptr<physics::ContactReceivers> receivers_;
    mutable Rigidbody* foundBody_ = nullptr;
    mutable unsigned long long foundHierarchy_ = ~0ull;  // the hierarchy stamp when it was found
    mutable std::uint64_t foundLinks_ = 0;               // the system's body links when it was found
};

}  // namespace engine

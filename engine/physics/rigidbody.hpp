// Simulated body: mass, drag, gravity, kinematic switch, axis constraints, velocities and forces.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

class btRigidBody;
class btCompoundShape;
class btDiscreteDynamicsWorld;
class btCollisionShape;

namespace engine {

class Collider;
class PhysicsSystem;
class HingeJoint;

enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

/// Axis locks, combined as flags; rotation locks are about world axes.
enum class RigidbodyConstraints {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<int>(a) & 126);
}

enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };

/// How contacts are found: at the end of each step (a fast thin body may pass through a thin wall),
/// or by sweeping the body along its step (the continuous modes, for fast projectiles).
enum class CollisionDetectionMode { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };

/// Moves its object (and the colliders on it and its children) by simulation. The body takes part while
/// its object is active; `enabled` has no effect on it, as bodies have no switch of their own.
/// Velocities are world space: linear in m/s, angular in rad/s.
class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float mass);
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints constraints);
    bool freezeRotation() const;
    void setFreezeRotation(bool freeze);
    /// Kept as state (the simulation writes the pose back every step).
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void setInterpolation(RigidbodyInterpolation i) { interpolation_ = i; }
    /// Local offset of the centre of mass from the object's origin.
    const Vector3& centerOfMass() const { return centerOfMass_; }
    void setCenterOfMass(const Vector3& center);
    CollisionDetectionMode collisionDetectionMode() const { return collisionDetectionMode_; }
    void setCollisionDetectionMode(CollisionDetectionMode mode);
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float radiansPerSecond) { maxAngularVelocity_ = radiansPerSecond; }

    Vector3 velocity() const;
    void setVelocity(const Vector3& v);
    Vector3 angularVelocity() const;
    void setAngularVelocity(const Vector3& w);
    /// The body's pose; setting it teleports the body and its object.
    Vector3 position() const;
    void setPosition(const Vector3& p);
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    Vector3 worldCenterOfMass() const;
    /// Velocity of the body at a world point.
    Vector3 getPointVelocity(const Vector3& worldPoint) const;

    /// Moves a kinematic body to the pose over the next physics step (the body gets the matching
    /// velocity and pushes what it meets); a non-kinematic body is placed there at the next step.
    void movePosition(const Vector3& position);
    void moveRotation(const Quaternion& rotation);

    void addForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void addTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    /// Pushes away from the position, falling off linearly to nothing at the radius (0: no fall-off);
    /// the upwards modifier moves the apparent centre down by that many metres.
    void addExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    void sleep();
    void wakeUp();
    bool isSleeping() const;

    void onAttached() override;
    void onDetached() override;
    void onEnable() override;
    void onDisable() override;
    void onFieldsChanged() override;

    static void describe(TypeInfo<Rigidbody>& t);

private:
    friend class PhysicsSystem;
    friend class HingeJoint;
    friend class Collider;

    void propertiesChanged();
    /// Gives the native body the sweep of the continuous modes (sized to its shape) or none.
    void applyCollisionDetection();
    /// In a continuous mode, before a step: moves the body up to what it would pass through in the step.
    void sweepAhead(btDiscreteDynamicsWorld& world, float dt);
    /// The native body, after bringing the world up to date; null while the object is inactive.
    btRigidBody* native() const;
    void applyForce(const Vector3& force, const Vector3* worldPoint, ForceMode mode);
    void applyTorque(const Vector3& torque, ForceMode mode);

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetectionMode_ = CollisionDetectionMode::Discrete;
    Vector3 centerOfMass_;
    float maxAngularVelocity_ = 7.0f;
    // Values set while no native body exists, applied when it is made.
    Vector3 pendingVelocity_;
    Vector3 pendingAngularVelocity_;

    // Native state kept by the physics system.
    PhysicsSystem* system_ = nullptr;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btCollisionShape> emptyShape_;
    std::vector<Collider*> children_;
    std::vector<HingeJoint*> joints_;
    unsigned long long stamp_ = ~0ull;
    Vector3 stepStartVelocity_;
    bool inWorld_ = false;
    int builtLayer_ = -1;  // the layer the pair filter last saw
    std::uint64_t changedAt_ = 0;  // the system's motion serial when it was last placed or changed
    bool queued_ = false;  // waits for the next sync
    bool propertiesDirty_ = true;
    bool compoundDirty_ = true;
    bool detached_ = false;
    Vector3 movePositionTarget_;
    Quaternion moveRotationTarget_;
    bool movePositionSet_ = false;
    bool moveRotationSet_ = false;
};

}  // namespace engine

NAREI_ENUM(engine::ForceMode, {"Force", 0}, {"Acceleration", 5}, {"Impulse", 1}, {"VelocityChange", 2});
NAREI_ENUM(engine::RigidbodyConstraints, {"None", 0}, {"FreezePositionX", 2}, {"FreezePositionY", 4},
           {"FreezePositionZ", 8}, {"FreezeRotationX", 16}, {"FreezeRotationY", 32}, {"FreezeRotationZ", 64},
           {"FreezePosition", 14}, {"FreezeRotation", 112}, {"FreezeAll", 126});
NAREI_ENUM(engine::RigidbodyInterpolation, {"None", 0}, {"Interpolate", 1}, {"Extrapolate", 2});
NAREI_ENUM(engine::CollisionDetectionMode, {"Discrete", 0}, {"Continuous", 1}, {"ContinuousDynamic", 2},
           {"ContinuousSpeculative", 3});

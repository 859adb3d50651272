// Hinge between a body and another body (or the world): limits, spring and motor for swinging doors.
#pragma once

#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"

class btHingeConstraint;

namespace engine {

template <class T>
class TypeInfo;
class PhysicsSystem;
class Rigidbody;

/// Angles in degrees.
struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;
    float bounciness = 0.0f;

    static void describe(TypeInfo<JointLimits>& t);
};

/// Pulls the hinge towards targetPosition (degrees) with a spring constant and a damper.
struct JointSpring {
    float spring = 0.0f;
    float damper = 0.0f;
    float targetPosition = 0.0f;

    static void describe(TypeInfo<JointSpring>& t);
};

/// Drives the hinge at targetVelocity (degrees per second) with at most `force`.
struct JointMotor {
    float targetVelocity = 0.0f;
    float force = 0.0f;
    bool freeSpin = false;

    static void describe(TypeInfo<JointMotor>& t);
};

/// Needs a Rigidbody on its object; the angle is 0 in the pose the joint was made in, positive for a turn
/// of the body about the axis as Quaternion::angleAxis turns. Takes part while its object is active.
class HingeJoint : public Behaviour {
public:
    HingeJoint();
    ~HingeJoint() override;

    /// The body at the other end; none ties the hinge to the world.
    const Ref<Rigidbody>& connectedBody() const { return connectedBody_; }
    void setConnectedBody(Ref<Rigidbody> body);
    /// Local point and axis of the hinge on this object.
    const Vector3& anchor() const { return anchor_; }
    void setAnchor(const Vector3& a);
    const Vector3& axis() const { return axis_; }
    void setAxis(const Vector3& a);

    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool use);
    const JointLimits& limits() const { return limits_; }
    void setLimits(const JointLimits& l);
    bool useSpring() const { return useSpring_; }
    void setUseSpring(bool use);
    const JointSpring& spring() const { return spring_; }
    void setSpring(const JointSpring& s);
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool use);
    const JointMotor& motor() const { return motor_; }
    void setMotor(const JointMotor& m);

    /// Current angle in degrees.
    float angle() const;
    /// Current angular speed about the axis in degrees per second.
    float velocity() const;

    void onAttached() override;
    void onDetached() override;
    void onFieldsChanged() override;

    static void describe(TypeInfo<HingeJoint>& t);

private:
    friend class PhysicsSystem;
    void changed(bool rebuild);
    /// Makes, remakes or drops the constraint to match the bodies and settings (from PhysicsSystem::sync).
    void sync(PhysicsSystem& system);
    /// Spring torque for the coming step.
    void applySpring();
    float sign() const;

    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 axis_ = Vector3::right();
    bool useLimits_ = false;
    JointLimits limits_;
    bool useSpring_ = false;
    JointSpring spring_;
    bool useMotor_ = false;
    JointMotor motor_;

    // Native state kept by the physics system.
    PhysicsSystem* system_ = nullptr;
    std::unique_ptr<btHingeConstraint> constraint_;
    Rigidbody* builtBody_ = nullptr;
    Rigidbody* builtConnected_ = nullptr;
    bool rebuild_ = true;
    bool settingsDirty_ = true;
    bool detached_ = false;
    bool warned_ = false;
};

}  // namespace engine

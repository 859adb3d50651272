/*
 * Ties a body to another body, or to the fixed world, with a Bullet hinge and keeps that hinge
 * matched to the joint's fields. Setters store values and raise flags through changed; sync later
 * acts on them in two stages, first remaking the constraint when the bodies, anchor or axis
 * differ, then applying limits and motor. The spring is not part of the constraint: applySpring
 * adds it as a torque. Fields hold degrees while Bullet works in radians, so conversion happens
 * where the two meet.
 */
#include "engine/physics/hinge_joint.hpp"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/math/mathf.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

using physics::toBullet;
using physics::toEngine;

namespace {

// Bullet's hinge angle grows as our turn of the body about the axis does; kept as a named factor so the
// limit, motor and spring conversions say which way they map.
constexpr float kSign = 1.0f;

// Bullet's hinge turns about the z axis of its frame, so the wanted axis becomes the third column.
// btPlaneSpace1 supplies two perpendicular directions and needs a unit axis to give a proper
// rotation. The matrix constructor takes rows, which is why the components are interleaved.
btMatrix3x3 basisWithZ(const btVector3& axis) {
    btVector3 x, y;
    btPlaneSpace1(axis, x, y);
    return btMatrix3x3(x.x(), y.x(), axis.x(), x.y(), y.y(), axis.y(), x.z(), y.z(), axis.z());
}

}  // namespace

void JointLimits::describe(TypeInfo<JointLimits>& t) {
    t.field("min", &JointLimits::min);
    t.field("max", &JointLimits::max);
    t.field("bounciness", &JointLimits::bounciness);
}
void JointSpring::describe(TypeInfo<JointSpring>& t) {
    t.field("spring", &JointSpring::spring);
    t.field("damper", &JointSpring::damper);
    t.field("targetPosition", &JointSpring::targetPosition);
}
void JointMotor::describe(TypeInfo<JointMotor>& t) {
    t.field("targetVelocity", &JointMotor::targetVelocity);
    t.field("force", &JointMotor::force);
    t.field("freeSpin", &JointMotor::freeSpin);
}

HingeJoint::HingeJoint() = default;

HingeJoint::~HingeJoint() {
    if (system_ && !detached_) system_->removeJoint(*this);
}

float HingeJoint::sign() const { return kSign; }

void HingeJoint::changed(bool rebuild) {
    // The flag is raised but not lowered here, so a later settings-only change cannot cancel a
    // rebuild that is still pending.
    if (rebuild) rebuild_ = true;
    settingsDirty_ = true;
    if (system_) system_->jointsChanged();
}

void HingeJoint::setConnectedBody(Ref<Rigidbody> body) {
    connectedBody_ = body;
    changed(true);
}
void HingeJoint::setAnchor(const Vector3& a) {
    anchor_ = a;
    changed(true);
}
void HingeJoint::setAxis(const Vector3& a) {
    axis_ = a;
    changed(true);
}
// The door code switches the motor every frame; only a real change touches the constraint.
void HingeJoint::setUseLimits(bool use) {
    if (use == useLimits_) return;
    useLimits_ = use;
    changed(false);
}
void HingeJoint::setLimits(const JointLimits& l) {
    if (l.min == limits_.min && l.max == limits_.max && l.bounciness == limits_.bounciness) return;
    limits_ = l;
    changed(false);
}
void HingeJoint::setUseSpring(bool use) {
    if (use == useSpring_) return;
    useSpring_ = use;
    changed(false);
}
void HingeJoint::setSpring(const JointSpring& s) {
    spring_ = s;
    // applySpring reads spring_ directly, so no constraint value depends on this call; its effect
    // is that sync reapplies the settings and wakes both bodies.
    changed(false);
}
void HingeJoint::setUseMotor(bool use) {
    if (use == useMotor_) return;
    useMotor_ = use;
    changed(false);
}
void HingeJoint::setMotor(const JointMotor& m) {
    if (m.targetVelocity == motor_.targetVelocity && m.force == motor_.force && m.freeSpin == motor_.freeSpin) return;
    motor_ = m;
    changed(false);
}

float HingeJoint::angle() const {
    // Pending edits must reach the constraint before it is read. If there is still none
    // afterwards, the angle is reported as 0.
    if (system_) system_->sync();
    if (!constraint_) return 0.0f;
    return kSign * constraint_->getHingeAngle() * mathf::kRad2Deg;
}

float HingeJoint::velocity() const {
    if (system_) system_->sync();
    if (!constraint_) return 0.0f;
    const btRigidBody& a = constraint_->getRigidBodyA();
    const btRigidBody& b = constraint_->getRigidBodyB();
    // Column 2 of frame A is the hinge axis in that body's space (see basisWithZ). Turned into
    // world space, it picks out the part of the relative spin that is about the hinge.
    const btVector3 axis = a.getWorldTransform().getBasis() * constraint_->getAFrame().getBasis().getColumn(2);
    return (a.getAngularVelocity() - b.getAngularVelocity()).dot(axis) * mathf::kRad2Deg;
}

void HingeJoint::sync(PhysicsSystem& system) {
    btDiscreteDynamicsWorld& world = system.bulletWorld();
    Rigidbody* body = nullptr;
    for (const auto& c : gameObject().components()) {
        if (auto* r = dynamic_cast<Rigidbody*>(c.get()); r && !r->detached_) {
            body = r;
            break;
        }
    }
    Rigidbody* connected = connectedBody_.get();
    // A connected body that is detached or out of the world counts as none, so the hinge falls
    // back to the fixed world. Naming the joint's own body as the connection, by contrast, gives
    // no constraint at all.
    if (connected && (connected->detached_ || !connected->inWorld_)) connected = nullptr;
    const bool want = !detached_ && gameObject().activeInHierarchy() && body && body->inWorld_ && connected != body;
    if (!want) {
        // The Bullet world holds a plain pointer, so the constraint has to leave it before being
        // destroyed.
        if (constraint_) world.removeConstraint(constraint_.get());
        constraint_.reset();
        builtBody_ = builtConnected_ = nullptr;
        if (!body && !warned_ && gameObject().activeInHierarchy()) {
            log::warning("HingeJoint on '" + gameObject().name() + "' needs a Rigidbody on its object.");
            warned_ = true;
        }
        return;
    }
    if (rebuild_ || !constraint_ || builtBody_ != body || builtConnected_ != connected) {
        if (constraint_) world.removeConstraint(constraint_.get());
        constraint_.reset();
        btRigidBody& a = *body->body_;
        const Transform& t = transform();
        const btTransform inverseA = a.getWorldTransform().inverse();
        // The frame is kept in the body's own space, which carries no scale, so anchor and axis go
        // through world space first.
        const btVector3 pivot = inverseA * toBullet(t.transformPoint(anchor_));
        btVector3 axis = inverseA.getBasis() * toBullet(t.transformDirection(axis_));
        // An axis shorter than about 1e-6 cannot be normalized; the body's x axis stands in.
        if (axis.length2() < 1e-12f) axis = btVector3(1, 0, 0);
        axis.normalize();
        const btTransform frameA(basisWithZ(axis), pivot);
        const btTransform frameWorld = a.getWorldTransform() * frameA;
        btRigidBody& b = connected ? *connected->body_ : btTypedConstraint::getFixedBody();
        // Both frames come from one world frame, so they coincide now and the angle starts at 0.
        // Any rebuild therefore makes the current pose the new zero: a door remade at 30 degrees
        // reads 0 there, and its limits count from that pose.
        const btTransform frameB = b.getWorldTransform().inverse() * frameWorld;
        constraint_ = std::make_unique<btHingeConstraint>(a, b, frameA, frameB, false);
        // The second argument turns off collisions between the two linked bodies.
        world.addConstraint(constraint_.get(), true);
        builtBody_ = body;
        builtConnected_ = connected;
        rebuild_ = false;
        // A new constraint knows nothing of the limits and motor, so the next stage must run.
        settingsDirty_ = true;
    }
    if (settingsDirty_) {
        if (useLimits_) {
            // Sorting accepts limits given in either order: min 90 and max 0 become 0 to about
            // 1.571 radians. Without it, low above high would mean a free hinge.
            const float lo = std::min(limits_.min, limits_.max) * mathf::kDeg2Rad;
            const float hi = std::max(limits_.min, limits_.max) * mathf::kDeg2Rad;
            if (kSign > 0) constraint_->setLimit(lo, hi);
            else constraint_->setLimit(-hi, -lo);
        } else {
            constraint_->setLimit(1.0f, -1.0f);  // low above high: free
        }
        // Bullet caps the motor by impulse per step, so the force is multiplied by the step
        // length: force 10 at a 0.02 s step gives 0.2. The lower bound keeps a zero step from
        // cancelling the motor.
        const float impulse = std::max(0.0f, motor_.force) * std::max(Time::fixedDeltaTime(), 1e-4f);
        constraint_->enableAngularMotor(useMotor_, kSign * motor_.targetVelocity * mathf::kDeg2Rad,
                                        motor_.freeSpin ? 0.0f : impulse);
        // A sleeping body would not respond to the new limits or motor until something else woke
        // it.
        constraint_->getRigidBodyA().activate(true);
        constraint_->getRigidBodyB().activate(true);
        settingsDirty_ = false;
    }
}

void HingeJoint::applySpring() {
    if (!constraint_ || !useSpring_) return;
    btRigidBody& a = constraint_->getRigidBodyA();
    btRigidBody& b = constraint_->getRigidBodyB();
    const btVector3 axis = a.getWorldTransform().getBasis() * constraint_->getAFrame().getBasis().getColumn(2);
    const float current = kSign * constraint_->getHingeAngle();
    const float speed = (a.getAngularVelocity() - b.getAngularVelocity()).dot(axis);
    // The spring constant acts per radian and the damper per radian per second. With spring 10,
    // damper 1, target 0 and the hinge at 90 degrees, the torque is about -15.7 at rest and -13.7
    // when already returning at 2 radians per second.
    const float torque = -spring_.spring * (current - spring_.targetPosition * mathf::kDeg2Rad) - spring_.damper * speed;
    a.applyTorque(axis * torque);
    // The other body takes the opposite torque, unless it is static or kinematic and cannot be
    // turned by one.
    if (!b.isStaticOrKinematicObject()) b.applyTorque(-axis * torque);
    a.activate(true);
}

void HingeJoint::onAttached() {
    system_ = &gameObject().world().system<PhysicsSystem>();
    system_->addJoint(*this);
}
void HingeJoint::onDetached() {
    if (system_ && !detached_) system_->removeJoint(*this);
    // Besides stopping the destructor from removing the joint twice, this makes any later sync
    // drop the constraint.
    detached_ = true;
}
void HingeJoint::onFieldsChanged() { changed(true); }

void HingeJoint::describe(TypeInfo<HingeJoint>& t) {
    t.property("connectedBody", &HingeJoint::connectedBody, &HingeJoint::setConnectedBody);
    t.property("anchor", &HingeJoint::anchor, &HingeJoint::setAnchor);
    t.property("axis", &HingeJoint::axis, &HingeJoint::setAxis);
    t.property("useLimits", &HingeJoint::useLimits, &HingeJoint::setUseLimits);
    t.property("limits", &HingeJoint::limits, &HingeJoint::setLimits);
    t.property("useSpring", &HingeJoint::useSpring, &HingeJoint::setUseSpring);
    t.property("spring", &HingeJoint::spring, &HingeJoint::setSpring);
    t.property("useMotor", &HingeJoint::useMotor, &HingeJoint::setUseMotor);
    t.property("motor", &HingeJoint::motor, &HingeJoint::setMotor);
}

}  // namespace engine

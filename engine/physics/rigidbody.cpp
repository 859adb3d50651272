/*
 * Holds the settings of a simulated body and passes them on to a Bullet rigid body kept by the
 * physics system. Settings such as mass and drag are stored and mark the body dirty; the Bullet
 * side catches up in the system's sync, which native() runs before it hands the body out. Velocity
 * reads, forces, torques and sleep calls go through native(), and use stored values or do nothing
 * when it returns null. Pose reads and writes go through the object's transform instead.
 */
#include "engine/physics/rigidbody.hpp"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/physics_system.hpp"

namespace engine {

using physics::toBullet;
using physics::toEngine;

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // onDetached may have removed the body already; detached_ keeps removeBody from running a
    // second time.
    if (system_ && !detached_) system_->removeBody(*this);
}

// The flag makes the next native() call sync first, while bodyChanged tells the system at once.
// Before attachment only the flag is set.
void Rigidbody::propertiesChanged() {
    propertiesDirty_ = true;
    if (system_) system_->bodyChanged(*this);
}

// Game code writes some of these every frame; unchanged values must not keep the body awake.
void Rigidbody::setMass(float mass) {
    // The clamped value is compared, not the raw one: a second setMass(0) finds 1e-7 stored and
    // returns without marking the body dirty.
    if (std::max(mass, 1e-7f) == mass_) return;
    mass_ = std::max(mass, 1e-7f);
    propertiesChanged();
}
void Rigidbody::setDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    propertiesChanged();
}
void Rigidbody::setAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    propertiesChanged();
}
void Rigidbody::setUseGravity(bool use) {
    if (useGravity_ == use) return;
    useGravity_ = use;
    propertiesChanged();
}
void Rigidbody::setIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    propertiesChanged();
    // colliders of a body that starts or stops simulating change their part in the world
    if (system_) system_->bodyStructureChanged(*this);
}
void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
    if (constraints == constraints_) return;
    constraints_ = constraints;
    propertiesChanged();
}
// True only when all three rotation locks are set; a body locked about one or two axes reports
// false.
bool Rigidbody::freezeRotation() const {
    return (constraints_ & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation;
}
// Position locks survive both ways: FreezePositionX with FreezeRotation is 2 + 112 = 114, and
// clearing the rotation bits leaves 2.
void Rigidbody::setFreezeRotation(bool freeze) {
    setConstraints(freeze ? (constraints_ | RigidbodyConstraints::FreezeRotation)
                          : (constraints_ & ~RigidbodyConstraints::FreezeRotation));
}
void Rigidbody::setCollisionDetectionMode(CollisionDetectionMode mode) {
    if (mode == collisionDetectionMode_) return;
    collisionDetectionMode_ = mode;
    propertiesChanged();
}

void Rigidbody::applyCollisionDetection() {
    if (!body_) return;
    btRigidBody& rb = *body_;
    const btCollisionShape* shape = rb.getCollisionShape();
    // A zero radius is the off switch: sweepAhead returns early when it finds one.
    if (collisionDetectionMode_ == CollisionDetectionMode::Discrete || isKinematic_ || !shape) {
        rb.setCcdMotionThreshold(0.0f);
        rb.setCcdSweptSphereRadius(0.0f);
        return;
    }
    // the sweep is a sphere inside the shape: a step shorter than that sphere cannot pass through anything
    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * 0.5f;
    // The smallest half extent keeps the sphere within the bounds on each axis: half sizes 0.5,
    // 0.2 and 1 give 0.2. The lower limit keeps a flat shape from getting radius 0, which would
    // turn the sweep off.
    const float radius = std::max(1e-3f, std::min({half.x(), half.y(), half.z()}));
    rb.setCcdSweptSphereRadius(radius);
    rb.setCcdMotionThreshold(radius);
}

void Rigidbody::setCenterOfMass(const Vector3& center) {
    centerOfMass_ = center;
    stamp_ = ~0ull;  // re-place the body around its new centre
    propertiesChanged();
}

// Null before attachment, after detachment, and when the body is still out of the world after a
// sync. A pending change forces the sync, so callers never act on a body with old mass, shape or
// constraints. Even a plain getter such as velocity() can therefore trigger a sync.
btRigidBody* Rigidbody::native() const {
    if (!system_ || detached_) return nullptr;
    if (!inWorld_ || propertiesDirty_ || compoundDirty_) system_->sync();
    return inWorld_ ? body_.get() : nullptr;
}

Vector3 Rigidbody::velocity() const {
    if (const btRigidBody* rb = native()) return toEngine(rb->getLinearVelocity());
    return pendingVelocity_;
}
// The pending value is stored first, so it is kept when there is no native body and also when the
// body is kinematic, where the Bullet velocity is left alone.
void Rigidbody::setVelocity(const Vector3& v) {
    pendingVelocity_ = v;
    if (btRigidBody* rb = native()) {
        if (isKinematic_) return;
        rb->setLinearVelocity(toBullet(v));
        rb->activate(true);
    } else if (body_) {
        // A Bullet body can exist while it is out of the world; it gets the value directly,
        // without being woken.
        body_->setLinearVelocity(toBullet(v));
    }
}
Vector3 Rigidbody::angularVelocity() const {
    if (const btRigidBody* rb = native()) return toEngine(rb->getAngularVelocity());
    return pendingAngularVelocity_;
}
void Rigidbody::setAngularVelocity(const Vector3& w) {
    pendingAngularVelocity_ = w;
    if (btRigidBody* rb = native()) {
        if (isKinematic_) return;
        rb->setAngularVelocity(toBullet(w));
        rb->activate(true);
    } else if (body_) {
        body_->setAngularVelocity(toBullet(w));
    }
}

Vector3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::setPosition(const Vector3& p) { transform().setPosition(p); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::setRotation(const Quaternion& q) { transform().setRotation(q); }
// The offset is turned by the rotation but not multiplied by the object's scale.
Vector3 Rigidbody::worldCenterOfMass() const { return transform().position() + transform().rotation() * centerOfMass_; }

// Linear velocity plus the spin's share, angular velocity × offset from the centre of mass.
// Spinning at (0, 2, 0), a point at offset (3, 0, 0) gains (0, 0, -6). Without a native body the
// same sum is made from the pending values.
Vector3 Rigidbody::getPointVelocity(const Vector3& worldPoint) const {
    if (const btRigidBody* rb = native()) {
        return toEngine(rb->getVelocityInLocalPoint(toBullet(worldPoint) - rb->getCenterOfMassPosition()));
    }
    return pendingVelocity_ + Vector3::cross(pendingAngularVelocity_, worldPoint - worldCenterOfMass());
}

// Only records the target; the pose is unchanged when this returns, and a later call made before
// the target is used replaces it.
void Rigidbody::movePosition(const Vector3& position) {
    movePositionTarget_ = position;
    movePositionSet_ = true;
}
void Rigidbody::moveRotation(const Quaternion& rotation) {
    moveRotationTarget_ = rotation.normalized();
    moveRotationSet_ = true;
}

// Common path of all the force calls, with the force in world space. With no native body, or a
// kinematic one, the force is dropped, not saved for later. Force and Acceleration add to the
// total used by the next step; Impulse and VelocityChange alter the velocity at once.
void Rigidbody::applyForce(const Vector3& force, const Vector3* worldPoint, ForceMode mode) {
    btRigidBody* rb = native();
    if (!rb || isKinematic_) return;
    const float m = std::max(mass_, 1e-4f);
    btVector3 f = toBullet(force);
    // Bullet wants the offset from the centre of mass along world axes. Any offset not parallel to
    // the force also makes the body spin.
    const btVector3 rel = worldPoint ? toBullet(*worldPoint) - rb->getCenterOfMassPosition() : btVector3(0, 0, 0);
    switch (mode) {
        case ForceMode::Force:
            worldPoint ? rb->applyForce(f, rel) : rb->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides by the mass, so multiplying first cancels it: for 2 kg, an
            // acceleration of 3 becomes a force of 6.
            f *= m;
            worldPoint ? rb->applyForce(f, rel) : rb->applyCentralForce(f);
            break;
        case ForceMode::Impulse:
            worldPoint ? rb->applyImpulse(f, rel) : rb->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            f *= m;
            worldPoint ? rb->applyImpulse(f, rel) : rb->applyCentralImpulse(f);
            break;
    }
    // Bullet does not integrate a sleeping body, so without this the push would have no visible
    // effect.
    rb->activate(true);
}

void Rigidbody::applyTorque(const Vector3& torque, ForceMode mode) {
    btRigidBody* rb = native();
    if (!rb || isKinematic_) return;
    const btVector3 t = toBullet(torque);
    switch (mode) {
        case ForceMode::Force:
            rb->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // the inverse inertia tensor turns the wanted acceleration back into a torque
            rb->applyTorque(rb->getInvInertiaTensorWorld().inverse() * t);
            break;
        case ForceMode::Impulse:
            rb->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            // Sets the spin directly, so inertia plays no part. The angular factor must be applied
            // by hand here, or the change would turn the body about its locked axes; Bullet's
            // torque calls apply it themselves.
            rb->setAngularVelocity(rb->getAngularVelocity() + t * rb->getAngularFactor());
            break;
    }
    rb->activate(true);
}

void Rigidbody::addForce(const Vector3& force, ForceMode mode) { applyForce(force, nullptr, mode); }
void Rigidbody::addRelativeForce(const Vector3& force, ForceMode mode) {
    // The local direction is turned into world space with the object's current rotation; scale
    // plays no part.
    applyForce(transform().rotation() * force, nullptr, mode);
}
void Rigidbody::addTorque(const Vector3& torque, ForceMode mode) { applyTorque(torque, mode); }
void Rigidbody::addRelativeTorque(const Vector3& torque, ForceMode mode) {
    applyTorque(transform().rotation() * torque, mode);
}
void Rigidbody::addForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    applyForce(force, &position, mode);
}

// Acts on the centre of mass alone, so it adds no spin. With force 10, radius 4 and distance 1 the
// fall-off is 0.75 and the push 7.5. The distance is measured from the lowered origin, so the
// upwards modifier alters the strength as well as the direction.
void Rigidbody::addExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const Vector3 centre = worldCenterOfMass();
    const Vector3 origin = position - Vector3(0.0f, upwardsModifier, 0.0f);
    Vector3 away = centre - origin;
    const float distance = away.magnitude();
    if (radius > 0.0f && distance > radius) return;
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // At the very centre there is no direction to normalise; pushing up avoids dividing by zero.
    away = distance > 1e-6f ? away / distance : Vector3::up();
    applyForce(away * (force * falloff), nullptr, mode);
}

void Rigidbody::sleep() {
    if (btRigidBody* rb = native(); rb && !isKinematic_) {
        // Velocities are cleared before the state changes, so the body does not carry on with its
        // old motion when something wakes it.
        rb->setLinearVelocity(btVector3(0, 0, 0));
        rb->setAngularVelocity(btVector3(0, 0, 0));
        rb->setActivationState(ISLAND_SLEEPING);
    }
}
void Rigidbody::wakeUp() {
    if (btRigidBody* rb = native(); rb && !isKinematic_) rb->activate(true);
}
// Kinematic bodies and bodies out of the world report false, not asleep.
bool Rigidbody::isSleeping() const {
    const btRigidBody* rb = native();
    return rb && !isKinematic_ && rb->getActivationState() == ISLAND_SLEEPING;
}

// From here on native() can return a body; until then setters only store their values.
void Rigidbody::onAttached() {
    system_ = &gameObject().world().system<PhysicsSystem>();
    system_->addBody(*this);
}
void Rigidbody::onDetached() {
    if (system_ && !detached_) system_->removeBody(*this);
    // Makes native() return null from now on and tells the destructor that the removal is done.
    detached_ = true;
}
void Rigidbody::onEnable() {
    if (system_) system_->bodyChanged(*this);
}
void Rigidbody::onDisable() {
    if (system_) system_->bodyChanged(*this);
}
void Rigidbody::onFieldsChanged() { propertiesChanged(); }

// Registered as properties, so a write by name runs the setter with its limits and change notices
// instead of touching the field.
void Rigidbody::describe(TypeInfo<Rigidbody>& t) {
    t.property("mass", &Rigidbody::mass, &Rigidbody::setMass);
    t.property("drag", &Rigidbody::drag, &Rigidbody::setDrag);
    t.property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::setAngularDrag);
    t.property("useGravity", &Rigidbody::useGravity, &Rigidbody::setUseGravity);
    t.property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::setIsKinematic);
    t.property("constraints", &Rigidbody::constraints, &Rigidbody::setConstraints);
    t.property("freezeRotation", &Rigidbody::freezeRotation, &Rigidbody::setFreezeRotation);
    t.property("interpolation", &Rigidbody::interpolation, &Rigidbody::setInterpolation);
    t.property("centerOfMass", &Rigidbody::centerOfMass, &Rigidbody::setCenterOfMass);
    t.property("maxAngularVelocity", &Rigidbody::maxAngularVelocity, &Rigidbody::setMaxAngularVelocity);
    t.property("collisionDetectionMode", &Rigidbody::collisionDetectionMode, &Rigidbody::setCollisionDetectionMode);
    t.property("velocity", &Rigidbody::velocity, &Rigidbody::setVelocity);
    t.property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::setAngularVelocity);
    t.method("wakeUp", &Rigidbody::wakeUp);
    t.method("sleep", &Rigidbody::sleep);
}

}  // namespace engine

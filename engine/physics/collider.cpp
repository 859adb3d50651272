/*
 * Keeps a collider's settings, pose queries and lifecycle in step with the physics system. Setters
 * and lifecycle hooks build nothing themselves: they raise dirty flags where needed and notify the
 * system, and before onAttached has set system_ the flags simply wait. Queries prefer what the
 * system has already found or built while it is current, and otherwise work the answer out from
 * the transform chain.
 */
#include "engine/physics/collider.hpp"

#include <btBulletCollisionCommon.h>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/contact_receivers.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/query_filter.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

void PhysicsMaterial::describe(TypeInfo<PhysicsMaterial>& t) {
    t.field("dynamicFriction", &PhysicsMaterial::dynamicFriction);
    t.field("staticFriction", &PhysicsMaterial::staticFriction);
    t.field("bounciness", &PhysicsMaterial::bounciness);
}

Collider::Collider() = default;

Collider::~Collider() {
    // normally gone through onDetached; a collider destroyed without it must not stay in the world
    if (system_ && !detached_) system_->removeCollider(*this, false);
}

void Collider::setIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    structureDirty_ = true;
    if (system_) system_->colliderChanged(*this, true);
}

void Collider::setMaterial(const PhysicsMaterial& material) {
    material_ = material;
    structureDirty_ = true;
    if (system_) system_->colliderChanged(*this);
}

void Collider::shapeChanged() {
    shapeDirty_ = true;
    if (system_) system_->colliderChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (system_) {
        bool known = false;
        Rigidbody* body = system_->cachedBody(*this, known);
        if (known) return body;
    }
    // With no cached answer the walk starts at the collider's own object, so the nearest body
    // wins. A body already detached may still be listed on its object and is passed over.
    for (Transform* t = &transform(); t; t = t->parent()) {
        if (auto* b = t->gameObject().getComponent<Rigidbody>(); b && !b->detached_) return b;
    }
    return nullptr;
}

void Collider::shapePose(Vector3& position, Quaternion& rotation) const {
    const Transform& t = transform();
    rotation = t.rotation();
    // The centre is local, so it is scaled first, then turned, then moved: centre (1,0,0) at scale
    // 2 lies 2 units from the transform's position, whatever the rotation.
    position = t.position() + rotation * Vector3::scale(localCenter(), t.lossyScale());
}

Bounds Collider::bounds() const {
    Vector3 position;
    Quaternion rotation;
    shapePose(position, rotation);
    const btTransform pose = physics::toBullet(position, rotation);
    btVector3 lo, hi;
    const Vector3 scale = transform().lossyScale();
    // A scale change does not raise shapeDirty_ here, hence the comparison with builtScale_. A
    // stale shape is left alone; a temporary one gives the box and is then dropped.
    if (shape_ && !shapeDirty_ && builtScale_ == scale) {
        shape_->getAabb(pose, lo, hi);
    } else {
        std::unique_ptr<btCollisionShape> shape = buildShape(scale);
        if (!shape) return Bounds(position, Vector3::zero());
        shape->getAabb(pose, lo, hi);
    }
    Bounds b;
    b.setMinMax(physics::toEngine(lo), physics::toEngine(hi));
    return b;
}

bool Collider::containsPoint(const Vector3& point) const {
    // Relies on closestPoint returning the point itself when it is inside, which makes the
    // distance zero; the tolerance absorbs rounding.
    return (closestPoint(point) - point).sqrMagnitude() <= physics::kInsideTolerance * physics::kInsideTolerance;
}

bool Collider::isNavigationStatic() const {
    if (isSelfMoving() || !enabled() || isTrigger_ || !gameObject().activeInHierarchy()) return false;
    for (Transform* t = &transform(); t; t = t->parent()) {
        // Unlike attachedRigidbody this does not stop at the nearest body: a kinematic body below
        // a non-kinematic one is still carried along.
        if (auto* b = t->gameObject().getComponent<Rigidbody>(); b && !b->detached_ && !b->isKinematic()) return false;
    }
    return gameObject().getComponent("NavMeshObstacle") == nullptr;
}

void Collider::onAttached() {
    system_ = &gameObject().world().system<PhysicsSystem>();
    system_->addCollider(*this);
}

void Collider::onDetached() {
    if (system_ && !detached_) system_->removeCollider(*this);
    detached_ = true;
}

void Collider::onEnable() {
    if (system_) system_->colliderChanged(*this, true);
}

void Collider::onDisable() {
    if (system_) system_->colliderChanged(*this, true);
}

void Collider::onFieldsChanged() {
    // Nothing tells which field was written, so both flags go up.
    shapeDirty_ = true;
    structureDirty_ = true;
    if (system_) system_->colliderChanged(*this);
}

void Collider::describe(TypeInfo<Collider>& t) {
    t.property("isTrigger", &Collider::isTrigger, &Collider::setIsTrigger);
    t.property("material", &Collider::material, &Collider::setMaterial);
}

}  // namespace engine

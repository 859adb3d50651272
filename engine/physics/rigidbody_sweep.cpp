// The sweep of a body in a continuous collision-detection mode (part of Rigidbody).
#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/rigidbody.hpp"

namespace engine {
namespace {

/// The first solid thing the body's sweep meets: not the body itself, not triggers, and only what the
/// world's pair filter would let the body touch.
class SweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepCallback(btRigidBody& body, btOverlappingPairCache& pairs, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), body_(body), own_(body.getBroadphaseHandle()), pairs_(pairs) {
        m_collisionFilterGroup = body.getBroadphaseHandle()->m_collisionFilterGroup;
        m_collisionFilterMask = body.getBroadphaseHandle()->m_collisionFilterMask;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == &body_ || !ClosestConvexResultCallback::needsCollision(proxy)) return false;
        if (!other->hasContactResponse()) return false;
        const btOverlapFilterCallback* filter = pairs_.getOverlapFilterCallback();
        return !filter || filter->needBroadphaseCollision(own_, proxy);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // a surface the body moves away from (or is already inside) does not stop it
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        if (normal.dot(m_convexToWorld - m_convexFromWorld) >= 0.0f) return 1.0f;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

private:
    const btRigidBody& body_;
    btBroadphaseProxy* own_;
    btOverlappingPairCache& pairs_;
};

/// How far into the surface the body is put: a hair, so that the step surely finds the contact (small
/// shapes only get contacts within a small fraction of their size).
constexpr float kBite = 0.0005f;

}  // namespace

// Bullet sweeps only bodies made of one convex shape, and every body here is a compound: so a body in
// a continuous mode is swept here, before the step. When it would meet something solid within the
// step it is moved up to that surface, keeping its velocity, and the step's contact stops it there.
void Rigidbody::sweepAhead(btDiscreteDynamicsWorld& world, float dt) {
    if (collisionDetectionMode_ == CollisionDetectionMode::Discrete || isKinematic_ || !body_ || !inWorld_) return;
    btRigidBody& rb = *body_;
    const float radius = rb.getCcdSweptSphereRadius();
    if (radius <= 0.0f || !rb.getBroadphaseHandle()) return;
    const btVector3 acceleration = rb.getGravity() + rb.getTotalForce() * rb.getInvMass();
    const btVector3 motion = (rb.getLinearVelocity() * rb.getLinearFactor() + acceleration * dt) * dt;
    if (motion.length2() <= rb.getCcdSquareMotionThreshold()) return;
    const btVector3 from = rb.getWorldTransform().getOrigin();
    SweepCallback hit(rb, *world.getPairCache(), from, from + motion);
    const btSphereShape probe(radius);
    world.convexSweepTest(&probe, btTransform(btQuaternion::getIdentity(), from),
                          btTransform(btQuaternion::getIdentity(), from + motion), hit);
    if (!hit.hasHit()) return;
    const float length = motion.length();
    const float travel = std::min(length, hit.m_closestHitFraction * length + kBite);
    btTransform placed = rb.getWorldTransform();
    placed.setOrigin(from + motion * (travel / length));
    rb.setWorldTransform(placed);
    rb.setInterpolationWorldTransform(placed);
    world.updateSingleAabb(&rb);
    rb.activate(true);
}

}  // namespace engine

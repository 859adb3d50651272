/*
 * Decides which Bullet objects a physics query may report and gathers ray, sweep and overlap
 * results per Collider. Bullet first calls needsCollision with a broadphase proxy, where
 * acceptsObject drops objects early; for hits on the remaining ones it calls addSingleResult,
 * where accept resolves the collider and applies the full rules. The closest-hit callbacks shorten
 * the query with each hit they take, while the all-hits callbacks keep its length and store one
 * entry per collider. Callbacks hold their filter by reference, so it must outlive them.
 */
#include "engine/physics/query_filter.hpp"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_system.hpp"

namespace engine::physics {
namespace {

const btCollisionObject* objectOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// Only the rotation part of the transform is applied, because a normal is a direction and must not
// be shifted by the object's position.
btVector3 worldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorldSpace) {
    return inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
}

}  // namespace

// Early test with just the object at hand. A kBodyObject passes unchecked, since its collider is
// known only once a hit supplies a child index; accept then applies the layer and trigger rules.
// Objects with any other user index are rejected.
bool QueryFilter::acceptsObject(const btCollisionObject* object) const {
    if (object->getUserIndex() != kColliderObject) return object->getUserIndex() == kBodyObject;
    const auto* c = static_cast<const Collider*>(object->getUserPointer());
    if (c == self) return false;
    if (c->isTrigger() && !hitTriggers) return false;
    // The layer is a bit position, so it must stay below the bit width of int. Layer 3 gives 1 <<
    // 3 = 8, and a mask of 8 lets only that layer through.
    return (layerMask & (1 << c->gameObject().layer())) != 0;
}

// Repeats the self, trigger and layer tests of acceptsObject because body objects skipped them
// there. Callers must handle null, which also covers a hit that colliderOf cannot resolve.
Collider* QueryFilter::accept(const btCollisionObject* object, int childIndex) const {
    Collider* c = PhysicsSystem::colliderOf(object, childIndex);
    if (!c || c == self) return nullptr;
    if (c->isTrigger() && !hitTriggers) return nullptr;
    if ((layerMask & (1 << c->gameObject().layer())) == 0) return nullptr;
    // Both pointers are needed for the pair rules; with either one null, the layer matrix and
    // ignore pairs are not consulted.
    if (against && system) {
        if (!system->layersCollide(against->gameObject().layer(), c->gameObject().layer())) return nullptr;
        if (system->isIgnored(*against, *c)) return nullptr;
    }
    if (skip && std::find(skip->begin(), skip->end(), c) != skip->end()) return nullptr;
    return c;
}

// -- rays ----------------------------------------------------------------------------------------

// Mesh colliders are one-sided for rays: a ray from behind a face passes through it.
ClosestRayCallback::ClosestRayCallback(const QueryFilter& f, const btVector3& fromIn, const btVector3& toIn)
    : filter(f), from(fromIn), to(toIn), origin(toEngine(fromIn)) {
    m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
}

bool ClosestRayCallback::needsCollision(btBroadphaseProxy* proxy) const {
    return filter.acceptsObject(objectOf(proxy));
}

// Fractions are not compared here: Bullet offers only hits nearer than m_closestHitFraction, so
// the latest accepted hit is the nearest. After a hit at 0.7 is taken, one at 0.4 replaces it. A
// rejected hit returns the old fraction, which keeps the ray long enough to reach what lies
// behind.
btScalar ClosestRayCallback::addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = filter.accept(r.m_collisionObject, index);
    // a ray that starts inside a solid shape does not see it
    if (!c || c->containsPoint(origin)) return m_closestHitFraction;
    collider = c;
    m_collisionObject = r.m_collisionObject;
    m_closestHitFraction = r.m_hitFraction;
    normal = worldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorldSpace);
    // For a body object the index is passed to accept to pick the collider, so it is not reported
    // as a triangle.
    triangle = r.m_collisionObject->getUserIndex() == kColliderObject ? index : -1;
    return r.m_hitFraction;
}

AllRaysCallback::AllRaysCallback(const QueryFilter& f, const btVector3& from, const btVector3&)
    : filter(f), origin(toEngine(from)) {
    m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
}

bool AllRaysCallback::needsCollision(btBroadphaseProxy* proxy) const { return filter.acceptsObject(objectOf(proxy)); }

// Returns m_closestHitFraction without ever lowering it, so the ray keeps its full length and
// farther colliders are still found. Entries stay in the order of discovery, not sorted by
// distance.
btScalar AllRaysCallback::addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = filter.accept(r.m_collisionObject, index);
    if (!c || c->containsPoint(origin)) return m_closestHitFraction;
    m_collisionObject = r.m_collisionObject;
    const btVector3 n = worldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorldSpace);
    const int triangle = r.m_collisionObject->getUserIndex() == kColliderObject ? index : -1;
    for (Hit& h : hits) {
        if (h.collider != c) continue;
        // A collider hit at 0.6 and then at 0.3 keeps one entry, with the fraction, normal and
        // triangle all from the hit at 0.3.
        if (r.m_hitFraction < h.fraction) h = Hit{c, r.m_hitFraction, n, triangle};
        return m_closestHitFraction;
    }
    hits.push_back(Hit{c, r.m_hitFraction, n, triangle});
    return m_closestHitFraction;
}

// -- sweeps --------------------------------------------------------------------------------------

ClosestSweepCallback::ClosestSweepCallback(const QueryFilter& f, const Vector3& startIn, float startRadiusIn,
                                           const Vector3& directionIn)
    : filter(f), start(startIn), startRadius(startRadiusIn), direction(directionIn) {}

bool ClosestSweepCallback::needsCollision(btBroadphaseProxy* proxy) const {
    return filter.acceptsObject(objectOf(proxy));
}

// The start test compares squared lengths: with a radius of 0.5, a collider whose closest point
// lies within 0.5001 of the start is passed over. A startRadius of zero turns the test off, so
// overlapping colliders can then be reported.
btScalar ClosestSweepCallback::addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) {
    const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = filter.accept(r.m_hitCollisionObject, index);
    if (!c) return m_closestHitFraction;
    // single casts pass over what already overlaps the start sphere
    if (startRadius > 0.0f && (c->closestPoint(start) - start).sqrMagnitude() <=
                                  (startRadius + kStartTolerance) * (startRadius + kStartTolerance)) {
        return m_closestHitFraction;
    }
    collider = c;
    object = r.m_hitCollisionObject;
    m_closestHitFraction = r.m_hitFraction;
    point = r.m_hitPointLocal;
    normal = worldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorldSpace);
    // Makes the normal face against the motion: for direction (0, 0, 1), a normal of (0, 0, 1)
    // becomes (0, 0, -1).
    if (normal.dot(toBullet(direction)) > 0) normal = -normal;
    return r.m_hitFraction;
}

AllSweepsCallback::AllSweepsCallback(const QueryFilter& f, const Vector3& directionIn)
    : filter(f), direction(directionIn) {}

bool AllSweepsCallback::needsCollision(btBroadphaseProxy* proxy) const {
    return filter.acceptsObject(objectOf(proxy));
}

// Has no start test of its own; colliders overlapping the start are left out only if the filter's
// skip list names them.
btScalar AllSweepsCallback::addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) {
    const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = filter.accept(r.m_hitCollisionObject, index);
    if (!c) return m_closestHitFraction;
    btVector3 n = worldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorldSpace);
    if (n.dot(toBullet(direction)) > 0) n = -n;
    for (Hit& h : hits) {
        if (h.collider != c) continue;
        if (r.m_hitFraction < h.fraction) h = Hit{c, r.m_hitFraction, r.m_hitPointLocal, n};
        return m_closestHitFraction;
    }
    hits.push_back(Hit{c, r.m_hitFraction, r.m_hitPointLocal, n});
    return m_closestHitFraction;
}

// -- overlaps ------------------------------------------------------------------------------------

OverlapCallback::OverlapCallback(const QueryFilter& f, const btCollisionObject* queryIn) : filter(f), query(queryIn) {}

bool OverlapCallback::needsCollision(btBroadphaseProxy* proxy) const {
    const btCollisionObject* o = objectOf(proxy);
    // The query object may itself be in the world, so it is excluded before the filter runs.
    return o != query && filter.acceptsObject(o);
}

// Bullet may pass the query object on either side, so the other object, its index and the normal's
// sign are all chosen by queryIsFirst.
btScalar OverlapCallback::addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                          const btCollisionObjectWrapper* w1, int, int index1) {
    const bool queryIsFirst = w0->getCollisionObject() == query;
    const btCollisionObject* other = queryIsFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    const int index = queryIsFirst ? index1 : index0;
    // Distance is negative when shapes penetrate. A gap of up to kStartTolerance still counts as
    // touching and gives a depth slightly below zero.
    if (cp.getDistance() > kStartTolerance) return 0;
    Collider* c = filter.accept(other, index);
    if (!c) return 0;
    // normalWorldOnB points from the second object towards the first
    const btVector3 out = queryIsFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    const btScalar depth = -cp.getDistance();
    const auto seen = std::find(colliders.begin(), colliders.end(), c);
    if (seen == colliders.end()) {
        // Both vectors must grow together, because contacts is looked up by the position found in
        // colliders.
        colliders.push_back(c);
        contacts.push_back({out, depth});
    } else if (Contact& known = contacts[static_cast<std::size_t>(seen - colliders.begin())]; depth > known.depth) {
        known = {out, depth};
    }
    // Keeps the single deepest push across all colliders instead of a sum: depths 0.02 and 0.05
    // leave a push of length 0.05. Since push starts at zero, mere touching never sets
    // penetrating.
    if (depth > push.length()) {
        push = out * depth;
        penetrating = true;
    }
    return 0;
}

}  // namespace engine::physics

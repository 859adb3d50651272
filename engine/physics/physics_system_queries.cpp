// World queries of PhysicsSystem: rays, sphere sweeps and overlaps through the Bullet broadphase.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/query_filter.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

using physics::toBullet;
using physics::toEngine;

namespace {

// c must not be null, since its attached rigidbody is read here. The normal is normalized here, so
// callers can pass it as the callback left it; sphere queries pass -1 as the triangle.
RaycastHit makeHit(Collider* c, const Vector3& point, const Vector3& normal, float distance, int triangle) {
    RaycastHit h;
    h.point = point;
    h.normal = normal.normalized();
    h.distance = distance;
    h.collider = c;
    h.colliderRef = Ref<Collider>(c);
    h.rigidbody = c->attachedRigidbody();
    h.triangleIndex = triangle;
    return h;
}

// Equal distances fall back to the collider's serial, so the order does not depend on how the
// broadphase was walked. This matters for sphereCastAll, where whatever the sphere touches at the
// start has distance 0.
void sortHits(std::vector<RaycastHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->serial() < b.collider->serial();
    });
}

// Stricter than ==: 0.0 and -0.0 count as different, while a NaN matches the same NaN. A
// remembered ray is thus reused only for exactly the same input.
bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool sameBits(const Vector3& a, const Vector3& b) {
    return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z);
}

physics::QueryFilter filterFor(int layerMask, bool triggers) {
    physics::QueryFilter f;
    f.layerMask = layerMask;
    f.hitTriggers = triggers;
    return f;
}

}  // namespace

// The input alone is not enough for a match: the query revision and the hierarchy stamp must also
// be those of the stored answer, so a change to either makes it stale without anyone clearing it.
bool PhysicsSystem::rememberedRayIs(const Vector3& origin, const Vector3& direction, float maxDistance,
                                    int layerMask, bool triggers) const {
    const RememberedRay& r = rememberedRay_;
    return r.valid && r.revision == queryRevision_ && r.hierarchy == Transform::hierarchyStamp() &&
           sameBits(r.origin, origin) && sameBits(r.direction, direction) && sameBits(r.maxDistance, maxDistance) &&
           r.layerMask == layerMask && r.triggers == triggers;
}

// The direction should have unit length, because the distance is the hit fraction times the ray's
// length. With length 10 and fraction 0.25 the hit lies at origin + direction * 2.5 and reports
// 2.5.
bool PhysicsSystem::raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                            bool triggers, RaycastHit* hit) {
    sync();
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (!(maxDistance > 0.0f) || colliders_.empty()) return false;
    // within a sync the world is half brought up to date: nothing is remembered from it
    const bool remember = !syncing_;
    if (remember && rememberedRayIs(origin, direction, maxDistance, layerMask, triggers)) {
        // On a remembered miss the caller's hit is left untouched, just as on a fresh one.
        if (hit && rememberedRay_.hit) *hit = rememberedRay_.result;
        return rememberedRay_.hit;
    }
    // Counts the rays that reach Bullet; refused rays and remembered answers return before this.
    ++bulletRayTests_;
    const float length = clipLength(origin, maxDistance);
    const btVector3 from = toBullet(origin);
    const btVector3 to = toBullet(origin + direction * length);
    const physics::QueryFilter filter = filterFor(layerMask, triggers);
    physics::ClosestRayCallback cb(filter, from, to);
    world3d_->rayTest(from, to, cb);
    RaycastHit found;
    if (cb.collider) {
        const float distance = cb.m_closestHitFraction * length;
        found = makeHit(cb.collider, origin + direction * distance, toEngine(cb.normal), distance, cb.triangle);
    }
    // Misses are stored too, so repeating a ray that meets nothing is just as cheap. The result
    // has to be copied here, before found is moved into the caller's hit below.
    if (remember) {
        RememberedRay& r = rememberedRay_;
        r.valid = true;
        r.origin = origin;
        r.direction = direction;
        r.maxDistance = maxDistance;
        r.layerMask = layerMask;
        r.triggers = triggers;
        r.revision = queryRevision_;
        r.hierarchy = Transform::hierarchyStamp();
        r.hit = cb.collider != nullptr;
        r.result = found;
    }
    if (!cb.collider) return false;
    if (hit) *hit = std::move(found);
    return true;
}

void PhysicsSystem::raycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                               bool triggers, std::vector<RaycastHit>& out) {
    // Cleared ahead of the checks, so a refused query hands back an empty list and not the results
    // of an earlier call.
    out.clear();
    sync();
    if (!(maxDistance > 0.0f) || colliders_.empty()) return;
    const float length = clipLength(origin, maxDistance);
    const btVector3 from = toBullet(origin);
    const btVector3 to = toBullet(origin + direction * length);
    const physics::QueryFilter filter = filterFor(layerMask, triggers);
    physics::AllRaysCallback cb(filter, from, to);
    world3d_->rayTest(from, to, cb);
    for (const auto& h : cb.hits) {
        const float distance = h.fraction * length;
        out.push_back(makeHit(h.collider, origin + direction * distance, toEngine(h.normal), distance, h.triangle));
    }
    sortHits(out);
}

// The reported distance is how far the sphere's centre travels, not how far the contact point is
// from the origin: length 5 and fraction 0.4 give 2. The point is the contact from the callback.
bool PhysicsSystem::sphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                               int layerMask, bool triggers, RaycastHit* hit) {
    sync();
    if (!(maxDistance > 0.0f) || !(radius > 0.0f) || colliders_.empty()) return false;
    const float length = clipLength(origin, maxDistance);
    btSphereShape sphere(radius);
    const physics::QueryFilter filter = filterFor(layerMask, triggers);
    physics::ClosestSweepCallback cb(filter, origin, radius, direction);
    const btTransform from(btQuaternion::getIdentity(), toBullet(origin));
    const btTransform to(btQuaternion::getIdentity(), toBullet(origin + direction * length));
    world3d_->convexSweepTest(&sphere, from, to, cb, 0.0f);
    if (!cb.collider) return false;
    if (hit) *hit = makeHit(cb.collider, toEngine(cb.point), toEngine(cb.normal), cb.m_closestHitFraction * length, -1);
    return true;
}

void PhysicsSystem::sphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                                  int layerMask, bool triggers, std::vector<RaycastHit>& out) {
    out.clear();
    sync();
    if (!(maxDistance > 0.0f) || !(radius > 0.0f) || colliders_.empty()) return;
    btSphereShape sphere(radius);
    std::vector<Collider*> atStart;
    // What the sphere already touches is gathered first, as a sweep is no reliable source for it.
    // The sync inside overlap finds nothing left to do, because this method has just synced.
    overlap(sphere, origin, Quaternion::identity(), layerMask, triggers, atStart, false);
    // A collider touched at the start has no meaningful contact point or travel, so it gets a zero
    // point, distance 0 and a normal facing back against the cast. Callers must not read that
    // point as a place in the world.
    for (Collider* c : atStart) out.push_back(makeHit(c, Vector3::zero(), -direction, 0.0f, -1));

    const float length = clipLength(origin, maxDistance);
    physics::QueryFilter filter = filterFor(layerMask, triggers);
    // The colliders reported above are left out of the sweep, otherwise they could appear twice.
    // The filter keeps a pointer to atStart, so the list must outlive the sweep.
    filter.skip = &atStart;
    physics::AllSweepsCallback cb(filter, direction);
    const btTransform from(btQuaternion::getIdentity(), toBullet(origin));
    const btTransform to(btQuaternion::getIdentity(), toBullet(origin + direction * length));
    world3d_->convexSweepTest(&sphere, from, to, cb, 0.0f);
    for (const auto& h : cb.hits) {
        out.push_back(makeHit(h.collider, toEngine(h.point), toEngine(h.normal), h.fraction * length, -1));
    }
    sortHits(out);
}

void PhysicsSystem::overlap(const btCollisionShape& shape, const Vector3& position, const Quaternion& rotation,
                            int layerMask, bool triggers, std::vector<Collider*>& out, bool firstOnly) {
    out.clear();
    sync();
    if (colliders_.empty()) return;
    btCollisionObject query;
    // Bullet takes the shape as non-const. The query object is a local that is not added to the
    // world; it only lends the shape and pose to contactTest.
    query.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    query.setWorldTransform(toBullet(position, rotation));
    const physics::QueryFilter filter = filterFor(layerMask, triggers);
    physics::OverlapCallback cb(filter, &query);
    world3d_->contactTest(&query, cb);
    out = std::move(cb.colliders);
    std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });
    // The cut comes after the sort, so the one collider kept is the one with the lowest serial. It
    // shortens the result, not the search: contactTest has already run in full.
    if (firstOnly && out.size() > 1) out.resize(1);
}

}  // namespace engine

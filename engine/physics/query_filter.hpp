// Internal: which Bullet objects a query or a controller sweep may report, and the result callbacks.
#pragma once

#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/math/vector3.hpp"

namespace engine {
class Collider;
class PhysicsSystem;
}  // namespace engine

namespace engine::physics {

/// User index of a Bullet object: what its user pointer points to.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

/// Queries treat hits this close to the origin as starting there (metres).
inline constexpr float kStartTolerance = 1e-4f;
/// A point this close to a solid shape counts as inside it (metres).
inline constexpr float kInsideTolerance = 1e-4f;

struct QueryFilter {
    int layerMask = ~0;
    bool hitTriggers = false;
    /// Never reported (the controller that sweeps).
    const Collider* self = nullptr;
    /// When set, the layer matrix and the ignore pairs against this collider apply too.
    const Collider* against = nullptr;
    const PhysicsSystem* system = nullptr;
    /// Colliders that are not reported (those overlapping the start of a cast-all).
    const std::vector<Collider*>* skip = nullptr;

    bool acceptsObject(const btCollisionObject* object) const;
    /// The collider behind a hit, or null when the filter rejects it.
    Collider* accept(const btCollisionObject* object, int childIndex) const;
};

/// Nearest hit of a ray; colliders containing the origin are passed over.
struct ClosestRayCallback : btCollisionWorld::RayResultCallback {
    ClosestRayCallback(const QueryFilter& f, const btVector3& from, const btVector3& to);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override;

    const QueryFilter& filter;
    btVector3 from;
    btVector3 to;
    Vector3 origin;
    Collider* collider = nullptr;
    btVector3 normal;
    int triangle = -1;
};

/// Nearest hit per collider along a ray.
struct AllRaysCallback : btCollisionWorld::RayResultCallback {
    struct Hit {
        Collider* collider;
        float fraction;
        btVector3 normal;
        int triangle;
    };
    AllRaysCallback(const QueryFilter& f, const btVector3& from, const btVector3& to);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override;

    const QueryFilter& filter;
    Vector3 origin;
    std::vector<Hit> hits;
};

/// Nearest hit of a swept sphere or capsule; colliders overlapping the start shape are passed over when
/// `startRadius` is positive (sphere casts). Controller sweeps leave it at zero.
struct ClosestSweepCallback : btCollisionWorld::ConvexResultCallback {
    ClosestSweepCallback(const QueryFilter& f, const Vector3& start, float startRadius, const Vector3& direction);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override;

    const QueryFilter& filter;
    Vector3 start;
    float startRadius;
    Vector3 direction;
    Collider* collider = nullptr;
    const btCollisionObject* object = nullptr;
    btVector3 point;
    btVector3 normal;
};

/// Nearest hit per collider of a swept sphere.
struct AllSweepsCallback : btCollisionWorld::ConvexResultCallback {
    struct Hit {
        Collider* collider;
        float fraction;
        btVector3 point;
        btVector3 normal;
    };
    AllSweepsCallback(const QueryFilter& f, const Vector3& direction);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override;

    const QueryFilter& filter;
    Vector3 direction;
    std::vector<Hit> hits;
};

/// Colliders touching a query object, and (for controllers) the deepest push-out.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const QueryFilter& f, const btCollisionObject* query);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int partId0, int index0,
                             const btCollisionObjectWrapper* w1, int partId1, int index1) override;

    const QueryFilter& filter;
    const btCollisionObject* query;
    std::vector<Collider*> colliders;
    /// The deepest push-out that would separate the query object (controllers' penetration recovery).
    btVector3 push{0, 0, 0};
    bool penetrating = false;
    /// Per collider touched, in the order of `colliders`: the direction out of it (unit) and the
    /// depth of its deepest contact (metres, 0 or less when only touching).
    struct Contact {
        btVector3 out;
        btScalar depth;
    };
    std::vector<Contact> contacts;
};

}  // namespace engine::physics

/*
 * Answers world queries (rays, sphere sweeps, overlaps) and passes gravity and ignore settings on
 * to the PhysicsSystem. Queries look the system up in the current world and report no hit when
 * there is none, while the global setters go through require(). The Ray and linecast overloads
 * funnel into the overloads taking an origin and a direction, which bring the direction to unit
 * length before the system sees it. Overlaps build a temporary Bullet shape on the stack and hand
 * it over with a pose, and the check functions test whether the matching overlap list is empty.
 */
#include "engine/physics/physics.hpp"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_system.hpp"

namespace engine {
namespace {

// Turns the three-way setting into the yes or no the system expects. UseGlobal is looked up at
// each call, so a changed global setting takes effect with the next query.
bool hitsTriggers(PhysicsSystem& s, QueryTriggerInteraction qti) {
    if (qti == QueryTriggerInteraction::UseGlobal) return s.queriesHitTriggers();
    return qti == QueryTriggerInteraction::Collide;
}

/// A usable unit direction, or false for a zero one.
bool unit(const Vector3& direction, Vector3& out) {
    // The test is written as a negated comparison so that a NaN length is refused along with a
    // zero one. For (0, 3, 4) the length is 5 and the result is (0, 0.6, 0.8).
    const float m = direction.magnitude();
    if (!(m > 1e-12f)) return false;
    out = direction / m;
    return true;
}

}  // namespace

// A default-constructed hit has no collider, so both accessors give null rather than dereferencing
// it.
GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

Vector3 Physics::gravity() {
    PhysicsSystem* s = PhysicsSystem::find();
    // Without a system the usual earth gravity is reported, so callers can read a value before
    // physics exists.
    return s ? s->gravity() : Vector3(0.0f, -9.81f, 0.0f);
}
void Physics::setGravity(const Vector3& g) { PhysicsSystem::require().setGravity(g); }

bool Physics::queriesHitTriggers() {
    PhysicsSystem* s = PhysicsSystem::find();
    return s && s->queriesHitTriggers();
}
void Physics::setQueriesHitTriggers(bool hit) { PhysicsSystem::require().setQueriesHitTriggers(hit); }

bool Physics::raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction qti) {
    PhysicsSystem* s = PhysicsSystem::find();
    Vector3 d;
    // The unit direction makes maxDistance a length in metres: direction (0, 0, 10) with
    // maxDistance 5 reaches 5 metres, not 50. On this early return hit is left as the caller
    // passed it.
    if (!s || !unit(direction, d)) return false;
    return s->raycast(origin, d, maxDistance, layerMask, hitsTriggers(*s, qti), &hit);
}
bool Physics::raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction qti) {
    PhysicsSystem* s = PhysicsSystem::find();
    Vector3 d;
    if (!s || !unit(direction, d)) return false;
    // The null hit pointer tells the system that the caller wants just the yes or no.
    return s->raycast(origin, d, maxDistance, layerMask, hitsTriggers(*s, qti), nullptr);
}
bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction qti) {
    return raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, qti);
}
bool Physics::raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction qti) {
    return raycast(ray.origin, ray.direction, maxDistance, layerMask, qti);
}

std::vector<RaycastHit> Physics::raycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction qti) {
    std::vector<RaycastHit> out;
    PhysicsSystem* s = PhysicsSystem::find();
    Vector3 d;
    if (s && unit(direction, d)) s->raycastAll(origin, d, maxDistance, layerMask, hitsTriggers(*s, qti), out);
    return out;
}
std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction qti) {
    return raycastAll(ray.origin, ray.direction, maxDistance, layerMask, qti);
}

bool Physics::linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction qti) {
    // The difference serves as both direction and length. From (0, 0, 0) to (0, 3, 4) the ray runs
    // along (0, 0.6, 0.8) for 5 metres. If start equals end, the direction is refused and the
    // result is false.
    const Vector3 d = end - start;
    return raycast(start, d, hit, d.magnitude(), layerMask, qti);
}
bool Physics::linecast(const Vector3& start, const Vector3& end, int layerMask, QueryTriggerInteraction qti) {
    const Vector3 d = end - start;
    return raycast(start, d, d.magnitude(), layerMask, qti);
}

bool Physics::sphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction qti) {
    PhysicsSystem* s = PhysicsSystem::find();
    Vector3 d;
    if (!s || !unit(direction, d)) return false;
    return s->sphereCast(origin, radius, d, maxDistance, layerMask, hitsTriggers(*s, qti), &hit);
}
bool Physics::sphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction qti) {
    return sphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, qti);
}

std::vector<RaycastHit> Physics::sphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask, QueryTriggerInteraction qti) {
    std::vector<RaycastHit> out;
    PhysicsSystem* s = PhysicsSystem::find();
    Vector3 d;
    if (s && unit(direction, d)) s->sphereCastAll(origin, radius, d, maxDistance, layerMask, hitsTriggers(*s, qti), out);
    return out;
}
std::vector<RaycastHit> Physics::sphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                               QueryTriggerInteraction qti) {
    return sphereCastAll(ray.origin, radius, ray.direction, maxDistance, layerMask, qti);
}

std::vector<Collider*> Physics::overlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction qti) {
    std::vector<Collider*> out;
    PhysicsSystem* s = PhysicsSystem::find();
    if (!s || radius < 0.0f) return out;
    // A zero radius is accepted and raised to a tiny sphere, so it works as a point test; a
    // negative radius has already returned an empty list.
    btSphereShape shape(std::max(radius, 1e-5f));
    s->overlap(shape, center, Quaternion::identity(), layerMask, hitsTriggers(*s, qti), out, false);
    return out;
}

std::vector<Collider*> Physics::overlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask, QueryTriggerInteraction qti) {
    std::vector<Collider*> out;
    PhysicsSystem* s = PhysicsSystem::find();
    if (!s) return out;
    // Signs are dropped and flat boxes get a minimal thickness, so half extents (1, 0, -2) become
    // (1, 0.00001, 2).
    const Vector3 h = Vector3::max(Vector3(std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)),
                                   Vector3(1e-5f, 1e-5f, 1e-5f));
    btBoxShape shape(btVector3(h.x, h.y, h.z));
    // Bullet's box keeps its collision margin inside the given extents, so the margin has to be
    // smaller than the thinnest side. Half extents (1, 0.02, 1) give a margin of 0.01; a box of 1
    // on each axis keeps 0.04.
    shape.setMargin(std::min({0.04f, h.x * 0.5f, h.y * 0.5f, h.z * 0.5f}));
    s->overlap(shape, center, orientation, layerMask, hitsTriggers(*s, qti), out, false);
    return out;
}

std::vector<Collider*> Physics::overlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                               int layerMask, QueryTriggerInteraction qti) {
    std::vector<Collider*> out;
    PhysicsSystem* s = PhysicsSystem::find();
    if (!s || radius < 0.0f) return out;
    const Vector3 axis = point1 - point0;
    const float length = axis.magnitude();
    // Bullet's capsule lies along y; turn y onto the segment
    const Quaternion q = length > 1e-6f ? Quaternion::fromToRotation(Vector3::up(), axis / length) : Quaternion::identity();
    // Bullet's capsule height is the distance between the two end-sphere centres, without the
    // caps. Points (0, 0, 0) and (0, 2, 0) with radius 0.5 give height 2 centred at y = 1,
    // covering y from -0.5 to 2.5. Coinciding points leave a sphere, for which the identity
    // rotation above avoids dividing by zero.
    btCapsuleShape shape(std::max(radius, 1e-5f), length);
    s->overlap(shape, (point0 + point1) * 0.5f, q, layerMask, hitsTriggers(*s, qti), out, false);
    return out;
}

bool Physics::checkSphere(const Vector3& center, float radius, int layerMask, QueryTriggerInteraction qti) {
    // The full overlap list is gathered before it is tested, so a check costs as much as the
    // overlap itself.
    return !overlapSphere(center, radius, layerMask, qti).empty();
}
bool Physics::checkBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation, int layerMask,
                       QueryTriggerInteraction qti) {
    return !overlapBox(center, halfExtents, orientation, layerMask, qti).empty();
}
bool Physics::checkCapsule(const Vector3& start, const Vector3& end, float radius, int layerMask,
                           QueryTriggerInteraction qti) {
    return !overlapCapsule(start, end, radius, layerMask, qti).empty();
}

void Physics::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    // The pair is stored in the system of the world that a belongs to, which need not be the
    // current world. getIgnoreCollision() looks in the same place, and the order of a and b does
    // not matter to it.
    a.gameObject().world().system<PhysicsSystem>().ignoreCollision(a, b, ignore);
}
bool Physics::getIgnoreCollision(const Collider& a, const Collider& b) {
    PhysicsSystem* s = a.gameObject().world().findSystem<PhysicsSystem>();
    return s && s->isIgnored(a, b);
}
void Physics::ignoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsSystem::require().ignoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::getIgnoreLayerCollision(int layer1, int layer2) {
    PhysicsSystem* s = PhysicsSystem::find();
    // Layers outside 0 to 31 count as colliding in layersCollide(), so they are reported as not
    // ignored.
    return s && !s->layersCollide(layer1, layer2);
}

}  // namespace engine

// World queries (rays, sphere casts, overlaps), gravity and the collision-ignore settings.
#pragma once

#include <limits>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/ray.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// Whether a query hits trigger colliders; UseGlobal follows Physics::queriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

/// One hit of a ray or a sweep. The raw pointers are valid until objects are destroyed; keep the Ref
/// when holding a hit across frames.
struct RaycastHit {
    /// World-space point and surface normal.
    Vector3 point;
    Vector3 normal;
    /// Metres along the query from its origin.
    float distance = 0.0f;
    Collider* collider = nullptr;
    Ref<Collider> colliderRef;
    Rigidbody* rigidbody = nullptr;
    /// Triangle of a mesh collider hit by a ray, else -1.
    int triangleIndex = -1;

    GameObject* gameObject() const;
    Transform* transform() const;
};

/// Queries of the current world. Distances in metres; masks are layer bit masks.
class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr int kAllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static Vector3 gravity();
    static void setGravity(const Vector3& g);
    /// What UseGlobal means; false at start (queries miss triggers).
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool hit);

    /// First collider along the ray; colliders containing the origin are not reported.
    static bool raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    /// Every collider along the ray (one hit each), nearest first.
    static std::vector<RaycastHit> raycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                                              QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers,
                                              QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    /// First collider on the segment from start to end.
    static bool linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool linecast(const Vector3& start, const Vector3& end, int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

    /// First collider met by a sphere swept along the direction; colliders overlapping the start
    /// sphere are not reported.
    static bool sphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool sphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfinity,
                           int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    /// Every collider met by the swept sphere; those overlapping the start sphere come with distance 0,
    /// point zero and the reversed direction as normal. Sorted by distance, ties in creation order.
    static std::vector<RaycastHit> sphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                                 float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                                                 QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> sphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                                                 int layerMask = kDefaultRaycastLayers,
                                                 QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

    /// Colliders touching or inside the sphere / box, in creation order.
    static std::vector<Collider*> overlapSphere(const Vector3& center, float radius, int layerMask = kAllLayers,
                                                QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> overlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion::identity(),
                                             int layerMask = kAllLayers,
                                             QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> overlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                                 int layerMask = kAllLayers,
                                                 QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool checkSphere(const Vector3& center, float radius, int layerMask = kDefaultRaycastLayers,
                            QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool checkBox(const Vector3& center, const Vector3& halfExtents,
                         const Quaternion& orientation = Quaternion::identity(), int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    /// The capsule runs between the centres of its two end spheres.
    static bool checkCapsule(const Vector3& start, const Vector3& end, float radius,
                             int layerMask = kDefaultRaycastLayers,
                             QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

    /// Contacts, triggers and controller moves between the two colliders are skipped while set.
    static void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool getIgnoreCollision(const Collider& a, const Collider& b);
    /// The layer collision matrix (symmetric).
    static void ignoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool getIgnoreLayerCollision(int layer1, int layer2);
};

}  // namespace engine

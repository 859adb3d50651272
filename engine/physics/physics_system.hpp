// Per-world physics: owns the Bullet world, keeps it in step with the scene, steps it and reports contacts.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/world.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btIDebugDraw;
class btOverlapFilterCallback;

namespace engine {

class Collider;
class CharacterController;
class HingeJoint;
class Rigidbody;
class Transform;
struct RaycastHit;

namespace physics {
class PairFilter;
}

/// Hears when a collider may have started or stopped taking part in the world (enabled, disabled, its
/// object activated or deactivated, its trigger flag switched), and when one is about to be removed.
class ColliderWatcher {
public:
    virtual ~ColliderWatcher() = default;
    virtual void colliderChanged(Collider& collider) = 0;
    virtual void colliderRemoved(Collider& collider) = 0;
};

/// Created by the first collider, body or joint of a world (`world.system<PhysicsSystem>()`). Before every
/// step and every query it brings the Bullet world up to date, looking only at what changed since the
/// last sync: the world's list of changed transforms (and the trees under them) and the colliders,
/// bodies and joints whose settings changed. After every step it writes body poses back and delivers
/// trigger and collision callbacks.
class PhysicsSystem : public WorldSystem {
public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;

    int order() const override { return 100; }
    void physicsStep(float dt) override;
    /// Takes the project's layer collisions when they changed since this world last took them.
    void sceneLoaded(Scene& scene) override;

    /// The current world's system, or null when it has none.
    static PhysicsSystem* find();
    /// The current world's system, made when missing; throws MissingReference without a world.
    static PhysicsSystem& require();

    World& world() const { return world_; }
    Vector3 gravity() const { return gravity_; }
    void setGravity(const Vector3& g);
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void setQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

    void ignoreLayerCollision(int a, int b, bool ignore);
    bool layersCollide(int a, int b) const;
    void ignoreCollision(Collider& a, Collider& b, bool ignore);
    bool isIgnored(const Collider& a, const Collider& b) const;

    /// Brings the Bullet world up to date with what changed since the last sync.
    void sync();
    /// The underlying world, for benchmarks and diagnostics.
    btDiscreteDynamicsWorld& bulletWorld() { return *world3d_; }

    // -- queries, world space, direction of unit length --
    bool raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, bool triggers,
                 RaycastHit* hit);
    void raycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, bool triggers,
                    std::vector<RaycastHit>& out);
    bool sphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, int layerMask,
                    bool triggers, RaycastHit* hit);
    void sphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                       int layerMask, bool triggers, std::vector<RaycastHit>& out);
    /// Colliders overlapping the shape at the pose, in creation order; stops at the first when asked.
    void overlap(const btCollisionShape& shape, const Vector3& position, const Quaternion& rotation, int layerMask,
                 bool triggers, std::vector<Collider*>& out, bool firstOnly);

    /// The collider a Bullet object (and compound child index) stands for, or null.
    static Collider* colliderOf(const btCollisionObject* object, int childIndex);

    // -- registration by the components --
    void addCollider(Collider& c);
    /// Exits of its overlaps go to the other sides at once unless `deliverExits` is false.
    void removeCollider(Collider& c, bool deliverExits = true);
    void addBody(Rigidbody& b);
    void removeBody(Rigidbody& b);
    void addJoint(HingeJoint& j);
    void removeJoint(HingeJoint& j);
    /// A collider's settings changed; the next sync looks at it. `participation`: it may have started or
    /// stopped taking part, which the watchers hear of too.
    void colliderChanged(Collider& c, bool participation = false);
    /// A body's settings changed; the next sync looks at it.
    void bodyChanged(Rigidbody& b);
    /// A body changed in a way that decides how the colliders moving with it take part (kinematic switch).
    void bodyStructureChanged(Rigidbody& b);
    void jointsChanged() { jointsDirty_ = true; }
    /// Held weakly: a watcher that is gone is dropped.
    void watchColliders(std::weak_ptr<ColliderWatcher> watcher);

    /// One character-controller move (see CharacterController::move).
    void moveController(CharacterController& controller, const Vector3& motion);

private:
    friend class physics::PairFilter;

    struct PairState {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
    };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;

    const std::vector<Collider*>& bodyChildren(const Rigidbody& b) const;
    /// Queues the colliders and bodies on the transform's tree (and notes its joints).
    void queueTree(const Transform& root);
    void syncBodies();
    void syncBody(Rigidbody& b);
    void syncColliders();
    void syncCollider(Collider& c);
    void rebuildCompounds();
    void syncJoints();
    void rebuildCompound(Rigidbody& b);
    void applyBodyProperties(Rigidbody& b);
    void placeBody(Rigidbody& b, bool teleport);
    void putOwnObject(Collider& c);
    void dropRepresentation(Collider& c);
    void addToWorld(btCollisionObject& object, bool isBody);
    void removeFromWorld(btCollisionObject& object, bool isBody);
    void refilter(Collider& c);
    void wakeBodiesAround(const btCollisionObject& object);
    Rigidbody* findBody(const Collider& c) const;
    void writeBack();
    void reportContacts();
    void queueExits(Collider& c, bool destroyed);
    void deliverTrigger(Collider& self, Collider& other, int kind);
    void deliverCollision(Collider& self, Collider& other, int kind, const Vector3& relativeVelocity,
                          const Vector3& impulse, const Vector3& point, const Vector3& normal, float separation);
    float clipLength(const Vector3& origin, float maxDistance) const;

    World& world_;
    std::unique_ptr<btCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    // declared before the world so they outlive it
    std::unique_ptr<physics::PairFilter> pairFilter_;
    std::unique_ptr<btIDebugDraw> bulletLog_;
    std::unique_ptr<btDiscreteDynamicsWorld> world3d_;

    std::vector<Collider*> colliders_;
    // what the next sync looks at; each queued once (its queued_ flag)
    std::vector<Ref<Collider>> dirtyColliders_;
    std::vector<Ref<Rigidbody>> dirtyBodies_;
    std::vector<Ref<Transform>> changedTransforms_;
    std::vector<Collider*> syncOrder_;
    std::vector<Rigidbody*> compoundBodies_;  // within one sync
    std::vector<const Transform*> treeWalk_;
    bool jointsDirty_ = true;
    std::vector<std::weak_ptr<ColliderWatcher>> watchers_;
    std::vector<Rigidbody*> bodies_;
    std::vector<HingeJoint*> joints_;
    std::uint64_t nextSerial_ = 1;
    std::map<PairKey, PairState> pairs_;
    std::vector<PairState> pendingExits_;
    std::set<std::pair<const Collider*, const Collider*>> ignoredPairs_;
    std::array<std::uint32_t, 32> layerMatrix_;
    std::uint64_t projectLayersTaken_ = 0;

    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    float stepSeconds_ = 0.02f;
    bool queriesHitTriggers_ = false;
    bool syncing_ = false;
};

}  // namespace engine

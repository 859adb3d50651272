// Per-world physics: owns the Bullet world, keeps it in step with the scene, steps it and reports contacts.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/world.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/physics.hpp"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btIDebugDraw;
class btOverlapFilterCallback;
class btVector3;

namespace engine {

class Collider;
class CharacterController;
class HingeJoint;
class Rigidbody;
class Transform;

namespace physics {
class PairFilter;
class DynamicsWorld;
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
    /// Closest-hit rays Bullet was asked (those answered by the remembered last ray are not), for tests.
    std::uint64_t bulletRayTests() const { return bulletRayTests_; }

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
    void jointsChanged() {
        jointsDirty_ = true;
        ++queryRevision_;
    }
    /// Held weakly: a watcher that is gone is dropped.
    void watchColliders(std::weak_ptr<ColliderWatcher> watcher);

    /// One character-controller move (see CharacterController::move).
    void moveController(CharacterController& controller, const Vector3& motion);

    /// The body a collider moves with, as the last sync found it, while nothing since can have changed
    /// that; else null with `known` false (the caller then looks through the parents).
    Rigidbody* cachedBody(const Collider& c, bool& known) const;

private:
    friend class physics::PairFilter;
    friend class physics::DynamicsWorld;

    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    struct PairState {
        PairKey key;
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
    };
    /// A pair of colliders touching after a step (a before b in creation order), with the solver's
    /// impulse on a and the deepest point.
    struct Touch {
        PairKey key;
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        bool known = false;  // the pair touched in the step before too
        float deepest = 1e30f;
        Vector3 point;
        Vector3 normalTowardsA;
        Vector3 impulseOnA;
    };
    struct ContactEvent {
        PairState pair;
        int kind = 0;
        std::uint32_t touch = 0;  // into touches_; kNoTouch for an exit
    };
    static constexpr std::uint32_t kNoTouch = ~std::uint32_t{0};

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
    /// Wakes the sleeping bodies near the object's box (grown by 0.1 m) and, when given, near the box it
    /// had before a move.
    void wakeBodiesAround(const btCollisionObject& object, const btVector3* beforeLo = nullptr,
                          const btVector3* beforeHi = nullptr);
    /// The object's box as the wake looks at it.
    static void wakeBounds(const btCollisionObject& object, btVector3& lo, btVector3& hi);
    Rigidbody* findBody(const Collider& c) const;
    /// What a component is to the sync, worked out once for its type: a cast that fails walks the
    /// class tree, and every move looks at every component of the moved tree.
    enum class PartKind : std::uint8_t { Other, Shape, Body, Joint };
    PartKind kindOf(const Component& c) const;
    /// Notes that a Bullet object moved, entered the world or changed how it is filtered.
    void markMoved(const btCollisionObject& object);
    /// Whether anything whose bounds meet the object's moved or changed after the serial (a body that
    /// is awake may have).
    bool changedNear(const btCollisionObject& object, std::uint64_t since) const;
    void writeBack();
    /// Bullet's start of a step for kinematic bodies (their velocity from the last move), over the
    /// system's bodies instead of every object of the world.
    void saveKinematicStates(float dt);
    void reportContacts();
    /// The pairs of this step from the last step's and the fresh touches, in key order, with their events.
    void mergePairs();
    /// Delivers events_ in order and empties it.
    void deliverEvents();
    /// The touch of a pair in this step, made when `make` and it is new; kNoTouch when there is none.
    std::uint32_t touchOf(const PairKey& key, bool make);
    void growTouchTable();
    /// The collider every point of a Bullet object's contacts stands for, when it has one only (an own
    /// object, or a body of one collider); else null.
    static Collider* soleCollider(const btCollisionObject* object);
    /// The behaviours that hear of a collider's contacts by the hook kinds in the mask, into a reused list.
    void collectReceivers(const Collider& c, std::uint32_t hooks, std::vector<Ref<Behaviour>>& out) const;
    /// False when, by the receivers already looked up, nothing would hear of the collider's contacts by
    /// the hook kinds in the mask; true when something would or the look-up is out of date.
    bool mayHear(const Collider& c, std::uint32_t hooks) const;
    /// Whether the collider's body as the last sync found it still holds (see cachedBody).
    bool bodyKnown(const Collider& c) const;
    void queueExits(Collider& c, bool destroyed);
    void deliverTrigger(Collider& self, Collider& other, int kind);
    void deliverCollision(Collider& self, Collider& other, int kind, const Vector3& relativeVelocity,
                          const Vector3& impulse, const Vector3& point, const Vector3& normal, float separation);
    float clipLength(const Vector3& origin, float maxDistance) const;
    /// Whether the remembered ray is this one (inputs compared bit for bit) and still stands.
    bool rememberedRayIs(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                         bool triggers) const;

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
    std::vector<Rigidbody*> bodyOrder_;  // within one pass of syncBodies
    /// The physics parts of a moved tree, as a walk over it finds them: the same trees move frame
    /// after frame, and a walk looks at every component of every object in them. Every entry holds
    /// while no transform is re-parented and no part joins or leaves this system.
    struct TreeParts {
        Ref<Transform> root;
        std::vector<std::pair<Ref<Component>, PartKind>> parts;
    };
    std::unordered_map<const Transform*, TreeParts> treeParts_;
    unsigned long long treePartsHierarchy_ = 0;
    std::uint64_t partsStamp_ = 0;  // moves on when a collider, body or joint joins or leaves
    std::uint64_t bodyLinks_ = 1;   // moves on when a body joins, leaves, enters or leaves the world
    std::uint64_t treePartsStamp_ = 0;
    std::uint64_t bodyKinds_ = 0;  // moves on when a body may have switched between kinematic and simulated
    /// The bodies that were in the world and simulated when bodyLinks_ and bodyKinds_ were as kept: a
    /// wake looks only at these (each is checked again), not at every body.
    std::vector<Rigidbody*> wakeable_;
    std::pair<std::uint64_t, std::uint64_t> wakeableAt_{0, 0};
    // by TypeDescriptor::index(): a type makes one kind of component; kUnknownKind until first asked
    static constexpr std::uint8_t kUnknownKind = 0xff;
    mutable std::vector<std::uint8_t> partKinds_;
    bool jointsDirty_ = true;
    std::vector<std::weak_ptr<ColliderWatcher>> watchers_;
    std::vector<Rigidbody*> bodies_;
    std::vector<HingeJoint*> joints_;
    std::uint64_t nextSerial_ = 1;
    // contact reports: flat and reused from step to step
    std::vector<PairState> pairs_;  // touching after the last step, by key
    std::vector<PairState> nextPairs_;
    std::vector<PairState> pendingExits_;
    std::vector<Touch> touches_;
    std::vector<std::uint32_t> touchSlots_;  // open addressing over touches_: index + 1, 0 when free
    std::vector<std::uint32_t> freshTouches_;
    std::vector<std::uint32_t> pairTouches_;  // the touch of each of pairs_ in this step, or kNoTouch
    std::vector<ContactEvent> events_;
    std::deque<std::vector<Ref<Behaviour>>> receiverLists_;  // one per delivery depth
    int receiverDepth_ = 0;
    unsigned long long syncedHierarchy_ = ~0ull;  // the hierarchy stamp the last finished sync saw
    std::uint64_t motionSerial_ = 0;      // counts the moves and changes markMoved notes
    std::uint64_t filterChangedAt_ = 0;   // the serial of the last change to the layer matrix or ignore pairs
    std::set<std::pair<const Collider*, const Collider*>> ignoredPairs_;
    std::array<std::uint32_t, 32> layerMatrix_;
    std::uint64_t projectLayersTaken_ = 0;

    /// The last closest-hit ray and its answer: the same ray is often cast several times a frame (the
    /// view's centre) with nothing changed between.
    struct RememberedRay {
        bool valid = false;
        Vector3 origin;
        Vector3 direction;
        float maxDistance = 0.0f;
        int layerMask = 0;
        bool triggers = false;
        std::uint64_t revision = 0;
        unsigned long long hierarchy = 0;  // the hit's body is looked up through the parents
        bool hit = false;
        RaycastHit result;
    };
    RememberedRay rememberedRay_;
    /// Moves on with every change that can change what a query answers: a collider or body added, removed
    /// or queued for the sync (settings, enabling, a moved tree, a layer), anything entering, leaving or
    /// moving in the Bullet world (the sync, a character-controller move), a step. Read after a sync.
    std::uint64_t queryRevision_ = 0;
    std::uint64_t bulletRayTests_ = 0;

    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    float stepSeconds_ = 0.02f;
    bool queriesHitTriggers_ = false;
    bool syncing_ = false;
};

}  // namespace engine

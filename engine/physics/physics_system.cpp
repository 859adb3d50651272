/*
 * Owns the Bullet world and keeps it in step with the engine's colliders, bodies and joints.
 * Components register here and are put on dirty queues when they change; physicsStep() then calls
 * sync(), applies requested moves, runs Bullet for one step, writes the poses back to the
 * transforms and reports contacts. PairFilter is consulted by the broadphase when a pair would
 * form, so a change to the ignore rules has to take objects out of the world and put them back.
 * Counters such as motionSerial_ and queryRevision_ mark changes, so that cached results can be
 * recognised as outdated.
 */
#include "engine/physics/physics_system.hpp"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.hpp"
#include "engine/core/layer_mask.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/bullet_log.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/query_filter.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

namespace physics {

/// Decides which pairs of Bullet objects get a contact manifold: at least one side moves, the layers
/// collide, no ignore pair applies, and solid pairs need a non-kinematic body to respond.
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(PhysicsSystem& system) : system_(system) {}

    // What the filter needs to know about one Bullet object. An object is either a whole body,
    // whose shape stands for its child colliders, or a single collider with an object of its own.
    struct Side {
        Collider* collider = nullptr;  // own objects
        Rigidbody* body = nullptr;     // the body object, or the body an own object follows
        bool bodyObject = false;
        bool controller = false;
        bool trigger = false;
        bool dynamic = false;
        int layer = 0;
    };

    static Side side(const btCollisionObject* o) {
        Side s;
        if (o->getUserIndex() == kBodyObject) {
            s.body = static_cast<Rigidbody*>(o->getUserPointer());
            s.bodyObject = true;
            // Set for non-kinematic body objects alone. A collider object that follows a dynamic
            // body leaves it false, because that object does not respond to contacts itself.
            s.dynamic = !s.body->isKinematic();
            s.layer = s.body->gameObject().layer();
        } else if (o->getUserIndex() == kColliderObject) {
            s.collider = static_cast<Collider*>(o->getUserPointer());
            s.body = s.collider->body_;
            s.controller = s.collider->isSelfMoving();
            s.trigger = s.collider->isTrigger();
            s.layer = s.collider->gameObject().layer();
        }
        return s;
    }

    // With this callback installed Bullet skips its own group and mask test, so the answer here
    // decides alone. Bullet asks when two bounding boxes begin to overlap and keeps the pair
    // afterwards, which is why later rule changes need refilter().
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        // temporary query objects carry no kind and take no part in pairs
        if (o0->getUserIndex() == 0 || o1->getUserIndex() == 0) return false;
        const Side a = side(o0), b = side(o1);
        const bool movesA = a.bodyObject || a.controller || a.body;
        const bool movesB = b.bodyObject || b.controller || b.body;
        if (!movesA && !movesB) return false;
        // A trigger that moves with a body must not meet that body's own object. The null test
        // matters because two objects without a body would otherwise compare equal.
        if (a.body && a.body == b.body) return false;
        if (!system_.layersCollide(a.layer, b.layer)) return false;
        if (!a.trigger && !b.trigger) {
            // Two kinematic bodies, or a controller against a static collider, stop here since
            // neither side could be pushed. A pair with a trigger skips this block, as it needs no
            // response.
            if (!a.dynamic && !b.dynamic) return false;
            if ((a.controller && !static_cast<CharacterController*>(a.collider)->detectCollisions()) ||
                (b.controller && !static_cast<CharacterController*>(b.collider)->detectCollisions())) {
                return false;
            }
        }
        if ((a.bodyObject && system_.bodyChildren(*a.body).empty()) ||
            (b.bodyObject && system_.bodyChildren(*b.body).empty())) {
            return false;
        }
        // Most worlds would pay for the lists below without need, so they are built only if some
        // pair is ignored. A body object is expanded to its child colliders, whose slots can be
        // null.
        if (!system_.ignoredPairs_.empty()) {
            auto collidersOf = [&](const Side& s) {
                std::vector<const Collider*> out;
                if (s.bodyObject) {
                    for (Collider* c : system_.bodyChildren(*s.body)) {
                        if (c) out.push_back(c);
                    }
                } else {
                    out.push_back(s.collider);
                }
                return out;
            };
            for (const Collider* ca : collidersOf(a)) {
                for (const Collider* cb : collidersOf(b)) {
                    if (system_.isIgnored(*ca, *cb)) return false;
                }
            }
        }
        return true;
    }

private:
    PhysicsSystem& system_;
};

/// The Bullet world with the start of a step that visits only rigid bodies (the world holds hundreds
/// of static colliders; Bullet's own pass looks at each of them every step).
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(PhysicsSystem& system, btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                  btConstraintSolver* solver, btCollisionConfiguration* config)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), system_(system) {}

protected:
    // Bullet calls this from stepSimulation() before it moves anything; the system answers from
    // its own short list of bodies.
    void saveKinematicState(btScalar timeStep) override { system_.saveKinematicStates(timeStep); }

private:
    PhysicsSystem& system_;
};

}  // namespace physics

using physics::toBullet;
using physics::toEngine;

// -- life ----------------------------------------------------------------------------------------

PhysicsSystem::PhysicsSystem(World& world) : world_(world) {
    // from now on the world lists what moves
    world.takeChangedTransforms(changedTransforms_);
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    // Bullet keeps the raw pointers passed here, so the dispatcher, broadphase, solver and
    // configuration have to exist first and must outlive the world.
    world3d_ = std::make_unique<physics::DynamicsWorld>(*this, dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                        config_.get());
    world3d_->setGravity(toBullet(gravity_));
    bulletLog_ = physics::makeBulletLog();
    world3d_->setDebugDrawer(bulletLog_.get());
    // static objects that move are updated one by one in sync()
    world3d_->setForceUpdateAllAabbs(false);
    pairFilter_ = std::make_unique<physics::PairFilter>(*this);
    world3d_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
    layerMatrix_ = LayerMask::projectLayerCollisions();
    // The version taken together with the matrix lets sceneLoaded() tell whether the project
    // settings have changed since.
    projectLayersTaken_ = LayerMask::projectLayerCollisionsVersion();
}

void PhysicsSystem::sceneLoaded(Scene&) {
    // With an unchanged version the matrix is left alone, so layer rules set at run time survive
    // loading a scene. A new version overwrites them.
    if (projectLayersTaken_ == LayerMask::projectLayerCollisionsVersion()) return;
    projectLayersTaken_ = LayerMask::projectLayerCollisionsVersion();
    const std::array<std::uint32_t, 32>& rows = LayerMask::projectLayerCollisions();
    for (int a = 0; a < 32; ++a) {
        // Starting at b = a visits each unordered pair once, because ignoreLayerCollision() writes
        // both halves. If row 3 lacks bit 5, layers 3 and 5 become ignored. Pairs that already
        // match return early there.
        for (int b = a; b < 32; ++b) ignoreLayerCollision(a, b, (rows[static_cast<std::size_t>(a)] & (1u << b)) == 0);
    }
}

PhysicsSystem::~PhysicsSystem() {
    // Constraints hold references to rigid bodies, so they leave the world before the bodies do.
    // Clearing system_ on joints, colliders and bodies keeps components that outlive the system
    // from pointing at it.
    for (HingeJoint* j : joints_) {
        if (j->constraint_) world3d_->removeConstraint(j->constraint_.get());
        j->constraint_.reset();
        j->system_ = nullptr;
    }
    for (Collider* c : colliders_) {
        // A broadphase handle means the object is in the Bullet world. It has to be taken out
        // before it is freed, since the world keeps a raw pointer to it.
        if (c->object_ && c->object_->getBroadphaseHandle()) world3d_->removeCollisionObject(c->object_.get());
        c->object_.reset();
        c->system_ = nullptr;
    }
    for (Rigidbody* b : bodies_) {
        if (b->body_ && b->body_->getBroadphaseHandle()) world3d_->removeRigidBody(b->body_.get());
        b->system_ = nullptr;
    }
}

PhysicsSystem* PhysicsSystem::find() {
    World* w = World::current();
    return w ? w->findSystem<PhysicsSystem>() : nullptr;
}

PhysicsSystem& PhysicsSystem::require() { return World::require().system<PhysicsSystem>(); }

// -- settings ------------------------------------------------------------------------------------

void PhysicsSystem::setGravity(const Vector3& g) {
    gravity_ = g;
    world3d_->setGravity(toBullet(g));
    // Bullet passes new world gravity on to active bodies and skips sleeping ones. So the bodies
    // are marked for update as well, and the dynamic ones are woken; otherwise a body at rest
    // would stay put under the new gravity.
    for (Rigidbody* b : bodies_) {
        b->propertiesDirty_ = true;
        bodyChanged(*b);
        if (b->body_ && b->inWorld_ && !b->isKinematic_) b->body_->activate(true);
    }
}

void PhysicsSystem::ignoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        log::error("ignoreLayerCollision: layers must be between 0 and 31.");
        return;
    }
    const bool collideNow = layersCollide(a, b);
    // Nothing changes if the layers already behave as asked, which spares taking objects out of
    // the broadphase and back.
    if (collideNow == !ignore) return;
    if (ignore) {
        // Both rows are written to keep the matrix symmetric: ignoring 3 and 5 clears bit 5 in row
        // 3 and bit 3 in row 5.
        layerMatrix_[static_cast<std::size_t>(a)] &= ~(1u << b);
        layerMatrix_[static_cast<std::size_t>(b)] &= ~(1u << a);
    } else {
        layerMatrix_[static_cast<std::size_t>(a)] |= 1u << b;
        layerMatrix_[static_cast<std::size_t>(b)] |= 1u << a;
    }
    // A filter change can matter anywhere, so it gets a serial of its own, and changedNear() then
    // answers true for callers holding an older one.
    filterChangedAt_ = ++motionSerial_;
    ++queryRevision_;
    // pairs already made stay until the objects re-enter the broadphase
    for (Collider* c : colliders_) {
        const int l = c->gameObject().layer();
        if (l == a || l == b) refilter(*c);
    }
    for (Rigidbody* r : bodies_) {
        // The filter judges a body object by the layer of the body's game object, which may differ
        // from its colliders' layers. The loop above does not cover that case.
        const int l = r->gameObject().layer();
        if ((l == a || l == b) && r->inWorld_) {
            removeFromWorld(*r->body_, true);
            addToWorld(*r->body_, true);
        }
    }
}

bool PhysicsSystem::layersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return (layerMatrix_[static_cast<std::size_t>(a)] & (1u << b)) != 0;
}

void PhysicsSystem::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    if (&a == &b) return;
    // The two addresses are put in a fixed order so that (a, b) and (b, a) are one entry.
    // isIgnored() sorts the same way and would miss entries if the two ever differed.
    const Collider* lo = &a < &b ? &a : &b;
    const Collider* hi = &a < &b ? &b : &a;
    if (ignore) {
        if (!ignoredPairs_.insert({lo, hi}).second) return;
    } else if (ignoredPairs_.erase({lo, hi}) == 0) {
        return;
    }
    filterChangedAt_ = ++motionSerial_;
    ++queryRevision_;
    refilter(a);
    refilter(b);
}

bool PhysicsSystem::isIgnored(const Collider& a, const Collider& b) const {
    if (ignoredPairs_.empty()) return false;
    const Collider* lo = &a < &b ? &a : &b;
    const Collider* hi = &a < &b ? &b : &a;
    return ignoredPairs_.count({lo, hi}) > 0;
}

void PhysicsSystem::refilter(Collider& c) {
    // Leaving and re-entering the broadphase makes Bullet ask the filter about the neighbours
    // again. A collider with its own object goes alone, while a child takes its whole body along.
    // One that is not in the world needs nothing, as it will be filtered when it is added.
    if (c.representation_ == Collider::Representation::Own && c.object_ && c.object_->getBroadphaseHandle()) {
        removeFromWorld(*c.object_, false);
        addToWorld(*c.object_, false);
    } else if (c.representation_ == Collider::Representation::Child && c.body_ && c.body_->inWorld_) {
        removeFromWorld(*c.body_->body_, true);
        addToWorld(*c.body_->body_, true);
    }
}

const std::vector<Collider*>& PhysicsSystem::bodyChildren(const Rigidbody& b) const { return b.children_; }

// -- registration --------------------------------------------------------------------------------

void PhysicsSystem::addCollider(Collider& c) {
    c.serial_ = nextSerial_++;
    // The type is determined once here and kept as a flag, so later code need not repeat the cast.
    c.meshShape_ = dynamic_cast<MeshCollider*>(&c) != nullptr;
    c.structureDirty_ = true;
    c.shapeDirty_ = true;
    colliders_.push_back(&c);
    ++partsStamp_;
    // Registration makes no Bullet object; the collider is flagged and queued, and the work is
    // left for later.
    colliderChanged(c);
}

void PhysicsSystem::colliderChanged(Collider& c, bool participation) {
    // queries read its settings live (trigger flag, its object's layer, its shape's extent)
    ++queryRevision_;
    // The queued_ flag keeps a collider from entering the list twice, however many settings
    // change. A detached one has been removed and must not be queued again.
    if (!c.queued_ && !c.detached_) {
        c.queued_ = true;
        dirtyColliders_.emplace_back(c);
    }
    if (!participation) return;
    std::erase_if(watchers_, [](const std::weak_ptr<ColliderWatcher>& w) { return w.expired(); });
    // The loop goes by index and reads the size anew, because a watcher may register another one
    // during the call and make the vector reallocate. Expired watchers were dropped just before.
    for (std::size_t i = 0; i < watchers_.size(); ++i) {
        if (auto w = watchers_[i].lock()) w->colliderChanged(c);
    }
}

void PhysicsSystem::bodyChanged(Rigidbody& b) {
    ++queryRevision_;
    if (b.queued_ || b.detached_) return;
    b.queued_ = true;
    dirtyBodies_.emplace_back(b);
}

void PhysicsSystem::bodyStructureChanged(Rigidbody& b) {
    // Together with bodyLinks_ this counter is the key of the wakeable_ list, so raising it forces
    // a rebuild when a body changes kind.
    ++bodyKinds_;
    bodyChanged(b);
    queueTree(b.transform());
    jointsDirty_ = true;
}

void PhysicsSystem::watchColliders(std::weak_ptr<ColliderWatcher> watcher) { watchers_.push_back(std::move(watcher)); }

void PhysicsSystem::removeCollider(Collider& c, bool deliverExits) {
    // Watchers and contact exits come first, while the collider still has its representation;
    // after that its Bullet side is taken down.
    for (std::size_t i = 0; i < watchers_.size(); ++i) {
        if (auto w = watchers_[i].lock()) w->colliderRemoved(c);
    }
    queueExits(c, deliverExits);
    dropRepresentation(c);
    c.object_.reset();
    // The collider can be either half of an entry, so the whole set is scanned. A leftover entry
    // would apply to a later collider allocated at the same address.
    for (auto it = ignoredPairs_.begin(); it != ignoredPairs_.end();) {
        it = (it->first == &c || it->second == &c) ? ignoredPairs_.erase(it) : std::next(it);
    }
    std::erase(colliders_, &c);
    ++partsStamp_;
    ++queryRevision_;  // no query answers with it from now on
    c.detached_ = true;
}

void PhysicsSystem::addBody(Rigidbody& b) {
    // Bullet needs a shape to construct a body, so it starts with an empty one. The body is not
    // added to the world here.
    b.emptyShape_ = std::make_unique<btEmptyShape>();
    // Bullet takes zero mass to mean a static object, so the mass is kept at 0.0001 or more.
    btRigidBody::btRigidBodyConstructionInfo info(std::max(b.mass_, 1e-4f), nullptr, b.emptyShape_.get(),
                                                  btVector3(1, 1, 1));
    b.body_ = std::make_unique<btRigidBody>(info);
    // The pointer and the index lead from a Bullet object back to its Rigidbody; markMoved(),
    // colliderOf() and the pair filter rely on both being set together.
    b.body_->setUserPointer(&b);
    b.body_->setUserIndex(physics::kBodyObject);
    // Velocities set before Bullet's body existed were held as pending and are carried over now.
    b.body_->setLinearVelocity(toBullet(b.pendingVelocity_));
    b.body_->setAngularVelocity(toBullet(b.pendingAngularVelocity_));
    bodies_.push_back(&b);
    ++partsStamp_;
    ++bodyLinks_;
    bodyStructureChanged(b);
}

void PhysicsSystem::removeBody(Rigidbody& b) {
    // Set first, so that bodyChanged() cannot queue the body again while it is being taken apart.
    b.detached_ = true;
    ++bodyLinks_;
    // A constraint refers to both of its bodies, so those built on this one are removed before it
    // leaves the world. The joints stay registered and are marked for rebuilding.
    for (HingeJoint* j : joints_) {
        if (j->builtBody_ == &b || j->builtConnected_ == &b) {
            if (j->constraint_) world3d_->removeConstraint(j->constraint_.get());
            j->constraint_.reset();
            j->builtBody_ = j->builtConnected_ = nullptr;
            j->rebuild_ = true;
        }
    }
    if (b.inWorld_) removeFromWorld(*b.body_, true);
    b.inWorld_ = false;
    // the colliders that moved with it stand on their own now (they may have left its tree already)
    for (Collider* c : colliders_) {
        // The full collider list is searched rather than children_, since a collider with its own
        // object can also follow the body through body_.
        if (c->body_ != &b) continue;
        c->structureDirty_ = true;
        if (c->representation_ == Collider::Representation::Child) {
            c->representation_ = Collider::Representation::None;
            c->childIndex_ = -1;
        }
        c->body_ = nullptr;
        colliderChanged(*c);
    }
    b.children_.clear();
    std::erase(bodies_, &b);
    ++partsStamp_;
    ++queryRevision_;
    jointsDirty_ = true;
}

void PhysicsSystem::addJoint(HingeJoint& j) {
    joints_.push_back(&j);
    ++partsStamp_;
    ++queryRevision_;
    // The constraint is not made here; the flag asks for the joints to be looked at later.
    jointsDirty_ = true;
}

void PhysicsSystem::removeJoint(HingeJoint& j) {
    if (j.constraint_) world3d_->removeConstraint(j.constraint_.get());
    j.constraint_.reset();
    std::erase(joints_, &j);
    ++partsStamp_;
    ++queryRevision_;
}

// -- world membership ----------------------------------------------------------------------------

void PhysicsSystem::markMoved(const btCollisionObject& object) {
    // Serials only grow, so a caller can remember one and later ask changedNear() what happened
    // after it. With 40 remembered, an object stamped 41 counts as changed and one stamped 40 does
    // not.
    const std::uint64_t serial = ++motionSerial_;
    ++queryRevision_;
    if (object.getUserIndex() == physics::kColliderObject) static_cast<Collider*>(object.getUserPointer())->changedAt_ = serial;
    else if (object.getUserIndex() == physics::kBodyObject) static_cast<Rigidbody*>(object.getUserPointer())->changedAt_ = serial;
}

bool PhysicsSystem::changedNear(const btCollisionObject& object, std::uint64_t since) const {
    if (filterChangedAt_ > since) return true;
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    // The box is widened by a centimetre on each side, so neighbours that barely touch are found
    // too.
    const btVector3 margin(0.01f, 0.01f, 0.01f);
    struct Probe : btBroadphaseAabbCallback {
        const btCollisionObject* self = nullptr;
        std::uint64_t since = 0;
        bool changed = false;
        bool process(const btBroadphaseProxy* proxy) override {
            const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            // Once a change is found the remaining neighbours are passed over cheaply. The object
            // itself is skipped, as its own stamp says nothing about its surroundings.
            if (o == self || changed) return true;
            if (o->getUserIndex() == physics::kColliderObject) {
                changed = static_cast<const Collider*>(o->getUserPointer())->changedAt_ > since;
            } else if (o->getUserIndex() == physics::kBodyObject) {
                const auto* b = static_cast<const Rigidbody*>(o->getUserPointer());
                // An active body counts as changed whatever its stamp, because writeBack() moves
                // bodies without calling markMoved().
                changed = o->isActive() || b->changedAt_ > since;
            }
            return true;
        }
    } probe;
    probe.self = &object;
    probe.since = since;
    broadphase_->aabbTest(lo - margin, hi + margin, probe);
    return probe.changed;
}

void PhysicsSystem::addToWorld(btCollisionObject& object, bool isBody) {
    // Adding an object that is already in the world does nothing, so callers need not check.
    // removeFromWorld() is tolerant in the same way.
    if (object.getBroadphaseHandle()) return;
    markMoved(object);
    if (isBody) {
        world3d_->addRigidBody(static_cast<btRigidBody*>(&object));
    } else {
        const bool isStatic = object.isStaticObject();
        world3d_->addCollisionObject(&object,
                                     isStatic ? btBroadphaseProxy::StaticFilter : btBroadphaseProxy::KinematicFilter,
                                     btBroadphaseProxy::AllFilter);
    }
}

void PhysicsSystem::removeFromWorld(btCollisionObject& object, bool isBody) {
    if (!object.getBroadphaseHandle()) return;
    ++queryRevision_;
    if (isBody) world3d_->removeRigidBody(static_cast<btRigidBody*>(&object));
    else world3d_->removeCollisionObject(&object);
}

void PhysicsSystem::wakeBounds(const btCollisionObject& object, btVector3& lo, btVector3& hi) {
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    // The padding lets bodies that rest against the object, without quite overlapping it,
    // intersect the box. An extent from 0 to 1 becomes -0.1 to 1.1.
    lo -= btVector3(0.1f, 0.1f, 0.1f);
    hi += btVector3(0.1f, 0.1f, 0.1f);
}

void PhysicsSystem::wakeBodiesAround(const btCollisionObject& object, const btVector3* beforeLo,
                                     const btVector3* beforeHi) {
    // Only sleeping bodies can be woken, and there are few bodies beside hundreds of static colliders:
    // each is tested against the boxes as the broadphase would test it, by the volume of its leaf.
    if (wakeableAt_ != std::make_pair(bodyLinks_, bodyKinds_)) {
        wakeableAt_ = {bodyLinks_, bodyKinds_};
        wakeable_.clear();
        for (Rigidbody* b : bodies_) {
            if (b->inWorld_ && !b->isKinematic_) wakeable_.push_back(b);
        }
    }
    bool boundsKnown = false;
    btDbvtVolume now;
    btDbvtVolume before;
    for (Rigidbody* b : wakeable_) {
        // The list can be older than a body's current state, so membership and kind are tested
        // again before its proxy is used.
        if (!b->inWorld_ || b->isKinematic_ || b->body_->isActive()) continue;
        const auto* proxy = static_cast<const btDbvtProxy*>(b->body_->getBroadphaseHandle());
        if (!proxy || !proxy->leaf) continue;
        // The boxes are worked out when the first sleeping body turns up; if nothing sleeps, the
        // shape is not asked for its bounds.
        if (!boundsKnown) {
            btVector3 lo, hi;
            wakeBounds(object, lo, hi);
            now = btDbvtVolume::FromMM(lo, hi);
            if (beforeLo) before = btDbvtVolume::FromMM(*beforeLo, *beforeHi);
            boundsKnown = true;
        }
        // The earlier box matters when a support moves away: a body that slept on it no longer
        // touches the new place and would otherwise hang in the air. Callers pass both earlier
        // corners or neither.
        if (Intersect(proxy->leaf->volume, now) || (beforeLo && Intersect(proxy->leaf->volume, before))) {
            b->body_->activate(true);
        }
    }
}

// -- stepping ------------------------------------------------------------------------------------

void PhysicsSystem::physicsStep(float dt) {
    if (dt != stepSeconds_) {
        stepSeconds_ = dt;
        for (Rigidbody* b : bodies_) {
            b->propertiesDirty_ = true;
            bodyChanged(*b);
        }
    }
    // Pending changes are applied first, so the loop below sees current bodies and membership.
    sync();
    for (Rigidbody* b : bodies_) {
        if (!b->inWorld_) continue;
        btRigidBody& rb = *b->body_;
        if (b->movePositionSet_ || b->moveRotationSet_) {
            Transform& t = b->transform();
            // A move may set just the position or just the rotation; the missing half comes from
            // the current transform.
            const Vector3 p = b->movePositionSet_ ? b->movePositionTarget_ : t.position();
            const Quaternion q = b->moveRotationSet_ ? b->moveRotationTarget_ : t.rotation();
            b->movePositionSet_ = b->moveRotationSet_ = false;
            t.setPositionAndRotation(p, q);
            // Bullet places a body by its centre of mass, the engine by the object's origin. With
            // p = (0, 1, 0), no rotation and a centre of mass at (0, 0.5, 0), Bullet gets (0, 1.5,
            // 0).
            const btTransform frame = toBullet(p + q * b->centerOfMass_, q);
            rb.setWorldTransform(frame);
            // a kinematic body keeps its previous pose as the start of the step, so it gets a velocity
            if (!b->isKinematic_) rb.setInterpolationWorldTransform(frame);
            world3d_->updateSingleAabb(&rb);
            markMoved(rb);
            b->stamp_ = t.changeStamp();
            if (!b->isKinematic_) rb.activate(true);
        }
        if (!b->isKinematic_) {
            const btVector3 w = rb.getAngularVelocity();
            if (b->maxAngularVelocity_ > 0.0f && w.length() > b->maxAngularVelocity_) {
                // Scaling the whole vector limits the speed and keeps the axis: (0, 20, 0) with a
                // limit of 7 is multiplied by 0.35 and becomes (0, 7, 0). A limit of zero or less
                // means no limit.
                rb.setAngularVelocity(w * (b->maxAngularVelocity_ / w.length()));
            }
        }
        // Taken before the solver runs, as contacts change the velocity during the step.
        b->stepStartVelocity_ = toEngine(rb.getLinearVelocity());
        b->sweepAhead(*world3d_, dt);
    }
    for (HingeJoint* j : joints_) j->applySpring();
    // controllers may have moved since the last sync; their objects are already placed
    world3d_->stepSimulation(dt, 0, dt);
    ++queryRevision_;  // bodies moved, and those swept ahead before it
    for (Rigidbody* b : bodies_) {
        // Bullet derives a kinematic body's velocity from its two poses during the step, so the
        // value stored before it is replaced here.
        if (b->inWorld_ && b->isKinematic_) b->stepStartVelocity_ = toEngine(b->body_->getLinearVelocity());
    }
    // Poses are written first, so the transforms already match the finished step when contacts are
    // reported.
    writeBack();
    reportContacts();
}

void PhysicsSystem::saveKinematicStates(float dt) {
    // every rigid body in the Bullet world is one of the system's; each one's state is its own, so the
    // order does not matter
    for (Rigidbody* b : bodies_) {
        btRigidBody& rb = *b->body_;
        // Bullet divides the pose change since the last step by dt, so a body moved 0.1 metres in
        // 0.02 seconds gets 5 metres per second. Bodies outside the world, asleep or not kinematic
        // are left out.
        if (rb.getBroadphaseHandle() && rb.getActivationState() != ISLAND_SLEEPING && rb.isKinematicObject()) {
            rb.saveKinematicState(dt);
        }
    }
}

void PhysicsSystem::writeBack() {
    for (Rigidbody* b : bodies_) {
        // Kinematic bodies are driven by their transforms, so nothing flows back from Bullet;
        // sleeping ones have not moved.
        if (!b->inWorld_ || b->isKinematic_) continue;
        btRigidBody& rb = *b->body_;
        if (!rb.isActive()) continue;
        const btTransform& frame = rb.getWorldTransform();
        const Quaternion rotation = toEngine(frame.getRotation());
        // Undoes the centre of mass offset of physicsStep(): a frame at (0, 1.5, 0) with offset
        // (0, 0.5, 0) gives position (0, 1, 0).
        const Vector3 position = toEngine(frame.getOrigin()) - rotation * b->centerOfMass_;
        Transform& t = b->transform();
        t.setPositionAndRotation(position, rotation);
        // Remembers the transform's stamp after this write, so it can be told apart from a later
        // change made elsewhere.
        b->stamp_ = t.changeStamp();
    }
}

float PhysicsSystem::clipLength(const Vector3& origin, float maxDistance) const {
    // infinite rays are cut at the far side of the world's bounds so fractions keep their precision
    btVector3 lo, hi;
    broadphase_->getBroadphaseAabb(lo, hi);
    const btVector3 o = toBullet(origin);
    btVector3 far;
    // Takes the farther face on each axis, which also works for an origin outside the bounds. With
    // bounds from -10 to 10 and origin (20, 0, 0) this gives (30, 10, 10), a reach of about 34.2
    // with the extra metre. An infinite ray is cut there, while one of 5 metres stays as it is.
    for (int i = 0; i < 3; ++i) far[i] = std::max(std::fabs(o[i] - lo[i]), std::fabs(hi[i] - o[i]));
    const float reach = far.length() + 1.0f;
    return std::min(maxDistance, reach);
}

Collider* PhysicsSystem::colliderOf(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    if (object->getUserIndex() == physics::kColliderObject) return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() == physics::kBodyObject) {
        const auto* b = static_cast<const Rigidbody*>(object->getUserPointer());
        // Without a usable child index the collider is still certain if the body has exactly one;
        // with several the answer is null instead of a guess.
        if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= b->children_.size()) {
            return b->children_.size() == 1 ? b->children_.front() : nullptr;
        }
        return b->children_[static_cast<std::size_t>(childIndex)];
    }
    return nullptr;
}

}  // namespace engine

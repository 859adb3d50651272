#include "engine/physics/physics_system.hpp"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.hpp"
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

    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        // temporary query objects carry no kind and take no part in pairs
        if (o0->getUserIndex() == 0 || o1->getUserIndex() == 0) return false;
        const Side a = side(o0), b = side(o1);
        const bool movesA = a.bodyObject || a.controller || a.body;
        const bool movesB = b.bodyObject || b.controller || b.body;
        if (!movesA && !movesB) return false;
        if (a.body && a.body == b.body) return false;
        if (!system_.layersCollide(a.layer, b.layer)) return false;
        if (!a.trigger && !b.trigger) {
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

}  // namespace physics

using physics::toBullet;
using physics::toEngine;

namespace {

/// Bullet damping factor (per second, exponential) that takes off drag * dt of the speed in each step.
float dampingFor(float drag, float dt) {
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    const float keep = 1.0f - drag * dt;
    if (keep <= 0.0f) return 1.0f;
    return std::clamp(1.0f - std::pow(keep, 1.0f / dt), 0.0f, 1.0f);
}

bool nearlySame(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
           std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1.0f) < 1e-6f;
}

void setStaticLike(btCollisionObject& o, bool moving, bool trigger) {
    int flags = o.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    flags |= moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    // static objects sleep so Bullet does not refresh their bounds every step; sync() does when they move
    o.forceActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

}  // namespace

// -- life ----------------------------------------------------------------------------------------

PhysicsSystem::PhysicsSystem(World& world) : world_(world) {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world3d_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                         config_.get());
    world3d_->setGravity(toBullet(gravity_));
    bulletLog_ = physics::makeBulletLog();
    world3d_->setDebugDrawer(bulletLog_.get());
    // static objects that move are updated one by one in sync()
    world3d_->setForceUpdateAllAabbs(false);
    pairFilter_ = std::make_unique<physics::PairFilter>(*this);
    world3d_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
    layerMatrix_.fill(~0u);
}

PhysicsSystem::~PhysicsSystem() {
    for (HingeJoint* j : joints_) {
        if (j->constraint_) world3d_->removeConstraint(j->constraint_.get());
        j->constraint_.reset();
        j->system_ = nullptr;
    }
    for (Collider* c : colliders_) {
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
    for (Rigidbody* b : bodies_) {
        b->propertiesDirty_ = true;
        if (b->body_ && b->inWorld_ && !b->isKinematic_) b->body_->activate(true);
    }
    dirty_ = true;
}

void PhysicsSystem::ignoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        log::error("ignoreLayerCollision: layers must be between 0 and 31.");
        return;
    }
    const bool collideNow = layersCollide(a, b);
    if (collideNow == !ignore) return;
    if (ignore) {
        layerMatrix_[static_cast<std::size_t>(a)] &= ~(1u << b);
        layerMatrix_[static_cast<std::size_t>(b)] &= ~(1u << a);
    } else {
        layerMatrix_[static_cast<std::size_t>(a)] |= 1u << b;
        layerMatrix_[static_cast<std::size_t>(b)] |= 1u << a;
    }
    // pairs already made stay until the objects re-enter the broadphase
    for (Collider* c : colliders_) {
        const int l = c->gameObject().layer();
        if (l == a || l == b) refilter(*c);
    }
    for (Rigidbody* r : bodies_) {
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
    const Collider* lo = &a < &b ? &a : &b;
    const Collider* hi = &a < &b ? &b : &a;
    if (ignore) {
        if (!ignoredPairs_.insert({lo, hi}).second) return;
    } else if (ignoredPairs_.erase({lo, hi}) == 0) {
        return;
    }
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
    c.meshShape_ = dynamic_cast<MeshCollider*>(&c) != nullptr;
    c.structureDirty_ = true;
    c.shapeDirty_ = true;
    colliders_.push_back(&c);
    dirty_ = true;
}

void PhysicsSystem::removeCollider(Collider& c, bool deliverExits) {
    queueExits(c, deliverExits);
    dropRepresentation(c);
    c.object_.reset();
    for (auto it = ignoredPairs_.begin(); it != ignoredPairs_.end();) {
        it = (it->first == &c || it->second == &c) ? ignoredPairs_.erase(it) : std::next(it);
    }
    std::erase(colliders_, &c);
    c.detached_ = true;
    dirty_ = true;
}

void PhysicsSystem::addBody(Rigidbody& b) {
    b.emptyShape_ = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(std::max(b.mass_, 1e-4f), nullptr, b.emptyShape_.get(),
                                                  btVector3(1, 1, 1));
    b.body_ = std::make_unique<btRigidBody>(info);
    b.body_->setUserPointer(&b);
    b.body_->setUserIndex(physics::kBodyObject);
    b.body_->setLinearVelocity(toBullet(b.pendingVelocity_));
    b.body_->setAngularVelocity(toBullet(b.pendingAngularVelocity_));
    bodies_.push_back(&b);
    bodiesChanged();
}

void PhysicsSystem::removeBody(Rigidbody& b) {
    b.detached_ = true;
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
    for (Collider* c : colliders_) {
        if (c->body_ != &b) continue;
        c->structureDirty_ = true;
        if (c->representation_ == Collider::Representation::Child) {
            c->representation_ = Collider::Representation::None;
            c->childIndex_ = -1;
        }
        c->body_ = nullptr;
    }
    b.children_.clear();
    std::erase(bodies_, &b);
    bodiesChanged();
}

void PhysicsSystem::addJoint(HingeJoint& j) {
    joints_.push_back(&j);
    dirty_ = true;
}

void PhysicsSystem::removeJoint(HingeJoint& j) {
    if (j.constraint_) world3d_->removeConstraint(j.constraint_.get());
    j.constraint_.reset();
    std::erase(joints_, &j);
}

// -- world membership ----------------------------------------------------------------------------

void PhysicsSystem::addToWorld(btCollisionObject& object, bool isBody) {
    if (object.getBroadphaseHandle()) return;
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
    if (isBody) world3d_->removeRigidBody(static_cast<btRigidBody*>(&object));
    else world3d_->removeCollisionObject(&object);
}

void PhysicsSystem::wakeBodiesAround(const btCollisionObject& object) {
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    lo -= btVector3(0.1f, 0.1f, 0.1f);
    hi += btVector3(0.1f, 0.1f, 0.1f);
    for (Rigidbody* b : bodies_) {
        if (!b->inWorld_ || b->isKinematic_ || b->body_->isActive()) continue;
        btVector3 blo, bhi;
        b->body_->getAabb(blo, bhi);
        if (TestAabbAgainstAabb2(lo, hi, blo, bhi)) b->body_->activate(true);
    }
}

// -- sync ----------------------------------------------------------------------------------------

bool PhysicsSystem::transformsMoved() {
    const unsigned long long stamp = Transform::globalChangeStamp();
    const bool moved = stamp != seenStamp_;
    seenStamp_ = stamp;
    return moved;
}

Rigidbody* PhysicsSystem::findBody(const Collider& c) const {
    for (Transform* t = &c.transform(); t; t = t->parent()) {
        for (const auto& comp : t->gameObject().components()) {
            auto* b = dynamic_cast<Rigidbody*>(comp.get());
            if (b && !b->detached_ && b->inWorld_) return b;
        }
    }
    return nullptr;
}

void PhysicsSystem::sync() {
    if (syncing_) return;
    const bool moved = transformsMoved();
    if (!dirty_ && !moved) return;
    syncing_ = true;
    dirty_ = false;
    syncBodies();
    const bool recompute = bodiesChanged_;
    bodiesChanged_ = false;
    for (std::size_t i = 0; i < colliders_.size(); ++i) syncCollider(*colliders_[i], recompute);
    for (Rigidbody* b : bodies_) {
        if (b->inWorld_ && b->compoundDirty_) rebuildCompound(*b);
    }
    syncJoints();
    syncing_ = false;
}

void PhysicsSystem::syncBodies() {
    for (Rigidbody* b : bodies_) {
        const bool want = !b->detached_ && b->gameObject().activeInHierarchy();
        if (want != b->inWorld_) {
            if (want) {
                b->inWorld_ = true;
                b->propertiesDirty_ = true;
                b->compoundDirty_ = true;
                placeBody(*b, true);
                addToWorld(*b->body_, true);
            } else {
                removeFromWorld(*b->body_, true);
                b->inWorld_ = false;
            }
            bodiesChanged_ = true;
        }
        if (!b->inWorld_) continue;
        if (b->propertiesDirty_) applyBodyProperties(*b);
        const unsigned long long stamp = b->transform().changeStamp();
        if (stamp != b->stamp_) {
            placeBody(*b, true);
            b->stamp_ = stamp;
        }
    }
}

void PhysicsSystem::placeBody(Rigidbody& b, bool teleport) {
    const Transform& t = b.transform();
    const Quaternion rotation = t.rotation();
    const btTransform frame = toBullet(t.position() + rotation * b.centerOfMass_, rotation);
    btRigidBody& rb = *b.body_;
    if (!teleport && nearlySame(rb.getWorldTransform(), frame)) return;
    rb.setWorldTransform(frame);
    if (teleport) rb.setInterpolationWorldTransform(frame);
    if (!b.isKinematic_) rb.activate(true);
    if (rb.getBroadphaseHandle()) world3d_->updateSingleAabb(&rb);
    b.stamp_ = t.changeStamp();
}

void PhysicsSystem::applyBodyProperties(Rigidbody& b) {
    btRigidBody& rb = *b.body_;
    const bool wasKinematic = rb.isKinematicObject();
    int flags = rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rb.setCollisionFlags(flags);

    const float mass = b.isKinematic_ ? 0.0f : std::max(b.mass_, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!b.isKinematic_) {
        if (b.compound_ && b.compound_->getNumChildShapes() > 0) b.compound_->calculateLocalInertia(mass, inertia);
        else inertia = btVector3(1, 1, 1) * (mass * 0.1f);
    }
    rb.setMassProps(mass, inertia);
    rb.updateInertiaTensor();
    rb.setDamping(dampingFor(b.drag_, stepSeconds_), dampingFor(b.angularDrag_, stepSeconds_));
    auto on = [&](RigidbodyConstraints f) { return (b.constraints_ & f) == RigidbodyConstraints::None ? 1.0f : 0.0f; };
    rb.setLinearFactor(btVector3(on(RigidbodyConstraints::FreezePositionX), on(RigidbodyConstraints::FreezePositionY),
                                 on(RigidbodyConstraints::FreezePositionZ)));
    rb.setAngularFactor(btVector3(on(RigidbodyConstraints::FreezeRotationX), on(RigidbodyConstraints::FreezeRotationY),
                                  on(RigidbodyConstraints::FreezeRotationZ)));
    if (b.useGravity_ && !b.isKinematic_) {
        rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(toBullet(gravity_));
    } else {
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(btVector3(0, 0, 0));
    }
    const PhysicsMaterial m = b.children_.empty() || !b.children_.front() ? PhysicsMaterial{}
                                                                           : b.children_.front()->material();
    rb.setFriction(std::sqrt(std::max(0.0f, m.dynamicFriction)));
    rb.setRestitution(std::sqrt(std::clamp(m.bounciness, 0.0f, 1.0f)));
    if (b.isKinematic_) {
        rb.forceActivationState(DISABLE_DEACTIVATION);
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
    } else if (rb.getActivationState() == DISABLE_DEACTIVATION) {
        rb.forceActivationState(ACTIVE_TAG);
    }
    if (!b.isKinematic_) rb.activate(true);
    b.applyCollisionDetection();
    b.propertiesDirty_ = false;
    if (wasKinematic != b.isKinematic_ && rb.getBroadphaseHandle()) {
        // pair filtering depends on it
        removeFromWorld(rb, true);
        addToWorld(rb, true);
    }
}

void PhysicsSystem::dropRepresentation(Collider& c) {
    if (c.representation_ == Collider::Representation::Own && c.object_) {
        if (c.object_->getBroadphaseHandle()) {
            if (c.object_->isStaticObject()) wakeBodiesAround(*c.object_);
            removeFromWorld(*c.object_, false);
        }
    } else if (c.representation_ == Collider::Representation::Child && c.body_) {
        c.body_->compoundDirty_ = true;
        if (c.childIndex_ >= 0 && static_cast<std::size_t>(c.childIndex_) < c.body_->children_.size()) {
            c.body_->children_[static_cast<std::size_t>(c.childIndex_)] = nullptr;
        }
        dirty_ = true;
    }
    c.childIndex_ = -1;
    c.representation_ = Collider::Representation::None;
}

void PhysicsSystem::putOwnObject(Collider& c) {
    if (!c.object_) {
        c.object_ = std::make_unique<btCollisionObject>();
        c.object_->setUserPointer(&c);
        c.object_->setUserIndex(physics::kColliderObject);
    }
    btCollisionObject& o = *c.object_;
    removeFromWorld(o, false);
    o.setCollisionShape(c.shape_.get());
    setStaticLike(o, c.body_ != nullptr || c.isSelfMoving(), c.isTrigger_);
    o.setFriction(std::sqrt(std::max(0.0f, c.material_.dynamicFriction)));
    o.setRestitution(std::sqrt(std::clamp(c.material_.bounciness, 0.0f, 1.0f)));
    Vector3 position;
    Quaternion rotation;
    c.shapePose(position, rotation);
    o.setWorldTransform(toBullet(position, rotation));
    o.setInterpolationWorldTransform(o.getWorldTransform());
    addToWorld(o, false);
}

void PhysicsSystem::syncCollider(Collider& c, bool recomputeBodies) {
    if (c.detached_) return;
    const bool want = c.isActiveAndEnabled();
    const unsigned long long stamp = c.transform().changeStamp();
    const bool moved = stamp != c.stamp_;
    Rigidbody* body = nullptr;
    if (want) body = (moved || recomputeBodies || c.structureDirty_) ? findBody(c) : c.body_;
    Vector3 scale = c.builtScale_;
    if (want && (moved || c.shapeDirty_ || !c.shape_)) {
        scale = c.transform().lossyScale();
        if (!(scale == c.builtScale_)) c.shapeDirty_ = true;
    }
    const bool isMesh = c.meshShape_;
    using Rep = Collider::Representation;
    Rep rep = Rep::None;
    if (want) {
        if (isMesh && body && !body->isKinematic_) {
            static bool warned = false;
            if (!warned) {
                log::warning("MeshCollider on '" + c.gameObject().name() +
                             "' is under a non-kinematic Rigidbody; mesh colliders are static only.");
                warned = true;
            }
        } else {
            rep = (body && !c.isTrigger_ && !c.isSelfMoving() && !isMesh) ? Rep::Child : Rep::Own;
        }
    }
    const bool structural = rep != c.representation_ || body != c.body_ || c.shapeDirty_ || c.structureDirty_;
    if (structural) {
        const bool wasIn = c.representation_ != Rep::None;
        dropRepresentation(c);
        c.body_ = rep == Rep::None ? nullptr : body;
        if (rep != Rep::None && (c.shapeDirty_ || !c.shape_)) {
            c.shape_ = c.buildShape(scale);
            c.builtScale_ = scale;
            c.shapeDirty_ = false;
        }
        if (!c.shape_) rep = Rep::None;
        if (rep == Rep::Own) putOwnObject(c);
        if (rep == Rep::Child) c.body_->compoundDirty_ = true;
        if (rep == Rep::None) {
            c.body_ = nullptr;
            if (wasIn) queueExits(c, false);
        }
        c.representation_ = rep;
        c.structureDirty_ = false;
    } else if (moved && rep == Rep::Own) {
        Vector3 position;
        Quaternion rotation;
        c.shapePose(position, rotation);
        btCollisionObject& o = *c.object_;
        const bool isStatic = o.isStaticObject();
        if (isStatic) wakeBodiesAround(o);
        o.setWorldTransform(toBullet(position, rotation));
        o.setInterpolationWorldTransform(o.getWorldTransform());
        world3d_->updateSingleAabb(&o);
        if (isStatic) wakeBodiesAround(o);
    } else if (moved && rep == Rep::Child && !c.body_->compoundDirty_ && c.body_->compound_) {
        Vector3 position;
        Quaternion rotation;
        c.shapePose(position, rotation);
        const btTransform local = c.body_->body_->getWorldTransform().inverse() * toBullet(position, rotation);
        btCompoundShape& compound = *c.body_->compound_;
        if (c.childIndex_ >= 0 && c.childIndex_ < compound.getNumChildShapes() &&
            !nearlySame(compound.getChildTransform(c.childIndex_), local)) {
            compound.updateChildTransform(c.childIndex_, local, true);
            world3d_->updateSingleAabb(c.body_->body_.get());
        }
    }
    c.stamp_ = stamp;
}

void PhysicsSystem::rebuildCompound(Rigidbody& b) {
    btRigidBody& rb = *b.body_;
    const bool wasIn = rb.getBroadphaseHandle() != nullptr;
    removeFromWorld(rb, true);
    b.children_.clear();
    for (Collider* c : colliders_) {
        if (c->body_ == &b && c->representation_ == Collider::Representation::Child) b.children_.push_back(c);
    }
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children_.size()));
    const btTransform inverse = rb.getWorldTransform().inverse();
    for (std::size_t i = 0; i < b.children_.size(); ++i) {
        Collider* c = b.children_[i];
        Vector3 position;
        Quaternion rotation;
        c->shapePose(position, rotation);
        compound->addChildShape(inverse * toBullet(position, rotation), c->shape_.get());
        c->childIndex_ = static_cast<int>(i);
    }
    rb.setCollisionShape(b.children_.empty() ? static_cast<btCollisionShape*>(b.emptyShape_.get()) : compound.get());
    b.compound_ = std::move(compound);
    b.compoundDirty_ = false;
    applyBodyProperties(b);
    if (wasIn) addToWorld(rb, true);
}

void PhysicsSystem::syncJoints() {
    for (HingeJoint* j : joints_) j->sync(*this);
}

// -- stepping ------------------------------------------------------------------------------------

void PhysicsSystem::physicsStep(float dt) {
    if (dt != stepSeconds_) {
        stepSeconds_ = dt;
        for (Rigidbody* b : bodies_) b->propertiesDirty_ = true;
        dirty_ = true;
    }
    sync();
    for (Rigidbody* b : bodies_) {
        if (!b->inWorld_) continue;
        btRigidBody& rb = *b->body_;
        if (b->movePositionSet_ || b->moveRotationSet_) {
            Transform& t = b->transform();
            const Vector3 p = b->movePositionSet_ ? b->movePositionTarget_ : t.position();
            const Quaternion q = b->moveRotationSet_ ? b->moveRotationTarget_ : t.rotation();
            b->movePositionSet_ = b->moveRotationSet_ = false;
            t.setPositionAndRotation(p, q);
            const btTransform frame = toBullet(p + q * b->centerOfMass_, q);
            rb.setWorldTransform(frame);
            // a kinematic body keeps its previous pose as the start of the step, so it gets a velocity
            if (!b->isKinematic_) rb.setInterpolationWorldTransform(frame);
            world3d_->updateSingleAabb(&rb);
            b->stamp_ = t.changeStamp();
            if (!b->isKinematic_) rb.activate(true);
        }
        if (!b->isKinematic_) {
            const btVector3 w = rb.getAngularVelocity();
            if (b->maxAngularVelocity_ > 0.0f && w.length() > b->maxAngularVelocity_) {
                rb.setAngularVelocity(w * (b->maxAngularVelocity_ / w.length()));
            }
        }
        b->stepStartVelocity_ = toEngine(rb.getLinearVelocity());
        b->sweepAhead(*world3d_, dt);
    }
    for (HingeJoint* j : joints_) j->applySpring();
    // controllers may have moved since the last sync; their objects are already placed
    world3d_->stepSimulation(dt, 0, dt);
    for (Rigidbody* b : bodies_) {
        if (b->inWorld_ && b->isKinematic_) b->stepStartVelocity_ = toEngine(b->body_->getLinearVelocity());
    }
    writeBack();
    reportContacts();
}

void PhysicsSystem::writeBack() {
    for (Rigidbody* b : bodies_) {
        if (!b->inWorld_ || b->isKinematic_) continue;
        btRigidBody& rb = *b->body_;
        if (!rb.isActive()) continue;
        const btTransform& frame = rb.getWorldTransform();
        const Quaternion rotation = toEngine(frame.getRotation());
        const Vector3 position = toEngine(frame.getOrigin()) - rotation * b->centerOfMass_;
        Transform& t = b->transform();
        t.setPositionAndRotation(position, rotation);
        b->stamp_ = t.changeStamp();
    }
}

float PhysicsSystem::clipLength(const Vector3& origin, float maxDistance) const {
    // infinite rays are cut at the far side of the world's bounds so fractions keep their precision
    btVector3 lo, hi;
    broadphase_->getBroadphaseAabb(lo, hi);
    const btVector3 o = toBullet(origin);
    btVector3 far;
    for (int i = 0; i < 3; ++i) far[i] = std::max(std::fabs(o[i] - lo[i]), std::fabs(hi[i] - o[i]));
    const float reach = far.length() + 1.0f;
    return std::min(maxDistance, reach);
}

Collider* PhysicsSystem::colliderOf(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    if (object->getUserIndex() == physics::kColliderObject) return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() == physics::kBodyObject) {
        const auto* b = static_cast<const Rigidbody*>(object->getUserPointer());
        if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= b->children_.size()) {
            return b->children_.size() == 1 ? b->children_.front() : nullptr;
        }
        return b->children_[static_cast<std::size_t>(childIndex)];
    }
    return nullptr;
}

}  // namespace engine

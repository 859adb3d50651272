// Sync of PhysicsSystem: brings the Bullet world up to date with what changed since the last sync.
#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/query_filter.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

using physics::toBullet;
using physics::toEngine;

namespace {

/// Bullet damping factor (per second, exponential) that takes off drag * dt of the speed in each step.
float dampingFor(float drag, float dt) {
    // Bullet multiplies speed by (1 - damping)^dt in a step, so the factor kept per step is raised
    // to 1/dt. Drag 1 at dt 0.02 keeps 0.98 a step; 0.98^50 is about 0.364, giving a damping of
    // about 0.636. Drag 50 would keep nothing, so it returns 1.
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    const float keep = 1.0f - drag * dt;
    if (keep <= 0.0f) return 1.0f;
    return std::clamp(1.0f - std::pow(keep, 1.0f / dt), 0.0f, 1.0f);
}

// The origins may differ by up to about 1e-5 units, as the squared length is compared. The inner
// fabs is there because a quaternion and its negative are the same rotation, with a dot product of
// -1.
bool nearlySame(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
           std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1.0f) < 1e-6f;
}

// All three flags are cleared first, so an object that switches between static and moving, or
// stops being a trigger, keeps no flag of its former role.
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

// -- sync ----------------------------------------------------------------------------------------

void PhysicsSystem::queueTree(const Transform& root) {
    // The part lists are kept from sync to sync and dropped together as soon as the hierarchy or
    // the set of parts changes, so an entry that is still here describes its tree as it stands.
    if (treePartsHierarchy_ != Transform::hierarchyStamp() || treePartsStamp_ != partsStamp_) {
        treeParts_.clear();
        treePartsHierarchy_ = Transform::hierarchyStamp();
        treePartsStamp_ = partsStamp_;
    }
    TreeParts& entry = treeParts_[&root];
    // The map is keyed by address, so the Ref tells whether the entry belongs to the transform
    // living there now. A freshly made entry has an empty Ref and is filled here as well.
    if (entry.root.get() != &root) {
        entry.root = Ref<Transform>(const_cast<Transform&>(root));
        entry.parts.clear();
        // a member, so a walk allocates nothing once the stack has grown
        std::vector<const Transform*>& stack = treeWalk_;
        stack.assign(1, &root);
        while (!stack.empty()) {
            const Transform* t = stack.back();
            stack.pop_back();
            for (const auto& comp : t->gameObject().components()) {
                // the transform is no part; what each other component is, is looked up by its type
                if (comp.get() == t) continue;
                if (const PartKind kind = kindOf(*comp); kind != PartKind::Other) entry.parts.emplace_back(*comp, kind);
            }
            for (const Transform* child : t->children()) stack.push_back(child);
        }
    }
    // The casts below rely on the kind stored during the walk, which kindOf took from the real
    // type. A part that has gone since then shows up as null and is skipped.
    for (const auto& [ref, kind] : entry.parts) {
        Component* comp = ref.get();
        if (comp == nullptr) continue;
        switch (kind) {
            case PartKind::Shape: colliderChanged(static_cast<Collider&>(*comp)); break;
            case PartKind::Body:
                if (!bodies_.empty()) bodyChanged(static_cast<Rigidbody&>(*comp));
                break;
            case PartKind::Joint:
                // A joint matters only when there are bodies to connect. One flag is enough, since
                // syncJoints goes over the whole list anyway.
                if (!bodies_.empty() && !joints_.empty()) jointsDirty_ = true;
                break;
            case PartKind::Other: break;
        }
    }
}

// Finds the nearest body at or above the collider that is in the world. Bodies that are detached
// or inactive are passed over, so a collider below one of them belongs to the next body further
// up.
Rigidbody* PhysicsSystem::findBody(const Collider& c) const {
    if (bodies_.empty()) return nullptr;
    // the answer stands while no transform is re-parented and no body joins, leaves or changes world
    const unsigned long long hierarchy = Transform::hierarchyStamp();
    // A null answer is remembered as well, which spares colliders without a body the walk to the
    // root on each sync.
    if (c.foundLinks_ == bodyLinks_ && c.foundHierarchy_ == hierarchy) return c.foundBody_;
    Rigidbody* found = nullptr;
    for (Transform* t = &c.transform(); t && !found; t = t->parent()) {
        for (const auto& comp : t->gameObject().components()) {
            if (comp.get() == t || kindOf(*comp) != PartKind::Body) continue;
            auto* b = static_cast<Rigidbody*>(comp.get());
            // inWorld_ is set by syncBody, which is why sync handles bodies before colliders: a
            // body that is just entering would otherwise be missed here.
            if (!b->detached_ && b->inWorld_) {
                found = b;
                break;
            }
        }
    }
    c.foundBody_ = found;
    c.foundHierarchy_ = hierarchy;
    c.foundLinks_ = bodyLinks_;
    return found;
}

// The dynamic casts run once per component type; later calls read the answer from a table indexed
// by the type's index.
PhysicsSystem::PartKind PhysicsSystem::kindOf(const Component& c) const {
    const std::uint32_t index = c.type().index();
    if (index < partKinds_.size() && partKinds_[index] != kUnknownKind) return static_cast<PartKind>(partKinds_[index]);
    PartKind kind = PartKind::Other;
    if (dynamic_cast<const Collider*>(&c)) kind = PartKind::Shape;
    else if (dynamic_cast<const Rigidbody*>(&c)) kind = PartKind::Body;
    else if (dynamic_cast<const HingeJoint*>(&c)) kind = PartKind::Joint;
    // Slots skipped by the growth are marked unknown, so those types are still looked up when
    // first met. Index 7 on a table of 3 grows it to 8 and leaves 3 to 6 unknown.
    if (index >= partKinds_.size()) partKinds_.resize(index + 1, kUnknownKind);
    partKinds_[index] = static_cast<std::uint8_t>(kind);
    return kind;
}

void PhysicsSystem::sync() {
    // The queries call sync themselves, so a query made during a sync returns from here at once
    // and sees the world as far as it has been updated.
    if (syncing_) return;
    world_.takeChangedTransforms(changedTransforms_);
    if (changedTransforms_.empty() && dirtyColliders_.empty() && dirtyBodies_.empty() && !jointsDirty_) {
        syncedHierarchy_ = Transform::hierarchyStamp();
        return;
    }
    syncing_ = true;
    // A changed transform carries everything below it along, so the whole tree under it is queued
    // and not just its own components.
    for (const Ref<Transform>& r : changedTransforms_) {
        if (const Transform* t = r.get()) queueTree(*t);
    }
    changedTransforms_.clear();
    // Bodies first: colliders look for the body they move with. Either may queue the other again (a body
    // entering the world, a collider leaving a compound); a second look at one is cheap.
    for (int pass = 0; pass < 8 && (!dirtyBodies_.empty() || !dirtyColliders_.empty()); ++pass) {
        // The passes are capped so that bodies and colliders which keep queuing each other cannot
        // hang the frame. Whatever is still queued after the last pass stays in the lists for the
        // next sync.
        syncBodies();
        syncColliders();
    }
    // This waits until both lists are done, so a body that gained ten colliders is rebuilt once
    // with all of them and not ten times.
    rebuildCompounds();
    if (jointsDirty_) {
        // Cleared before the joints run, so a request made while they sync is kept for the next
        // time. Joints come last because the bodies they connect must be in place by then.
        jointsDirty_ = false;
        ++queryRevision_;
        syncJoints();
    }
    syncing_ = false;
    syncedHierarchy_ = Transform::hierarchyStamp();
}

// The queue is copied out and emptied, and the queued marks are reset, before any body is handled.
// syncBody can queue bodies again through queueTree, which would otherwise change the list being
// walked.
void PhysicsSystem::syncBodies() {
    std::vector<Rigidbody*>& order = bodyOrder_;
    order.clear();
    for (const Ref<Rigidbody>& r : dirtyBodies_) {
        if (Rigidbody* b = r.get()) {
            b->queued_ = false;
            order.push_back(b);
        }
    }
    dirtyBodies_.clear();
    // Sorted by instance id so the result does not depend on the order in which changes happened
    // to be reported.
    std::sort(order.begin(), order.end(), [](const Rigidbody* a, const Rigidbody* b) { return a->instanceId() < b->instanceId(); });
    for (Rigidbody* b : order) syncBody(*b);
    order.clear();
}

void PhysicsSystem::syncColliders() {
    // in creation order, as a pass over every collider went: the order objects enter the world shows in results
    syncOrder_.clear();
    for (const Ref<Collider>& r : dirtyColliders_) {
        if (Collider* c = r.get()) {
            // Reset before syncCollider runs, so a collider that changes again during this pass
            // can be queued for the next one.
            c->queued_ = false;
            syncOrder_.push_back(c);
        }
    }
    dirtyColliders_.clear();
    std::sort(syncOrder_.begin(), syncOrder_.end(), [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; });
    for (Collider* c : syncOrder_) syncCollider(*c);
    syncOrder_.clear();
}

// Brings one body up to date in a fixed order: entering or leaving the world, properties, pose,
// layer, and last the request for a new compound. A body that needs nothing falls through after a
// few comparisons.
void PhysicsSystem::syncBody(Rigidbody& b) {
    if (b.detached_) return;
    const bool want = b.gameObject().activeInHierarchy();
    if (want != b.inWorld_) {
        // Makes the answers remembered by findBody stale, as a body that enters or leaves may
        // change which one a collider belongs to.
        ++bodyLinks_;
        if (want) {
            b.inWorld_ = true;
            b.propertiesDirty_ = true;
            b.compoundDirty_ = true;
            // Placed before it is added, so the broadphase takes it in at its real position.
            // placeBody also stores the change stamp, so the pose check further down does not
            // place it a second time.
            placeBody(b, true);
            addToWorld(*b.body_, true);
            b.builtLayer_ = b.gameObject().layer();
        } else {
            removeFromWorld(*b.body_, true);
            b.inWorld_ = false;
        }
        // the colliders of its tree move with it, or stand alone now
        queueTree(b.transform());
        // A joint may connect to this body, so joints are looked at again whenever one enters or
        // leaves.
        jointsDirty_ = true;
    }
    if (!b.inWorld_) return;
    // May run before the compound exists, in which case the inertia is a stand-by value;
    // rebuildCompound applies the properties again with the real shape.
    if (b.propertiesDirty_) applyBodyProperties(b);
    const unsigned long long stamp = b.transform().changeStamp();
    if (stamp != b.stamp_) {
        placeBody(b, true);
        b.stamp_ = stamp;
    }
    if (b.builtLayer_ != b.gameObject().layer()) {
        // pairs are chosen when the body enters the broadphase
        b.builtLayer_ = b.gameObject().layer();
        removeFromWorld(*b.body_, true);
        addToWorld(*b.body_, true);
    }
    if (b.compoundDirty_) compoundBodies_.push_back(&b);  // rebuilt once its colliders are placed
}

void PhysicsSystem::rebuildCompounds() {
    std::sort(compoundBodies_.begin(), compoundBodies_.end(),
              [](const Rigidbody* a, const Rigidbody* b) { return a->instanceId() < b->instanceId(); });
    // Both syncBody and syncCollider add to this list, so a body can be in it several times. The
    // sort puts the duplicates side by side, which unique needs.
    compoundBodies_.erase(std::unique(compoundBodies_.begin(), compoundBodies_.end()), compoundBodies_.end());
    for (Rigidbody* b : compoundBodies_) {
        // Checked again because the body may have left the world after it was listed. One that
        // comes back is marked dirty on entry, so nothing is lost by skipping it.
        if (!b->detached_ && b->inWorld_ && b->compoundDirty_) rebuildCompound(*b);
    }
    compoundBodies_.clear();
}

void PhysicsSystem::placeBody(Rigidbody& b, bool teleport) {
    const Transform& t = b.transform();
    const Quaternion rotation = t.rotation();
    // A Bullet body's origin is its centre of mass, not the transform's position. An unrotated
    // body at (0, 1, 0) with its centre of mass at (0, 0.5, 0) gets its frame at (0, 1.5, 0).
    const btTransform frame = toBullet(t.position() + rotation * b.centerOfMass_, rotation);
    btRigidBody& rb = *b.body_;
    // Without teleport, a difference within rounding is ignored, so the body is not woken or
    // marked as moved for nothing.
    if (!teleport && nearlySame(rb.getWorldTransform(), frame)) return;
    rb.setWorldTransform(frame);
    // The interpolation pose follows too, or Bullet would blend from the old place to the new one
    // as if the body had travelled there.
    if (teleport) rb.setInterpolationWorldTransform(frame);
    if (!b.isKinematic_) rb.activate(true);
    // A body on its way into the world has no broadphase handle yet; addToWorld gives it its
    // bounds.
    if (rb.getBroadphaseHandle()) world3d_->updateSingleAabb(&rb);
    markMoved(rb);
    b.stamp_ = t.changeStamp();
}

void PhysicsSystem::applyBodyProperties(Rigidbody& b) {
    btRigidBody& rb = *b.body_;
    // Read before the flags change, since the end of the method compares it to decide whether the
    // body must re-enter the broadphase.
    const bool wasKinematic = rb.isKinematicObject();
    int flags = rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rb.setCollisionFlags(flags);

    // Bullet takes mass 0 as immovable, which suits a kinematic body. A dynamic one gets at least
    // 0.0001, so a mass set to zero does not freeze it in place.
    const float mass = b.isKinematic_ ? 0.0f : std::max(b.mass_, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!b.isKinematic_) {
        // Without child shapes there is nothing to compute inertia from, so a tenth of the mass is
        // used on each axis: mass 2 gives 0.2. Zero inertia would keep the body from turning at
        // all.
        if (b.compound_ && b.compound_->getNumChildShapes() > 0) b.compound_->calculateLocalInertia(mass, inertia);
        else inertia = btVector3(1, 1, 1) * (mass * 0.1f);
    }
    rb.setMassProps(mass, inertia);
    // setMassProps changes only the local inertia; the world-space tensor the solver uses has to
    // be refreshed separately.
    rb.updateInertiaTensor();
    rb.setDamping(dampingFor(b.drag_, stepSeconds_), dampingFor(b.angularDrag_, stepSeconds_));
    // Gives 1 for a free axis and 0 for a frozen one. Bullet multiplies by these factors, so a
    // frozen axis takes up no velocity from forces or impulses.
    auto on = [&](RigidbodyConstraints f) { return (b.constraints_ & f) == RigidbodyConstraints::None ? 1.0f : 0.0f; };
    rb.setLinearFactor(btVector3(on(RigidbodyConstraints::FreezePositionX), on(RigidbodyConstraints::FreezePositionY),
                                 on(RigidbodyConstraints::FreezePositionZ)));
    rb.setAngularFactor(btVector3(on(RigidbodyConstraints::FreezeRotationX), on(RigidbodyConstraints::FreezeRotationY),
                                  on(RigidbodyConstraints::FreezeRotationZ)));
    if (b.useGravity_ && !b.isKinematic_) {
        rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(toBullet(gravity_));
    } else {
        // Zero gravity alone would not last: adding a body to the world gives it the world's
        // gravity unless this flag is set.
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(btVector3(0, 0, 0));
    }
    // A body has one friction and one bounciness, taken from its first collider. That entry can be
    // null after a collider has left and before the compound is rebuilt; the default material
    // stands in then.
    const PhysicsMaterial m = b.children_.empty() || !b.children_.front() ? PhysicsMaterial{}
                                                                           : b.children_.front()->material();
    // Bullet multiplies the friction of the two touching objects by default, so each stores the
    // square root and the product is their geometric mean. Two surfaces of 0.5 give 0.5 together,
    // and 0.4 with 0.9 gives 0.6. Bounciness works the same way.
    rb.setFriction(std::sqrt(std::max(0.0f, m.dynamicFriction)));
    rb.setRestitution(std::sqrt(std::clamp(m.bounciness, 0.0f, 1.0f)));
    if (b.isKinematic_) {
        rb.forceActivationState(DISABLE_DEACTIVATION);
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
    } else if (rb.getActivationState() == DISABLE_DEACTIVATION) {
        // Needed when a body stops being kinematic: the ordinary setter does not leave
        // DISABLE_DEACTIVATION, so the body could not fall asleep again.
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

// Takes the collider out of whatever stands for it, its own object or a body's compound. It reads
// the old body_ and representation_, so it must run before either is overwritten; body_ is left
// for the caller to set.
void PhysicsSystem::dropRepresentation(Collider& c) {
    if (c.representation_ == Collider::Representation::Own && c.object_) {
        if (c.object_->getBroadphaseHandle()) {
            // Bodies asleep on a static object must be woken before it goes, or they would stay
            // hanging in the air.
            if (c.object_->isStaticObject()) wakeBodiesAround(*c.object_);
            removeFromWorld(*c.object_, false);
        }
    } else if (c.representation_ == Collider::Representation::Child && c.body_) {
        // The entry is set to null, not erased; rebuildCompound removes the nulls. bodyChanged
        // queues the body so that the rebuild is sure to come.
        c.body_->compoundDirty_ = true;
        // by value: a child placed in this sync has no index in the compound yet
        std::replace(c.body_->children_.begin(), c.body_->children_.end(), &c, static_cast<Collider*>(nullptr));
        bodyChanged(*c.body_);
    }
    c.childIndex_ = -1;
    c.representation_ = Collider::Representation::None;
}

// The object is made once and reused later. It leaves the world before its shape and flags change
// and enters again at the end, because Bullet picks collision pairs on entry.
void PhysicsSystem::putOwnObject(Collider& c) {
    if (!c.object_) {
        c.object_ = std::make_unique<btCollisionObject>();
        c.object_->setUserPointer(&c);
        c.object_->setUserIndex(physics::kColliderObject);
    }
    btCollisionObject& o = *c.object_;
    removeFromWorld(o, false);
    o.setCollisionShape(c.shape_.get());
    // Under a body this covers what cannot join the compound: triggers, self-moving colliders and
    // meshes on a kinematic body. They count as moving, so they are kinematic and not static.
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

// Works out how the collider should be represented, compares that with how it is now, and then
// either rebuilds, just moves it, or leaves it alone. A change of body, shape or representation is
// structural; a new pose alone is not.
void PhysicsSystem::syncCollider(Collider& c) {
    if (c.detached_) return;
    const bool want = c.isActiveAndEnabled();
    const unsigned long long stamp = c.transform().changeStamp();
    const bool moved = stamp != c.stamp_;
    Rigidbody* body = want ? findBody(c) : nullptr;
    Vector3 scale = c.builtScale_;
    if (want && (moved || c.shapeDirty_ || !c.shape_)) {
        // The scale is built into the shape, so a different one calls for a new shape. It is
        // computed only when something changed, as lossyScale has to take the parents into
        // account.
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
            // Only a solid, non-mesh collider that does not move itself joins its body's compound.
            // The rest get their own object, with or without a body; a mesh under a dynamic body
            // gets nothing.
            rep = (body && !c.isTrigger_ && !c.isSelfMoving() && !isMesh) ? Rep::Child : Rep::Own;
        }
    }
    const bool structural = rep != c.representation_ || body != c.body_ || c.shapeDirty_ || c.structureDirty_;
    if (structural) {
        const bool wasIn = c.representation_ != Rep::None;
        // Must come before body_ and the shape change, so that the old body is told about the loss
        // and the old object is taken out of the world.
        dropRepresentation(c);
        c.body_ = rep == Rep::None ? nullptr : body;
        if (rep != Rep::None && (c.shapeDirty_ || !c.shape_)) {
            c.shape_ = c.buildShape(scale);
            c.builtScale_ = scale;
            c.shapeDirty_ = false;
        }
        // buildShape may give no shape; the collider then stays out of the world as if it were
        // disabled.
        if (!c.shape_) rep = Rep::None;
        if (rep == Rep::Own) putOwnObject(c);
        if (rep == Rep::Child) {
            Rigidbody& b = *c.body_;
            b.compoundDirty_ = true;
            if (std::find(b.children_.begin(), b.children_.end(), &c) == b.children_.end()) b.children_.push_back(&c);
            // The collider is only listed here. Its place in the compound and its childIndex_ come
            // from rebuildCompound, once all colliders of this sync are known.
            compoundBodies_.push_back(&b);
        }
        if (rep == Rep::None) {
            c.body_ = nullptr;
            // Contacts end only for a collider that was in the world; one that had no
            // representation has none to end.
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
        // bodies asleep where it was and where it is now wake; waking touches nothing of the moved
        // object, so both are woken in one pass after the move
        btVector3 beforeLo, beforeHi;
        if (isStatic) wakeBounds(o, beforeLo, beforeHi);
        o.setWorldTransform(toBullet(position, rotation));
        o.setInterpolationWorldTransform(o.getWorldTransform());
        world3d_->updateSingleAabb(&o);
        markMoved(o);
        if (isStatic) wakeBodiesAround(o, &beforeLo, &beforeHi);
    } else if (moved && rep == Rep::Child && !c.body_->compoundDirty_ && c.body_->compound_) {
        Vector3 position;
        Quaternion rotation;
        c.shapePose(position, rotation);
        // The pose is relative to the body's centre-of-mass frame, which is current because bodies
        // sync first. With the frame at (0, 1.5, 0) and the shape at (0, 1, 0), unrotated, the
        // child sits at (0, -0.5, 0).
        const btTransform local = c.body_->body_->getWorldTransform().inverse() * toBullet(position, rotation);
        btCompoundShape& compound = *c.body_->compound_;
        // A collider carried along by its body has a new stamp but the same local pose, so nothing
        // happens. Only one that moved within the body gets past this, and the index check keeps
        // out one without a slot.
        if (c.childIndex_ >= 0 && c.childIndex_ < compound.getNumChildShapes() &&
            !nearlySame(compound.getChildTransform(c.childIndex_), local)) {
            // The last argument recomputes the compound's own bounds, which the broadphase update
            // on the next line reads.
            compound.updateChildTransform(c.childIndex_, local, true);
            world3d_->updateSingleAabb(c.body_->body_.get());
            markMoved(*c.body_->body_);
        }
    }
    if (c.representation_ == Rep::Own && c.builtLayer_ != c.gameObject().layer()) {
        // pairs are chosen when the object enters the broadphase (a new object entered just now)
        if (!structural) refilter(c);
        c.builtLayer_ = c.gameObject().layer();
    }
    // Stored on each path, including for a disabled collider; its shape is checked against the
    // current scale if it is moved or rebuilt later.
    c.stamp_ = stamp;
}

void PhysicsSystem::rebuildCompound(Rigidbody& b) {
    btRigidBody& rb = *b.body_;
    const bool wasIn = rb.getBroadphaseHandle() != nullptr;
    // The body leaves the world while its shape is replaced, so no pair or contact refers to the
    // old compound. This also removes its handle, so applyBodyProperties below does not add the
    // body back too early.
    removeFromWorld(rb, true);
    // its colliders were listed as they joined; those that left since are null or belong elsewhere now
    std::erase_if(b.children_, [&](const Collider* c) {
        return !c || c->detached_ || c->body_ != &b || c->representation_ != Collider::Representation::Child;
    });
    // Serial order makes the compound the same however the colliders joined, and it decides which
    // collider comes first and so gives the body its material.
    std::sort(b.children_.begin(), b.children_.end(), [](const Collider* x, const Collider* y) { return x->serial_ < y->serial_; });
    b.children_.erase(std::unique(b.children_.begin(), b.children_.end()), b.children_.end());
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children_.size()));
    const btTransform inverse = rb.getWorldTransform().inverse();
    for (std::size_t i = 0; i < b.children_.size(); ++i) {
        Collider* c = b.children_[i];
        Vector3 position;
        Quaternion rotation;
        c->shapePose(position, rotation);
        compound->addChildShape(inverse * toBullet(position, rotation), c->shape_.get());
        // Matches the order of addChildShape, so the index can be used later to move this child
        // without a rebuild.
        c->childIndex_ = static_cast<int>(i);
    }
    // The body gets its new shape before the old compound is freed on the next line, so it does
    // not point at a deleted one. A body without colliders uses its empty shape, as Bullet needs
    // some shape.
    rb.setCollisionShape(b.children_.empty() ? static_cast<btCollisionShape*>(b.emptyShape_.get()) : compound.get());
    b.compound_ = std::move(compound);
    b.compoundDirty_ = false;
    // Has to follow the swap, because the inertia is computed from compound_ and the material from
    // the sorted children.
    applyBodyProperties(b);
    // A body that was out of the world before stays out.
    if (wasIn) addToWorld(rb, true);
}

// Each joint brings itself up to date, whichever one asked for it. This runs inside sync after the
// compounds are rebuilt, so the bodies have their final mass and pose.
void PhysicsSystem::syncJoints() {
    for (HingeJoint* j : joints_) j->sync(*this);
}

}  // namespace engine

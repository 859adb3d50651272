// Trigger and collision reports of PhysicsSystem: which pairs touch after a step, and the callbacks.
#include <algorithm>
#include <map>

#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

using physics::toEngine;

namespace {

enum Kind { kEnter = 0, kStay = 1, kExit = 2 };

/// Contact points this far apart still count as touching (metres): Bullet keeps resting contacts
/// within a small positive distance.
constexpr float kTouchSlop = 0.005f;

struct Touch {
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    float deepest = 1e30f;
    Vector3 point;
    Vector3 normalTowardsA;
    Vector3 impulseOnA;
};

/// Behaviours that hear about contacts of a collider: those of its object and, for a collider on a
/// child of a body, those of the body's object. Disabled behaviours are told too, so they can react
/// by enabling themselves.
std::vector<Ref<Behaviour>> receiversOf(const Collider& c) {
    std::vector<Ref<Behaviour>> out;
    auto addFrom = [&](const GameObject& g) {
        if (!g.activeInHierarchy()) return;
        for (const auto& comp : g.components()) {
            if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && b->hadCreate()) out.emplace_back(b);
        }
    };
    addFrom(c.gameObject());
    if (Rigidbody* body = c.attachedRigidbody(); body && &body->gameObject() != &c.gameObject()) {
        addFrom(body->gameObject());
    }
    return out;
}

}  // namespace

void PhysicsSystem::queueExits(Collider& c, bool destroyed) {
    std::vector<PairState> leaving;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.a.get() == &c || it->second.b.get() == &c) {
            leaving.push_back(it->second);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    if (!destroyed) {
        pendingExits_.insert(pendingExits_.end(), leaving.begin(), leaving.end());
        return;
    }
    for (auto it = pendingExits_.begin(); it != pendingExits_.end();) {
        if (it->a.get() == &c || it->b.get() == &c) {
            leaving.push_back(*it);
            it = pendingExits_.erase(it);
        } else {
            ++it;
        }
    }
    // the destroyed side is going away: only the other side hears of it, now, while both still exist
    for (const PairState& p : leaving) {
        Collider* other = p.a.get() == &c ? p.b.get() : p.a.get();
        if (!other) continue;
        if (p.trigger) deliverTrigger(*other, c, kExit);
        else deliverCollision(*other, c, kExit, Vector3::zero(), Vector3::zero(), Vector3::zero(), Vector3::zero(), 0.0f);
    }
}

void PhysicsSystem::reportContacts() {
    std::map<PairKey, Touch> current;
    const int manifolds = dispatcher_->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
        const int n = manifold->getNumContacts();
        if (n == 0) continue;
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        for (int i = 0; i < n; ++i) {
            const btManifoldPoint& p = manifold->getContactPoint(i);
            Collider* c0 = colliderOf(o0, p.m_index0);
            Collider* c1 = colliderOf(o1, p.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const bool trigger = c0->isTrigger() || c1->isTrigger();
            if (p.getDistance() > (trigger ? 0.0f : kTouchSlop)) continue;
            if (!trigger) {
                // collision reports need a simulated body; a controller's own moves are reported as
                // hits, but a body striking a controller is a collision for both sides
                auto simulated = [](const Collider* c) {
                    return c->representation_ == Collider::Representation::Child && c->body_ && !c->body_->isKinematic();
                };
                if (!simulated(c0) && !simulated(c1)) continue;
            }
            const bool firstIsA = c0->serial() < c1->serial();
            Collider* a = firstIsA ? c0 : c1;
            Collider* b = firstIsA ? c1 : c0;
            Touch& t = current[PairKey(a->serial(), b->serial())];
            t.a = a;
            t.b = b;
            t.trigger = trigger;
            // normalWorldOnB points from body 1 towards body 0
            const Vector3 towards0 = toEngine(p.m_normalWorldOnB);
            const Vector3 towardsA = firstIsA ? towards0 : -towards0;
            t.impulseOnA += towardsA * p.getAppliedImpulse();
            if (p.getDistance() < t.deepest) {
                t.deepest = p.getDistance();
                t.point = (toEngine(p.getPositionWorldOnA()) + toEngine(p.getPositionWorldOnB())) * 0.5f;
                t.normalTowardsA = towardsA;
            }
        }
    }

    auto velocityOf = [](const Collider& c) {
        const Rigidbody* b = c.body_;
        return b ? b->stepStartVelocity_ : Vector3::zero();
    };
    struct Event {
        PairState pair;
        int kind;
        Touch touch;
    };
    std::vector<Event> events;
    for (PairState& p : pendingExits_) events.push_back(Event{p, kExit, Touch{}});
    pendingExits_.clear();
    for (const auto& [key, state] : pairs_) {
        if (!current.count(key)) events.push_back(Event{state, kExit, Touch{}});
    }
    std::map<PairKey, PairState> next;
    for (const auto& [key, touch] : current) {
        PairState state{Ref<Collider>(touch.a), Ref<Collider>(touch.b), touch.trigger};
        auto old = pairs_.find(key);
        // a pair that turned from trigger to solid (or back) ends and starts again
        if (old != pairs_.end() && old->second.trigger != touch.trigger) {
            events.push_back(Event{old->second, kExit, Touch{}});
            old = pairs_.end();
        }
        events.push_back(Event{state, old == pairs_.end() ? kEnter : kStay, touch});
        next.emplace(key, state);
    }
    pairs_ = std::move(next);

    for (const Event& e : events) {
        Collider* a = e.pair.a.get();
        Collider* b = e.pair.b.get();
        if (!a || !b) continue;
        if (e.pair.trigger) {
            deliverTrigger(*a, *b, e.kind);
            if ((a = e.pair.a.get()) && (b = e.pair.b.get())) deliverTrigger(*b, *a, e.kind);
            continue;
        }
        const Vector3 va = e.kind == kExit ? Vector3::zero() : velocityOf(*a);
        const Vector3 vb = e.kind == kExit ? Vector3::zero() : velocityOf(*b);
        const Touch& t = e.touch;
        deliverCollision(*a, *b, e.kind, vb - va, t.impulseOnA, t.point, t.normalTowardsA, t.deepest);
        if ((a = e.pair.a.get()) && (b = e.pair.b.get())) {
            deliverCollision(*b, *a, e.kind, va - vb, -t.impulseOnA, t.point, -t.normalTowardsA, t.deepest);
        }
    }
}

void PhysicsSystem::deliverTrigger(Collider& self, Collider& other, int kind) {
    static const char* const kNames[] = {"onTriggerEnter", "onTriggerStay", "onTriggerExit"};
    Ref<Collider> otherRef(other);
    for (const Ref<Behaviour>& r : receiversOf(self)) {
        Behaviour* b = r.get();
        Collider* o = otherRef.get();
        if (!b || !o) continue;
        world_.guarded(b, kNames[kind], [&] {
            if (kind == kEnter) b->onTriggerEnter(*o);
            else if (kind == kStay) b->onTriggerStay(*o);
            else b->onTriggerExit(*o);
        });
    }
}

void PhysicsSystem::deliverCollision(Collider& self, Collider& other, int kind, const Vector3& relativeVelocity,
                                     const Vector3& impulse, const Vector3& point, const Vector3& normal,
                                     float separation) {
    static const char* const kNames[] = {"onCollisionEnter", "onCollisionStay", "onCollisionExit"};
    Collision collision;
    collision.collider = &other;
    collision.gameObject = &other.gameObject();
    collision.transform = &other.transform();
    collision.rigidbody = other.attachedRigidbody();
    collision.relativeVelocity = relativeVelocity;
    collision.impulse = impulse;
    if (kind != kExit) collision.contacts.push_back(ContactPoint{point, normal, &self, &other, separation});
    Ref<Collider> otherRef(other);
    for (const Ref<Behaviour>& r : receiversOf(self)) {
        Behaviour* b = r.get();
        if (!b || !otherRef.get()) continue;
        world_.guarded(b, kNames[kind], [&] {
            if (kind == kEnter) b->onCollisionEnter(collision);
            else if (kind == kStay) b->onCollisionStay(collision);
            else b->onCollisionExit(collision);
        });
    }
}

}  // namespace engine

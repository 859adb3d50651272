// Trigger and collision reports of PhysicsSystem: which pairs touch after a step, and the callbacks.
#include <algorithm>
#include <deque>

#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/contact_receivers.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/query_filter.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

using physics::toEngine;

namespace {

enum Kind { kEnter = 0, kStay = 1, kExit = 2 };

/// Contact points this far apart still count as touching (metres): Bullet keeps resting contacts
/// within a small positive distance.
constexpr float kTouchSlop = 0.005f;

constexpr HookMask kTriggerHookOf[] = {hookBit(Hook::TriggerEnter), hookBit(Hook::TriggerStay), hookBit(Hook::TriggerExit)};
constexpr HookMask kCollisionHookOf[] = {hookBit(Hook::CollisionEnter), hookBit(Hook::CollisionStay),
                                         hookBit(Hook::CollisionExit)};
constexpr HookMask kContactHooks = kTriggerHooks | kCollisionHooks;

std::size_t hashOf(const std::pair<std::uint64_t, std::uint64_t>& key) {
    std::uint64_t h = key.first * 0x9E3779B97F4A7C15ull;
    h ^= key.second + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
    return static_cast<std::size_t>(h ^ (h >> 29));
}

/// Leases one of the system's receiver lists for a delivery (deliveries may nest through callbacks).
struct ReceiverLease {
    std::deque<std::vector<Ref<Behaviour>>>& lists;
    int& depth;
    std::vector<Ref<Behaviour>>* list;
    // a deque: a nested delivery that adds a list leaves the outer ones where they are
    ReceiverLease(std::deque<std::vector<Ref<Behaviour>>>& l, int& d) : lists(l), depth(d) {
        if (static_cast<int>(lists.size()) <= depth) lists.resize(static_cast<std::size_t>(depth) + 1);
        list = &lists[static_cast<std::size_t>(depth++)];
        list->clear();
    }
    ~ReceiverLease() {
        list->clear();
        --depth;
    }
    ReceiverLease(const ReceiverLease&) = delete;
    ReceiverLease& operator=(const ReceiverLease&) = delete;
};

}  // namespace

Collider* PhysicsSystem::soleCollider(const btCollisionObject* o) {
    if (o->getUserIndex() == physics::kColliderObject) return static_cast<Collider*>(o->getUserPointer());
    if (o->getUserIndex() == physics::kBodyObject) {
        const auto* b = static_cast<const Rigidbody*>(o->getUserPointer());
        if (b->children_.size() == 1) return b->children_.front();
    }
    return nullptr;
}

inline bool PhysicsSystem::bodyKnown(const Collider& c) const {
    // after a sync every collider in the world knows its body, until a link above it changes
    return c.system_ == this && c.representation_ != Collider::Representation::None && !c.queued_ && !c.detached_ &&
           !syncing_ && syncedHierarchy_ == Transform::hierarchyStamp();
}

Rigidbody* PhysicsSystem::cachedBody(const Collider& c, bool& known) const {
    known = bodyKnown(c);
    return known ? c.body_ : nullptr;
}

inline bool PhysicsSystem::mayHear(const Collider& c, HookMask hooks) const {
    // the look-ups collectReceivers keeps, read without touching them: most resting pairs have no one
    // listening on either side
    const physics::ContactReceivers* r = c.receivers_.get();
    if (!r) return true;
    const GameObject& g = c.gameObject();
    if (g.activeInHierarchy() && (!r->own.holdsFor(g) || (r->own.hooks & hooks) != 0)) return true;
    if (!bodyKnown(c)) return true;
    const Rigidbody* body = c.body_;
    if (!body || &body->gameObject() == &g) return false;
    const GameObject& bodyObject = body->gameObject();
    return bodyObject.activeInHierarchy() && (!r->body.holdsFor(bodyObject) || (r->body.hooks & hooks) != 0);
}

/// Behaviours that hear about contacts of a collider: those of its object and, for a collider on a
/// child of a body, those of the body's object. Disabled behaviours are told too, so they can react
/// by enabling themselves. Only classes that override one of the hooks are asked.
void PhysicsSystem::collectReceivers(const Collider& c, HookMask hooks, std::vector<Ref<Behaviour>>& out) const {
    // resting pairs report every step; the objects' receivers are looked up again only when their
    // components changed
    if (!c.receivers_) c.receivers_ = std::make_unique<physics::ContactReceivers>();
    auto addFrom = [&](const GameObject& g, physics::ObjectReceivers& receivers) {
        if (!g.activeInHierarchy()) return;
        if (!receivers.holdsFor(g)) receivers.rebuild(g, kContactHooks);
        for (const auto& [behaviour, mask] : receivers.list) {
            if (mask & hooks) out.push_back(behaviour);
        }
    };
    addFrom(c.gameObject(), c.receivers_->own);
    bool known = false;
    Rigidbody* body = cachedBody(c, known);
    if (!known) body = c.attachedRigidbody();
    if (body && &body->gameObject() != &c.gameObject()) addFrom(body->gameObject(), c.receivers_->body);
}

void PhysicsSystem::queueExits(Collider& c, bool destroyed) {
    std::vector<PairState> leaving;
    std::erase_if(pairs_, [&](const PairState& p) {
        if (p.a.get() != &c && p.b.get() != &c) return false;
        leaving.push_back(p);
        return true;
    });
    if (!destroyed) {
        pendingExits_.insert(pendingExits_.end(), leaving.begin(), leaving.end());
        return;
    }
    std::erase_if(pendingExits_, [&](const PairState& p) {
        if (p.a.get() != &c && p.b.get() != &c) return false;
        leaving.push_back(p);
        return true;
    });
    // the destroyed side is going away: only the other side hears of it, now, while both still exist
    for (const PairState& p : leaving) {
        Collider* other = p.a.get() == &c ? p.b.get() : p.a.get();
        if (!other) continue;
        if (p.trigger) deliverTrigger(*other, c, kExit);
        else deliverCollision(*other, c, kExit, Vector3::zero(), Vector3::zero(), Vector3::zero(), Vector3::zero(), 0.0f);
    }
}

void PhysicsSystem::growTouchTable() {
    std::size_t size = 64;
    while (size < touches_.size() * 2 + 2) size <<= 1;
    touchSlots_.assign(size, 0);
    const std::size_t mask = size - 1;
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        std::size_t at = hashOf(touches_[i].key) & mask;
        while (touchSlots_[at] != 0) at = (at + 1) & mask;
        touchSlots_[at] = static_cast<std::uint32_t>(i + 1);
    }
}

inline std::uint32_t PhysicsSystem::touchOf(const PairKey& key, bool make) {
    const std::size_t mask = touchSlots_.size() - 1;
    std::size_t at = hashOf(key) & mask;
    for (;;) {
        const std::uint32_t slot = touchSlots_[at];
        if (slot == 0) break;
        if (touches_[slot - 1].key == key) return slot - 1;
        at = (at + 1) & mask;
    }
    if (!make) return kNoTouch;
    const auto index = static_cast<std::uint32_t>(touches_.size());
    touches_.emplace_back();
    touches_.back().key = key;
    touchSlots_[at] = index + 1;
    if (touches_.size() * 2 > touchSlots_.size()) growTouchTable();
    return index;
}

void PhysicsSystem::reportContacts() {
    // Which pairs touch now: one entry per pair, the points of its manifolds summed in their order.
    const int manifolds = dispatcher_->getNumManifolds();
    touches_.clear();
    std::size_t tableSize = 64;
    while (tableSize < static_cast<std::size_t>(manifolds) * 2 + 2) tableSize <<= 1;
    if (touchSlots_.size() < tableSize) touchSlots_.resize(tableSize);
    std::fill(touchSlots_.begin(), touchSlots_.end(), 0u);

    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
        const int n = manifold->getNumContacts();
        if (n == 0) continue;
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        Collider* sole0 = soleCollider(o0);
        Collider* sole1 = soleCollider(o1);
        // the pair of the previous point, and what was decided for it
        Collider* last0 = nullptr;
        Collider* last1 = nullptr;
        bool lastCounts = false;
        bool lastTrigger = false;
        std::uint32_t lastTouch = kNoTouch;
        auto decide = [&](Collider* c0, Collider* c1) {
            last0 = c0;
            last1 = c1;
            lastTouch = kNoTouch;
            lastCounts = c0 && c1 && c0 != c1;
            if (!lastCounts) return;
            lastTrigger = c0->isTrigger() || c1->isTrigger();
            if (lastTrigger) return;
            // collision reports need a simulated body; a controller's own moves are reported as hits, but a
            // body striking a controller is a collision for both sides
            auto simulated = [](const Collider* c) {
                return c->representation_ == Collider::Representation::Child && c->body_ && !c->body_->isKinematic();
            };
            if (!simulated(c0) && !simulated(c1)) lastCounts = false;
        };
        auto add = [&](const btManifoldPoint& p, Collider* c0, Collider* c1) {
            if (p.getDistance() > (lastTrigger ? 0.0f : kTouchSlop)) return;
            const bool firstIsA = c0->serial() < c1->serial();
            if (lastTouch == kNoTouch) {
                Collider* a = firstIsA ? c0 : c1;
                Collider* b = firstIsA ? c1 : c0;
                lastTouch = touchOf(PairKey(a->serial(), b->serial()), true);
                Touch& t = touches_[lastTouch];
                t.a = a;
                t.b = b;
                t.trigger = lastTrigger;
            }
            Touch& t = touches_[lastTouch];
            // normalWorldOnB points from body 1 towards body 0
            const Vector3 towards0 = toEngine(p.m_normalWorldOnB);
            const Vector3 towardsA = firstIsA ? towards0 : -towards0;
            t.impulseOnA += towardsA * p.getAppliedImpulse();
            if (p.getDistance() < t.deepest) {
                t.deepest = p.getDistance();
                t.point = (toEngine(p.getPositionWorldOnA()) + toEngine(p.getPositionWorldOnB())) * 0.5f;
                t.normalTowardsA = towardsA;
            }
        };
        if (sole0 && sole1) {
            // every point stands for the same pair
            decide(sole0, sole1);
            if (!lastCounts) continue;
            for (int i = 0; i < n; ++i) add(manifold->getContactPoint(i), sole0, sole1);
            continue;
        }
        for (int i = 0; i < n; ++i) {
            const btManifoldPoint& p = manifold->getContactPoint(i);
            Collider* c0 = sole0 ? sole0 : colliderOf(o0, p.m_index0);
            Collider* c1 = sole1 ? sole1 : colliderOf(o1, p.m_index1);
            if (c0 != last0 || c1 != last1 || i == 0) decide(c0, c1);
            if (lastCounts) add(p, c0, c1);
        }
    }

    // The events, in the order of pair keys: exits first, then every pair touching now.
    events_.clear();
    for (PairState& p : pendingExits_) events_.push_back(ContactEvent{std::move(p), kExit, kNoTouch});
    pendingExits_.clear();
    pairTouches_.resize(pairs_.size());
    // whether every pair of the last step touches still, as it did (no switch between trigger and solid)
    bool allStay = true;
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        const std::uint32_t t = touchOf(pairs_[i].key, false);
        pairTouches_[i] = t;
        if (t == kNoTouch) {
            events_.push_back(ContactEvent{pairs_[i], kExit, kNoTouch});
            allStay = false;
        } else {
            touches_[t].known = true;
            allStay = allStay && touches_[t].trigger == pairs_[i].trigger;
        }
    }
    freshTouches_.clear();
    for (std::uint32_t t = 0; t < touches_.size(); ++t) {
        if (!touches_[t].known) freshTouches_.push_back(t);
    }
    if (allStay && freshTouches_.empty()) {
        // the pairs are those of the last step: each one stays, and the list is kept as it is
        for (std::size_t i = 0; i < pairs_.size(); ++i) events_.push_back(ContactEvent{pairs_[i], kStay, pairTouches_[i]});
    } else {
        mergePairs();
    }
    deliverEvents();
}

void PhysicsSystem::mergePairs() {
    std::sort(freshTouches_.begin(), freshTouches_.end(),
              [this](std::uint32_t x, std::uint32_t y) { return touches_[x].key < touches_[y].key; });
    nextPairs_.clear();
    std::size_t fresh = 0;
    auto add = [&](std::uint32_t t, const PairState* old) {
        const Touch& touch = touches_[t];
        if (old && old->trigger == touch.trigger) {
            // the same colliders as before (a key is never given to another), so the same state
            events_.push_back(ContactEvent{*old, kStay, t});
            nextPairs_.push_back(*old);
            return;
        }
        PairState state{touch.key, Ref<Collider>(touch.a), Ref<Collider>(touch.b), touch.trigger};
        // a pair that turned from trigger to solid (or back) ends and starts again
        if (old && old->trigger != touch.trigger) {
            events_.push_back(ContactEvent{*old, kExit, kNoTouch});
            old = nullptr;
        }
        events_.push_back(ContactEvent{state, old ? kStay : kEnter, t});
        nextPairs_.push_back(std::move(state));
    };
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        const PairState& p = pairs_[i];
        const std::uint32_t t = pairTouches_[i];
        if (t == kNoTouch) continue;
        while (fresh < freshTouches_.size() && touches_[freshTouches_[fresh]].key < p.key) add(freshTouches_[fresh++], nullptr);
        add(t, &p);
    }
    while (fresh < freshTouches_.size()) add(freshTouches_[fresh++], nullptr);
    pairs_.swap(nextPairs_);
}

void PhysicsSystem::deliverEvents() {
    auto velocityOf = [](const Collider& c) {
        const Rigidbody* b = c.body_;
        return b ? b->stepStartVelocity_ : Vector3::zero();
    };
    static const Touch kNone{};
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const ContactEvent& e = events_[i];
        Collider* a = e.pair.a.get();
        Collider* b = e.pair.b.get();
        if (!a || !b) continue;
        // a side nobody listens on is passed over here, before a delivery is set up for it
        if (e.pair.trigger) {
            const HookMask hook = kTriggerHookOf[e.kind];
            if (mayHear(*a, hook)) deliverTrigger(*a, *b, e.kind);
            if ((a = e.pair.a.get()) && (b = e.pair.b.get()) && mayHear(*b, hook)) deliverTrigger(*b, *a, e.kind);
            continue;
        }
        const HookMask hook = kCollisionHookOf[e.kind];
        const bool hearA = mayHear(*a, hook);
        if (!hearA && !mayHear(*b, hook)) continue;
        const Vector3 va = e.kind == kExit ? Vector3::zero() : velocityOf(*a);
        const Vector3 vb = e.kind == kExit ? Vector3::zero() : velocityOf(*b);
        const Touch& t = e.touch == kNoTouch ? kNone : touches_[e.touch];
        if (hearA) deliverCollision(*a, *b, e.kind, vb - va, t.impulseOnA, t.point, t.normalTowardsA, t.deepest);
        if ((a = e.pair.a.get()) && (b = e.pair.b.get()) && mayHear(*b, hook)) {
            deliverCollision(*b, *a, e.kind, va - vb, -t.impulseOnA, t.point, -t.normalTowardsA, t.deepest);
        }
    }
    events_.clear();
}

void PhysicsSystem::deliverTrigger(Collider& self, Collider& other, int kind) {
    static const char* const kNames[] = {"onTriggerEnter", "onTriggerStay", "onTriggerExit"};
    ReceiverLease lease(receiverLists_, receiverDepth_);
    collectReceivers(self, kTriggerHookOf[kind], *lease.list);
    if (lease.list->empty()) return;
    Ref<Collider> otherRef(other);
    for (const Ref<Behaviour>& r : *lease.list) {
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
    ReceiverLease lease(receiverLists_, receiverDepth_);
    collectReceivers(self, kCollisionHookOf[kind], *lease.list);
    if (lease.list->empty()) return;
    Collision collision;
    collision.collider = &other;
    collision.gameObject = &other.gameObject();
    collision.transform = &other.transform();
    bool known = false;
    collision.rigidbody = cachedBody(other, known);
    if (!known) collision.rigidbody = other.attachedRigidbody();
    collision.relativeVelocity = relativeVelocity;
    collision.impulse = impulse;
    if (kind != kExit) collision.contacts.push_back(ContactPoint{point, normal, &self, &other, separation});
    Ref<Collider> otherRef(other);
    for (const Ref<Behaviour>& r : *lease.list) {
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

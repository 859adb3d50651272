// Character-controller moves of PhysicsSystem: lift for steps, slide along the sides, settle on the ground.
#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/math/mathf.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/query_filter.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

using physics::toBullet;
using physics::toEngine;

namespace {

struct SweepHit {
    bool hit = false;
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
    Collider* collider = nullptr;
};

struct Attempt {
    Vector3 position;
    CollisionFlags flags = CollisionFlags::None;
    std::vector<ControllerHit> hits;
    bool grounded = false;
    Vector3 groundNormal;
    float groundHeight = 0.0f;
};

constexpr int kSlideIterations = 4;
constexpr int kRecoveryIterations = 4;

/// The push out of the deepest contact, without any part that would drive the capsule into another
/// collider it touches; zero when what it touches holds it from every side the push may take.
Vector3 recoveryPush(const physics::OverlapCallback& overlap) {
    Vector3 push = toEngine(overlap.push) * 1.001f;
    for (const physics::OverlapCallback::Contact& c : overlap.contacts) {
        const Vector3 out = toEngine(c.out);
        const float into = Vector3::dot(push, out);
        if (into < 0.0f) push -= out * into;
    }
    // Removing the part into one collider may turn the push into another one met at an angle.
    for (const physics::OverlapCallback::Contact& c : overlap.contacts) {
        if (Vector3::dot(push, toEngine(c.out)) < -1e-5f) return Vector3::zero();
    }
    return push;
}

}  // namespace

void PhysicsSystem::moveController(CharacterController& cc, const Vector3& motion) {
    sync();
    Transform& t = cc.transform();
    const Vector3 startObject = t.position();
    const float dt = Time::deltaTime();
    const float moveLength = motion.magnitude();
    if (moveLength < cc.minMoveDistance_) {
        cc.flags_ = CollisionFlags::None;
        cc.velocity_ = Vector3::zero();
        return;
    }
    if (cc.representation_ != Collider::Representation::Own || !cc.object_ || !cc.shape_) {
        // not in the world (no usable shape): nothing to meet
        t.setPosition(startObject + motion);
        cc.flags_ = CollisionFlags::None;
        cc.velocity_ = dt > 0.0f ? motion / dt : Vector3::zero();
        return;
    }

    auto* capsule = static_cast<btConvexShape*>(cc.shape_.get());
    btCollisionObject& self = *cc.object_;
    Vector3 centre;
    Quaternion upright;
    cc.shapePose(centre, upright);
    const Vector3 offset = centre - startObject;
    const float skin = cc.skinWidth_;
    const float cosLimit = std::cos(cc.slopeLimit_ * mathf::kDeg2Rad);

    physics::QueryFilter filter;
    filter.self = &cc;
    filter.against = &cc;
    filter.system = this;
    filter.hitTriggers = false;

    auto place = [&](const Vector3& p) { self.setWorldTransform(toBullet(p, Quaternion::identity())); };

    auto sweep = [&](const Vector3& from, const Vector3& direction, float distance) {
        SweepHit h;
        if (distance <= 1e-7f) return h;
        physics::ClosestSweepCallback cb(filter, from, 0.0f, direction);
        world3d_->convexSweepTest(capsule, toBullet(from, Quaternion::identity()),
                                  toBullet(from + direction * distance, Quaternion::identity()), cb, 0.0f);
        if (!cb.collider) return h;
        h.hit = true;
        h.distance = cb.m_closestHitFraction * distance;
        h.point = toEngine(cb.point);
        h.normal = toEngine(cb.normal).normalized();
        h.collider = cb.collider;
        return h;
    };

    // Push out of anything that moved into the capsule since the last move. Nothing did while the
    // capsule is where the last move left it, clear of everything, and nothing near it has moved or
    // changed since: then the test is not made.
    place(centre);
    bool clear = cc.settled_ && cc.settledStamp_ == t.changeStamp() && cc.changedAt_ <= cc.settledSerial_ &&
                 !changedNear(self, cc.settledSerial_);
    for (int i = 0; i < kRecoveryIterations && !clear; ++i) {
        place(centre);
        physics::OverlapCallback overlap(filter, &self);
        world3d_->contactTest(&self, overlap);
        if (!overlap.penetrating) {
            clear = true;
            break;
        }
        const Vector3 push = recoveryPush(overlap);
        const float length = push.magnitude();
        if (length < 1e-6f) break;  // held between what it touches: it stays where it is
        // The push is swept like a move, so whatever shoves the capsule, it stops at what is in the way.
        const Vector3 direction = push / length;
        filter.skip = &overlap.colliders;
        const SweepHit h = sweep(centre, direction, length + skin);
        filter.skip = nullptr;
        centre += direction * (h.hit ? std::clamp(h.distance - skin, 0.0f, length) : length);
        if (h.hit) break;
    }

    // The sweep normal at an edge points from the edge to the capsule; the face beyond the edge, on which
    // the capsule is stepping, tells whether the ground is walkable.
    auto surfaceNormal = [&](const SweepHit& h, const Vector3& capsuleCentre) {
        Vector3 outwards(h.point.x - capsuleCentre.x, 0.0f, h.point.z - capsuleCentre.z);
        outwards = outwards.normalized();
        const Vector3 from = h.point + outwards * 0.02f + Vector3::up() * 0.05f;
        const btVector3 a = toBullet(from), b = toBullet(from + Vector3::down() * 0.1f);
        physics::ClosestRayCallback ray(filter, a, b);
        world3d_->rayTest(a, b, ray);
        return ray.collider ? toEngine(ray.normal).normalized() : h.normal;
    };

    const Vector3 origin = centre;
    float radius = 0.0f, halfHeight = 0.0f;
    cc.worldSize(radius, halfHeight);
    // what the capsule touches higher than this above its feet is a wall, however it is shaped
    const float stepTop = origin.y - halfHeight + cc.stepOffset_ + 1e-3f;
    const Vector3 moveDirection = motion / moveLength;
    const Vector3 horizontal(motion.x, 0.0f, motion.z);
    const float rise = std::max(motion.y, 0.0f);
    const float fall = std::max(-motion.y, 0.0f);

    auto record = [&](Attempt& a, const SweepHit& h, const Vector3& at) {
        for (const ControllerHit& existing : a.hits) {
            if (existing.collider == h.collider) return;
        }
        ControllerHit ch;
        ch.controller = &cc;
        ch.collider = h.collider;
        ch.gameObject = &h.collider->gameObject();
        ch.transform = &h.collider->transform();
        ch.rigidbody = h.collider->attachedRigidbody();
        ch.point = h.point;
        ch.normal = h.normal;
        ch.moveDirection = moveDirection;
        ch.moveLength = (at - origin).magnitude();
        a.hits.push_back(ch);
    };

    auto attempt = [&](float stepUp) {
        Attempt a;
        Vector3 p = origin;
        // up: the wanted rise, then the step lift
        float climbed = 0.0f;
        const float up = rise + stepUp;
        if (up > 0.0f) {
            const SweepHit h = sweep(p, Vector3::up(), up + skin);
            climbed = up;
            if (h.hit) {
                climbed = std::clamp(h.distance - skin, 0.0f, up);
                if (climbed < rise) {
                    a.flags = a.flags | CollisionFlags::Above;
                    record(a, h, p + Vector3::up() * climbed);
                }
            }
            p.y += climbed;
        }
        const float lifted = std::max(0.0f, climbed - rise);
        // sides: slide along what is met
        Vector3 remaining = horizontal;
        for (int i = 0; i < kSlideIterations; ++i) {
            const float distance = remaining.magnitude();
            if (distance < 1e-6f) break;
            const Vector3 direction = remaining / distance;
            const SweepHit h = sweep(p, direction, distance + skin);
            if (!h.hit) {
                p += remaining;
                break;
            }
            const float travel = std::clamp(h.distance - skin, 0.0f, distance);
            p += direction * travel;
            record(a, h, p);
            Vector3 rest = direction * (distance - travel);
            if (h.normal.y >= cosLimit && h.point.y <= stepTop) {
                rest = Vector3::projectOnPlane(rest, h.normal);  // walkable: follow the slope
            } else {
                a.flags = a.flags | CollisionFlags::Sides;
                Vector3 wall(h.normal.x, 0.0f, h.normal.z);
                wall = wall.normalized();
                rest = rest - wall * Vector3::dot(rest, wall);
                rest.y = 0.0f;
            }
            remaining = rest;
        }
        // down: the wanted fall plus the lift, so steps are climbed and flat ground is found again
        const float down = fall + lifted;
        const SweepHit g = sweep(p, Vector3::down(), down + skin);
        if (g.hit) {
            p.y -= std::clamp(g.distance - skin, 0.0f, down);
            a.flags = a.flags | CollisionFlags::Below;
            a.grounded = true;
            a.groundNormal = surfaceNormal(g, p);
            a.groundHeight = g.point.y;
            record(a, g, p);
        } else {
            p.y -= down;
        }
        a.position = p;
        return a;
    };

    const float stepUp = (horizontal.sqrMagnitude() > 1e-12f) ? cc.stepOffset_ : 0.0f;
    Attempt result = attempt(stepUp);
    if (stepUp > 0.0f) {
        const float gained = result.position.y - origin.y;
        const bool steepLanding = result.grounded && result.groundNormal.y < cosLimit;
        const bool tooHigh = gained > cc.stepOffset_ + rise + 1e-3f ||
                             (result.grounded && gained > 1e-3f && result.groundHeight > stepTop + rise);
        // the lift carried it onto a slope too steep, or higher than a step may be
        if ((steepLanding && gained > 1e-3f) || tooHigh) result = attempt(0.0f);
    }

    place(result.position);
    self.setInterpolationWorldTransform(self.getWorldTransform());
    world3d_->updateSingleAabb(&self);
    markMoved(self);
    t.setPosition(result.position - offset);
    cc.stamp_ = t.changeStamp();
    // sweeps from a clear start end clear
    cc.settled_ = clear;
    cc.settledStamp_ = cc.stamp_;
    cc.settledSerial_ = motionSerial_;
    cc.flags_ = result.flags;
    cc.velocity_ = dt > 0.0f ? (t.position() - startObject) / dt : Vector3::zero();

    if (result.hits.empty()) return;
    std::vector<Ref<Behaviour>> receivers;
    for (const auto& comp : cc.gameObject().components()) {
        if (!(comp->hooks() & hookBit(Hook::ControllerHit))) continue;
        auto* b = static_cast<Behaviour*>(comp.get());  // only behaviours have hooks
        if (b->hadCreate()) receivers.emplace_back(b);
    }
    Ref<Collider> selfRef(cc);
    for (const ControllerHit& hit : result.hits) {
        Ref<Collider> other(hit.collider);
        for (const Ref<Behaviour>& r : receivers) {
            Behaviour* b = r.get();
            if (!b || !selfRef.get() || !other.get() || !cc.gameObject().activeInHierarchy()) continue;
            world_.guarded(b, "onControllerHit", [&] { b->onControllerHit(hit); });
        }
    }
}

}  // namespace engine

/*
 * Casts rays at small scenes to check that PhysicsSystem reuses its last ray answer while nothing
 * has changed and drops it once something has. cast() turns a RaycastHit into an Answer of names
 * and numbers, and the parameterised test compares a changed world's answer with that of a world
 * that had cast no ray before the change. The other tests read bulletRayTests() before and after a
 * ray to tell a reused answer from a fresh one. One ray is remembered at a time, which
 * RayScene::uncached() relies on.
 */
#include "engine/physics/physics_system.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "engine/physics/physics.hpp"
#include "physics_test_world.hpp"

using namespace engine;
using physics_test::PhysicsWorld;

namespace {

// Bits 0 and 10 are set, giving 1 + 1024 = 1025. Layer 3 has bit value 8, which is not in the
// mask, so moving an object there hides it from the ray.
constexpr int kRayLayers = 1 | (1 << 10);
constexpr int kOutsideLayer = 3;
const Vector3 kOrigin(0.0f, 1.0f, 0.0f);
const Vector3 kAlong(1.0f, 0.0f, 0.0f);
constexpr float kReach = 10.0f;

/// What a ray answered, by names, so answers of two worlds compare.
struct Answer {
    bool hit = false;
    std::string collider;
    std::string body;
    bool refAlive = false;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    int triangle = -1;

    bool operator==(const Answer& o) const {
        // The distance is compared without a tolerance, because a remembered answer has to equal a
        // fresh one exactly.
        return hit == o.hit && collider == o.collider && body == o.body && refAlive == o.refAlive &&
               point == o.point && normal == o.normal && distance == o.distance && triangle == o.triangle;
    }
    // GoogleTest finds this by argument-dependent lookup and prints a readable answer when a
    // comparison fails.
    friend void PrintTo(const Answer& a, std::ostream* os) {
        if (!a.hit) {
            *os << "miss";
            return;
        }
        *os << a.collider << " (body '" << a.body << "', ref " << (a.refAlive ? "alive" : "null") << ") at "
            << a.distance << " m, point (" << a.point.x << ", " << a.point.y << ", " << a.point.z << "), normal ("
            << a.normal.x << ", " << a.normal.y << ", " << a.normal.z << "), triangle " << a.triangle;
    }
};

Answer cast(PhysicsSystem& system, const Vector3& origin = kOrigin) {
    RaycastHit hit;
    Answer a;
    a.hit = system.raycast(origin, kAlong, kReach, kRayLayers, false, &hit);
    // On a miss the other fields keep their defaults, so two misses compare equal.
    if (!a.hit) return a;
    // If an outdated answer names a destroyed collider, the reference no longer yields the raw
    // pointer. Comparing the two addresses shows this without reading through the pointer.
    a.refAlive = hit.colliderRef.get() == hit.collider;
    if (!a.refAlive) {
        a.collider = "(destroyed)";  // never read through
        return a;
    }
    a.collider = hit.collider->gameObject().name();
    a.body = hit.rigidbody ? hit.rigidbody->gameObject().name() : "";
    a.point = hit.point;
    a.normal = hit.normal;
    a.distance = hit.distance;
    a.triangle = hit.triangleIndex;
    return a;
}

/// Along the ray (+x at y = 1): Near's face at x = 2.5 and Far's at 5.5. Beside it, each waiting for a
/// change to bring it onto the ray: a disabled collider, an inactive object, a kinematic body carrying a
/// child box, a body without gravity above the ray and a character controller.
struct RayScene {
    PhysicsWorld w;
    PhysicsSystem& system = w.tw.world().system<PhysicsSystem>();
    GameObject& near = w.box("Near", Vector3(3.0f, 1.0f, 0.0f), Vector3::one());
    GameObject& far = w.box("Far", Vector3(6.0f, 1.0f, 0.0f), Vector3::one());
    // Its front face would be at 1.5 - 0.25 = 1.25, ahead of Near's at 2.5, so enabling it changes
    // the answer. Dormant works the same way with its face at 0.95.
    GameObject& hidden = w.box("Hidden", Vector3(1.5f, 1.0f, 0.0f), Vector3::one() * 0.5f);
    GameObject& dormant = w.box("Dormant", Vector3(1.2f, 1.0f, 0.0f), Vector3::one() * 0.5f);
    GameObject& holder = w.tw.create("Holder");
    GameObject& carried = w.box("Carried", Vector3(1.5f, 1.0f, 5.0f), Vector3::one() * 0.5f);
    GameObject& drop = w.box("Drop", Vector3(2.0f, 1.9f, 0.0f), Vector3::one() * 0.5f);
    // Stands 3 m beside the ray. A move of -3 in z puts it on the ray; a radius of 3.05 reaches
    // 0.05 m past it, touching the line from about x = 0.35 to 1.45, so the ray's origin stays
    // outside.
    CharacterController& walker = w.controller(Vector3(0.9f, 1.0f, 3.0f));

    RayScene() {
        hidden.getComponent<BoxCollider>()->setEnabled(false);
        dormant.setActive(false);
        holder.transform().setPosition(Vector3(1.5f, 1.0f, 5.0f));
        holder.addComponent<Rigidbody>().setIsKinematic(true);
        // Keeps the world pose. Holder already stands at the same point, so Carried's local
        // position becomes zero and a local z of -5 later puts it exactly on the ray.
        carried.transform().setParent(&holder.transform(), true);
        drop.addComponent<Rigidbody>().setUseGravity(false);
    }
    // Starts at the common origin; a case may move it in its prepare step, and both cast() and
    // uncached() then use the new one.
    Vector3 origin = kOrigin;

    BoxCollider& nearBox() { return *near.getComponent<BoxCollider>(); }
    // The qualified name reaches the free function; without it the lookup would stop at this
    // member.
    Answer cast() { return ::cast(system, origin); }
    /// The answer Bullet gives now: another ray first, so the remembered one is not this.
    Answer uncached() {
        RaycastHit other;
        system.raycast(origin, -kAlong, kReach, kRayLayers, false, &other);
        return cast();
    }
};

// prepare may be null and is tested before use. change is called without a test, so each case must
// supply one.
struct InvalidationCase {
    const char* name;
    /// Run in both worlds before the first ray.
    std::function<void(RayScene&)> prepare;
    /// The change the remembered answer must not outlive.
    std::function<void(RayScene&)> change;
};

// Keeps failure messages to the case's name in place of a dump of the object's bytes.
void PrintTo(const InvalidationCase& c, std::ostream* os) { *os << c.name; }

struct RememberedRayInvalidationTest : ::testing::TestWithParam<InvalidationCase> {};

// One world casts the ray, changes, casts it again, then asks Bullet afresh; a second world makes the same
// change without having cast before it. All must answer alike, and the change must change the answer.
TEST_P(RememberedRayInvalidationTest, AChangeGetsTheAnswerOfAWorldThatNeverCastBefore) {
    const InvalidationCase& c = GetParam();
    Answer before, remembered, uncached;
    {
        // Lives in its own block so that this world is gone before the second one is built.
        RayScene s;
        if (c.prepare) c.prepare(s);
        before = s.cast();
        // Asks the same ray twice, so that an answer is certainly in memory when the change comes.
        ASSERT_EQ(s.cast(), before);
        c.change(s);
        // Must come before uncached(), whose opposite ray replaces the remembered one and would
        // hide an outdated answer.
        remembered = s.cast();
        uncached = s.uncached();
    }
    EXPECT_EQ(remembered, uncached);
    // A change that left the answer alone would let an outdated answer pass the comparison above,
    // so each case has to make a visible difference.
    EXPECT_FALSE(uncached == before) << "the change leaves the answer as it was: "
                                     << ::testing::PrintToString(before);
    if (uncached.hit) {
        EXPECT_TRUE(uncached.refAlive);
    }
    RayScene s;
    if (c.prepare) c.prepare(s);
    // Brings the colliders up to date without casting. The change then meets a synced scene, as in
    // the first world, and the two differ in whether a ray was cast before.
    s.system.sync();
    c.change(s);
    EXPECT_EQ(remembered, s.cast()) << "a world that never cast before answers otherwise";
}

// Some cases differ in a single detail. BodyAdded leaves point, normal and distance alone and
// changes just the body's name, from empty to Near, so an answer whose geometry still fits can be
// outdated all the same.
INSTANTIATE_TEST_SUITE_P(
    WorldChanges, RememberedRayInvalidationTest,
    ::testing::Values(
        InvalidationCase{"ColliderAdded", nullptr,
                         [](RayScene& s) { s.w.box("Blocker", Vector3(1.5f, 1.0f, 0.0f), Vector3::one() * 0.5f); }},
        InvalidationCase{"ObjectDestroyedAtOnce", nullptr,
                         [](RayScene& s) { s.w.tw.world().destroyImmediate(s.near); }},
        InvalidationCase{"ColliderDestroyedAtOnce", nullptr,
                         [](RayScene& s) { s.w.tw.world().destroyImmediate(s.nearBox()); }},
        InvalidationCase{"ObjectDestroyedAtTheEndOfTheFrame", nullptr,
                         [](RayScene& s) {
                             s.w.tw.world().destroy(s.near);
                             // destroy() waits for the end of the frame, so the step is what takes
                             // the box off the ray.
                             s.w.tw.step();
                         }},
        InvalidationCase{"BothDestroyed", nullptr,
                         [](RayScene& s) {
                             s.w.tw.world().destroyImmediate(s.near);
                             // With Near and Far both gone nothing is left on the ray, which
                             // covers the change from a hit to a miss.
                             s.w.tw.world().destroyImmediate(s.far);
                         }},
        InvalidationCase{"ColliderDisabled", nullptr, [](RayScene& s) { s.nearBox().setEnabled(false); }},
        InvalidationCase{"ObjectDeactivated", nullptr, [](RayScene& s) { s.near.setActive(false); }},
        InvalidationCase{"ColliderEnabled", nullptr,
                         [](RayScene& s) { s.hidden.getComponent<BoxCollider>()->setEnabled(true); }},
        InvalidationCase{"ObjectActivated", nullptr, [](RayScene& s) { s.dormant.setActive(true); }},
        InvalidationCase{"ColliderMoved", nullptr,
                         [](RayScene& s) { s.near.transform().setPosition(Vector3(2.0f, 1.2f, 0.0f)); }},
        InvalidationCase{"ColliderMovedOffTheRay", nullptr,
                         [](RayScene& s) { s.near.transform().setPosition(Vector3(3.0f, 4.0f, 0.0f)); }},
        InvalidationCase{"ColliderTurned", nullptr,
                         [](RayScene& s) {
                             // The ray passes through the box's centre, so the face moves from 0.5
                             // to 0.5 / cos 30° = 0.577 m before it: the hit goes from x = 2.5 to
                             // about 2.42 and the normal turns as well.
                             s.near.transform().setRotation(Quaternion::euler(Vector3(0.0f, 30.0f, 0.0f)));
                         }},
        InvalidationCase{"ColliderScaled", nullptr,
                         [](RayScene& s) { s.near.transform().setLocalScale(Vector3(2.0f, 1.0f, 1.0f)); }},
        InvalidationCase{"SizeChanged", nullptr,
                         [](RayScene& s) { s.nearBox().setSize(Vector3(3.0f, 1.0f, 1.0f)); }},
        InvalidationCase{"CentreChanged", nullptr,
                         [](RayScene& s) { s.nearBox().setCenter(Vector3(-1.0f, 0.0f, 0.0f)); }},
        InvalidationCase{"MadeTrigger", nullptr, [](RayScene& s) { s.nearBox().setIsTrigger(true); }},
        InvalidationCase{"LayerLeftTheMask", nullptr, [](RayScene& s) { s.near.setLayer(kOutsideLayer); }},
        InvalidationCase{"LayerEnteredTheMask",
                         [](RayScene& s) {
                             s.hidden.setLayer(kOutsideLayer);
                             // Enabled but on layer 3, so the first ray passes through it and
                             // still finds Near. The change to layer 10 alone lets it answer.
                             s.hidden.getComponent<BoxCollider>()->setEnabled(true);
                         },
                         [](RayScene& s) { s.hidden.setLayer(10); }},
        InvalidationCase{"BodyAdded", nullptr,
                         [](RayScene& s) { s.near.addComponent<Rigidbody>().setIsKinematic(true); }},
        InvalidationCase{"BodyRemoved",
                         [](RayScene& s) { s.holder.transform().setPosition(Vector3(1.5f, 1.0f, 0.0f)); },
                         [](RayScene& s) { s.w.tw.world().destroyImmediate(*s.holder.getComponent<Rigidbody>()); }},
        InvalidationCase{"ReparentedUnderABody", nullptr,
                         [](RayScene& s) { s.near.transform().setParent(&s.holder.transform(), true); }},
        InvalidationCase{"BodyPlaced", nullptr,
                         [](RayScene& s) {
                             // The child box comes along, and its face at x = 1.25 has to answer
                             // without a step in between.
                             s.holder.getComponent<Rigidbody>()->setPosition(Vector3(1.5f, 1.0f, 0.0f));
                         }},
        InvalidationCase{"BodyMovedByTheStep", nullptr,
                         [](RayScene& s) {
                             // Takes effect during a step, unlike setPosition() in the case above,
                             // hence the step that follows.
                             s.holder.getComponent<Rigidbody>()->movePosition(Vector3(1.5f, 1.0f, 0.0f));
                             s.w.tw.step();
                         }},
        InvalidationCase{"ChildMovedWithinItsBody", nullptr,
                         [](RayScene& s) { s.carried.transform().setLocalPosition(Vector3(0.0f, 0.0f, -5.0f)); }},
        // the compound keeps a child turned by less than its tolerance as it was, but the ray's test of
        // whether it starts inside the collider reads the collider's new pose
        InvalidationCase{"ChildTurnedWithinTheCompoundsTolerance",
                         [](RayScene& s) {
                             GameObject& rack = s.w.tw.create("Rack");
                             // Rack takes Near's position, so after parenting the child's local
                             // position is zero and the later turn is about the box's own centre.
                             rack.transform().setPosition(s.near.transform().position());
                             rack.addComponent<Rigidbody>().setIsKinematic(true);
                             s.nearBox().setSize(Vector3(1.0f, 1.0f, 40.0f));
                             s.near.transform().setParent(&rack.transform(), true);
                             // The box now reaches from z = -20 to 20, so a tiny turn shifts its
                             // face noticeably at z = 19. The origin lies 0.02 m in front of the
                             // face at x = 2.5.
                             s.origin = Vector3(2.48f, 1.0f, 19.0f);
                         },
                         [](RayScene& s) {
                             // At z = 19 a turn of 0.1 degrees moves the face by 19 * 0.00175 =
                             // 0.033 m, to about x = 2.467. The origin at 2.48 was outside the box
                             // and is now inside it.
                             s.near.transform().setLocalRotation(Quaternion::euler(0.0f, -0.1f, 0.0f));
                         }},
        InvalidationCase{"BodyFellInTheStep",
                         [](RayScene& s) {
                             // Drop spans y = 1.65 to 2.15 and has to cross y = 1, so the single
                             // step must lower it by 0.65 to 1.15 m. At 40 m/s that takes a step
                             // of roughly 0.016 to 0.029 s.
                             s.drop.getComponent<Rigidbody>()->setVelocity(Vector3(0.0f, -40.0f, 0.0f));
                         },
                         [](RayScene& s) { s.w.tw.step(); }},
        InvalidationCase{"ControllerMoved", nullptr, [](RayScene& s) { s.walker.move(Vector3(0.0f, 0.0f, -3.0f)); }},
        InvalidationCase{"ControllerGrew", nullptr, [](RayScene& s) { s.walker.setRadius(3.05f); }}),
    [](const ::testing::TestParamInfo<InvalidationCase>& info) { return std::string(info.param.name); });

TEST(RememberedRayTest, TheSameRayWithNothingChangedIsNotAskedAgain) {
    RayScene s;
    const Answer first = s.cast();
    ASSERT_TRUE(first.hit);
    ASSERT_EQ(first.collider, "Near");
    // Read after the first cast, so the later differences count just the queries that follow it.
    const std::uint64_t asked = s.system.bulletRayTests();
    // an object with no physics part moving changes no answer
    GameObject& lamp = s.w.tw.create("Lamp");
    // Right on the ray, but without a collider.
    lamp.transform().setPosition(Vector3(2.0f, 1.0f, 0.0f));
    EXPECT_EQ(s.cast(), first);
    EXPECT_EQ(s.cast(), first);
    EXPECT_EQ(s.system.bulletRayTests(), asked);

    // a miss is remembered too, and leaves the hit untouched
    RaycastHit hit;
    // A marker value: if a miss wrote into the hit, 42 would be lost.
    hit.distance = 42.0f;
    EXPECT_FALSE(s.system.raycast(kOrigin, -kAlong, kReach, kRayLayers, false, &hit));
    EXPECT_FALSE(s.system.raycast(kOrigin, -kAlong, kReach, kRayLayers, false, &hit));
    EXPECT_EQ(hit.distance, 42.0f);
    EXPECT_EQ(s.system.bulletRayTests(), asked + 1);
    // asked without a hit to fill, then with one
    EXPECT_TRUE(s.system.raycast(kOrigin, kAlong, kReach, kRayLayers, false, nullptr));
    EXPECT_EQ(s.cast(), first);
    // Two new queries since the start. The miss took the place of the first answer, so the forward
    // ray was asked once more; the cast after it reused that answer, although the earlier call had
    // no hit to fill.
    EXPECT_EQ(s.system.bulletRayTests(), asked + 2);
}

TEST(RememberedRayTest, ARayDifferingInAnyInputIsAskedAgain) {
    struct Variant {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        float reach;
        int layers;
        bool triggers;
    };
    // The next float above 1, the smallest possible difference, so a comparison with any tolerance
    // would take the two rays for the same.
    const float up = std::nextafter(1.0f, 2.0f);
    // The negative zero case needs care: -0.0f == 0.0f is true, so comparing the numbers would
    // reuse the answer. A new query is expected, which means the sign of zero counts as a
    // difference.
    const Variant variants[] = {
        {"origin", Vector3(0.0f, up, 0.0f), kAlong, kReach, kRayLayers, false},
        {"direction", kOrigin, Vector3(up, 0.0f, 0.0f), kReach, kRayLayers, false},
        {"negative zero", kOrigin, Vector3(1.0f, -0.0f, 0.0f), kReach, kRayLayers, false},
        {"reach", kOrigin, kAlong, std::nextafter(kReach, 20.0f), kRayLayers, false},
        {"layers", kOrigin, kAlong, kReach, kRayLayers | 2, false},
        {"triggers", kOrigin, kAlong, kReach, kRayLayers, true},
    };
    RayScene s;
    for (const Variant& v : variants) {
        // Puts the base ray back into memory each time round. Otherwise a variant would be
        // compared with the previous variant, not with the ray it differs from in one input.
        ASSERT_TRUE(s.cast().hit);
        const std::uint64_t asked = s.system.bulletRayTests();
        RaycastHit hit;
        EXPECT_TRUE(s.system.raycast(v.origin, v.direction, v.reach, v.layers, v.triggers, &hit)) << v.name;
        EXPECT_EQ(s.system.bulletRayTests(), asked + 1) << v.name;
    }
}

}  // namespace

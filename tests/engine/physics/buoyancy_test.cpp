/*
 * Drops a crate into a pool and checks where it comes to rest and how much of it counts as under
 * water. The pool is a trigger box with a WaterVolume, and Buoyancy on the crate lifts it by the
 * share of its solid bounds below the surface. The parameterised tests build the world with or
 * without each part; the others take the water away or move the crate out of it and expect the
 * link between the two to end.
 */
#include "engine/physics/buoyancy.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/water_volume.hpp"
#include "physics_test_world.hpp"

using namespace engine;
using physics_test::PhysicsWorld;

namespace {

/// A pool whose surface is at y = 0 over a floor at y = -3, and a 1 m crate dropped from above it.
struct BuoyancyWorld {
    // The order of declaration matters: the floor and the crate are created in w, and the body is
    // added to the crate.
    PhysicsWorld w;
    GameObject& floor = w.floor(-3.0f);
    GameObject& crate = w.box("Crate", Vector3(0, 1, 0), Vector3::one());
    Rigidbody& body = crate.addComponent<Rigidbody>();

    // Not part of every test, so it is made on demand. A box 3 m high centred at y = -1.5 puts the
    // surface at 0 and the bottom on the floor at -3.
    WaterVolume& pool() {
        GameObject& g = w.box("Pool", Vector3(0, -1.5f, 0), Vector3(10, 3, 10), 4, true);
        return g.addComponent<WaterVolume>();
    }
};

struct FloatCase {
    std::string name;
    bool water;
    bool buoyant;
    float density;
    /// Where the crate's centre comes to rest.
    float restY;
};

struct BuoyancyTest : ::testing::TestWithParam<FloatCase> {};

}  // namespace

TEST_P(BuoyancyTest, TheCrateSettles) {
    const FloatCase& c = GetParam();
    BuoyancyWorld b;
    if (c.water) b.pool();
    // Without the component the water has no hold on the crate, even where a pool is present.
    if (c.buoyant) b.crate.addComponent<Buoyancy>().density = c.density;
    b.w.tw.step(750);  // fifteen seconds
    EXPECT_NEAR(b.crate.transform().position().y, c.restY, 0.05f);
    // Rest is checked as well as height, so a crate still bobbing past the right height does not
    // count.
    EXPECT_NEAR(b.body.velocity().magnitude(), 0.0f, 0.05f);
}

// A floating crate sinks until its submerged share equals its density over that of water. At 250 a
// quarter is under, so the bottom is at -0.25 and the centre at 0.25. A sunken crate rests with
// its centre half a metre above the floor, at -2.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuoyancyTest,
    ::testing::Values(FloatCase{"HalfAsDenseAsWaterFloatsHalfUnder", true, true, 500.0f, 0.0f},
                      FloatCase{"AQuarterAsDenseFloatsAQuarterUnder", true, true, 250.0f, 0.25f},
                      FloatCase{"DenserThanWaterSinks", true, true, 2000.0f, -2.5f},
                      FloatCase{"WithoutWaterItFallsToTheFloor", false, true, 500.0f, -2.5f},
                      FloatCase{"WithoutBuoyancyItSinks", true, false, 500.0f, -2.5f}),
    [](const auto& info) { return info.param.name; });

TEST(BuoyancyStateTest, ReportsItsWaterAndShareAndLetsGoWhenTheWaterIsSwitchedOff) {
    BuoyancyWorld b;
    WaterVolume& pool = b.pool();
    auto& floats = b.crate.addComponent<Buoyancy>();
    EXPECT_TRUE(floats.foam);
    // Ten seconds let the bobbing die down before the share is read.
    b.w.tw.step(500);
    EXPECT_EQ(floats.water(), &pool);
    EXPECT_NEAR(floats.submergedShare(), 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(pool.surfaceHeight(), 0.0f);
    // Only the collider goes; the WaterVolume component is still there. The crate has to notice
    // this, drop its water and fall to the floor.
    pool.gameObject().getComponent<BoxCollider>()->setEnabled(false);  // the water is drained
    b.w.tw.step(200);
    EXPECT_EQ(floats.water(), nullptr);
    EXPECT_FLOAT_EQ(floats.submergedShare(), 0.0f);
    EXPECT_NEAR(b.crate.transform().position().y, -2.5f, 0.05f);
}

TEST(BuoyancyStateTest, ACrateTakenOutOfTheWaterWhileInactiveFallsWhereItIsPut) {
    BuoyancyWorld b;
    b.pool();
    auto& floats = b.crate.addComponent<Buoyancy>();
    b.w.tw.step(100);
    ASSERT_NE(floats.water(), nullptr);
    b.crate.setActive(false);
    // The pool ends at x = 5. Being moved while inactive, the crate never passes the edge of the
    // water, so it must not hold on to the pool it was in before.
    b.crate.transform().setPosition(Vector3(12, 1, 0));  // beside the pool, over the floor
    b.crate.setActive(true);
    b.w.tw.step(200);
    EXPECT_EQ(floats.water(), nullptr);
    EXPECT_NEAR(b.crate.transform().position().y, -2.5f, 0.05f);
}

namespace {

/// A weightless 1 m crate centred on the surface of a pool, with one more child object below or above it.
struct ShareCase {
    std::string name;
    // Given in world space, which is also the offset from the crate, as the crate sits at the
    // origin.
    Vector3 childAt;
    bool trigger;
    bool active;
    // Gives the child a kinematic body, so it no longer belongs to the crate's body.
    bool ownBody;
    /// The share of the merged solid bounds under the surface.
    float share;
    friend void PrintTo(const ShareCase& c, std::ostream* os) { *os << c.name; }
};

struct BuoyancyShareTest : ::testing::TestWithParam<ShareCase> {};

}  // namespace

TEST_P(BuoyancyShareTest, CountsTheSolidCollidersMovingWithTheBody) {
    const ShareCase& c = GetParam();
    BuoyancyWorld b;
    b.pool();
    // Moved before the child is attached, so the child is not carried along.
    b.crate.transform().setPosition(Vector3(0, 0, 0));
    b.body.setUseGravity(false);
    GameObject& child = b.w.box("Child", c.childAt, Vector3::one(), 0, c.trigger);
    child.transform().setParent(&b.crate.transform(), true);
    if (c.ownBody) child.addComponent<Rigidbody>().setIsKinematic(true);
    child.setActive(c.active);
    auto& floats = b.crate.addComponent<Buoyancy>();
    // Two steps are enough for the water to be found and the share worked out, while the crate has
    // hardly moved.
    b.w.tw.step(2);
    EXPECT_NEAR(floats.submergedShare(), c.share, 1e-4f);
}

// With a child above, the merged bounds run from -0.5 to 1.5, and 0.5 of 2 m is under: 0.25. With
// a child below they run from -1.5 to 0.5, and 1.5 of 2 m is under: 0.75. A child left out leaves
// the crate alone, half under.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuoyancyShareTest,
    ::testing::Values(ShareCase{"AChildAboveRaisesTheTop", Vector3(0, 1, 0), false, true, false, 0.25f},
                      ShareCase{"AChildBelowLowersTheBottom", Vector3(0, -1, 0), false, true, false, 0.75f},
                      ShareCase{"ATriggerChildIsLeftOut", Vector3(0, 1, 0), true, true, false, 0.5f},
                      ShareCase{"AnInactiveChildIsLeftOut", Vector3(0, 1, 0), false, false, false, 0.5f},
                      ShareCase{"AChildWithItsOwnBodyIsLeftOut", Vector3(0, 1, 0), false, true, true, 0.5f}),
    [](const auto& info) { return info.param.name; });

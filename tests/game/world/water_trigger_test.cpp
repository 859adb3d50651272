// Water volumes: foam records for floating bodies, the player wading and standing, and draining the water.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/buoyancy.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/testing/test_world.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/footsteps.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/water_trigger.hpp"

namespace {

// Members are initialised in the order they are declared, and the set-up depends on it. The
// initialiser of held registers the physics types and holds the lifecycle, so it has to stay after
// tw and before the first object is created. Its value is not used.
struct WaterWorld {
    engine::testing::TestWorld tw{0.02f};
    bool held = (engine::registerPhysicsTypes(), tw.world().holdLifecycle(), true);
    engine::GameObject& pool = tw.create("Pool");
    engine::GameObject& volume = tw.create("WaterVolume");
    WaterTrigger& water = volume.addComponent<WaterTrigger>();
    engine::GameObject& foamTemplate = tw.create("FoamTemplate");
    engine::GameObject& playerObject = tw.create("Player");
    PlayerController* pc = nullptr;
    Footsteps* steps = nullptr;
    engine::Collider* playerCollider = nullptr;

    // The pool stands at y 1 and the volume hangs 0.5 below it, so the volume's centre is at y 0.5
    // and its box, 1 high, reaches from y 0 to y 1. With a foam height of 0.1 the foam belongs at
    // y 0.6.
    WaterWorld() {
        pool.transform().setPosition({0.0f, 1.0f, 0.0f});
        volume.transform().setParent(&pool.transform(), false);
        volume.transform().setLocalPosition({0.0f, -0.5f, 0.0f});
        engine::BoxCollider& box = volume.addComponent<engine::BoxCollider>();
        box.setSize({10.0f, 1.0f, 10.0f});
        box.setIsTrigger(true);
        foamTemplate.addComponent<engine::ParticleSystem>();
        water.WaterFoam = foamTemplate.getComponent<engine::ParticleSystem>();
        water.enableWaterFoam = true;
        water.foamHeight = 0.1f;
        playerObject.setTag("Player");
        playerCollider = &playerObject.addComponent<engine::BoxCollider>();
        steps = &playerObject.addComponent<Footsteps>();
        pc = &playerObject.addComponent<PlayerController>();
        // Disabled so that the controller's own updates do not disturb the state the tests set by
        // hand.
        pc->setEnabled(false);
        ZEMT_GameManager& hub = tw.create("GAMEMANAGER").addComponent<ZEMT_GameManager>();
        hub.playerController = pc;
        ZEMT_GameManager::instance = &hub;
        water.footsteps = steps;
    }

    /// A floating crate with `colliders` colliders.
    engine::GameObject& crate(int colliders = 1) {
        // The crate starts with its underside at y 2.75, well above the water's top at y 1, so it
        // has to fall before physics reports an entry. Create it before start.
        engine::GameObject& c = tw.create("Crate");
        c.transform().setPosition({0.0f, 3.0f, 0.0f});
        for (int i = 0; i < colliders; ++i) c.addComponent<engine::BoxCollider>().setSize({0.5f, 0.5f, 0.5f});
        c.addComponent<engine::Rigidbody>();
        c.addComponent<engine::Buoyancy>();
        return c;
    }

    // Ends the hold begun by held and runs one frame. Objects and settings that should be in place
    // when the components start have to be made before this call.
    void start() {
        tw.world().releaseLifecycle();
        tw.step(1);
    }
};

TEST(WaterTriggerTest, FloatingCrateGetsAFoamThatShowsOnlyWhileItMoves) {
    WaterWorld w;
    engine::GameObject& c = w.crate();
    w.start();
    // Waits for the fall but gives up after 100 frames, 2 s of game time, so a missing record
    // fails the next assertion instead of looping for ever.
    for (int i = 0; i < 100 && w.water.WaterFoams.empty(); ++i) w.tw.step(1);
    ASSERT_EQ(w.water.WaterFoams.size(), 1u) << "the crate fell in";
    w.tw.step(1);
    engine::ParticleSystem* foam = w.water.WaterFoams[0].Foam.get();
    ASSERT_NE(foam, nullptr);
    EXPECT_EQ(foam->gameObject().name(), "Foam_Crate");
    EXPECT_FLOAT_EQ(foam->transform().position().y, 0.6f) << "at the volume plus the foam height";
    EXPECT_TRUE(foam->isPlaying()) << "falling in fast";

    engine::Rigidbody& body = *c.getComponent<engine::Rigidbody>();
    // A kinematic body is no longer moved by gravity or buoyancy, which brings the crate to rest
    // inside the water without making it leave.
    body.setIsKinematic(true);
    w.tw.step(2);
    EXPECT_FALSE(foam->isEmitting()) << "a resting crate leaves its foam idle";
    EXPECT_EQ(w.water.WaterFoams.size(), 1u) << "but kept";
}

TEST(WaterTriggerTest, FoamTakesTheNameOfItsBodyEachFrame) {
    WaterWorld w;
    engine::GameObject& c = w.crate();
    w.start();
    for (int i = 0; i < 100 && w.water.WaterFoams.empty(); ++i) w.tw.step(1);
    ASSERT_EQ(w.water.WaterFoams.size(), 1u) << "the crate fell in";
    engine::ParticleSystem* foam = w.water.WaterFoams[0].Foam.get();
    ASSERT_NE(foam, nullptr);
    // longer, shorter, a tail of the old name, and back
    for (const char* name : {"Barrel", "Box", "ox", "Crate"}) {
        // The order of the names matters: after "Box" the foam is called "Foam_Box", which already
        // ends in "ox", so comparing only the ends of the names would miss the change to "ox".
        c.setName(name);
        w.tw.step(1);
        EXPECT_EQ(foam->gameObject().name(), std::string("Foam_") + name);
    }
}

TEST(WaterTriggerTest, TwoCollidersGiveTwoRecordsAndLeavingRemovesBoth) {
    WaterWorld w;
    engine::GameObject& c = w.crate(2);
    w.start();
    // Entries are reported by hand, one for each collider. After a single frame the crate is still
    // far above the water, so physics has added no records of its own.
    for (engine::BoxCollider* box : c.getComponents<engine::BoxCollider>()) w.water.onTriggerEnter(*box);
    ASSERT_EQ(w.water.WaterFoams.size(), 2u);
    // One collider's exit is enough to drop both records, so removal goes by the body and not by
    // the collider that left.
    w.water.onTriggerExit(*c.getComponent<engine::BoxCollider>());
    EXPECT_TRUE(w.water.WaterFoams.empty());
}

TEST(WaterTriggerTest, BodiesWithoutGravityAndVolumesWithoutFoamMakeNoRecord) {
    WaterWorld w;
    engine::GameObject& c = w.crate();
    w.start();
    c.getComponent<engine::Rigidbody>()->setUseGravity(false);
    w.water.onTriggerEnter(*c.getComponent<engine::BoxCollider>());
    EXPECT_TRUE(w.water.WaterFoams.empty());
    // Gravity is restored before foam is switched off, so each half of the test has just one
    // reason for the list to stay empty.
    c.getComponent<engine::Rigidbody>()->setUseGravity(true);
    w.water.enableWaterFoam = false;
    w.water.onTriggerEnter(*c.getComponent<engine::BoxCollider>());
    EXPECT_TRUE(w.water.WaterFoams.empty());
}

TEST(WaterTriggerTest, WadingStandsThePlayerUpButNotOnALadder) {
    WaterWorld w;
    w.start();
    w.pc->state = 1;
    w.water.onTriggerStay(*w.playerCollider);
    EXPECT_TRUE(w.steps->inWater);
    EXPECT_EQ(w.pc->state, 0) << "nobody crouches in water";

    // The call before left inWater true, so this one has to clear it, not merely leave it unset.
    w.pc->onLadder = true;
    w.water.onTriggerStay(*w.playerCollider);
    EXPECT_FALSE(w.steps->inWater);
}

TEST(WaterTriggerTest, DrainingSwitchesTheVolumeAndItsWaterOff) {
    WaterWorld w;
    w.water.isParent = true;
    w.start();
    // Puts the player in the water first, otherwise inWater could be false without the draining
    // having done anything.
    w.water.onTriggerStay(*w.playerCollider);
    w.water.DestroyEvent();
    EXPECT_FALSE(w.volume.getComponent<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(w.steps->inWater);
    // The pool is the volume's parent, and with isParent set the draining switches that whole
    // object off, not just the trigger.
    EXPECT_FALSE(w.pool.activeSelf());
}

}  // namespace

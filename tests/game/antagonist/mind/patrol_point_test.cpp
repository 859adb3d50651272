/*
 * Checks how a patrol stop notices tagged bodies in front of it and how long each of its two flags
 * lasts. PatrolWorld makes one stop and places box bodies along its z axis, and stepping the world
 * makes the stop sweep for them. The player's flag has to be read within the frame that set it,
 * while the zombie's flag holds until someone else clears it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/testing/test_world.hpp"
#include "game/antagonist/mind/patrol_point.hpp"

using engine::Vector3;

namespace {

struct PatrolWorld {
    // The body of the constructor runs after the members exist, so the stop is made first;
    // registration still comes before body() adds a collider.
    PatrolWorld() { engine::registerPhysicsTypes(); }
    engine::testing::TestWorld tw;
    PatrolPoint& stop = makeStop();

    PatrolPoint& makeStop() {
        PatrolPoint& p = tw.create("PatrolStop").addComponent<PatrolPoint>();
        p.radius = 1.0f;
        p.PlayerTag = "Player";
        p.ZombieTag = "Zombie";
        return p;
    }

    engine::GameObject& body(const std::string& tag, const Vector3& position) {
        engine::GameObject& g = tw.create(tag + "Body");
        g.setTag(tag);
        g.transform().setPosition(position);
        g.addComponent<engine::BoxCollider>().setSize({0.5f, 0.5f, 0.5f});
        return g;
    }
};

TEST(PatrolPointTest, SweepingThePlayerAndAZombieSetsBothFlags) {
    PatrolWorld w;
    // A box 0.5 deep centred at z 1.5 spans 1.25 to 1.75, beyond the stop's radius of 1 from the
    // origin, so he is met by the sweep's travel and not by overlap at its start.
    w.body("Player", {0, 0, 1.5f});
    w.body("Zombie", {0, 0, 0.5f});
    w.tw.step();
    EXPECT_TRUE(w.stop.zombieInTrigger);
    EXPECT_FALSE(w.stop.InTrigger) << "the player counts only within the frame he was swept";
    // Calling the frame method by itself lets the flag be read before the rest of a step resets
    // it.
    w.stop.onFrame();
    EXPECT_TRUE(w.stop.InTrigger);
}

TEST(PatrolPointTest, TheZombieFlagStaysUntilTheZombieClearsItAndOtherTagsSetNothing) {
    PatrolWorld w;
    engine::GameObject& zombie = w.body("Zombie", {0, 0, 0.5f});
    w.body("Untagged", {0, 0, 1.0f});
    w.tw.step();
    ASSERT_TRUE(w.stop.zombieInTrigger);
    // With the zombie switched off no later sweep can set the flag again, so finding it still true
    // shows that it was kept.
    zombie.setActive(false);
    w.tw.step(2);
    EXPECT_TRUE(w.stop.zombieInTrigger);
    w.stop.zombieInTrigger = false;
    w.tw.step(2);
    EXPECT_FALSE(w.stop.zombieInTrigger);
    EXPECT_FALSE(w.stop.InTrigger);
}

}  // namespace

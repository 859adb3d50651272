/*
 * Checks how RandomSpawner picks a spot for the enemy, moves her there and makes her active.
 * SpawnerWorld builds her body and a chosen number of spots; the tests call a spawn method and
 * read chosenSpot, her position and isActive. Lists of five, two and no spots cover the random
 * range, the debug spot and lists that are too short.
 */
#include "game/levels/random_spawner.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/testing/test_world.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"

namespace {

struct SpawnerWorld {
    engine::testing::TestWorld tw{0.02f};
    engine::GameObject& body = tw.create("Narei");
    DarozurController& her = body.addComponent<DarozurController>();
    RandomSpawner& spawner = tw.create("Spawner").addComponent<RandomSpawner>();

    explicit SpawnerWorld(int spots) {
        spawner.aIEnemy = &body.transform();
        for (int i = 0; i < spots; ++i) {
            engine::GameObject& spot = tw.create("Spot" + std::to_string(i));
            // Spot i lies at x = 10 * (i + 1), so spot 4 is at 50 and none lies at the origin.
            spot.transform().setPosition({static_cast<float>(10 * (i + 1)), 0.0f, 0.0f});
            spawner.randomPositions.push_back(&spot.transform());
        }
    }
};

TEST(RandomSpawnerTest, DrawsOnlyTheFirstFourSpotsAndPutsHerThereActive) {
    SpawnerWorld w(5);
    engine::Random::initState(3);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        // Cleared before each spawn, so the check below proves that this very call set it.
        w.her.isActive = false;
        w.spawner.SpawnEnemy();
        drawn.insert(w.spawner.chosenSpot);
        ASSERT_TRUE(w.her.isActive);
        ASSERT_EQ(w.body.transform().position(), w.spawner.randomPositions[w.spawner.chosenSpot].get()->position());
    }
    // With 200 draws over four spots, missing one by chance is practically impossible, and the
    // seed is fixed as well.
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3})) << "the debug spot is never drawn";
}

TEST(RandomSpawnerTest, DebugPositionAlwaysUsesSpotFour) {
    SpawnerWorld w(5);
    w.spawner.DebugPosition = true;
    w.spawner.SpawnEnemy();
    EXPECT_EQ(w.spawner.chosenSpot, 4);
    EXPECT_EQ(w.body.transform().position(), (engine::Vector3{50.0f, 0.0f, 0.0f}));
}

TEST(RandomSpawnerTest, PositionSpawnKeepsTheChosenSpot) {
    SpawnerWorld w(5);
    w.spawner.chosenSpot = 2;
    w.spawner.SpawnEnemyOnPosition({1.0f, 0.0f, 2.0f});
    EXPECT_EQ(w.spawner.chosenSpot, 2);
    EXPECT_EQ(w.body.transform().position(), (engine::Vector3{1.0f, 0.0f, 2.0f}));
    EXPECT_TRUE(w.her.isActive);
}

TEST(RandomSpawnerTest, ShortSpotListsNeverReadPastTheirEnd) {
    SpawnerWorld none(0);
    none.spawner.SpawnEnemy();
    none.spawner.SpawnEnemyDebugPosition();
    EXPECT_FALSE(none.her.isActive) << "no spot: she stays where she was";

    // Two spots allow indices 0 and 1 only, although a longer list is drawn from up to index 3.
    SpawnerWorld two(2);
    for (int i = 0; i < 50; ++i) {
        two.spawner.SpawnEnemy();
        ASSERT_LT(two.spawner.chosenSpot, 2);
    }
}

}  // namespace

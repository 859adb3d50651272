/*
 * Asks the level changer for levels and checks that each apartment is made once, at its configured
 * position, and when the chosen difficulty changes. The world has no forest generator, so forest
 * requests end in a warning while the rest of the change still runs. The coroutine-like changes
 * need world steps between the checks.
 */
#include "game/levels/level_changer.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/testing/test_world.hpp"
#include "game/framework/game_data.hpp"

namespace {

// The templates are ordinary objects in the same world, so a search by name finds them beside the
// copies.
struct ChangerWorld {
    engine::testing::TestWorld tw{0.02f};
    GameData& data = tw.create("GameData").addComponent<GameData>();
    LevelChanger& changer = tw.create("LevelChanger").addComponent<LevelChanger>();

    ChangerWorld() {
        GameData::instance = &data;
        changer.levelApartment = std::make_shared<engine::Prefab>(tw.create("ApartmentTemplate"));
        changer.levelNareiApartment = std::make_shared<engine::Prefab>(tw.create("NareiApartmentTemplate"));
        changer.apartmentSpawnPosition = {100.0f, 0.0f, 0.0f};
        changer.nareiApartmentSpawnPosition = {0.0f, 0.0f, 200.0f};
        // LevelChanger::instance is never assigned here; the component must have set it by the end
        // of this step.
        tw.step();
    }
};

TEST(LevelChangerTest, EachLevelIsMadeOnceAtItsPosition) {
    ChangerWorld w;
    EXPECT_EQ(LevelChanger::instance.get(), &w.changer);
    w.changer.SpawnApartment();
    engine::GameObject* apartment = w.changer.loadedApartment.get();
    ASSERT_NE(apartment, nullptr);
    EXPECT_EQ(apartment->transform().position(), (engine::Vector3{100.0f, 0.0f, 0.0f}));
    w.changer.SpawnApartment();
    EXPECT_EQ(w.changer.loadedApartment.get(), apartment);
    w.changer.SpawnNareiApartment();
    w.changer.SpawnNareiApartment();
    EXPECT_EQ(w.changer.loadedNareiApartment->transform().position(), (engine::Vector3{0.0f, 0.0f, 200.0f}));
    int copies = 0;
    // Only names that begin with the text count, so copies of the plain apartment are left out.
    for (const auto& object : w.tw.world().objects()) copies += object->name().find("NareiApartmentTemplate") == 0;
    EXPECT_EQ(copies, 2) << "the template and one level";
}

TEST(LevelChangerTest, ApartmentChangesForceNightmareAndTheForestChangeKeepsTheDifficulty) {
    ChangerWorld w;
    w.data.difficultyChosen = DifficultyChosen::Halloween;
    w.changer.SpawnForestLevelAndLoadNightmareWithoutIntro();
    w.tw.stepSeconds(1.2f);
    EXPECT_EQ(w.data.difficultyChosen, DifficultyChosen::Halloween);
    w.changer.SpawnApartmentAndLoadNightmare();
    EXPECT_NE(w.changer.loadedApartment.get(), nullptr) << "made at once, before the first wait";
    EXPECT_EQ(w.data.difficultyChosen, DifficultyChosen::Halloween);
    // The difficulty is not switched in the call itself, but within the next two steps.
    w.tw.step();
    w.tw.step();
    EXPECT_EQ(w.data.difficultyChosen, DifficultyChosen::Nightmare);
    w.tw.stepSeconds(1.2f);
    EXPECT_EQ(w.tw.logCount(engine::LogLevel::Warning), 1) << w.tw.logText();
    EXPECT_TRUE(w.tw.logContains("no forest generator; no forest is made")) << "logged once for both forest requests";
}

}  // namespace

/*
 * Follows GameData through a test world: the first copy becomes the static instance and moves to
 * the survivor scene, and a later copy takes its whole object away with it. The fixture registers
 * the framework types first, because the last test sets and reads the fields by name through the
 * registry. loadScene holds the lifecycle calls until all objects are built, so a duplicate meets
 * the existing instance with its neighbours already attached.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/core/type_info.hpp"
#include "engine/testing/test_world.hpp"
#include "game/framework/framework_types.hpp"
#include "game/framework/game_data.hpp"

using namespace engine;

namespace {

// Stands for the main menu's other components on the same object as its GameData copy.
struct MenuMarker : Behaviour {};

struct GameDataTest : ::testing::Test {
    engine::testing::TestWorld tw;
    void SetUp() override { registerFrameworkTypes(); }

    GameData& spawn(const std::string& name) { return tw.create(name).addComponent<GameData>(); }

    // Builds objects the way a scene load does: all of them first, then their lifecycle calls.
    template <class F>
    void loadScene(F&& build) {
        tw.world().holdLifecycle();
        build();
        tw.world().releaseLifecycle();
    }
};

}  // namespace

TEST_F(GameDataTest, FreshLaunchStartsFromTheDefaultsAndSurvivesLoads) {
    // Also shows that no instance is left over from a world of an earlier test.
    EXPECT_EQ(GameData::instance.get(), nullptr);
    GameData& data = spawn("GameData");
    EXPECT_EQ(GameData::instance.get(), &data);
    EXPECT_EQ(data.difficultyChosen, DifficultyChosen::Normal);
    EXPECT_EQ(data.challengeChosen, ChallengeChosen::Normal);
    EXPECT_TRUE(data.gameOpenFirstTime);
    EXPECT_EQ(&data.gameObject().scene(), &tw.world().survivorScene());
}

TEST_F(GameDataTest, SecondCopyRemovesItsWholeObjectAndTheFirstKeepsItsValues) {
    GameData& first = spawn("GameData");
    tw.step();
    // All three values differ from the defaults, so a fresh copy taking over would be noticed.
    first.difficultyChosen = DifficultyChosen::Nightmare;
    first.challengeChosen = ChallengeChosen::Extreme;
    first.gameOpenFirstTime = false;

    // These references read as null once their target is destroyed, whereas plain pointers would
    // dangle and could not be checked.
    Ref<GameObject> menuObject;
    Ref<MenuMarker> marker;
    loadScene([&] {
        GameObject& menu = tw.create("GameData");
        marker = &menu.addComponent<MenuMarker>();
        menu.addComponent<GameData>();
        menuObject = &menu;
    });
    // Runs a frame so that the removal is complete before the references are looked at.
    tw.step();

    EXPECT_EQ(menuObject.get(), nullptr) << "the newcomer's object goes, with every component on it";
    EXPECT_EQ(marker.get(), nullptr);
    EXPECT_EQ(GameData::instance.get(), &first);
    EXPECT_EQ(GameObject::findObjectsOfType<GameData>(true).size(), 1u);
    EXPECT_EQ(first.difficultyChosen, DifficultyChosen::Nightmare);
    EXPECT_EQ(first.challengeChosen, ChallengeChosen::Extreme);
    EXPECT_FALSE(first.gameOpenFirstTime);
}

TEST_F(GameDataTest, ChoicesAreReachedByNameWithValueNames) {
    GameData& data = spawn("GameData");
    const TypeDescriptor* type = TypeRegistry::find("GameData");
    // Stops the test here if the type is not registered, as the lines below dereference the
    // pointer.
    ASSERT_NE(type, nullptr);
    NullReferenceReader reader;
    std::string error;
    // Enum fields take and return the name of the value, not its number; the flag further down
    // travels as a JSON boolean.
    ASSERT_TRUE(type->field("difficultyChosen")->set(&data, Json("Rovedov"), reader, error)) << error;
    ASSERT_TRUE(type->field("challengeChosen")->set(&data, Json("Practice"), reader, error)) << error;
    EXPECT_EQ(data.difficultyChosen, DifficultyChosen::Rovedov);
    EXPECT_EQ(data.challengeChosen, ChallengeChosen::Practice);

    PathReferenceWriter writer;
    EXPECT_EQ(type->field("difficultyChosen")->get(&data, writer), Json("Rovedov"));
    EXPECT_EQ(type->field("gameOpenFirstTime")->get(&data, writer), Json(true));
}

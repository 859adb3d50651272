// The content's layer collision matrix: pairs of layers whose colliders never touch, while queries still
// meet them.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/engine.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/testing/test_world.hpp"
#include "tests/engine/scene/scene_test_support.hpp"

using namespace engine;

namespace {

struct ProjectLayerCollisionsTest : ::testing::Test {
    engine::testing::TestWorld tw{0.02f};
    scenetest::TempContent content;

    // The content root is deliberately not set here. The layer pairs are read when it is set, so
    // each test must write its project.json first.
    void SetUp() override {
        registerEngineTypes();
        content.write("build.json", R"({"scenes": ["scenes/walk.json"]})");
        // The floor's top is at y = 0, and the walker, 2 high and centred at 1.05, starts 0.05
        // above it. The ghost fills z 1.75 to 2.25 and is 3 wide and 2 high, so it stands squarely
        // across the walker's path.
        content.write("scenes/walk.json", R"({"objects": [
            {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [20, 1, 20]}}]},
            {"name": "Walker", "position": [0, 1.05, 0], "components": [{"type": "CharacterController", "fields": {"height": 2, "radius": 0.3}}]},
            {"name": "Ghost", "layer": "Sight", "position": [0, 1, 2], "components": [{"type": "BoxCollider", "fields": {"size": [3, 2, 0.5]}}]}]})");
    }

    /// Walks the controller 4 m forward, through where the ghost stands.
    float walk() {
        CharacterController* cc = GameObject::find("Walker")->getComponent<CharacterController>();
        // Each move of 0.1 is followed by a world step. The walker starts at z = 0, so the
        // returned z is the distance covered.
        for (int i = 0; i < 40; ++i) {
            cc->move({0.0f, 0.0f, 0.1f});
            tw.step();
        }
        return cc->transform().position().z;
    }
};

TEST_F(ProjectLayerCollisionsTest, AListedLayerPassesThroughEverythingYetRaysMeetIt) {
    // "*" pairs the layer with every layer, itself included, hence the check of 13 against 13.
    content.write("project.json", R"({"layers": {"13": "Sight"}, "ignoreLayerCollisions": [["Sight", "*"]]})");
    ASSERT_TRUE(SceneManager::setContentRoot(content.root()));
    ASSERT_TRUE(SceneManager::loadScene("walk"));
    EXPECT_TRUE(Physics::getIgnoreLayerCollision(13, 0));
    EXPECT_TRUE(Physics::getIgnoreLayerCollision(13, 13));
    EXPECT_FALSE(Physics::getIgnoreLayerCollision(0, 11)) << "every other pair touches";
    EXPECT_GT(walk(), 3.5f);
    RaycastHit hit;
    // The ray runs after the walk, when the walker is already beyond the ghost and so not in front
    // of it on the ray.
    ASSERT_TRUE(Physics::raycast({0.0f, 1.0f, -5.0f}, {0.0f, 0.0f, 1.0f}, hit, 20.0f));
    EXPECT_EQ(hit.gameObject()->name(), "Ghost");
}

TEST_F(ProjectLayerCollisionsTest, WithoutTheEntryTheLayerBlocksAndABadPairIsAnError) {
    content.write("project.json",
                  R"({"layers": {"13": "Sight"}, "ignoreLayerCollisions": [["Sight", "Nowhere"], ["Sight"]]})");
    // Bad pairs do not stop the root from being accepted. Both are reported here, and neither
    // turns collisions off for layer 13.
    ASSERT_TRUE(SceneManager::setContentRoot(content.root()));
    EXPECT_TRUE(tw.logContains("names an unknown layer in [\"Sight\", \"Nowhere\"]")) << tw.logText();
    EXPECT_TRUE(tw.logContains("must be a pair of layers")) << tw.logText();
    ASSERT_TRUE(SceneManager::loadScene("walk"));
    EXPECT_FALSE(Physics::getIgnoreLayerCollision(13, 0));
    // The ghost's near face is at 1.75 and the walker's radius is 0.3, so he stops at about 1.45.
    EXPECT_LT(walk(), 1.5f) << "the ghost's box stops him before it";
}

}  // namespace

// Scene loads through the scene module: the new scene's mesh is there when its objects are created.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/navigation_types.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_types.hpp"
#include "engine/testing/test_world.hpp"
#include "tests/engine/scene/scene_test_support.hpp"

using namespace engine;

namespace {

std::vector<std::string> gSamples;

/// Notes, in its onCreate, whether the mesh is there under its object and under the other scene's floor.
struct MeshProbe : Behaviour {
    void onCreate() override {
        NavMeshHit hit;
        const Vector3 here = transform().position();
        const bool own = NavMesh::samplePosition(here, hit, 0.3f, NavMesh::AllAreas);
        const bool other = NavMesh::samplePosition(-here, hit, 0.3f, NavMesh::AllAreas);
        auto* agent = getComponent<NavMeshAgent>();
        gSamples.push_back(gameObject().scene().name() + (own ? " own" : " -") + (other ? " other" : " -") +
                           (agent && agent->isOnNavMesh() ? " placed" : " -"));
    }
    static void describe(TypeInfo<MeshProbe>&) {}
};

/// Two scenes whose floors lie 200 m apart, each with a probe and an agent on its own floor.
struct NavSceneLoadTest : ::testing::Test {
    engine::testing::TestWorld tw;
    scenetest::TempContent content;

    void SetUp() override {
        registerSceneTypes();
        registerPhysicsTypes();
        registerNavigationTypes();
        TypeRegistry::add<MeshProbe>("MeshProbe");
        gSamples.clear();
        auto scene = [](const char* name, int x) {
            const std::string p = std::to_string(x);
            return std::string(R"({"name": ")") + name + R"(", "objects": [
                {"name": "Floor", "position": [)" + p + R"(, -0.1, 0],
                 "components": [{"type": "BoxCollider", "fields": {"size": [10, 0.2, 10]}}]},
                {"name": "Probe", "position": [)" + p + R"(, 0, 0],
                 "components": [{"type": "NavMeshAgent"}, {"type": "MeshProbe"}]}]})";
        };
        content.write("build.json", R"({"scenes": ["scenes/west.json", "scenes/east.json"]})");
        content.write("scenes/west.json", scene("West", -100));
        content.write("scenes/east.json", scene("East", 100));
        ASSERT_TRUE(SceneManager::setContentRoot(content.root()));
    }
};

TEST_F(NavSceneLoadTest, EachLoadedScenesOnCreateSamplesItsOwnMesh) {
    ASSERT_TRUE(SceneManager::loadScene("West"));
    tw.step();
    ASSERT_TRUE(SceneManager::loadScene("East"));
    tw.step();
    ASSERT_TRUE(SceneManager::loadScene("West"));
    EXPECT_EQ(gSamples, (std::vector<std::string>{"West own - placed", "East own - placed", "West own - placed"}))
        << tw.logText();
}

}  // namespace

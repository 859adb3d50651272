/*
 * Loads a small scene from temporary content files and checks the JSON that stateDump builds from
 * the live world. The fixture registers the types, writes a mesh, a prefab and a scene, loads the
 * scene and then adds one object that did not come from it. The first test walks the dump object
 * by object, down to single component fields. The second writes the dump to disk, reads it back,
 * and then forces a write failure.
 */
#include <gtest/gtest.h>

#include "engine/core/field_codecs.hpp"
#include "engine/core/mesh.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_types.hpp"
#include "engine/scene/state_dump.hpp"
#include "engine/testing/test_world.hpp"
#include "tests/engine/scene/scene_test_support.hpp"

using namespace engine;

namespace {

// The values skip 1, so a codec that took the value for a position in the name list would fail on
// Hunting.
enum class Phase { Idle = 0, Hunting = 2 };

// One field for each kind of value the dump has to encode: float, enum, object and component
// references, shared asset, list and color. The scene file sets just target, anchor and mesh, so
// the other values in the dump come from these initializers.
struct Dumped : Behaviour {
    float ratio = 0.1f;
    Phase phase = Phase::Hunting;
    Ref<GameObject> target;
    Ref<Transform> anchor;
    std::shared_ptr<Mesh> mesh;
    std::vector<int> list{1, 2};
    Color tint = Color(1, 0.5f, 0, 1);
    static void describe(TypeInfo<Dumped>& t) {
        t.field("ratio", &Dumped::ratio);
        t.field("phase", &Dumped::phase);
        t.field("target", &Dumped::target);
        t.field("anchor", &Dumped::anchor);
        t.field("mesh", &Dumped::mesh);
        t.field("list", &Dumped::list);
        t.field("tint", &Dumped::tint);
    }
};

}  // namespace

NAREI_ENUM(Phase, {"Idle", 0}, {"Hunting", 2});

namespace {

struct StateDumpTest : ::testing::Test {
    engine::testing::TestWorld tw;
    scenetest::TempContent content;

    // The order matters: the scene names the type "Dumped" and the mesh and prefab files, so the
    // type must be registered and the files written before loadScene runs.
    void SetUp() override {
        registerSceneTypes();
        TypeRegistry::add<Dumped>("Dumped");
        content.write("meshes/box.json", R"({"kind": "Mesh", "box": [1, 1, 1]})");
        content.write("prefabs/p.json", R"({"objects": [{"name": "Template"}]})");
        // Kid is both inactive and holds a disabled component, which shows that the dump skips
        // neither. Its two references use id 1, Root, while User's target points at a prefab
        // instead of a scene object.
        content.write("scenes/s.json", R"({"name": "Dumpy", "objects": [
            {"id": 1, "name": "Root", "tag": "Door", "layer": 4, "position": [1, 2, 3], "rotation": [0, 90, 0],
             "children": [{"id": 2, "name": "Kid", "active": false,
                           "components": [{"type": "Dumped", "enabled": false,
                                           "fields": {"target": {"ref": 1}, "anchor": {"ref": 1},
                                                      "mesh": {"asset": "meshes/box.json"}}}]}]},
            {"id": 3, "name": "User", "components": [{"type": "Dumped", "fields": {"target": {"prefab": "prefabs/p.json"}}}]}
        ]})");
        ASSERT_TRUE(SceneManager::setContentRoot(content.root()));
        ASSERT_TRUE(SceneManager::loadScene("scenes/s.json"));
        // Created after the load, so it is not part of the scene file, yet the dump must list it,
        // after the scene's own objects.
        GameObject& survivor = tw.create("Survivor");
        dontDestroyOnLoad(survivor);
    }

    // Returns a pointer into the given dump, so the dump must outlive it. The path is the parent
    // chain joined by slashes, as in "Root/Kid"; with no match the result is null, which callers
    // assert against before reading.
    static const Json* object(const Json& dump, std::string_view path) {
        for (const Json& o : dump["objects"]) {
            if (o["path"] == path) return &o;
        }
        return nullptr;
    }
};

TEST_F(StateDumpTest, DumpNamesEveryObjectWithItsComponentsAndFields) {
    tw.step(3);
    const Json dump = stateDump(tw.world());
    EXPECT_EQ(dump["scene"], "Dumpy");
    EXPECT_EQ(dump["frame"], 3);
    EXPECT_GT(dump["time"].get<double>(), 0.0);
    std::vector<std::string> paths;
    for (const Json& o : dump["objects"]) paths.push_back(o["path"]);
    EXPECT_EQ(paths, (std::vector<std::string>{"Root", "Root/Kid", "User", "Survivor"}));  // no template

    const Json* root = object(dump, "Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ((*root)["name"], "Root");
    EXPECT_EQ((*root)["tag"], "Door");
    EXPECT_EQ((*root)["layer"], 4);
    EXPECT_EQ((*root)["active"], true);
    EXPECT_EQ((*root)["position"], Json::array({1, 2, 3}));
    EXPECT_NEAR((*root)["eulerAngles"][1].get<double>(), 90.0, 1e-3);
    EXPECT_EQ((*root)["components"][0]["type"], "Transform");
    EXPECT_EQ((*root)["components"][0]["fields"]["localPosition"], Json::array({1, 2, 3}));

    const Json* kid = object(dump, "Root/Kid");
    ASSERT_NE(kid, nullptr);
    EXPECT_EQ((*kid)["active"], false);
    // Index 1, because the Transform takes index 0 of the component list.
    const Json& c = (*kid)["components"][1];
    EXPECT_EQ(c["type"], "Dumped");
    EXPECT_EQ(c["enabled"], false);
    const Json& f = c["fields"];
    // Compared as text: 0.1f widened to double would print as 0.10000000149011612.
    EXPECT_EQ(f["ratio"].dump(), "0.1");  // the float's own shortest form
    EXPECT_EQ(f["phase"], "Hunting");
    // References come out as the path of the object. The anchor is a Transform reference, and it
    // too is written as its object's path.
    EXPECT_EQ(f["target"], "Root");
    EXPECT_EQ(f["anchor"], "Root");
    EXPECT_EQ(f["mesh"], "meshes/box.json");
    EXPECT_EQ(f["list"], Json::array({1, 2}));
    EXPECT_EQ(f["tint"], Json::array({1, 0.5, 0, 1}));
    // The prefab's object is absent from the object list above, but a reference to it still gets
    // its name.
    EXPECT_EQ((*object(dump, "User"))["components"][1]["fields"]["target"], "Template");
}

TEST_F(StateDumpTest, WrittenDumpParsesAndAnUnwritableOneIsReported) {
    ASSERT_TRUE(writeStateDump(tw.world(), content.path("out/deep/dump.json")));
    Json read = content.readJson("out/deep/dump.json");
    // Equality holds because the world is not stepped between the two dumps; a step would change
    // frame and time.
    EXPECT_EQ(read, stateDump(tw.world()));
    // A regular file sits where the path needs a folder, so the write has to fail, returning false
    // and logging the reason.
    content.write("blocker", "a file, not a folder");
    EXPECT_FALSE(writeStateDump(tw.world(), content.path("blocker/dump.json")));
    EXPECT_TRUE(tw.logContains("State dump: cannot")) << tw.logText();
}

}  // namespace

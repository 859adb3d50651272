/*
 * Checks how content references become assets: path to file, file to asset by its "kind", and
 * reference to cached object. Each test writes its own files under the content root and then asks
 * the registry, or the Resources front end, for them. The registry returns null and fills an error
 * string, while Resources returns null and logs the reason. Prefabs are loaded once as dormant
 * templates from which live objects are instantiated.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/mesh.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/asset_registry.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_types.hpp"
#include "engine/scene/text_asset.hpp"
#include "engine/testing/test_world.hpp"
#include "tests/engine/scene/scene_test_support.hpp"

using namespace engine;

namespace {

struct AssetRegistryTest : ::testing::Test {
    engine::testing::TestWorld tw;
    scenetest::TempContent content;
    AssetRegistry* assets = nullptr;

    // The registry belongs to SceneManager, and the fixture just borrows its address once the
    // content root is set. A failed ASSERT here makes gtest skip the test body, so assets is not
    // used while null.
    void SetUp() override {
        registerSceneTypes();
        ASSERT_TRUE(SceneManager::setContentRoot(content.root()));
        assets = &SceneManager::assets();
    }
};

struct PathCase {
    const char* name;
    const char* path;
    bool accepted;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of PathCase.
// Without it, failures would print the raw bytes of the struct.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }


// AssetRegistryTest already derives from ::testing::Test. WithParamInterface adds the parameter
// alone, where TestWithParam would bring in a second Test base.
class AssetPathTest : public AssetRegistryTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(AssetPathTest, PathsStayInsideTheContentFolder) {
    std::string error;
    // None of these files is written, so the path is judged by its text and not by whether the
    // file exists.
    auto file = assets->filePath(GetParam().path, error);
    EXPECT_EQ(file.has_value(), GetParam().accepted) << error;
    if (file) EXPECT_EQ(*file, content.root() + "/" + GetParam().path);
    else EXPECT_FALSE(error.empty());
}

// Two dots are refused as a whole path segment, not inside a name: "a/b..c.json" passes.
// "a/../../secret.json" enters one folder and climbs two, so it ends above the root although it
// starts below it.
INSTANTIATE_TEST_SUITE_P(Paths, AssetPathTest,
                         ::testing::Values(PathCase{"Relative", "meshes/box.json", true},
                                           PathCase{"DotsInAName", "a/b..c.json", true},
                                           PathCase{"Absolute", "/etc/passwd", false},
                                           PathCase{"ParentAtStart", "../secret.json", false},
                                           PathCase{"ParentInside", "a/../../secret.json", false},
                                           PathCase{"Backslash", "a\\b.json", false},
                                           PathCase{"Empty", "", false}),
                         [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST_F(AssetRegistryTest, AssetsLoadByKindAreCachedAndCarryTheirPath) {
    content.write("meshes/tri.json", R"({"kind": "Mesh", "name": "Tri", "vertices": [[0,0,0],[1,0,0],[0,0,1]], "triangles": [0, 2, 1]})");
    // One file can hold several assets under "assets"; a reference then picks one by name after a
    // '#'.
    content.write("data/all.json", R"({"assets": [{"kind": "TextAsset", "name": "tips", "lines": ["a", "b"]},
                                                  {"kind": "Mesh", "name": "floor", "plane": [2, 3]}]})");
    content.write("texts/raw.txt", "plain text\nline 2");
    std::string error;
    auto tri = assets->load<Mesh>("meshes/tri.json", error);
    ASSERT_NE(tri, nullptr) << error;
    EXPECT_EQ(tri->name(), "Tri");
    EXPECT_EQ(tri->triangles.size(), 3u);
    EXPECT_EQ(tri->assetPath(), "meshes/tri.json");
    // Loading again, here without naming a type, gives the very same object and not an equal copy.
    EXPECT_EQ(assets->load("meshes/tri.json", error), tri);

    auto tips = assets->load<TextAsset>("data/all.json#tips", error);
    ASSERT_NE(tips, nullptr) << error;
    // "lines" are joined with a newline between them and none at the end.
    EXPECT_EQ(tips->text(), "a\nb");
    EXPECT_EQ(tips->name(), "tips");
    EXPECT_EQ(tips->assetPath(), "data/all.json#tips");
    auto floor = assets->load<Mesh>("data/all.json#floor", error);
    ASSERT_NE(floor, nullptr) << error;
    EXPECT_EQ(floor->vertices.size(), 4u);

    // A .txt file needs no JSON wrapper: its whole content becomes the text, and the file name
    // without its extension becomes the asset name.
    auto raw = Resources::load<TextAsset>("texts/raw.txt");
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->text(), "plain text\nline 2");
    EXPECT_EQ(raw->name(), "raw");
    EXPECT_EQ(tw.logCount(LogLevel::Error), 0) << tw.logText();
}

TEST_F(AssetRegistryTest, BadAssetsGiveNullWithAReason) {
    // One vertex makes 0 the only valid index, so the triangle's 1 and 2 are out of range.
    content.write("a/badmesh.json", R"({"kind": "Mesh", "vertices": [[0,0,0]], "triangles": [0, 1, 2]})");
    content.write("a/unknown.json", R"({"kind": "Hologram"})");
    content.write("a/nokind.json", R"({"name": "x"})");
    content.write("a/list.json", R"({"assets": [{"kind": "TextAsset", "name": "t", "text": "x"}]})");
    // The text breaks off inside a key, which makes the file fail in the JSON parser before any
    // kind is looked at.
    content.write("a/trunc.json", R"({"kind": "TextAsset", "te)");
    content.write("a/badname.json", R"({"kind": "TextAsset", "name": 5, "text": "x"})");
    struct Case {
        const char* reference;
        const char* reason;
    };
    const Case cases[] = {{"a/badmesh.json", "out of range"},
                          {"a/unknown.json", "unknown kind \"Hologram\""},
                          {"a/nokind.json", "has no \"kind\""},
                          {"a/list.json", "holds several assets"},
                          {"a/list.json#gone", "has no asset named 'gone'"},
                          {"a/trunc.json", "is not valid JSON"},
                          {"a/badname.json", "a/badname.json"},
                          {"a/missing.json", "is missing"},
                          {"../up.json", "leaves the content folder"}};
    for (const Case& c : cases) {
        // A fresh string for each case, so a reason left by an earlier one cannot satisfy the
        // search.
        std::string error;
        EXPECT_EQ(assets->load(c.reference, error), nullptr) << c.reference;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.reference << ": " << error;
    }
    EXPECT_EQ(Resources::load("a/missing.json"), nullptr);
    EXPECT_TRUE(tw.logContains("Resources: cannot load 'a/missing.json'"));
    // The reference itself is good, but it names a TextAsset. A mismatch with the requested type
    // gives null instead of a wrongly typed pointer.
    EXPECT_EQ(Resources::load<Mesh>("a/list.json#t"), nullptr);
    EXPECT_TRUE(tw.logContains("is not of the requested kind"));
}

TEST_F(AssetRegistryTest, PrefabIsOneDormantTemplateThatInstantiates) {
    content.write("prefabs/lamp.json", R"({"objects": [{"name": "Lamp", "tag": "Light", "children": [{"name": "Bulb"}]},
                                                       {"name": "Stray"}]})");
    std::string error;
    GameObject* templ = assets->prefab("prefabs/lamp.json", error);
    ASSERT_NE(templ, nullptr) << error;
    // The template lives in a dormant scene, which keeps it inactive and out of GameObject::find.
    EXPECT_TRUE(templ->scene().isDormant());
    EXPECT_FALSE(templ->activeInHierarchy());
    // A second request returns the same template, so pointers to it can be compared and kept in
    // fields.
    EXPECT_EQ(assets->prefab("prefabs/lamp.json", error), templ);
    EXPECT_TRUE(tw.logContains("prefabs/lamp.json: a prefab has one root; only 'Lamp' is used"));
    EXPECT_EQ(GameObject::find("Lamp"), nullptr);  // templates are no scene objects

    auto asset = assets->load<Prefab>("prefabs/lamp.json", error);
    ASSERT_NE(asset, nullptr) << error;
    // Loading the file as a Prefab asset wraps the template that already exists rather than
    // building another.
    EXPECT_EQ(asset->root(), templ);
    EXPECT_EQ(asset->assetPath(), "prefabs/lamp.json");

    // Instantiating copies the template with its children into the running world, where the copy
    // is active.
    GameObject& lamp = tw.world().instantiate(*templ);
    EXPECT_TRUE(lamp.activeInHierarchy());
    EXPECT_EQ(lamp.tag(), "Light");
    EXPECT_NE(lamp.transform().find("Bulb"), nullptr);
}

TEST_F(AssetRegistryTest, PrefabThatContainsItselfIsRefusedNotRecursed) {
    content.write("prefabs/loop.json", R"({"objects": [{"name": "Outer", "children": [{"prefab": "prefabs/loop.json"}]}]})");
    std::string error;
    // The outer object still loads, and the child that names its own file is dropped with a logged
    // message. Building it would need the prefab again inside itself without end.
    GameObject* templ = assets->prefab("prefabs/loop.json", error);
    ASSERT_NE(templ, nullptr) << error;
    EXPECT_EQ(templ->transform().childCount(), 0);
    EXPECT_TRUE(tw.logContains("prefab 'prefabs/loop.json' contains itself")) << tw.logText();
}

}  // namespace

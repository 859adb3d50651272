/*
 * Drives SceneManager through a world stepped by hand, using scene files that the fixture writes
 * into a temporary content folder. A load requested between frames takes effect at once, one
 * requested inside a frame waits for that frame's end, and an async load advances step by step.
 * Small behaviours in the world request or await those loads and append what they saw to one
 * shared event list, which the tests compare. Types must be registered and files written before a
 * scene that names them is loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/field_codecs.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_system.hpp"
#include "engine/scene/scene_types.hpp"
#include "engine/testing/test_world.hpp"
#include "tests/engine/scene/scene_test_support.hpp"

using namespace engine;

namespace {

// Outlives each fixture, so SetUp clears it; otherwise events of an earlier test in the same
// process would join the exact list comparisons.
std::vector<std::string> gSceneSwitchEvents;

struct Keeper : Behaviour {
    int score = 0;
    std::string note;
    static void describe(TypeInfo<Keeper>& t) {
        t.field("score", &Keeper::score);
        t.field("note", &Keeper::note);
    }
};

/// Loads a scene from its frame, and notes whether the old scene still answers right after.
struct Switcher : Behaviour {
    std::string target;
    void onFrame() override {
        if (target.empty()) return;
        SceneManager::loadScene(target);
        // Emptying the target makes this a single request: a later frame returns at the top.
        target.clear();
        // Runs in the same frame as the request, so finding MenuThing here shows that the swap has
        // not happened yet.
        gSceneSwitchEvents.push_back(GameObject::find("MenuThing") ? "menu answers" : "menu gone");
    }
    static void describe(TypeInfo<Switcher>& t) { t.field("target", &Switcher::target); }
};

/// Awaits a load from a surviving object, as a loader does.
struct Waiter : Behaviour {
    // Has to be set before the sequence starts, since wait() awaits it.
    std::shared_ptr<SceneLoadOperation> op;
    Sequence wait() {
        co_await op;
        // Reads the active scene at the moment of resuming, which is what shows whether activation
        // came first.
        gSceneSwitchEvents.push_back("resumed in " + SceneManager::activeSceneName());
    }
};

struct SceneManagerTest : ::testing::Test {
    engine::testing::TestWorld tw;
    scenetest::TempContent content;

    void SetUp() override {
        // Scene files name components by text, so Keeper and Switcher are registered before a
        // load; Waiter is added from code.
        registerSceneTypes();
        TypeRegistry::add<Keeper>("Keeper");
        TypeRegistry::add<Switcher>("Switcher");
        gSceneSwitchEvents.clear();
        // The list order gives the build indices: menu 0, loader 1, level_one 2.
        content.write("build.json", R"({"scenes": ["scenes/menu.json", "scenes/loader.json", "scenes/level_one.json"]})");
        content.write("scenes/menu.json", R"({"name": "MainMenu", "objects": [{"name": "MenuThing",
            "components": [{"type": "Switcher"}]}]})");
        // Without a "name" the scene goes by its file stem, loader.
        content.write("scenes/loader.json", R"({"objects": [{"name": "LoaderThing"}]})");
        content.write("scenes/level_one.json", R"({"name": "Level1", "settings": {"fogTest": {"density": 0.5}},
            "objects": [{"name": "LevelThing", "components": [{"type": "Keeper", "fields": {"score": 3}}]}]})");
        ASSERT_TRUE(SceneManager::setContentRoot(content.root()));
    }
};

TEST_F(SceneManagerTest, BuildListNamesScenesByFileNameOrStem) {
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
    EXPECT_EQ(SceneManager::sceneNameByBuildIndex(0), "MainMenu");
    EXPECT_EQ(SceneManager::sceneNameByBuildIndex(1), "loader");
    EXPECT_EQ(SceneManager::sceneNameByBuildIndex(2), "Level1");
    // Index 3 is one past the end and gives an empty name; an unknown scene name gives -1.
    EXPECT_EQ(SceneManager::sceneNameByBuildIndex(3), "");
    EXPECT_EQ(SceneManager::buildIndexOf("Level1"), 2);
    EXPECT_EQ(SceneManager::buildIndexOf("Nowhere"), -1);

    ASSERT_TRUE(SceneManager::loadScene(2));  // between frames: at once
    EXPECT_EQ(SceneManager::activeSceneName(), "Level1");
    EXPECT_EQ(SceneManager::activeSceneBuildIndex(), 2);
    EXPECT_EQ(SceneManager::sceneSettings("fogTest")["density"], 0.5);
    // A section the scene file does not have comes back as null.
    EXPECT_TRUE(SceneManager::sceneSettings("render").is_null());
    EXPECT_EQ(tw.world().loadedScenes().size(), 1u);

    EXPECT_FALSE(SceneManager::loadScene(7));
    EXPECT_TRUE(tw.logContains("build index 7 couldn't be loaded because the build list has 3 scenes"));
    EXPECT_EQ(SceneManager::activeSceneName(), "Level1");
}

TEST_F(SceneManagerTest, LoadFromAFrameReplacesTheScenesAtTheEndOfThatFrame) {
    ASSERT_TRUE(SceneManager::loadScene("MainMenu"));
    GameObject::find("MenuThing")->getComponent<Switcher>()->target = "Level1";
    // Taken before the step, so it can show afterwards that the menu's component was destroyed
    // with its scene.
    Ref<Switcher> switcher(GameObject::find("MenuThing")->getComponent<Switcher>());
    tw.step();
    EXPECT_EQ(gSceneSwitchEvents, (std::vector<std::string>{"menu answers"}));
    EXPECT_TRUE(switcher.isNull());  // the menu went at the end of the frame
    EXPECT_EQ(SceneManager::activeSceneName(), "Level1");
    EXPECT_EQ(GameObject::find("MenuThing"), nullptr);
    ASSERT_NE(GameObject::find("LevelThing"), nullptr);
    EXPECT_EQ(tw.world().loadedScenes().size(), 1u);
}

TEST_F(SceneManagerTest, HeldAsyncLoadStopsAtNinetyPercentUntilActivationIsAllowed) {
    ASSERT_TRUE(SceneManager::loadScene(1));
    auto op = SceneManager::loadSceneAsync("Level1");
    ASSERT_NE(op, nullptr);
    op->setAllowSceneActivation(false);
    EXPECT_EQ(op->sceneName(), "Level1");
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(op->progress(), 0.0f);

    std::vector<float> progress;
    for (int i = 0; i < 10; ++i) {
        tw.step();
        progress.push_back(op->progress());
    }
    // Three steps bring 0.3, 0.6 and 0.9, then the remaining seven hold there; the vectors compare
    // floats exactly, with no tolerance.
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::activeSceneName(), "loader");
    EXPECT_NE(GameObject::find("LoaderThing"), nullptr);
    EXPECT_EQ(GameObject::find("LevelThing"), nullptr);

    op->setAllowSceneActivation(true);
    // The load was already waiting at 0.9, so one step after permission completes the switch.
    tw.step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::activeSceneName(), "Level1");
    EXPECT_EQ(GameObject::find("LoaderThing"), nullptr);
    EXPECT_NE(GameObject::find("LevelThing"), nullptr);
}

TEST_F(SceneManagerTest, SequenceAwaitingALoadResumesAfterTheSceneIsActive) {
    ASSERT_TRUE(SceneManager::loadScene(0));
    GameObject& survivor = tw.create("Survivor");
    // Without this the sequence's owner would go with the menu scene before it could resume.
    dontDestroyOnLoad(survivor);
    auto& waiter = survivor.addComponent<Waiter>();
    waiter.op = SceneManager::loadSceneAsync(2);
    waiter.startSequence("wait", waiter.wait());
    // At most six steps, ending early at the first event, so a load that never resumes fails the
    // comparison instead of looping forever.
    for (int i = 0; i < 6 && gSceneSwitchEvents.empty(); ++i) tw.step();
    EXPECT_EQ(gSceneSwitchEvents, (std::vector<std::string>{"resumed in Level1"}));
    EXPECT_TRUE(waiter.op->isDone());
}

TEST_F(SceneManagerTest, LoadThatCannotStartIsDoneFailedAndChangesNothing) {
    ASSERT_TRUE(SceneManager::loadScene(0));
    auto op = SceneManager::loadSceneAsync("NoSuchLevel");
    // A failed start still returns an operation, already done and failed, with progress left at 0.
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_EQ(op->progress(), 0.0f);
    EXPECT_TRUE(tw.logContains("Scene 'NoSuchLevel' couldn't be loaded"));
    // Replaces the file after the content root was set; the load must fail on the new text, so
    // scene text is read at load time.
    content.write("scenes/loader.json", "{ not json");
    auto broken = SceneManager::loadSceneAsync(1);
    EXPECT_TRUE(broken->failed());
    // Five more frames give a wrongly queued load the chance to show itself.
    tw.step(5);
    EXPECT_EQ(SceneManager::activeSceneName(), "MainMenu");
}

TEST_F(SceneManagerTest, SceneFileWithoutObjectsIsRefusedAndUnknownMembersAreCountedErrors) {
    const SceneSystem& scenes = tw.world().system<SceneSystem>();
    ASSERT_TRUE(SceneManager::loadScene(0));
    EXPECT_EQ(scenes.contentErrors(), 0) << tw.logText();

    // This file is not in the build list, so it is loaded by its path under the content root.
    content.write("scenes/empty.json", R"({"name": "Empty", "comment": "forgot its objects"})");
    EXPECT_FALSE(SceneManager::loadScene("scenes/empty.json"));
    EXPECT_TRUE(tw.logContains("scenes/empty.json is without an \"objects\" list")) << tw.logText();
    EXPECT_EQ(SceneManager::activeSceneName(), "MainMenu");
    EXPECT_EQ(scenes.contentErrors(), 1);

    content.write("scenes/typo.json", R"({"name": "Typo", "setings": {"fogTest": {}}, "objects": [{"name": "TypoThing",
        "components": [{"type": "NoSuchType"}]}]})");
    ASSERT_TRUE(SceneManager::loadScene("scenes/typo.json"));
    EXPECT_TRUE(tw.logContains("scenes/typo.json: unknown member \"setings\"")) << tw.logText();
    EXPECT_NE(GameObject::find("TypoThing"), nullptr) << "the rest of the file loads";
    // The counter runs on across loads: 1 from empty.json, plus one for "setings" and one for
    // NoSuchType, makes 3.
    EXPECT_EQ(scenes.contentErrors(), 3) << "the unknown member and the unknown component type";
}

TEST_F(SceneManagerTest, SurvivingObjectKeepsItsValuesAcrossTwoLoads) {
    ASSERT_TRUE(SceneManager::loadScene(0));
    GameObject& keep = tw.create("GameData");
    auto& k = keep.addComponent<Keeper>();
    dontDestroyOnLoad(keep);
    GameObject& child = tw.create("Child");
    // The child is never marked itself; it survives because its parent does.
    child.transform().setParent(&keep.transform());
    k.score = 42;
    k.note = "kept";
    tw.step();
    ASSERT_TRUE(SceneManager::loadScene(1));
    tw.step();
    ASSERT_TRUE(SceneManager::loadScene("Level1"));
    tw.step();
    GameObject* found = GameObject::find("GameData");
    // Compares addresses: the surviving object is the same one, not a copy, so the reference k
    // stays usable.
    ASSERT_EQ(found, &keep);
    EXPECT_EQ(k.score, 42);
    EXPECT_EQ(k.note, "kept");
    EXPECT_NE(GameObject::find("GameData/Child"), nullptr);
    EXPECT_EQ(GameObject::find("LevelThing")->getComponent<Keeper>()->score, 3);
    EXPECT_EQ(GameObject::find("LoaderThing"), nullptr);
}

TEST_F(SceneManagerTest, BadContentFolderIsRefusedAndThePreviousOneStays) {
    scenetest::TempContent bad;
    EXPECT_FALSE(SceneManager::setContentRoot(bad.root() + "/missing"));
    EXPECT_TRUE(tw.logContains("does not exist"));
    bad.write("build.json", R"({"scenes": "scenes/a.json"})");
    EXPECT_FALSE(SceneManager::setContentRoot(bad.root()));
    bad.write("build.json", R"({"scenes": ["../outside.json"]})");
    EXPECT_FALSE(SceneManager::setContentRoot(bad.root()));
    // The build list is valid this time, so the refusal has to come from the broken project.json.
    bad.write("build.json", R"({"scenes": []})");
    bad.write("project.json", R"({"layers": )");
    EXPECT_FALSE(SceneManager::setContentRoot(bad.root()));
    EXPECT_EQ(SceneManager::contentRoot(), content.root());
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
}

TEST_F(SceneManagerTest, SettingsHandlerSeesItsSectionBeforeTheObjectsExist) {
    Json seen;
    // Starts as true so that a handler that never runs fails the test.
    bool objectsExisted = true;
    SceneManager::addSettingsHandler("fogTest", [&](const Json& section, Scene& scene) {
        seen = section;
        objectsExisted = !scene.rootObjects().empty();
    });
    ASSERT_TRUE(SceneManager::loadScene("Level1"));
    EXPECT_EQ(seen["density"], 0.5);
    EXPECT_FALSE(objectsExisted);
    // The lambda holds references to this test's locals, so the handler is cleared before they go.
    SceneManager::addSettingsHandler("fogTest", nullptr);
}

TEST_F(SceneManagerTest, ContentFolderChangedMidFrameKeepsTheOldPrefabsUntilTheFrameEnds) {
    content.write("prefabs/spark.json", R"({"objects": [{"name": "Spark"}]})");
    scenetest::TempContent other;
    other.write("build.json", R"({"scenes": ["scenes/only.json"]})");
    other.write("scenes/only.json", R"({"objects": []})");
    ASSERT_TRUE(SceneManager::loadScene("Level1"));
    std::string error;
    GameObject* spark = SceneManager::assets().prefab("prefabs/spark.json", error);
    ASSERT_NE(spark, nullptr) << error;
    // Follows the template itself, to show below when it is destroyed.
    Ref<GameObject> sparkTemplate(spark);

    struct Changer : Behaviour {
        std::string folder;
        Ref<GameObject> prefab;
        bool changed = false;
        bool templateAnswered = false;
        Ref<GameObject> made;
        void onFrame() override {
            if (folder.empty()) return;
            changed = SceneManager::setContentRoot(folder);
            folder.clear();
            // This and the next line run after the content root changed but within the same frame,
            // when the old template must still be usable.
            templateAnswered = prefab.get() != nullptr;
            made = &instantiate(*prefab);
        }
    };
    auto& changer = tw.create("Changer").addComponent<Changer>();
    changer.folder = other.root();
    changer.prefab = sparkTemplate;
    tw.step();

    EXPECT_TRUE(changer.changed);
    EXPECT_TRUE(changer.templateAnswered) << "the old content's templates answer until the frame ends";
    // The copy outlives the template it was made from.
    EXPECT_TRUE(changer.made);
    EXPECT_TRUE(sparkTemplate.isNull()) << "the old content goes at the end of the frame";
    EXPECT_EQ(SceneManager::contentRoot(), other.root());
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 1);
    EXPECT_EQ(tw.logCount(LogLevel::Error), 0) << tw.logText();
}

}  // namespace

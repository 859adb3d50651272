// A button wired in a scene file, clicked by the runner's input script.
#include <gtest/gtest.h>

#include "engine/core/json.hpp"
#include "engine/engine.hpp"
#include "engine/scene/input_script.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/script_runner.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/ui/button.hpp"
#include "tests/engine/scene/scene_test_support.hpp"

using namespace engine;

namespace {

struct Menu : Behaviour {
    std::string started;
    // Called by name from the scene file, with the string stored there as its argument.
    void StartGame(std::string mode) { started = mode; }
    static void describe(TypeInfo<Menu>& t) { t.method("StartGame", &Menu::StartGame); }
};

}  // namespace

TEST(SceneClickTest, ScriptClickReachesTheButtonsSceneWiredCallAndCodeListeners) {
    engine::testing::TestWorld tw(0.1f);
    registerEngineTypes();
    // Has to come before the scene is loaded, since the file refers to the component type and its
    // method by name.
    TypeRegistry::add<Menu>("Menu");
    scenetest::TempContent content;
    content.write("build.json", R"({"scenes": ["scenes/menu.json"]})");
    // The button's call points at object 1, then at its Menu component and StartGame, and passes
    // "EASY".
    content.write("scenes/menu.json", R"({"name": "Menu", "objects": [
        {"id": 1, "name": "MenuManager", "components": [{"type": "Menu"}]},
        {"id": 2, "name": "StartButton", "components": [{"type": "Button", "fields": {"onClick": [
            {"target": {"ref": 1}, "component": "Menu", "method": "StartGame", "argument": "String", "stringValue": "EASY"}]}}]}
    ]})");
    SceneManager::setContentRoot(content.root());
    // The scene is asked for by the name inside its file, "Menu", not by its path.
    ASSERT_TRUE(SceneManager::loadScene("Menu"));

    auto* button = GameObject::find("StartButton")->getComponent<Button>();
    ASSERT_NE(button, nullptr);
    int codeCalls = 0;
    // Added after loading, next to the call that came from the file; one click must reach both.
    button->onClick.addListener([&] { ++codeCalls; });

    std::string error;
    auto script = InputScript::parse(Json::parse(R"({"steps": [{"at": 0, "click": "StartButton"}]})"), error);
    ASSERT_TRUE(script.has_value()) << error;
    // The parsed script is moved into the runner and not used again here.
    ScriptRunner runner(std::move(*script));
    // The click is due at 0, and the two further passes show that it is not repeated: codeCalls
    // must end at 1.
    for (int i = 0; i < 3; ++i) {
        runner.runDue(tw.world());
        tw.step();
    }
    EXPECT_EQ(GameObject::find("MenuManager")->getComponent<Menu>()->started, "EASY") << tw.logText();
    EXPECT_EQ(codeCalls, 1);
    // Also catches a call that failed with only a logged error.
    EXPECT_EQ(tw.logCount(LogLevel::Error), 0) << tw.logText();
}

TEST(SceneClickTest, RenderSettingsOfAReplacedSceneDoNotCarryOver) {
    engine::testing::TestWorld tw(0.1f);
    registerEngineTypes();
    scenetest::TempContent content;
    content.write("build.json", R"({"scenes": ["scenes/foggy.json", "scenes/plain.json"]})");
    content.write("scenes/foggy.json", R"({"name": "Foggy", "settings": {"render": {"fog": true}}, "objects": []})");
    // Has no render settings at all, so fog can only be off afterwards if loading puts the
    // settings back.
    content.write("scenes/plain.json", R"({"name": "Plain", "objects": []})");
    SceneManager::setContentRoot(content.root());
    ASSERT_TRUE(SceneManager::loadScene("Foggy"));
    // Confirms that the first scene really turned fog on; otherwise the final check would prove
    // nothing.
    EXPECT_TRUE(RenderSettings::fog()) << tw.logText();
    ASSERT_TRUE(SceneManager::loadScene("Plain"));
    EXPECT_FALSE(RenderSettings::fog());
}

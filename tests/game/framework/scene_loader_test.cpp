/*
 * Drives the SceneLoader and the SceneTool beneath it with small scene files written to a
 * temporary folder. A test stores the level's name in the LevelToLoad preference, builds the
 * loader's widgets in code and steps frames of 0.1 s until the level is active or the loader has
 * given up. Held loads wait at the prompt for input and then for the fade, if there is one; the
 * others switch by themselves. SceneTool keeps its state in statics that outlive a test, so the
 * fixture resets them before each one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/animation/animation.hpp"
#include "engine/animation/animation_clip.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/input/input_system.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/framework/framework_types.hpp"
#include "game/framework/scene_loader.hpp"
#include "game/framework/scene_tool.hpp"
#include "game/presentation/fade_panel_control.hpp"
#include "game/presentation/presentation_types.hpp"
#include "game/presentation/spinner.hpp"
#include "game/presentation/tips_manager.hpp"
#include "tests/game/framework/config_test_support.hpp"

using namespace engine;
using Orvanthe::Scene::SceneTool;

namespace {

/// Any component can run the tool's sequences.
struct SequenceRunner : Behaviour {};

/// A build of a loader and two small levels, and a loader scene made in code with every widget.
struct SceneLoaderTest : ::testing::Test {
    // Declared before the world, so it is destroyed after it and the files outlast all that may
    // still use them.
    config_test::Sandbox sandbox;
    engine::testing::TestWorld tw{0.1f};

    SceneLoader* loader = nullptr;
    GameObject* busy = nullptr;
    Spinner* spinner = nullptr;
    Ref<GameObject> prompt;  // goes with the loader when a level replaces it
    GameObject* tipsText = nullptr;
    Text* nameText = nullptr;
    Text* descriptionText = nullptr;
    Image* background = nullptr;
    FadePanelControl* fade = nullptr;

    // The ASSERT macros below return from the function when they fail, which works in SetUp but
    // not in a constructor.
    void SetUp() override {
        registerFrameworkTypes();
        registerPresentationTypes();
        tw.world().system<InputSystem>();
        // the tool's state lasts for the whole run: start each test from the run's first values
        SceneTool::LoadingDone = false;
        SceneTool::async.reset();
        SceneTool::threadPriority = ThreadPriority::High;
        const std::string content = sandbox.root() + "/content";
        // The order of this list gives the build indices, counted from 0: Level2 is 3, the number
        // the last test loads it by.
        write(content + "/build.json",
              R"({"scenes": ["scenes/menu.json", "scenes/loader.json", "scenes/level1.json", "scenes/level2.json"]})");
        write(content + "/scenes/menu.json", R"({"name": "MainMenu", "objects": []})");
        write(content + "/scenes/loader.json", R"({"name": "Loader", "objects": []})");
        write(content + "/scenes/level1.json", R"({"name": "Level1", "objects": [{"name": "LevelOneThing"}]})");
        write(content + "/scenes/level2.json", R"({"name": "Level2", "objects": [{"name": "LevelTwoThing"}]})");
        ASSERT_TRUE(SceneManager::setContentRoot(content));
        // The loader scene is empty; build() adds the widgets to it, so they go away when a level
        // replaces it.
        ASSERT_TRUE(SceneManager::loadScene("Loader"));
    }

    static void write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }

    /// The loader's widgets in the active scene; its first frame runs on the next step.
    SceneLoader& build(bool switchManually, bool withFade, int timeBeforeLoad = 1) {
        // Held until the references are set, because the loader uses its widgets from its first
        // frame on.
        tw.world().holdLifecycle();
        busy = &tw.create("Busy");
        // Starts hidden, so a test can see the loader switch it on.
        busy->setActive(false);
        GameObject& spinnerObject = tw.create("Spinner");
        // As a child of Busy the spinner disappears with it while its own active flag stays true.
        spinnerObject.transform().setParent(&busy->transform());
        spinner = &spinnerObject.addComponent<Spinner>();
        // Left active, so the first frame has to hide it. A Ref is used because the object dies
        // with the loader scene while tests still ask about it.
        prompt = Ref<GameObject>(tw.create("TapToContinue"));
        tipsText = &tw.create("TipsText");
        tipsText->setActive(false);
        Text& tips = tipsText->addComponent<Text>();
        TipsManager& tipsManager = tw.create("Tips").addComponent<TipsManager>();
        tipsManager.TipsText = &tips;
        nameText = &tw.create("SceneName").addComponent<Text>();
        descriptionText = &tw.create("SceneDescription").addComponent<Text>();
        // Old text that starting a load must replace, even when the level has no entry in the
        // list.
        descriptionText->setText("stale");
        background = &tw.create("Background").addComponent<Image>();

        loader = &tw.create("SceneLoader").addComponent<SceneLoader>();
        loader->SpinnerGO = &spinnerObject;
        loader->manuallySwitchText = prompt;
        loader->tipsManager = &tipsManager;
        loader->sceneName = nameText;
        loader->sceneDescription = descriptionText;
        loader->backgroundImg = background;
        loader->SwitchManually = switchManually;
        loader->timeBeforeLoad = timeBeforeLoad;
        if (withFade) {
            GameObject& panel = tw.create("FadePanel");
            Image& image = panel.addComponent<Image>();
            Animation& anim = panel.addComponent<Animation>();
            // The clip must wait for the fade controller to start it, or the fade would run from
            // the first frame.
            anim.playAutomatically = false;
            anim.addClip(std::make_shared<AnimationClip>("FadeIn", 0.5f), "FadeIn");
            fade = &tw.create("FadeControl").addComponent<FadePanelControl>();
            fade->fadePanel = &image;
            // Has to match the name the clip was added under.
            fade->FadeIn = "FadeIn";
            loader->fadeController = fade;
        }
        tw.world().releaseLifecycle();
        return *loader;
    }

    /// Steps until the condition holds; the number of frames it took, or -1 after `limit` frames.
    int stepUntil(const std::function<bool()>& condition, int limit = 100) {
        // Steps before it looks, so a condition that already holds still costs one frame and gives
        // 1. That keeps 0 out of the results, and callers can test for more than 0.
        for (int frames = 1; frames <= limit; ++frames) {
            tw.step();
            if (condition()) return frames;
        }
        return -1;
    }

    // The Ref turns false once the prompt is destroyed with its scene, so it is tested before it
    // is followed.
    bool promptShown() const { return prompt && prompt->activeSelf(); }
    static bool levelIs(const std::string& name) { return SceneManager::activeSceneName() == name; }
};

}  // namespace

TEST_F(SceneLoaderTest, HeldLoadShowsThePromptAtNinetyPercentAndSwitchesAfterAKeyAndTheFade) {
    Preferences::setString("LevelToLoad", "Level1");
    // A paused clock would keep a timed wait from ending, so the loader has to set the scale back
    // to 1 in its first frame.
    Time::setTimeScale(0.0f);
    build(true, true);
    tw.step();
    EXPECT_EQ(Time::timeScale(), 1.0f) << "the loader never waits on a paused clock";
    EXPECT_TRUE(busy->activeSelf());
    EXPECT_FALSE(promptShown());
    EXPECT_TRUE(tipsText->activeSelf());
    EXPECT_EQ(nameText->text, "Level1");

    ASSERT_GT(stepUntil([&] { return promptShown(); }), 0) << tw.logText();
    ASSERT_NE(SceneTool::async, nullptr);
    // The operation stops at the held progress until activation is allowed, and that is when the
    // prompt appears.
    EXPECT_EQ(SceneTool::async->progress(), SceneLoadOperation::kHeldProgress);
    EXPECT_TRUE(SceneTool::LoadingDone);
    EXPECT_FALSE(busy->activeSelf());
    EXPECT_FALSE(tipsText->activeSelf()) << "the tips stop with the prompt";
    // The spinner is hidden through its parent Busy; its own flag was not touched.
    EXPECT_TRUE(spinner->gameObject().activeSelf());

    // Two seconds without input: neither the switch nor the fade may start by itself.
    tw.step(20);
    EXPECT_TRUE(levelIs("Loader")) << "held until a key is pressed";
    EXPECT_FALSE(fade->isFading());

    InputFeed::keyDown(KeyCode::Space);
    tw.step();
    EXPECT_TRUE(fade->isFading());
    // The clip lasts 0.5 s and a frame 0.1 s, so the fade alone takes five frames.
    const int frames = stepUntil([] { return levelIs("Level1"); });
    EXPECT_GE(frames, 5) << "the level shows only once the half-second fade is over";
    // An object from the new level exists and the loader is gone, so the level replaced the scene
    // and was not added to it.
    EXPECT_NE(GameObject::find("LevelOneThing"), nullptr);
    EXPECT_EQ(GameObject::find("SceneLoader"), nullptr);
    EXPECT_EQ(tw.logCount(LogLevel::Error), 0) << tw.logText();
}

TEST_F(SceneLoaderTest, KeyAlreadyHeldPassesThePromptAtOnceAndThenFades) {
    Preferences::setString("LevelToLoad", "Level1");
    build(true, true);
    // Pressed before the first frame and not released, so there is no new key press for the prompt
    // to wait for.
    InputFeed::keyDown(KeyCode::E);
    ASSERT_GT(stepUntil([&] { return promptShown(); }), 0);
    EXPECT_TRUE(fade->isFading()) << "the fade starts in the frame the prompt appears";
    EXPECT_TRUE(levelIs("Loader"));
    // More than one frame, because the fade that has just begun must still run its course.
    EXPECT_GT(stepUntil([] { return levelIs("Level1"); }), 1);
}

/// How the player answers the prompt: a key, a mouse button or a button of the touch rig.
struct HeldInput {
    const char* name;
    // A function, so that the input is fed when the test reaches the prompt and not when the table
    // is built.
    std::function<void()> press;
};

class SceneLoaderInputTest : public SceneLoaderTest, public ::testing::WithParamInterface<HeldInput> {};

TEST_P(SceneLoaderInputTest, WithoutAFadePanelTheLevelReplacesTheLoaderAsSoonAsTheInputIsHeld) {
    Preferences::setString("LevelToLoad", "Level1");
    build(true, false);
    ASSERT_GT(stepUntil([&] { return promptShown(); }), 0);
    // Some frames without input come first, so the switch below can only be the work of the input.
    tw.step(3);
    EXPECT_TRUE(levelIs("Loader"));
    GetParam().press();
    tw.step();  // the prompt passes and activation is allowed
    tw.step();  // the engine activates the held scene at the end of its next frame
    EXPECT_TRUE(levelIs("Level1"));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SceneLoaderInputTest,
    ::testing::Values(HeldInput{"Key", [] { InputFeed::keyDown(KeyCode::Return); }},
                      HeldInput{"MouseButton", [] { InputFeed::mouseButtonDown(0); }},
                      HeldInput{"TouchButton", [] { InputFeed::pressButton("Use"); }}),
    [](const ::testing::TestParamInfo<HeldInput>& info) { return std::string(info.param.name); });

TEST_F(SceneLoaderTest, SecondHeldLoadWaitsForNinetyPercentAgain) {
    Preferences::setString("LevelToLoad", "Level1");
    build(true, false);
    InputFeed::keyDown(KeyCode::Space);
    ASSERT_GT(stepUntil([] { return levelIs("Level1"); }), 0);
    ASSERT_TRUE(SceneTool::LoadingDone) << "left set by the first load";
    // Released so that the second load gets a key press of its own.
    InputFeed::keyUp(KeyCode::Space);

    Preferences::setString("LevelToLoad", "Level2");
    // The first widgets went with the loader scene, so a new set is made in Level1. There is no
    // wait before loading this time.
    build(true, false, 0);
    // With the key down throughout, a loader that went by the LoadingDone left from the first load
    // would show and pass its prompt too early.
    InputFeed::keyDown(KeyCode::Space);
    bool promptBeforeNinety = false;
    const int frames = stepUntil([&] {
        // Sampled in every frame, since the prompt may be up only briefly while a key is held.
        if (promptShown() && SceneTool::async->progress() < SceneLoadOperation::kHeldProgress) promptBeforeNinety = true;
        return levelIs("Level2");
    });
    EXPECT_GT(frames, 3) << "three steps of loading come before the prompt";
    EXPECT_FALSE(promptBeforeNinety);
    EXPECT_NE(GameObject::find("LevelTwoThing"), nullptr);
}

TEST_F(SceneLoaderTest, SwitchLoadStartsAfterTheWaitAndReplacesTheLoaderWithoutAKey) {
    Preferences::setString("LevelToLoad", "Level2");
    build(false, true, 2);
    // 15 frames are 1.5 s of the 2 s wait, so no operation may exist yet.
    tw.step(15);
    EXPECT_EQ(SceneTool::async, nullptr) << "nothing loads during the two seconds before loading";
    const int frames = stepUntil([] { return levelIs("Level2"); });
    EXPECT_GT(frames, 0);
    // Five frames of the wait are left; the other seven leave room for loading and activation.
    EXPECT_LE(frames, 12);
    // The flag belongs to held loads; a load that switches by itself leaves it as the fixture set
    // it.
    EXPECT_FALSE(SceneTool::LoadingDone);
    EXPECT_FALSE(promptShown()) << "the prompt belongs to held loads";
}

TEST_F(SceneLoaderTest, NoLevelToLoadLogsTheErrorStopsTheSpinnerAndLoadsNothing) {
    // No level is stored in the preferences here, which is what sets off the error.
    build(true, true);
    // Four seconds, well past the one-second wait, so a load would have had time to start.
    tw.step(40);
    EXPECT_TRUE(tw.logContains("Loading Error: There is no scene to load!"));
    EXPECT_FALSE(spinner->isSpinning);
    EXPECT_TRUE(busy->activeSelf()) << "the indicator stays up, only the spinner stops";
    EXPECT_EQ(SceneTool::async, nullptr);
    EXPECT_TRUE(levelIs("Loader"));
}

TEST_F(SceneLoaderTest, LevelOutsideTheBuildLeavesTheLoaderInPlace) {
    // A name that build.json doesn't list. The failed load must leave the loader scene and its
    // objects alone.
    Preferences::setString("LevelToLoad", "NoSuchLevel");
    build(false, false, 0);
    tw.step(30);
    EXPECT_TRUE(tw.logContains("Scene 'NoSuchLevel' couldn't be loaded"));
    EXPECT_TRUE(levelIs("Loader"));
    EXPECT_NE(GameObject::find("SceneLoader"), nullptr);
}

/// The texts shown for the level being loaded, by what the loader's list holds.
struct InfoCase {
    const char* name;
    std::vector<std::string> listed;  // SceneName of each entry, in order
    std::string description;           // expected text
    int background;                    // index of the entry whose sprite shows; -1 for the old one
    bool reportsDuplicate;
};

class SceneLoaderInfoTest : public SceneLoaderTest, public ::testing::WithParamInterface<InfoCase> {};

TEST_P(SceneLoaderInfoTest, ShowsTheNameAndTheMatchingEntry) {
    const InfoCase& c = GetParam();
    // The wait of 100 s keeps the level from loading. No frame is stepped in this test, so the
    // texts come from the direct call to LoadLevelAsync alone.
    build(false, false, 100);
    auto old = std::make_shared<Sprite>("Old");
    background->sprite = old;
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (std::size_t i = 0; i < c.listed.size(); ++i) {
        sprites.push_back(std::make_shared<Sprite>("Sprite" + std::to_string(i)));
        // The index is part of the description, so two entries for the same level can be told
        // apart.
        loader->sceneInfos.emplace_back(c.listed[i], "About " + c.listed[i] + " " + std::to_string(i), sprites.back());
    }
    loader->LoadLevelAsync("Level1");
    EXPECT_EQ(nameText->text, "Level1");
    EXPECT_EQ(descriptionText->text, c.description);
    // Compares pointers: the background must show the very sprite of the chosen entry, or still
    // the old one when none matches.
    EXPECT_EQ(background->sprite, c.background < 0 ? old : sprites[static_cast<std::size_t>(c.background)]);
    EXPECT_EQ(tw.logCount(LogLevel::Error) > 0, c.reportsDuplicate) << tw.logText();
    // The texts are already set when the call returns, while the load itself goes on as a sequence
    // started on the loader.
    EXPECT_TRUE(loader->isSequenceRunning("LoadScene"));
}

// In Matching, Level1 is the second entry, so index 1 gives "About Level1 1". Without a match the
// description is cleared but the background stays, and no error is logged. With duplicates the
// first entry shows and an error is logged.
INSTANTIATE_TEST_SUITE_P(
    Lists, SceneLoaderInfoTest,
    ::testing::Values(InfoCase{"EmptyList", {}, "", -1, false},
                      InfoCase{"Matching", {"Level2", "Level1"}, "About Level1 1", 1, false},
                      InfoCase{"NoEntryForTheLevel", {"Level2"}, "", -1, false},
                      InfoCase{"DuplicateShowsTheFirst", {"Level1", "Level1"}, "About Level1 0", 0, true}),
    [](const ::testing::TestParamInfo<InfoCase>& info) { return std::string(info.param.name); });

TEST_F(SceneLoaderTest, SceneToolHoldsByBuildIndexUntilActivationIsAllowed) {
    Behaviour& runner = tw.create("Runner").addComponent<SequenceRunner>();
    SceneTool::AllowSceneActivation();  // nothing is held: nothing happens
    // Index 3 is Level2 in build.json. Any Behaviour can run the sequence, so no loader is
    // involved.
    runner.startSequence(SceneTool::LoadSceneAsync(3));
    EXPECT_FALSE(SceneTool::LoadingDone);
    // Called too early, with the load still under way. It must not be remembered, or the level
    // would appear as soon as it was ready.
    SceneTool::AllowSceneActivation();
    ASSERT_GT(stepUntil([] { return SceneTool::LoadingDone; }), 0);
    tw.step(5);
    EXPECT_TRUE(levelIs("Loader")) << "activation before LoadingDone was ignored";
    EXPECT_EQ(SceneTool::GetCurrentScene(), "Loader");
    // Now that LoadingDone is set the call counts, and the level is active within two frames.
    SceneTool::AllowSceneActivation();
    tw.step(2);
    EXPECT_EQ(SceneTool::GetCurrentScene(), "Level2");
}

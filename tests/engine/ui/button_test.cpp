/*
 * Tests how a Button's onClick event reaches its two kinds of receivers: listeners added in code,
 * and persistent calls that name a target and a method. The fixture wires one of each to a button
 * under a panel, so a click that gets through raises both codeClicks and the menu's played count
 * by one. The tests then change one thing at a time, such as the argument, the interactable state,
 * a parent group, or a listener that throws or destroys the button, and compare the two counters.
 */
#include "engine/ui/button.hpp"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/field_codecs.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/execute_events.hpp"
#include "engine/ui/ui_types.hpp"

using namespace engine;

namespace {

/// Stands in for a menu component that scene files wire buttons to.
struct MenuStub : Behaviour {
    int played = 0;
    std::string challenge;
    void PlayGame() { ++played; }
    void StartChallengeGame(std::string c) { challenge = c; }
    // Persistent calls find methods by these registered names, so a name missing here, such as
    // "Fly", cannot be called.
    static void describe(TypeInfo<MenuStub>& t) {
        t.method("PlayGame", &MenuStub::PlayGame);
        t.method("StartChallengeGame", &MenuStub::StartChallengeGame);
    }
};

struct ButtonTest : ::testing::Test {
    // Types are registered before any component is added or looked up by name. The button becomes
    // a child of the panel, which lets tests deactivate, block or destroy it through its parent.
    ButtonTest() {
        registerUiTypes();
        TypeRegistry::add<MenuStub>("MenuStub");
        GameObject& m = tw.create("MainMenu");
        menu = &m.addComponent<MenuStub>();
        panel = &tw.create("Panel");
        GameObject& b = tw.create("PlayButton");
        b.transform().setParent(&panel->transform());
        button = &b.addComponent<Button>();
        button->onClick.addListener([this] { ++codeClicks; });
        PersistentCall call;
        call.target = &menu->gameObject();
        // The target is a GameObject, so the call must also name the component that holds the
        // method.
        call.component = "MenuStub";
        call.method = "PlayGame";
        button->onClick.addPersistentCall(call);
    }

    engine::testing::TestWorld tw;
    // These point at objects made through the world and do not own them; once a test destroys the
    // panel, panel and button must not be used.
    MenuStub* menu = nullptr;
    GameObject* panel = nullptr;
    Button* button = nullptr;
    int codeClicks = 0;
};

}  // namespace

TEST_F(ButtonTest, ClickReachesCodeListenersAndSceneWiredCalls) {
    button->click();
    EXPECT_EQ(codeClicks, 1);
    EXPECT_EQ(menu->played, 1);
    // a pointer click and a call by name do the same
    ui::click(button->gameObject());
    EXPECT_TRUE(tw.world().invoke(*button, "click", {}, true));
    // Three clicks by three routes, each reaching both receivers once: 1 + 1 + 1 = 3.
    EXPECT_EQ(codeClicks, 3);
    EXPECT_EQ(menu->played, 3);
}

TEST_F(ButtonTest, ACallThatRemovesTheButtonEndsTheClick) {
    // The scene-wired call goes first and takes the button's whole panel away at once, as a
    // scene replacement does; the code listener of the removed button must not run.
    Button& other = tw.create("RetryButton").addComponent<Button>();
    other.onClick.addListener([this] { tw.world().destroyImmediate(*panel); });
    other.onClick.addListener([this] { ++codeClicks; });
    // Being under the panel is what makes the first listener destroy this button in the middle of
    // its own click. Left outside, it would survive and the second listener would raise codeClicks
    // to 1.
    other.gameObject().transform().setParent(&panel->transform());
    other.click();
    EXPECT_EQ(codeClicks, 0);
}

TEST_F(ButtonTest, PersistentCallsCarryTheirFixedArgument) {
    PersistentCall call;
    call.target = menu;  // a component target needs no type name
    call.method = "StartChallengeGame";
    call.argument = CallArgument::String;
    call.stringValue = "HARD";
    // This replaces the whole list, so the fixture's PlayGame call is gone from here on.
    button->onClick.setPersistentCalls({call});
    button->click();
    EXPECT_EQ(menu->challenge, "HARD");
}

TEST_F(ButtonTest, SceneFilesWireCallsThroughTheTypeTable) {
    const FieldInfo* f = button->type().field("onClick");
    ASSERT_NE(f, nullptr);
    // Resolves every non-null reference to one preset object, whatever id the JSON holds, so no
    // scene has to be loaded. Null goes to the base class.
    struct Reader : NullReferenceReader {
        Object* target;
        Object* readObject(const Json& v, std::string& e) override { return v.is_null() ? NullReferenceReader::readObject(v, e) : target; }
    } reader;
    reader.target = &menu->gameObject();
    std::string error;
    // Sets the event through its field entry, as JSON data. The call names no component, yet
    // PlayGame must still be found on the target object. The new list replaces the fixture's call,
    // so one click gives played 1, not 2.
    ASSERT_TRUE(f->set(button->type().self(button), Json::parse(R"([{"target": {"ref": 1}, "method": "PlayGame"}])"),
                       reader, error))
        << error;
    button->click();
    EXPECT_EQ(menu->played, 1);
    // Reading the field back writes the target as a path instead of an id.
    EXPECT_EQ(f->get(button->type().self(button), PathReferenceWriter())[0]["target"], "MainMenu");
}

TEST_F(ButtonTest, NothingHappensWhenNotInteractableInactiveOrDisabled) {
    button->setInteractable(false);
    button->click();
    // Each condition is undone before the next is set, so every click is blocked by one cause
    // alone. The last cause is the inactive parent, not the button itself.
    button->setInteractable(true);
    button->setEnabled(false);
    button->click();
    button->setEnabled(true);
    panel->setActive(false);
    button->click();
    EXPECT_EQ(codeClicks, 0);
    EXPECT_EQ(menu->played, 0);
}

TEST_F(ButtonTest, ANonInteractableCanvasGroupAboveBlocksTheClick) {
    CanvasGroup& group = panel->addComponent<CanvasGroup>();
    group.interactable = false;
    button->click();
    EXPECT_EQ(codeClicks, 0);
    EXPECT_FALSE(button->isInteractable());
    // a group that ignores its parents lifts the block; a disabled group counts for nothing
    CanvasGroup& own = button->gameObject().addComponent<CanvasGroup>();
    own.ignoreParentGroups = true;
    button->click();
    EXPECT_EQ(codeClicks, 1);
    // With the parent groups counted again, the next click can pass only because the panel's group
    // is disabled.
    own.ignoreParentGroups = false;
    group.setEnabled(false);
    button->click();
    EXPECT_EQ(codeClicks, 2);
}

TEST_F(ButtonTest, AThrowingListenerIsLoggedAndTheNextStillRuns) {
    // Drops the code listeners but keeps the persistent call, which is why played still reaches 1
    // below.
    button->onClick.removeAllListeners();
    int after = 0;
    button->onClick.addListener([] { throw std::runtime_error("menu broke"); });
    button->onClick.addListener([&] { ++after; });
    button->click();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(menu->played, 1);
    EXPECT_TRUE(tw.logContains("Exception in Button.onClick listener on 'PlayButton': menu broke")) << tw.logText();
}

TEST_F(ButtonTest, BrokenPersistentCallsAreReportedAndTheRestStillRun) {
    PersistentCall missingMethod;
    missingMethod.target = &menu->gameObject();
    missingMethod.component = "MenuStub";
    missingMethod.method = "Fly";
    PersistentCall noTarget;
    noTarget.method = "PlayGame";
    auto calls = button->onClick.persistentCalls();
    // The list is a copy, so the button sees the change only after setPersistentCalls. The two
    // broken calls go in front, which proves that a failure does not stop the good call behind
    // them.
    calls.insert(calls.begin(), {missingMethod, noTarget});
    button->onClick.setPersistentCalls(calls);
    button->click();
    EXPECT_EQ(menu->played, 1);
    EXPECT_EQ(codeClicks, 1);
    EXPECT_TRUE(tw.logContains("MenuStub.Fly")) << tw.logText();
    EXPECT_TRUE(tw.logContains("has no target")) << tw.logText();
}

TEST_F(ButtonTest, RemovedListenersAreNotCalled) {
    int extra = 0;
    // The id identifies this one listener; removing it a second time finds nothing and returns
    // false.
    const auto id = button->onClick.addListener([&] { ++extra; });
    EXPECT_TRUE(button->onClick.removeListener(id));
    EXPECT_FALSE(button->onClick.removeListener(id));
    button->onClick.removeAllListeners();
    button->click();
    EXPECT_EQ(extra, 0);
    EXPECT_EQ(codeClicks, 0);
    EXPECT_EQ(menu->played, 1);
}

/*
 * Tests the colour handling of menu widgets: text and image colours set from HTML colour strings,
 * and tab buttons that hold one selected tab in a group. The handlers are called directly with
 * strings or pointer events, and the resulting colours are read from the Text and Image components
 * on the same object.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_data.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/presentation/menu_events.hpp"
#include "game/presentation/presentation_types.hpp"
#include "game/presentation/tab_button.hpp"

using namespace engine;

namespace {

TEST(MenuEventsTest, TextColourParsesHtmlAndALockedButtonTurnsTheTextBlack) {
    registerPresentationTypes();
    engine::testing::TestWorld tw;
    GameObject& buttonObject = tw.create("Button");
    Button& button = buttonObject.addComponent<Button>();
    GameObject& child = tw.create("Events");
    // The child is placed under the button before MenuEvents is added, so the button is already
    // its ancestor whenever the component looks for it. The test never assigns `btn` itself.
    child.transform().setParent(&buttonObject.transform());
    Text& text = child.addComponent<Text>();
    MenuEvents& events = child.addComponent<MenuEvents>();
    tw.step(1);
    ASSERT_EQ(events.btn.get(), &button);
    events.ChangeTextColor("#FF0000");
    EXPECT_EQ(text.color, Color(1, 0, 0, 1));
    // Text that cannot be parsed gives a fully transparent colour, not the previous one.
    events.ChangeTextColor("not a colour");
    EXPECT_EQ(text.color, Color(0, 0, 0, 0));
    // With the button locked, even a valid colour string gives black.
    button.setInteractable(false);
    events.ChangeTextColor("#FF0000");
    EXPECT_EQ(text.color, Color::black());
}

// The colour text is parsed once while it stays the same; every change of text, through either
// method, must give what a fresh parse gives, and a colour set meanwhile is still overwritten.
TEST(MenuEventsTest, RepeatedColourTextsGiveWhatAFreshParseGives) {
    registerPresentationTypes();
    engine::testing::TestWorld tw;
    GameObject& child = tw.create("Events");
    Text& text = child.addComponent<Text>();
    Image& image = child.addComponent<Image>();
    MenuEvents& events = child.addComponent<MenuEvents>();
    tw.step(1);
    // The reference result: a parse that keeps no state, with the same transparent fallback for a
    // failed parse.
    const auto fresh = [](const std::string& colour) {
        Color c;
        return Color::tryParseHtml(colour, c) ? c : Color(0, 0, 0, 0);
    };
    struct Step {
        const char* colour;
        bool onImage;
    };
    // The order is chosen to catch a stale remembered parse: the same text twice on one target,
    // the same text moving between text and image, a failed parse repeated on the other target,
    // and "#FF0000" followed by spellings that differ as text.
    const Step steps[] = {{"#FF0000", false}, {"#FF0000", false}, {"#00FF0080", false}, {"red", true},
                          {"red", false},     {"nope", false},    {"nope", true},      {"", false},
                          {"#FF0000", true},  {"#FF0000", false}, {"#ff0000", false},  {"#F00", false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.colour) + (step.onImage ? " on the image" : " on the text"));
        // Both colours are overwritten before each step. If a repeated string skipped the
        // assignment as well as the parse, this colour would remain and the check would fail.
        text.color = Color(0.25f, 0.5f, 0.75f, 1.0f);
        image.color = Color(0.25f, 0.5f, 0.75f, 1.0f);
        if (step.onImage) {
            events.ChangeImageColor(step.colour);
            EXPECT_EQ(image.color, fresh(step.colour));
        } else {
            events.ChangeTextColor(step.colour);
            EXPECT_EQ(text.color, fresh(step.colour));
        }
    }
}

TEST(TabButtonTest, ClickHoldsOneTabOfTheGroupAndIgnoresHoverWhileHeld) {
    registerPresentationTypes();
    engine::testing::TestWorld tw;
    tw.world().holdLifecycle();
    TabButton* tabs[2] = {};
    Image* images[2] = {};
    for (int i = 0; i < 2; ++i) {
        GameObject& o = tw.create("Tab" + std::to_string(i));
        images[i] = &o.addComponent<Image>();
        tabs[i] = &o.addComponent<TabButton>();
        tabs[i]->HoldColor = Color(1, 0, 0, 1);
        tabs[i]->HoverColor = Color(0, 1, 0, 1);
    }
    // Each tab lists the other one and not itself; a click uses this list to release the tab held
    // before.
    tabs[0]->tabButtons = {tabs[1]};
    tabs[1]->tabButtons = {tabs[0]};
    tw.world().releaseLifecycle();
    PointerEventData pointer;
    tabs[0]->onPointerClick(pointer);
    // Hovering over the held tab must leave it red; the green hover colour would show that the
    // hold was ignored.
    tabs[0]->onPointerEnter(pointer);
    EXPECT_EQ(images[0]->color, Color(1, 0, 0, 1));
    // Holding the second tab clears the flag of the first and also puts its image back to the
    // normal colour.
    tabs[1]->onPointerClick(pointer);
    EXPECT_FALSE(tabs[0]->holdColor);
    EXPECT_TRUE(tabs[1]->holdColor);
    EXPECT_EQ(images[0]->color, tabs[0]->NormalColor);
}

}  // namespace

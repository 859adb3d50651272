#include <gtest/gtest.h>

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
    child.transform().setParent(&buttonObject.transform());
    Text& text = child.addComponent<Text>();
    MenuEvents& events = child.addComponent<MenuEvents>();
    tw.step(1);
    ASSERT_EQ(events.btn.get(), &button);
    events.ChangeTextColor("#FF0000");
    EXPECT_EQ(text.color, Color(1, 0, 0, 1));
    events.ChangeTextColor("not a colour");
    EXPECT_EQ(text.color, Color(0, 0, 0, 0));
    button.setInteractable(false);
    events.ChangeTextColor("#FF0000");
    EXPECT_EQ(text.color, Color::black());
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
    tabs[0]->tabButtons = {tabs[1]};
    tabs[1]->tabButtons = {tabs[0]};
    tw.world().releaseLifecycle();
    PointerEventData pointer;
    tabs[0]->onPointerClick(pointer);
    tabs[0]->onPointerEnter(pointer);
    EXPECT_EQ(images[0]->color, Color(1, 0, 0, 1));
    tabs[1]->onPointerClick(pointer);
    EXPECT_FALSE(tabs[0]->holdColor);
    EXPECT_TRUE(tabs[1]->holdColor);
    EXPECT_EQ(images[0]->color, tabs[0]->NormalColor);
}

}  // namespace

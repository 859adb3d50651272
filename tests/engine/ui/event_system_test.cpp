/*
 * Exercises the one selection that an EventSystem holds and the ways it moves: direct calls, a
 * button's select, navigation, submit and pointer presses. The fixture registers the types and
 * creates the event system before a test makes its buttons, because select works through whichever
 * system is current. Selection changes reach the objects as select and deselect events, which the
 * marker component records, while the button's own state follows along.
 */
#include "engine/ui/event_system.hpp"

#include <gtest/gtest.h>

#include "engine/core/field_codecs.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_trigger.hpp"
#include "engine/ui/execute_events.hpp"
#include "engine/ui/ui_types.hpp"

using namespace engine;

namespace {

/// A menu entry that shows a marker while selected, as menu pages do.
struct SelectionMarker : EventTrigger {
    std::vector<std::string> seen;
    void onSelect(const BaseEventData& data) override {
        // The base handler runs first, so the override adds to what EventTrigger does instead of
        // replacing it.
        EventTrigger::onSelect(data);
        seen.push_back("select " + gameObject().name());
    }
    void onDeselect(const BaseEventData& data) override {
        EventTrigger::onDeselect(data);
        seen.push_back("deselect " + gameObject().name());
    }
    // Names the base in the type description, so the marker is also known there as an
    // EventTrigger.
    static void describe(TypeInfo<SelectionMarker>& t) { t.base<EventTrigger>(); }
};

/// Tries to move the selection from inside a select handler.
struct GreedySelect : Behaviour, ISelectHandler {
    Ref<GameObject> other;
    // Runs while the event system is still in the middle of a selection, which is the moment the
    // refusal test needs.
    void onSelect(const BaseEventData&) override { EventSystem::current()->setSelectedGameObject(other.get()); }
};

struct EventSystemTest : ::testing::Test {
    EventSystemTest() {
        registerUiTypes();
        TypeRegistry::add<SelectionMarker>("SelectionMarker");
        events = &tw.create("EventSystem").addComponent<EventSystem>();
    }

    // The position matters only to the navigation test, where the neighbour is picked by where the
    // buttons stand.
    Button& makeButton(const char* name, const Vector3& position) {
        GameObject& g = tw.create(name);
        g.transform().setPosition(position);
        return g.addComponent<Button>();
    }

    engine::testing::TestWorld tw;
    EventSystem* events = nullptr;
};

}  // namespace

TEST_F(EventSystemTest, SelectionMovesWithSelectAndDeselectEvents) {
    EXPECT_EQ(EventSystem::current(), events);
    Button& play = makeButton("Play", Vector3::zero());
    Button& quit = makeButton("Quit", Vector3(0, -50, 0));
    auto& markPlay = play.gameObject().addComponent<SelectionMarker>();
    auto& markQuit = quit.gameObject().addComponent<SelectionMarker>();

    play.select();
    EXPECT_EQ(events->currentSelectedGameObject(), &play.gameObject());
    EXPECT_TRUE(play.hasSelection());
    EXPECT_EQ(play.currentSelectionState(), SelectionState::Selected);
    events->setSelectedGameObject(&quit.gameObject());
    EXPECT_FALSE(play.hasSelection());
    EXPECT_TRUE(quit.hasSelection());
    // Selecting the object that is already selected sends no events, so "select Quit" appears once
    // below.
    events->setSelectedGameObject(&quit.gameObject());
    EXPECT_EQ(markPlay.seen, (std::vector<std::string>{"select Play", "deselect Play"}));
    EXPECT_EQ(markQuit.seen, std::vector<std::string>{"select Quit"});
    // Null clears the current selection, but the last selected object is still remembered as Quit.
    // The markers were compared before this, so Quit's deselect is not in their lists.
    events->setSelectedGameObject(nullptr);
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(events->lastSelectedGameObject(), &quit.gameObject());
}

TEST_F(EventSystemTest, TurningOffTheSelectedControlClearsTheSelection) {
    Button& play = makeButton("Play", Vector3::zero());
    play.select();
    // A control that can't be used can't stay selected: the event system lets go of it, and its
    // state becomes Disabled rather than Normal.
    play.setInteractable(false);
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(play.currentSelectionState(), SelectionState::Disabled);
}

TEST_F(EventSystemTest, SelectingFromInsideASelectHandlerIsRefused) {
    GameObject& a = tw.create("A");
    GameObject& b = tw.create("B");
    a.addComponent<GreedySelect>().other = &b;
    // A's handler asks for B during this call. The nested request is dropped with a log message
    // and the outer one completes, so A ends up selected.
    events->setSelectedGameObject(&a);
    EXPECT_EQ(events->currentSelectedGameObject(), &a);
    EXPECT_TRUE(tw.logContains("Attempting to select B while already selecting an object.")) << tw.logText();
}

TEST_F(EventSystemTest, FirstSelectedObjectIsSelectedAtTheFirstFrame) {
    Button& play = makeButton("Play", Vector3::zero());
    events->firstSelectedGameObject = &play.gameObject();
    // Setting the field alone selects nothing; the selection is made when a frame runs.
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    tw.step();
    EXPECT_EQ(events->currentSelectedGameObject(), &play.gameObject());
}

TEST_F(EventSystemTest, NavigationSelectsTheNeighbourAndSubmitClicks) {
    Button& top = makeButton("Top", Vector3(0, 100, 0));
    Button& middle = makeButton("Middle", Vector3(0, 0, 0));
    Button& far = makeButton("Far", Vector3(0, -300, 0));
    Button& bottom = makeButton("Bottom", Vector3(10, -100, 0));
    Button& side = makeButton("Side", Vector3(200, 0, 0));
    int clicks = 0;
    bottom.onClick.addListener([&] { ++clicks; });
    middle.select();
    // From Middle, Bottom is 100 down and 10 to the side, while Far is straight below but 300
    // away. The nearer button wins despite its offset.
    events->navigate(MoveDirection::Down);
    EXPECT_EQ(events->currentSelectedGameObject(), &bottom.gameObject());
    // Submit goes to the selected object, here Bottom, and runs its onClick as a click would.
    events->submit();
    EXPECT_EQ(clicks, 1);
    // Middle is 100 above Bottom and Top is 200 above it, so the selection returns to Middle.
    events->navigate(MoveDirection::Up);
    EXPECT_EQ(events->currentSelectedGameObject(), &middle.gameObject());
    // explicit navigation goes where it is told, and nowhere it is not
    middle.navigation.mode = NavigationMode::Explicit;
    // In explicit mode the link beats distance: Far is chosen although Bottom is closer.
    middle.navigation.selectOnDown = &far;
    events->navigate(MoveDirection::Down);
    EXPECT_EQ(events->currentSelectedGameObject(), &far.gameObject());
    middle.select();
    // Side stands 200 to the right, but no link was set for that direction, so the selection stays
    // put.
    events->navigate(MoveDirection::Right);
    EXPECT_EQ(events->currentSelectedGameObject(), &middle.gameObject());
    // With navigation events off, navigate reports false even though Middle has a link downwards.
    events->sendNavigationEvents = false;
    EXPECT_FALSE(events->navigate(MoveDirection::Down));
    (void)top;
    (void)side;
}

TEST_F(EventSystemTest, PointerDownSelectsAnInteractableControl) {
    Button& play = makeButton("Play", Vector3::zero());
    PointerEventData data;
    ui::sendPointerEvent(play.gameObject(), ui::PointerEvent::Down, data);
    EXPECT_EQ(events->currentSelectedGameObject(), &play.gameObject());
    // Selected and pressed at once shows as Pressed; letting go reveals the Selected state
    // beneath.
    EXPECT_EQ(play.currentSelectionState(), SelectionState::Pressed);
    ui::sendPointerEvent(play.gameObject(), ui::PointerEvent::Up, data);
    EXPECT_EQ(play.currentSelectionState(), SelectionState::Selected);
}

TEST_F(EventSystemTest, WithoutAnEnabledEventSystemNothingIsCurrent) {
    Button& play = makeButton("Play", Vector3::zero());
    // Disabling the only event system leaves current null, and select on a button then has no
    // effect.
    events->setEnabled(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
    play.select();
    EXPECT_FALSE(play.hasSelection());
    // The first system still exists but is disabled, so the new one becomes current.
    auto& second = tw.create("Second").addComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), &second);
}

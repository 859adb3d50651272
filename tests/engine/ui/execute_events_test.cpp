/*
 * Follows pointer events from the ui helper functions to the handler components that receive them.
 * Probes write the event and their object's name into one log shared by the fixture, so a single
 * comparison checks both the receivers and the order across objects. The PointerEventData passed
 * along carries state between calls, such as the hovered, pressed and dragged objects, and the
 * tests inspect it along with the object returned.
 */
#include "engine/ui/execute_events.hpp"

#include <gtest/gtest.h>

#include "engine/testing/test_world.hpp"
#include "engine/ui/ui_types.hpp"

using namespace engine;

namespace {

/// Records every pointer event it receives, with the object it sits on.
struct PointerProbe : Behaviour,
                      IPointerEnterHandler,
                      IPointerExitHandler,
                      IPointerDownHandler,
                      IPointerUpHandler,
                      IPointerClickHandler,
                      IBeginDragHandler,
                      IDragHandler,
                      IEndDragHandler,
                      IDropHandler {
    // Has to be set before an event arrives, since note writes through it unchecked; the fixture's
    // probe function does so.
    std::vector<std::string>* log = nullptr;
    GameObject* dropped = nullptr;
    void note(const char* what) { log->push_back(std::string(what) + " " + gameObject().name()); }
    void onPointerEnter(const PointerEventData&) override { note("enter"); }
    void onPointerExit(const PointerEventData&) override { note("exit"); }
    void onPointerDown(const PointerEventData&) override { note("down"); }
    void onPointerUp(const PointerEventData&) override { note("up"); }
    void onPointerClick(const PointerEventData&) override { note("click"); }
    void onBeginDrag(const PointerEventData&) override { note("begin"); }
    void onDrag(const PointerEventData&) override { note("drag"); }
    void onEndDrag(const PointerEventData&) override { note("end"); }
    void onDrop(const PointerEventData& data) override {
        note("drop");
        // The receiver learns what was dropped from pointerDrag, as the event itself is sent to
        // the slot and not to the item.
        dropped = data.pointerDrag.get();
    }
};

/// Only clicks: a child without handlers passes them up to it.
struct ClickOnly : Behaviour, IPointerClickHandler {
    int clicks = 0;
    void onPointerClick(const PointerEventData&) override { ++clicks; }
};

struct ExecuteEventsTest : ::testing::Test {
    ExecuteEventsTest() { registerUiTypes(); }

    PointerProbe& probe(const char* name, GameObject* parent = nullptr) {
        GameObject& g = tw.create(name);
        if (parent) g.transform().setParent(&parent->transform());
        auto& p = g.addComponent<PointerProbe>();
        // All probes of a test share this log, which keeps events of different objects in the
        // order they happened.
        p.log = &log;
        return p;
    }

    engine::testing::TestWorld tw;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(ExecuteEventsTest, HandlersReceiveEveryPointerEvent) {
    PointerProbe& slot = probe("Slot");
    PointerProbe& item = probe("Item");
    PointerEventData data;
    data.position = Vector2(10, 20);
    ui::sendPointerEvent(slot.gameObject(), ui::PointerEvent::Enter, data);
    // Enter records the hovered object in the data, and the matching Exit clears it again.
    EXPECT_EQ(data.pointerEnter.get(), &slot.gameObject());
    ui::sendPointerEvent(slot.gameObject(), ui::PointerEvent::Exit, data);
    EXPECT_EQ(data.pointerEnter.get(), nullptr);
    // One click call sends down, up and click in that order, and returns the object that took the
    // click.
    EXPECT_EQ(ui::click(slot.gameObject(), data), &slot.gameObject());
    EXPECT_EQ(data.clickCount, 1);
    // The item gets begin, drag and end, while the slot gets the drop. The drop comes before the
    // end, so a drag source can already see the result of the drop when its end handler runs.
    ui::dragAndDrop(item.gameObject(), &slot.gameObject(), data);
    EXPECT_EQ(log, (std::vector<std::string>{"enter Slot", "exit Slot", "down Slot", "up Slot", "click Slot", "begin Item",
                                             "drag Item", "drop Slot", "end Item"}));
    EXPECT_EQ(slot.dropped, &item.gameObject());
    EXPECT_FALSE(data.dragging);
}

TEST_F(ExecuteEventsTest, ClickAndDownWalkUpToTheNearestHandler) {
    GameObject& button = tw.create("Button");
    auto& clicks = button.addComponent<ClickOnly>();
    GameObject& label = tw.create("Label");
    label.transform().setParent(&button.transform());
    PointerEventData data;
    // The label has no handler, so the click climbs to its parent, and the return value names the
    // button rather than the label.
    EXPECT_EQ(ui::click(label, data), &button);
    EXPECT_EQ(clicks.clicks, 1);
    // a press with no down handler is taken by the click handler
    ui::sendPointerEvent(label, ui::PointerEvent::Down, data);
    // The two fields differ on purpose: pointerPress is the object that handles the press,
    // rawPointerPress the one the pointer actually hit.
    EXPECT_EQ(data.pointerPress.get(), &button);
    EXPECT_EQ(data.rawPointerPress.get(), &label);
}

TEST_F(ExecuteEventsTest, EnterAndExitReachEveryAncestor) {
    PointerProbe& panel = probe("Panel");
    PointerProbe& row = probe("Row", &panel.gameObject());
    PointerEventData data;
    // Unlike a click, which stops at the nearest handler, Enter goes on to the parents, child
    // first. The return value is still the row.
    EXPECT_EQ(ui::sendPointerEvent(row.gameObject(), ui::PointerEvent::Enter, data), &row.gameObject());
    EXPECT_EQ(log, (std::vector<std::string>{"enter Row", "enter Panel"}));
}

TEST_F(ExecuteEventsTest, DisabledOrInactiveHandlersReceiveNothing) {
    PointerProbe& slot = probe("Slot");
    // First the component is disabled on an active object, then it is enabled on an inactive one.
    // Either is enough to block events, and null means nobody handled them.
    slot.setEnabled(false);
    PointerEventData data;
    EXPECT_EQ(ui::click(slot.gameObject(), data), nullptr);
    slot.setEnabled(true);
    slot.gameObject().setActive(false);
    EXPECT_EQ(ui::sendPointerEvent(slot.gameObject(), ui::PointerEvent::Drop, data), nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(ExecuteEventsTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    struct Throws : Behaviour, IPointerClickHandler {
        void onPointerClick(const PointerEventData&) override { throw MissingReference("slot gone"); }
    };
    GameObject& g = tw.create("Slot");
    // Sits on the same object as the counting handler. If the exception ended the dispatch, the
    // counter would stay at 0.
    g.addComponent<Throws>();
    auto& after = g.addComponent<ClickOnly>();
    PointerEventData data;
    ui::sendPointerEvent(g, ui::PointerEvent::Click, data);
    EXPECT_EQ(after.clicks, 1);
    // The exception does not reach the caller; its message is found in the log instead.
    EXPECT_TRUE(tw.logContains("slot gone")) << tw.logText();
}

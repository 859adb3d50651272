/*
 * Tests the path from a screen position to a widget and on to its handlers. UiScene builds an
 * overlay canvas with image widgets in a test world; under asks the raycast alone which widget is
 * on top, while pointer drives the full input with down, move and up. PointerInput remembers
 * hover, press and drag between calls, so the order of the calls in a test is part of what it
 * checks. Slots and dragged items write to the scene's log, which shows the order of the resulting
 * events.
 */
#include "engine/ui/pointer_input.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_raycast.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_types.hpp"

using namespace engine;

namespace {

/// An inventory slot: takes drops and notes the pointer passing over it.
struct Slot : Behaviour, IDropHandler, IPointerEnterHandler, IPointerExitHandler {
    // Points at the scene's log and must be set before the pointer moves, because the handlers
    // write through it unchecked.
    std::vector<std::string>* log = nullptr;
    void onDrop(const PointerEventData& data) override {
        log->push_back("drop " + data.pointerDrag.get()->name() + " on " + gameObject().name());
    }
    void onPointerEnter(const PointerEventData&) override { log->push_back("enter " + gameObject().name()); }
    void onPointerExit(const PointerEventData&) override { log->push_back("exit " + gameObject().name()); }
};

/// An item in a slot, dragged as the inventory drags it: it follows the pointer and lets rays through
/// its group while it is held, so the slot under it takes the drop.
struct DraggedItem : Behaviour, IBeginDragHandler, IDragHandler, IEndDragHandler {
    std::vector<std::string>* log = nullptr;
    void onBeginDrag(const PointerEventData&) override {
        // Without this the item, which follows the pointer, would itself be found under it, and
        // the slot below would get neither enter nor drop. The object needs a CanvasGroup, which
        // the tests add first.
        getComponent<CanvasGroup>()->blocksRaycasts = false;
        log->push_back("begin " + gameObject().name());
    }
    // The screen position is used directly as a world position, which fits the overlay canvas of
    // these scenes.
    void onDrag(const PointerEventData& data) override { transform().setPosition(Vector3(data.position)); }
    void onEndDrag(const PointerEventData&) override {
        // Takes rays again after the drop has been delivered, so the item can be picked up once
        // more.
        getComponent<CanvasGroup>()->blocksRaycasts = true;
        log->push_back("end " + gameObject().name());
    }
};

/// An overlay canvas filling the 1920 x 1080 screen, centred on it.
struct UiScene {
    UiScene() {
        registerUiTypes();
        canvas = &makeOverlay(canvasObject, 0);
    }

    /// Another overlay canvas with its own sorting order.
    GameObject& overlay(const std::string& name, int sortingOrder) {
        GameObject& g = tw.create(name);
        makeOverlay(g, sortingOrder);
        return g;
    }

    static Canvas& makeOverlay(GameObject& g, int sortingOrder) {
        // Half of 1920 x 1080. A widget placed at x = -300 on this canvas therefore has its centre
        // at screen x = 660.
        g.transform().setPosition({960.0f, 540.0f, 0.0f});
        g.addComponent<RectTransform>();
        Canvas& c = g.addComponent<Canvas>();
        c.sortingOrder = sortingOrder;
        return c;
    }

    /// A 100 x 100 image at a position relative to its parent.
    GameObject& widget(const std::string& name, GameObject& parent, Vector2 at, Vector2 size = {100.0f, 100.0f}) {
        GameObject& g = tw.create(name);
        g.transform().setParent(&parent.transform(), false);
        // Relative to the parent's centre, so a child at x = 10 in a widget centred on 960 is
        // centred on 970.
        g.transform().setLocalPosition(Vector3(at));
        g.addComponent<RectTransform>().sizeDelta = size;
        g.addComponent<Image>();
        return g;
    }

    static Vector2 centre(const GameObject& g) { return g.getComponent<RectTransform>()->worldRect().center(); }
    GameObject* under(Vector2 point) { return ui::raycast(tw.world(), point); }
    // The pointer belongs to the world's UiSystem, so repeated calls in one scene return the same
    // object with its press and hover state.
    PointerInput& pointer() { return tw.world().system<UiSystem>().pointer(); }

    engine::testing::TestWorld tw;
    // Must stay below tw: members are initialised in order of declaration, and this one creates
    // its object in that world.
    GameObject& canvasObject = tw.create("Canvas");
    Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

struct RaycastCase {
    std::string name;
    /// Changes the scene of two overlapping widgets, "Back" (first) and "Front" (its later sibling).
    std::function<void(UiScene&, GameObject& back, GameObject& front)> arrange;
    /// The widget the pointer finds at their shared middle; empty for none.
    std::string expected;
};

struct PointerRaycastTest : ::testing::TestWithParam<RaycastCase> {};

}  // namespace

TEST_P(PointerRaycastTest, FindsTheTopmostWidgetThatTakesRays) {
    UiScene s;
    GameObject& back = s.widget("Back", s.canvasObject, {0.0f, 0.0f});
    GameObject& front = s.widget("Front", s.canvasObject, {20.0f, 0.0f});
    GetParam().arrange(s, back, front);
    // Back covers x from 910 to 1010 and Front from 930 to 1030, so 970 is the middle of the strip
    // they share.
    GameObject* hit = s.under({970.0f, 540.0f});
    // A miss becomes an empty name, which is how a case states that it expects no widget.
    EXPECT_EQ(hit ? hit->name() : std::string(), GetParam().expected);
}

// The cases change one thing each about the same pair of widgets. Both children are placed to be
// centred on the probed point, x = 970: -10 from Front's centre at 980, or +10 from Back's at 960.
// The last lambda uses the case name as the test name, so names have to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerRaycastTest,
    ::testing::Values(
        RaycastCase{"LaterSiblingIsOnTop", [](UiScene&, GameObject&, GameObject&) {}, "Front"},
        RaycastCase{"ChildIsOverItsParent",
                    [](UiScene& s, GameObject&, GameObject& front) { s.widget("Child", front, {-10.0f, 0.0f}, {40.0f, 40.0f}); },
                    "Child"},
        RaycastCase{"LaterSiblingCoversTheChildrenOfTheFirst",
                    [](UiScene& s, GameObject& back, GameObject&) { s.widget("Child", back, {10.0f, 0.0f}, {40.0f, 40.0f}); },
                    "Front"},
        RaycastCase{"NotARaycastTarget",
                    [](UiScene&, GameObject&, GameObject& front) { front.getComponent<Image>()->raycastTarget = false; },
                    "Back"},
        RaycastCase{"GroupThatStopsBlockingRays",
                    [](UiScene&, GameObject&, GameObject& front) {
                        // The group sits on Front itself, so its image stops taking rays and Back
                        // is found through it.
                        front.addComponent<CanvasGroup>().blocksRaycasts = false;
                    },
                    "Back"},
        RaycastCase{"InactiveWidget", [](UiScene&, GameObject&, GameObject& front) { front.setActive(false); }, "Back"},
        RaycastCase{"DisabledImage",
                    [](UiScene&, GameObject&, GameObject& front) { front.getComponent<Image>()->setEnabled(false); },
                    "Back"},
        RaycastCase{"HigherSortingCanvasWins",
                    [](UiScene& s, GameObject&, GameObject&) { s.widget("Popup", s.overlay("TopCanvas", 1), {0.0f, 0.0f}); },
                    "Popup"},
        RaycastCase{"LowerSortingCanvasLoses",
                    [](UiScene& s, GameObject&, GameObject&) {
                        // made after the first canvas, yet beneath it: its order is lower
                        s.widget("Background", s.overlay("LowCanvas", -1), {0.0f, 0.0f});
                    },
                    "Front"},
        RaycastCase{"WorldSpaceCanvasIsNotHit",
                    [](UiScene& s, GameObject&, GameObject&) { s.canvas->renderMode = RenderMode::WorldSpace; }, ""},
        RaycastCase{"DisabledCanvas", [](UiScene& s, GameObject&, GameObject&) { s.canvas->setEnabled(false); }, ""}),
    [](const auto& info) { return info.param.name; });

TEST(PointerRaycastMissTest, NothingUnderThePointerIsNull) {
    UiScene s;
    s.widget("Only", s.canvasObject, {0.0f, 0.0f});
    EXPECT_EQ(s.under({10.0f, 10.0f}), nullptr);
    // The widget spans 910 to 1010 and its right edge is exclusive: 1010 misses while 1009 hits.
    EXPECT_EQ(s.under({1010.0f, 540.0f}), nullptr) << "the right edge is outside";
    ASSERT_NE(s.under({1009.0f, 540.0f}), nullptr);
}

TEST(PointerInputTest, ADragFromSlotAToSlotBResolvesBothWidgetsFromScreenPositions) {
    UiScene s;
    GameObject& slotA = s.widget("SlotA", s.canvasObject, {-300.0f, 0.0f});
    GameObject& slotB = s.widget("SlotB", s.canvasObject, {300.0f, 0.0f});
    for (GameObject* slot : {&slotA, &slotB}) slot->addComponent<Slot>().log = &s.log;
    // As a child of SlotA the item lies over it and is hit first; the slot still hears the enter,
    // since that event also goes to the parents.
    GameObject& item = s.widget("Key", slotA, {0.0f, 0.0f}, {80.0f, 80.0f});
    item.addComponent<CanvasGroup>();
    item.addComponent<DraggedItem>().log = &s.log;
    const Vector2 a = UiScene::centre(slotA);
    const Vector2 b = UiScene::centre(slotB);
    // 960 - 300 = 660; the moves below start from this point.
    ASSERT_EQ(a, Vector2(660.0f, 540.0f));

    PointerInput& p = s.pointer();
    p.down(a);
    EXPECT_EQ(p.data().rawPointerPress.get(), &item) << "the item lies over its slot";
    // Six moves of 100 pixels, from 760 to 1260. The first is already past the slot's edge at 710
    // and beyond the drag threshold, hence "exit SlotA" and then "begin Key"; only the last falls
    // within SlotB, which spans 1210 to 1310.
    for (int i = 1; i <= 6; ++i) p.move(a + (b - a) * (static_cast<float>(i) / 6.0f));
    EXPECT_EQ(p.hovered(), &slotB) << "the held item lets rays through to the slot under it";
    EXPECT_EQ(item.transform().position().toVector2(), b) << "the item follows the pointer";
    p.up(b);
    EXPECT_FALSE(p.isDown());
    // The drop comes before the end, while the item still lets rays through.
    EXPECT_EQ(s.log, (std::vector<std::string>{"enter SlotA", "exit SlotA", "begin Key", "enter SlotB",
                                               "drop Key on SlotB", "end Key"}));
}

TEST(PointerInputTest, ReleasingOverThePressedButtonClicksItAndElsewhereDoesNot) {
    UiScene s;
    GameObject& ok = s.widget("Ok", s.canvasObject, {0.0f, 0.0f});
    // Has no Button, so pressing it leaves nothing to click.
    GameObject& other = s.widget("Other", s.canvasObject, {400.0f, 0.0f});
    int clicks = 0;
    ok.addComponent<Button>().onClick.addListener([&] { ++clicks; });
    PointerInput& p = s.pointer();
    p.down(UiScene::centre(ok));
    p.up(UiScene::centre(ok));
    EXPECT_EQ(clicks, 1);
    // Press on Ok, release on Other: the count stays at 1, because a click needs both ends on the
    // same control.
    p.down(UiScene::centre(ok));
    p.move(UiScene::centre(other));
    p.up(UiScene::centre(other));
    EXPECT_EQ(clicks, 1) << "a press taken away is no click";
    p.down(UiScene::centre(other));
    p.up(UiScene::centre(ok));
    EXPECT_EQ(clicks, 1) << "a release alone is no click";
}

TEST(PointerInputTest, MovingTheHeldPointerLessThanTheDragThresholdStaysAClick) {
    UiScene s;
    // The slot is only a backdrop without handlers, so the log can contain nothing but the item's
    // drag events.
    GameObject& slot = s.widget("Slot", s.canvasObject, {0.0f, 0.0f}, {300.0f, 300.0f});
    GameObject& item = s.widget("Item", slot, {0.0f, 0.0f}, {200.0f, 200.0f});
    item.addComponent<CanvasGroup>();
    item.addComponent<DraggedItem>().log = &s.log;
    int clicks = 0;
    item.addComponent<Button>().onClick.addListener([&] { ++clicks; });
    PointerInput& p = s.pointer();
    p.down({960.0f, 540.0f});
    // Five pixels do not start a drag, so the release still clicks and no drag handler runs.
    p.move({965.0f, 540.0f});  // under the threshold of 10 pixels
    p.up({965.0f, 540.0f});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(s.log.empty());
    p.down({960.0f, 540.0f});
    // Thirty pixels start a drag. The release is over the item's new place, yet the drag has used
    // up the press and no click follows.
    p.move({990.0f, 540.0f});
    p.up({990.0f, 540.0f});
    EXPECT_EQ(clicks, 1) << "a drag is no click";
    EXPECT_EQ(s.log, (std::vector<std::string>{"begin Item", "end Item"}));
}

TEST(PointerInputTest, PassingOverWidgetsSendsExitThenEnter) {
    UiScene s;
    GameObject& a = s.widget("A", s.canvasObject, {-200.0f, 0.0f});
    GameObject& b = s.widget("B", s.canvasObject, {200.0f, 0.0f});
    for (GameObject* g : {&a, &b}) g->addComponent<Slot>().log = &s.log;
    PointerInput& p = s.pointer();
    p.move(UiScene::centre(a));
    // Still inside A, which spans 710 to 810, so moving from 760 to 765 sends nothing new.
    p.move(UiScene::centre(a) + Vector2(5.0f, 0.0f));
    p.move(UiScene::centre(b));
    // The screen corner lies outside both widgets, which gives B an exit with no enter after it.
    p.move({0.0f, 0.0f});
    EXPECT_EQ(s.log, (std::vector<std::string>{"enter A", "exit A", "enter B", "exit B"}));
}

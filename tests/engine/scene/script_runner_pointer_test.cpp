// The runner's pointer steps: a drag and a click played from a script, by widget name and by position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/scene/input_script.hpp"
#include "engine/scene/scene_types.hpp"
#include "engine/scene/script_runner.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_types.hpp"

using namespace engine;

namespace {

/// A slot that takes drops.
struct DropSlot : Behaviour, IDropHandler {
    // Set by the test right after the component is added; onDrop uses it without a check.
    std::vector<std::string>* log = nullptr;
    void onDrop(const PointerEventData& data) override {
        // pointerDrag is the object being dragged, so a drop reads like "Key dropped on SlotB".
        log->push_back(data.pointerDrag.get()->name() + " dropped on " + gameObject().name());
    }
};

/// An item that lets rays through while it is dragged.
struct DragItem : Behaviour, IBeginDragHandler, IDragHandler, IEndDragHandler {
    // The item sits under the pointer during the drag; while it blocked rays, it would be hit in
    // place of the slot beneath.
    void onBeginDrag(const PointerEventData&) override { getComponent<CanvasGroup>()->blocksRaycasts = false; }
    void onDrag(const PointerEventData& data) override { transform().setPosition(Vector3(data.position)); }
    void onEndDrag(const PointerEventData&) override { getComponent<CanvasGroup>()->blocksRaycasts = true; }
};

struct ScriptRunnerPointerTest : ::testing::Test {
    // Each frame lasts 0.1 s, so steps written at 0.0, 0.1 and 0.2 fall on successive frames.
    engine::testing::TestWorld tw{0.1f};
    std::vector<std::string> log;
    // Built from tw, so it has to be declared after it.
    GameObject& canvas = tw.create("Canvas");

    void SetUp() override {
        registerSceneTypes();
        registerUiTypes();
        // Puts the canvas origin at screen point (960, 540), so a widget at local (300, 0) is at
        // (1260, 540).
        canvas.transform().setPosition({960.0f, 540.0f, 0.0f});
        canvas.addComponent<RectTransform>();
        canvas.addComponent<Canvas>();
    }

    // The position is relative to the parent: a widget at (0, 0) lies right on top of it.
    GameObject& widget(const std::string& name, GameObject& parent, Vector2 at) {
        GameObject& g = tw.create(name);
        g.transform().setParent(&parent.transform(), false);
        g.transform().setLocalPosition(Vector3(at));
        g.addComponent<RectTransform>();
        g.addComponent<Image>();
        return g;
    }

    // Runs the due steps before each frame. The frame count must reach the last step's time, or
    // the final finished() check fails.
    void play(const std::string& json, int frames) {
        std::string error;
        auto script = InputScript::parse(Json::parse(json), error);
        // On failure this leaves play() but not the calling test, as the assertion returns from
        // the function it is in.
        ASSERT_TRUE(script.has_value()) << error;
        ScriptRunner r(std::move(*script));
        for (int i = 0; i < frames; ++i) {
            r.runDue(tw.world());
            tw.step();
        }
        EXPECT_TRUE(r.finished());
    }
};

}  // namespace

TEST_F(ScriptRunnerPointerTest, PointerStepsDragAnItemFromOneSlotToAnother) {
    GameObject& slotA = widget("SlotA", canvas, {-300.0f, 0.0f});
    GameObject& slotB = widget("SlotB", canvas, {300.0f, 0.0f});
    for (GameObject* s : {&slotA, &slotB}) s->addComponent<DropSlot>().log = &log;
    GameObject& item = widget("Key", slotA, {0.0f, 0.0f});
    item.addComponent<CanvasGroup>();
    item.addComponent<DragItem>();
    // Key lies at SlotA's centre, screen (660, 540), so pressing there by name grabs it. It then
    // travels by (960, 540) to SlotB, and the release point (1260, 540) is SlotB's own position.
    play(R"({"steps": [
        {"at": 0.0, "pointerDown": "SlotA"},
        {"at": 0.1, "pointerMove": [960, 540]},
        {"at": 0.2, "pointerMove": "SlotB"},
        {"at": 0.3, "pointerUp": [1260, 540]}
    ]})", 5);
    // A single entry: SlotA, where the drag began, gets no drop.
    EXPECT_EQ(log, (std::vector<std::string>{"Key dropped on SlotB"}));
}

TEST_F(ScriptRunnerPointerTest, PressAndReleaseOverAButtonClicksIt) {
    GameObject& ok = widget("Ok", canvas, {0.0f, 0.0f});
    int clicks = 0;
    ok.addComponent<Button>().onClick.addListener([&] { ++clicks; });
    // Ok sits at (960, 540), so the press by position and the release by name meet at one point.
    // The third step fails, yet the script still counts as finished.
    play(R"({"steps": [{"at": 0, "pointerDown": [960, 540]}, {"at": 0.1, "pointerUp": "Ok"},
                       {"at": 0.2, "pointerDown": "Nowhere"}]})", 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(tw.logContains("Script step 3 (pointerDown at 0.2 s): no active widget named 'Nowhere'")) << tw.logText();
}

namespace {

struct BadPointerStep {
    std::string name;
    // One step object as JSON text, put into a steps list by the test.
    const char* step;
};

struct InputScriptPointerStepTest : ::testing::TestWithParam<BadPointerStep> {};

}  // namespace

TEST_P(InputScriptPointerStepTest, IsRejectedWithAReason) {
    std::string error;
    const Json doc = Json::parse(std::string(R"({"steps": [)") + GetParam().step + "]}");
    EXPECT_FALSE(InputScript::parse(doc, error).has_value());
    EXPECT_NE(error.find("expects a screen position [x, y] or a widget's name"), std::string::npos) << error;
}

// The values are well-formed JSON of a wrong shape, so they get past Json::parse and are refused
// by InputScript::parse. The name of each case becomes part of its test name, so it has to be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputScriptPointerStepTest,
    ::testing::Values(BadPointerStep{"ThreeNumbers", R"({"at": 0, "pointerDown": [1, 2, 3]})"},
                      BadPointerStep{"EmptyName", R"({"at": 0, "pointerMove": ""})"},
                      BadPointerStep{"NotANumber", R"({"at": 0, "pointerUp": [1, "two"]})"},
                      BadPointerStep{"AnObject", R"({"at": 0, "pointerUp": {"x": 1}})"}),
    [](const auto& info) { return info.param.name; });

/*
 * Runs a debug panel through the frame loop and reads back the controls that UiSystem recorded for
 * it. The panel draws in onGui during a step, and describe turns the recorded panel into one line
 * of text for comparison.
 */
#include "engine/ui/immediate_gui.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_types.hpp"

using namespace engine;

namespace {

/// A debug panel of one button per clip name, in a vertical group.
struct ClipButtons : GuiBehaviour {
    std::vector<std::string> clips{"Idle", "Walk"};
    bool leaveOpen = false;
    int pressed = 0;
    void onGui(ImmediateGui& gui) override {
        gui.beginVertical();
        // A button call returns whether it was pressed; with no input in these tests the sum stays
        // 0.
        for (const std::string& c : clips) pressed += gui.button(c) ? 1 : 0;
        if (!leaveOpen) gui.endVertical();
    }
};

std::string describe(const GuiPanel& p) {
    // Controls without text appear by kind alone, as in "Debug: beginVertical button(Idle)".
    std::string out = p.ownerPath + ":";
    for (const GuiControl& c : p.controls) out += " " + c.kind + (c.text.empty() ? "" : "(" + c.text + ")");
    return out;
}

}  // namespace

TEST(ImmediateGuiTest, EachFrameRecordsWhatTheActivePanelsDrewAndNoButtonIsPressed) {
    engine::testing::TestWorld tw;
    registerUiTypes();
    auto& panel = tw.create("Debug").addComponent<ClipButtons>();
    tw.step();
    const UiSystem& ui = tw.world().system<UiSystem>();
    ASSERT_EQ(ui.guiPanels().size(), 1u);
    EXPECT_EQ(describe(ui.guiPanels()[0]), "Debug: beginVertical button(Idle) button(Walk) endVertical");
    EXPECT_EQ(panel.pressed, 0);
    panel.setEnabled(false);
    tw.step();
    // The record is rebuilt by the step, so the disabled panel's earlier controls are gone.
    EXPECT_TRUE(ui.guiPanels().empty());
}

TEST(ImmediateGuiTest, AGroupLeftOpenIsAWarning) {
    engine::testing::TestWorld tw;
    registerUiTypes();
    tw.create("Debug").addComponent<ClipButtons>().leaveOpen = true;
    tw.step();
    // One beginVertical without its end gives the count of 1.
    EXPECT_TRUE(tw.logContains("Debug panel of 'Debug' left 1 group(s) open"));
}

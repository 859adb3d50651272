/*
 * Checks how a Toggle changes state through its setters, through clicks and through a ToggleGroup.
 * The tests compare a log of name and state pairs, which also shows the order of notifications
 * when one toggle switches another off.
 */
#include "engine/ui/toggle.hpp"

#include <gtest/gtest.h>

#include "engine/testing/test_world.hpp"
#include "engine/ui/execute_events.hpp"
#include "engine/ui/ui_types.hpp"

using namespace engine;

namespace {

struct ToggleTest : ::testing::Test {
    ToggleTest() { registerUiTypes(); }

    // The initial state is set silently before the listener is attached, so the log starts with
    // the test's own changes. The listener keeps the log pointer, so the log must outlive any
    // later change that notifies.
    Toggle& makeToggle(const char* name, bool on, std::vector<std::pair<std::string, bool>>* log = nullptr) {
        auto& t = tw.create(name).addComponent<Toggle>();
        t.setIsOnWithoutNotify(on);
        if (log) t.onValueChanged.addListener([log, name](bool v) { log->emplace_back(name, v); });
        return t;
    }

    engine::testing::TestWorld tw;
};

}  // namespace

TEST_F(ToggleTest, ChangesNotifyOnceAndWithoutNotifyStaysSilent) {
    std::vector<std::pair<std::string, bool>> log;
    Toggle& t = makeToggle("FullscreenToggle", false, &log);
    t.setIsOnWithoutNotify(true);
    EXPECT_TRUE(t.isOn());
    EXPECT_TRUE(log.empty());
    t.setIsOn(true);
    // The toggle is already on, so setting it on again is no change and logs nothing.
    EXPECT_TRUE(log.empty());
    t.setIsOn(false);
    ui::click(t.gameObject());
    EXPECT_EQ(log, (std::vector<std::pair<std::string, bool>>{{"FullscreenToggle", false}, {"FullscreenToggle", true}}));
}

TEST_F(ToggleTest, ClickFlipsOnlyWhenInteractable) {
    Toggle& t = makeToggle("Grain", false);
    t.setInteractable(false);
    t.click();
    EXPECT_FALSE(t.isOn());
    t.setInteractable(true);
    t.click();
    EXPECT_TRUE(t.isOn());
}

TEST_F(ToggleTest, AGroupKeepsOneToggleOn) {
    std::vector<std::pair<std::string, bool>> log;
    auto& group = tw.create("Row").addComponent<ToggleGroup>();
    Toggle& easy = makeToggle("Easy", true, &log);
    Toggle& hard = makeToggle("Hard", false, &log);
    easy.setGroup(&group);
    hard.setGroup(&group);
    hard.setIsOn(true);
    EXPECT_FALSE(easy.isOn());
    // Easy is logged before Hard although Hard was the one set: the group's other toggle goes off
    // before the new one reports itself.
    EXPECT_EQ(log, (std::vector<std::pair<std::string, bool>>{{"Easy", false}, {"Hard", true}}));
    // the last toggle on cannot be switched off unless the group allows it
    hard.setIsOn(false);
    EXPECT_TRUE(hard.isOn());
    group.allowSwitchOff = true;
    hard.setIsOn(false);
    EXPECT_FALSE(group.anyTogglesOn());
}

/*
 * Checks how a dropdown keeps its selected index, its caption text and its change listeners in
 * step. The fixture builds a four-option dropdown whose caption is a Text on a child object, and
 * the listener it adds collects indices in notified. The tests then change the index through
 * setValue, setValueWithoutNotify, clearOptions or the stored field, and compare value, caption
 * and notified.
 */
#include "engine/ui/dropdown.hpp"

#include <gtest/gtest.h>

#include "engine/core/field_codecs.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/ui_types.hpp"

using namespace engine;

namespace {

struct DropdownTest : ::testing::Test {
    DropdownTest() {
        registerUiTypes();
        GameObject& g = tw.create("AntialiasingDropdown");
        dropdown = &g.addComponent<Dropdown>();
        GameObject& label = tw.create("Label");
        label.transform().setParent(&g.transform());
        caption = &label.addComponent<Text>();
        // Set before the options go in; the first test expects "Disabled" here although no value
        // was ever set.
        dropdown->captionText = caption;
        dropdown->addOptions(std::vector<std::string>{"Disabled", "2x", "4x", "8x"});
        // Added last, so notified holds only what the test body causes.
        dropdown->onValueChanged.addListener([this](int v) { notified.push_back(v); });
    }

    engine::testing::TestWorld tw;
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> notified;
};

}  // namespace

TEST_F(DropdownTest, SettingTheCurrentValueNotifiesNobodyAndANewOneNotifiesOnce) {
    EXPECT_EQ(caption->text, "Disabled");
    // The index is already 0, so this is no change.
    dropdown->setValue(0);
    EXPECT_TRUE(notified.empty());
    dropdown->setValue(2);
    dropdown->setValue(2);
    EXPECT_EQ(notified, std::vector<int>{2});
    EXPECT_EQ(caption->text, "4x");
}

TEST_F(DropdownTest, ValuesAreClampedToTheOptions) {
    // Four options give the indices 0 to 3, so 9 becomes 3 and -4 becomes 0; listeners get the
    // clamped index, not the requested one.
    dropdown->setValue(9);
    EXPECT_EQ(dropdown->value(), 3);
    dropdown->setValue(-4);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(notified, (std::vector<int>{3, 0}));
}

TEST_F(DropdownTest, WithoutNotifyMovesTheValueAndTheCaptionSilently) {
    dropdown->setValueWithoutNotify(3);
    EXPECT_EQ(dropdown->value(), 3);
    EXPECT_EQ(caption->text, "8x");
    EXPECT_TRUE(notified.empty());
}

TEST_F(DropdownTest, ClearedOptionsResetTheValueAndIgnoreNewValues) {
    dropdown->setValue(1);
    dropdown->clearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text, "");
    dropdown->setValue(2);
    EXPECT_EQ(dropdown->value(), 0);
    // Only setValue(1) was reported: the reset from 1 to 0 is silent.
    EXPECT_EQ(notified, std::vector<int>{1});
}

TEST_F(DropdownTest, StoredValuesAreClampedWithoutNotifying) {
    std::string error;
    NullReferenceReader reader;
    // Writes 7 through the type description, bypassing setValue; once onFieldsChanged has run, the
    // index reads 3.
    ASSERT_TRUE(dropdown->type().field("value")->set(dropdown->type().self(dropdown), Json(7), reader, error)) << error;
    dropdown->onFieldsChanged();
    EXPECT_EQ(dropdown->value(), 3);
    EXPECT_EQ(caption->text, "8x");
    EXPECT_TRUE(notified.empty());
}

TEST_F(DropdownTest, PersistentCallReceivesTheNewIndex) {
    struct Options : Behaviour {
        // No option has index -1, so a call that never arrives can't pass for one.
        int level = -1;
        void OnLevel(int v) { level = v; }
        static void describe(TypeInfo<Options>& t) { t.method("OnLevel", &Options::OnLevel); }
    };
    TypeRegistry::add<Options>("DropdownTestOptions");
    auto& options = tw.create("Options").addComponent<Options>();
    PersistentCall call;
    call.target = &options;
    call.method = "OnLevel";
    dropdown->onValueChanged.addPersistentCall(call);
    dropdown->setValue(2);
    EXPECT_EQ(options.level, 2);
}

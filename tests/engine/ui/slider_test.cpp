/*
 * Drives one Slider in a test world and checks what it stores and what it tells its listeners.
 * Both suites share a fixture that records each notification in order, so a test can compare the
 * exact sequence of values as well as the final one. The cases cover clamping and rounding, silent
 * writes, a range that shrinks under the value, and fields written one by one as stored data.
 */
#include "engine/ui/slider.hpp"

#include <gtest/gtest.h>

#include "engine/core/field_codecs.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/ui_types.hpp"

using namespace engine;

namespace {

struct SliderCase {
    const char* name;
    float minValue;
    float maxValue;
    bool wholeNumbers;
    float input;
    float stored;
};

struct SliderFixture {
    SliderFixture() {
        registerUiTypes();
        slider = &tw.create("ShadowDistanceSlider").addComponent<Slider>();
        // The listener captures this, so the fixture has to stay at one address while the slider
        // can still notify.
        slider->onValueChanged.addListener([this](float v) { notified.push_back(v); });
    }

    engine::testing::TestWorld tw;
    Slider* slider = nullptr;
    std::vector<float> notified;
};

struct SliderTest : ::testing::Test, SliderFixture {};
struct SliderValueTest : ::testing::TestWithParam<SliderCase>, SliderFixture {};

}  // namespace

TEST_P(SliderValueTest, ValueIsClampedAndRoundedAndNotifiesOnce) {
    const SliderCase& c = GetParam();
    slider->setMaxValue(c.maxValue);
    slider->setMinValue(c.minValue);
    slider->setWholeNumbers(c.wholeNumbers);
    slider->setValueWithoutNotify(c.minValue);
    // Changing the range can reclamp the value and notify, so the log is emptied after the setup
    // and before the calls under test.
    notified.clear();
    slider->setValue(c.input);
    // The repeated input resolves to the value already stored and must add no second entry.
    slider->setValue(c.input);
    EXPECT_FLOAT_EQ(slider->value(), c.stored);
    // The slider starts at the minimum, so an input that clamps back to it is no change: -1 in the
    // range 2 to 10 becomes 2, and the log stays empty.
    if (c.stored == c.minValue) {
        EXPECT_TRUE(notified.empty());
    } else {
        EXPECT_EQ(notified, std::vector<float>{c.stored});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, SliderValueTest,
    ::testing::Values(SliderCase{"Inside", 0, 1, false, 0.25f, 0.25f}, SliderCase{"AboveTheMaximum", 0, 1, false, 3, 1},
                      SliderCase{"BelowTheMinimum", 2, 10, false, -1, 2},
                      SliderCase{"WholeNumbersRound", 0, 150, true, 41.6f, 42},
                      SliderCase{"WholeHalvesGoToEven", 0, 150, true, 42.5f, 42},
                      SliderCase{"WholeAndClamped", 0, 150, true, 150.7f, 150}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SliderTest, WithoutNotifyChangesTheValueSilently) {
    slider->setValueWithoutNotify(0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_TRUE(notified.empty());
}

TEST_F(SliderTest, NarrowingTheRangeReclampsAndNotifies) {
    slider->setValue(0.8f);
    slider->setMaxValue(0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(notified, (std::vector<float>{0.8f, 0.5f}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
}

TEST_F(SliderTest, StoredValuesInAnyOrderAreClampedWithoutNotifying) {
    NullReferenceReader reader;
    std::string error;
    const TypeDescriptor& d = slider->type();
    void* self = d.self(slider);
    // the value arrives before the range that admits it
    ASSERT_TRUE(d.field("value")->set(self, Json(7.4), reader, error)) << error;
    ASSERT_TRUE(d.field("maxValue")->set(self, Json(10), reader, error)) << error;
    ASSERT_TRUE(d.field("wholeNumbers")->set(self, Json(true), reader, error)) << error;
    // The range and whole-number rule are applied here, once the fields are in: 7.4 lies within
    // the new maximum of 10 and rounds to 7.
    slider->onFieldsChanged();
    EXPECT_FLOAT_EQ(slider->value(), 7.0f);
    EXPECT_TRUE(notified.empty());
}

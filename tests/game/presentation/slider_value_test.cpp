/*
 * Checks that a slider's value is rounded to hundredths, written back to the slider and shown as
 * text, while the component keeps the unrounded value. Each case sets the slider, steps the world
 * once and reads all three results.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/presentation/presentation_types.hpp"
#include "game/presentation/slider_value.hpp"

using namespace engine;

namespace {

// The input, the value expected back on the slider and the label text. The float comparisons are
// exact, so the rounded result must be the very float that the literal gives.
struct RoundCase {
    const char* name;
    float value;
    float rounded;
    const char* text;
};

struct SliderValueTest : ::testing::TestWithParam<RoundCase> {};

// The slider sits on the same object as SliderValue, while the label is a separate object joined
// through ValueText. The value is set before the step because that step does the rounding. For
// 0.125 the hundredths are 12.5, a tie that goes to the even 12, so the slider reads 0.12 and
// shown.value stays 0.125.
TEST_P(SliderValueTest, ShowsAndWritesBackTheRoundedValue) {
    registerPresentationTypes();
    engine::testing::TestWorld tw;
    GameObject& object = tw.create("Volume");
    Slider& slider = object.addComponent<Slider>();
    SliderValue& shown = object.addComponent<SliderValue>();
    Text& label = tw.create("Label").addComponent<Text>();
    shown.ValueText = &label;
    slider.setValue(GetParam().value);
    tw.step();
    EXPECT_EQ(shown.value, GetParam().value);
    EXPECT_EQ(slider.value(), GetParam().rounded);
    EXPECT_EQ(label.text, GetParam().text);
}

// Only values a float holds exactly lie halfway between two hundredths.
INSTANTIATE_TEST_SUITE_P(Values, SliderValueTest,
                         ::testing::Values(RoundCase{"HalfGoesDownToEven", 0.125f, 0.12f, "0.12"},
                                           RoundCase{"HalfGoesUpToEven", 0.375f, 0.38f, "0.38"},
                                           RoundCase{"AnotherHalfDown", 0.625f, 0.62f, "0.62"},
                                           RoundCase{"AboveHalfGoesUp", 0.126f, 0.13f, "0.13"},
                                           RoundCase{"WholeNumber", 1.0f, 1.0f, "1"}),
                         [](const ::testing::TestParamInfo<RoundCase>& info) { return std::string(info.param.name); });

}  // namespace

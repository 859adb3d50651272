#include "game/presentation/slider_value.hpp"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/slider.hpp"

float SliderValue::roundToHundredths(float value) {
    // In double, a float that lies exactly on a half hundredth stays exactly there, and nearbyint
    // rounds it to even under the default rounding mode.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

void SliderValue::onFrame() {
    engine::Slider* slider = getComponent<engine::Slider>();
    if (slider == nullptr) return;
    value = slider->value();
    const float rounded = roundToHundredths(value);
    if (engine::Text* text = ValueText.get()) {
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded);
        text->setText(std::string(buffer, result.ptr));
    }
    slider->setValue(rounded);
}

void SliderValue::describe(engine::TypeInfo<SliderValue>& t) {
    t.field("ValueText", &SliderValue::ValueText);
    t.field("value", &SliderValue::value);
}

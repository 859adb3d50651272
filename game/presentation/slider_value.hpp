// Rounds the slider on its object to hundredths and shows the number.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/text.hpp"

/// Each frame: halves go to the even hundredth, both in the text and in the value written back.
class SliderValue : public engine::Behaviour {
public:
    engine::Ref<engine::Text> ValueText;
    /// The slider's value as last read, before rounding.
    float value = 0.0f;

    void onFrame() override;

    /// To two decimals, halves to the even neighbour.
    static float roundToHundredths(float value);

    static void describe(engine::TypeInfo<SliderValue>& t);
};

// A value between a minimum and a maximum, optionally whole numbers; a change notifies once.
#pragma once

#include "engine/core/ref.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable {
public:
    /// Called with the new value, only when the value changes.
    UiEvent<float> onValueChanged{this, "onValueChanged"};
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float value() const { return value_; }
    /// Clamped into [minValue, maxValue] and rounded (halves to even) with whole numbers; notifies
    /// when the stored value changes.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    /// 0 at the minimum, 1 at the maximum.
    float normalizedValue() const;
    void setNormalizedValue(float t);

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    /// Each re-clamps the value, notifying when that changes it.
    void setMinValue(float v);
    void setMaxValue(float v);
    void setWholeNumbers(bool on);

    /// Values written by name (scene files, scripts) are re-clamped without notifying.
    void onFieldsChanged() override;

    static void describe(TypeInfo<Slider>& t);

private:
    float clampValue(float v) const;
    void set(float v, bool sendCallback);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

}  // namespace engine

NAREI_ENUM(engine::SliderDirection, {"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3});

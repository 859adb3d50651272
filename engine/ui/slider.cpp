/*
 * Holds a number within a range and reports its changes. The setters all end in set(), which
 * passes the value through clampValue(), stores it and notifies only if the result differs;
 * changing a limit or the whole-number flag sends the current value through the same path.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>

#include "engine/core/field_codecs.hpp"
#include "engine/math/mathf.hpp"

namespace engine {

float Slider::clampValue(float v) const {
    // The limits may be given in reverse, such as 10 to 0; std::clamp requires them in order.
    const float lo = std::min(minValue_, maxValue_);
    const float hi = std::max(minValue_, maxValue_);
    float c = std::clamp(v, lo, hi);
    if (wholeNumbers_) c = mathf::round(c);
    return c;
}

void Slider::set(float v, bool sendCallback) {
    const float c = clampValue(v);
    // Compares after clamping and rounding: with whole numbers, setting 3.2 on a slider at 3 does
    // not notify.
    if (c == value_) return;
    value_ = c;
    if (sendCallback) onValueChanged.invoke(value_);
}

void Slider::setValue(float v) { set(v, true); }

void Slider::setValueWithoutNotify(float v) { set(v, false); }

float Slider::normalizedValue() const {
    // An empty range has no proportion to compute, so it reads as 0.
    if (minValue_ == maxValue_) return 0.0f;
    return mathf::inverseLerp(minValue_, maxValue_, value_);
}

void Slider::setNormalizedValue(float t) { setValue(mathf::lerp(minValue_, maxValue_, t)); }

void Slider::setMinValue(float v) {
    minValue_ = v;
    set(value_, true);
}

void Slider::setMaxValue(float v) {
    maxValue_ = v;
    set(value_, true);
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    set(value_, true);
}

// Writes by name go straight to the fields and bypass set(), so the value is brought back into
// range here.
void Slider::onFieldsChanged() { value_ = clampValue(value_); }

void Slider::describe(TypeInfo<Slider>& t) {
    t.base<Selectable>();
    t.field("direction", &Slider::direction);
    t.field("fillRect", &Slider::fillRect);
    t.field("handleRect", &Slider::handleRect);
    t.field("minValue", &Slider::minValue_);
    t.field("maxValue", &Slider::maxValue_);
    t.field("wholeNumbers", &Slider::wholeNumbers_);
    t.field("value", &Slider::value_);
    t.property(
        "onValueChanged", [](const Slider& s) { return s.onValueChanged.persistentCalls(); },
        [](Slider& s, const std::vector<PersistentCall>& calls) { s.onValueChanged.setPersistentCalls(calls); });
    t.method("setValue", &Slider::setValue);
    t.method("setValueWithoutNotify", &Slider::setValueWithoutNotify);
}

}  // namespace engine

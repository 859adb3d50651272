/*
 * Keeps a chosen index within the option list and mirrors that option in the caption. Changes by
 * code go through set(), which clamps, stores, refreshes the caption and then notifies; values
 * written as fields are repaired in onFieldsChanged instead. The open state is separate from the
 * value, and opening is refused while the control is inactive or not interactable.
 */
#include "engine/ui/dropdown.hpp"

#include <algorithm>

#include "engine/core/field_codecs.hpp"

namespace engine {

void DropdownOption::describe(TypeInfo<DropdownOption>& t) {
    t.field("text", &DropdownOption::text);
    t.field("image", &DropdownOption::image);
}

void Dropdown::set(int index, bool sendCallback) {
    if (options.empty()) return;
    // With 3 options, 7 becomes 2 and -1 becomes 0. The empty list has returned already, since
    // clamp needs an upper bound not below the lower one.
    const int clamped = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    if (clamped == value_) return;
    value_ = clamped;
    refreshShownValue();
    // Comes last, so a listener sees the new value and caption.
    if (sendCallback) onValueChanged.invoke(value_);
}

void Dropdown::setValue(int index) { set(index, true); }

void Dropdown::setValueWithoutNotify(int index) { set(index, false); }

void Dropdown::addOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t, nullptr});
    // The first options added to an empty list make index 0 valid, so the caption has to be filled
    // here.
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<DropdownOption>& list) {
    options.insert(options.end(), list.begin(), list.end());
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<std::shared_ptr<Sprite>>& images) {
    for (const auto& i : images) options.push_back({std::string(), i});
    refreshShownValue();
}

void Dropdown::clearOptions() {
    options.clear();
    value_ = 0;
    refreshShownValue();
}

void Dropdown::refreshShownValue() {
    // Null when the index has no option, as after clearOptions; the caption is then blanked.
    const DropdownOption* shown =
        value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[static_cast<std::size_t>(value_)] : nullptr;
    if (Text* t = captionText.get()) t->text = shown ? shown->text : std::string();
    if (Image* i = captionImage.get()) {
        i->sprite = shown ? shown->image : nullptr;
        // The image component is switched off when there is no sprite and on again when one
        // appears.
        i->setEnabled(i->sprite != nullptr);
    }
}

void Dropdown::show() {
    if (isActiveAndEnabled() && isInteractable()) expanded_ = true;
}

void Dropdown::hide() { expanded_ = false; }

void Dropdown::onPointerClick(const PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (expanded_) hide();
    else show();
}

// Submit only opens the list; unlike a click, it does not close an open one.
void Dropdown::onSubmit(const BaseEventData&) { show(); }

void Dropdown::onFieldsChanged() {
    value_ = options.empty() ? 0 : std::clamp(value_, 0, static_cast<int>(options.size()) - 1);
    refreshShownValue();
}

void Dropdown::onDisable() {
    // The base class must still do its own cleanup. Clearing the flag means that the list is
    // closed when the control is enabled again.
    Selectable::onDisable();
    expanded_ = false;
}

void Dropdown::describe(TypeInfo<Dropdown>& t) {
    t.base<Selectable>();
    t.field("options", &Dropdown::options);
    t.field("captionText", &Dropdown::captionText);
    t.field("captionImage", &Dropdown::captionImage);
    // Bound straight to the member, so a write skips set() and relies on onFieldsChanged for
    // clamping.
    t.field("value", &Dropdown::value_);
    t.property(
        "onValueChanged", [](const Dropdown& d) { return d.onValueChanged.persistentCalls(); },
        [](Dropdown& d, const std::vector<PersistentCall>& calls) { d.onValueChanged.setPersistentCalls(calls); });
    t.method("setValue", &Dropdown::setValue);
    t.method("setValueWithoutNotify", &Dropdown::setValueWithoutNotify);
    t.method("refreshShownValue", &Dropdown::refreshShownValue);
    t.method("show", &Dropdown::show);
    t.method("hide", &Dropdown::hide);
    t.method("clearOptions", &Dropdown::clearOptions);
}

}  // namespace engine

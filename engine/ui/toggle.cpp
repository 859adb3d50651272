/*
 * Holds an on/off state and keeps it in step with an optional group. Clicks and submits go through
 * click() to set(), which asks the group whether the change is allowed, stores it, has the group
 * turn the others off and then notifies.
 */
#include "engine/ui/toggle.hpp"

#include "engine/core/field_codecs.hpp"

namespace engine {

void Toggle::setIsOn(bool on) { set(on, true); }

void Toggle::setIsOnWithoutNotify(bool on) { set(on, false); }

void Toggle::set(bool on, bool sendCallback) {
    ToggleGroup* g = group_.get();
    // The group has a say only while both it and this toggle are active and enabled.
    const bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    // the group keeps its last toggle on unless it allows none
    if (!on && grouped && !g->allowSwitchOff && isOn_) {
        bool othersOn = false;
        // The list includes this toggle, which is still on, so it has to be left out of the count.
        for (Toggle* t : g->activeToggles()) othersOn = othersOn || t != this;
        if (!othersOn) return;
    }
    if (isOn_ == on) return;
    // Stored before the group is told: each toggle being turned off looks for another one that is
    // on, and must find this one or it would refuse.
    isOn_ = on;
    if (on && grouped) g->notifyToggleOn(*this, sendCallback);
    if (sendCallback) onValueChanged.invoke(isOn_);
}

void Toggle::setGroup(ToggleGroup* group) {
    // Set first, so that the group already counts this toggle as a member when the others are
    // turned off.
    group_ = group;
    if (group && isOn_ && group->isActiveAndEnabled() && isActiveAndEnabled()) group->notifyToggleOn(*this);
}

void Toggle::click() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::onPointerClick(const PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    click();
}

void Toggle::onSubmit(const BaseEventData&) { click(); }

void Toggle::onEnable() {
    ToggleGroup* g = group_.get();
    // A toggle that is already on when enabled turns the others off without running their
    // callbacks.
    if (g && isOn_ && g->isActiveAndEnabled()) g->notifyToggleOn(*this, false);
}

void Toggle::describe(TypeInfo<Toggle>& t) {
    t.base<Selectable>();
    // a value from a scene file or a script sets the state without notifying, as stored data does
    t.property("isOn", &Toggle::isOn, [](Toggle& tg, bool on) { tg.isOn_ = on; });
    // Stores the reference only; unlike setGroup(), it leaves the other toggles as they are.
    t.property("group", [](const Toggle& tg) { return tg.group_; }, [](Toggle& tg, const Ref<ToggleGroup>& g) { tg.group_ = g; });
    t.field("graphic", &Toggle::graphic);
    t.property(
        "onValueChanged", [](const Toggle& tg) { return tg.onValueChanged.persistentCalls(); },
        [](Toggle& tg, const std::vector<PersistentCall>& calls) { tg.onValueChanged.setPersistentCalls(calls); });
    t.method("setIsOn", &Toggle::setIsOn);
    t.method("setIsOnWithoutNotify", &Toggle::setIsOnWithoutNotify);
    t.method("click", &Toggle::click);
}

}  // namespace engine

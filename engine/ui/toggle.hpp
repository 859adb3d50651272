// An on/off control: a click flips it; a change made by code or by a click notifies once.
#pragma once

#include "engine/core/ref.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/toggle_group.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    /// Called with the new state, only when the state changes.
    UiEvent<bool> onValueChanged{this, "onValueChanged"};
    /// The check mark.
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    /// Notifies when the state changes. In a group that allows no switching off, the last toggle
    /// on stays on.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.get(); }
    /// Joining a group while on turns the group's other toggles off.
    void setGroup(ToggleGroup* group);

    /// Flips the state when active, enabled and interactable. Registered as "click".
    void click();

    void onPointerClick(const PointerEventData& eventData) override;
    void onSubmit(const BaseEventData& eventData) override;
    void onEnable() override;

    static void describe(TypeInfo<Toggle>& t);

private:
    void set(bool on, bool sendCallback);

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

}  // namespace engine

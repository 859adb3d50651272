// Shows a "selection" highlight child while its button is selected.
#pragma once

#include "engine/core/type_info.hpp"
#include "engine/ui/event_trigger.hpp"

class ButtonEventSelector : public engine::EventTrigger {
public:
    void onSelect(const engine::BaseEventData& eventData) override;
    void onDeselect(const engine::BaseEventData& eventData) override;

    static void describe(engine::TypeInfo<ButtonEventSelector>& t);

private:
    void showSelection(bool on);
};

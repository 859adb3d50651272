// A difficulty toggle that takes effect as soon as pad or keyboard navigation selects it.
#pragma once

#include "engine/core/type_info.hpp"
#include "engine/ui/event_trigger.hpp"

class DifficultySelectionOption : public engine::EventTrigger {
public:
    void onSelect(const engine::BaseEventData& eventData) override;

    static void describe(engine::TypeInfo<DifficultySelectionOption>& t);
};

/*
 * Turns its own toggle on when it is selected, then reports the change to the main menu if there
 * is one.
 */
#include "game/presentation/difficulty_selection_option.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/toggle.hpp"
#include "game/presentation/main_menu_manager.hpp"

void DifficultySelectionOption::onSelect(const engine::BaseEventData& eventData) {
    // This override replaces the base handler, which must be called here or it would not run.
    engine::EventTrigger::onSelect(eventData);
    if (engine::Toggle* toggle = gameObject().getComponent<engine::Toggle>()) toggle->setIsOn(true);
    if (MainMenuManager* menu = MainMenuManager::instance.get()) menu->OnValueChange(true);
}

void DifficultySelectionOption::describe(engine::TypeInfo<DifficultySelectionOption>& t) {
    t.base<engine::EventTrigger>();
}

/*
 * Switches the child named "selection" on and off with the button's selection state, after passing
 * each event on to the base EventTrigger. Both handlers also log the object's name.
 */
#include "game/presentation/button_event_selector.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"

void ButtonEventSelector::showSelection(bool on) {
    // A button without that child is left as it is, so the highlight is optional.
    if (engine::Transform* child = transform().find("selection")) child->gameObject().setActive(on);
}

void ButtonEventSelector::onSelect(const engine::BaseEventData& eventData) {
    engine::EventTrigger::onSelect(eventData);
    showSelection(true);
    engine::log::info("OnSelect called. " + gameObject().name());
}

void ButtonEventSelector::onDeselect(const engine::BaseEventData& eventData) {
    engine::EventTrigger::onDeselect(eventData);
    showSelection(false);
    engine::log::info("OnDeSelect called. " + gameObject().name());
}

void ButtonEventSelector::describe(engine::TypeInfo<ButtonEventSelector>& t) {
    t.base<engine::EventTrigger>();
}

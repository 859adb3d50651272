/*
 * Relays two animation events from a model to its parent object, as a message of the same name
 * sent one level up; a model without a parent drops the event.
 */
#include "game/items/hand_item_event_passer.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

void HandItemEventPasser::pass(const char* method) const {
    if (engine::Transform* entry = transform().parent()) entry->gameObject().sendMessage(method);
}

void HandItemEventPasser::Event_FlashlightOn() { pass("Event_FlashlightOn"); }

void HandItemEventPasser::BlowOut_Event() { pass("BlowOut_Event"); }

void HandItemEventPasser::describe(engine::TypeInfo<HandItemEventPasser>& t) {
    t.method("Event_FlashlightOn", &HandItemEventPasser::Event_FlashlightOn);
    t.method("BlowOut_Event", &HandItemEventPasser::BlowOut_Event);
}

/*
 * Publishes the door reference and the four clip event handlers in the type description under the
 * names by which they are looked up.
 */
#include "game/world/door_event_passer.hpp"

#include "engine/core/field_codecs.hpp"

void DoorEventPasser::describe(engine::TypeInfo<DoorEventPasser>& t) {
    t.field("dynamic", &DoorEventPasser::dynamic);
    t.method("DoorCloseEvent", &DoorEventPasser::DoorCloseEvent);
    t.method("DoorOpenEvent", &DoorEventPasser::DoorOpenEvent);
    t.method("SlamOpenDoorEvent", &DoorEventPasser::SlamOpenDoorEvent);
    t.method("DoorFallEvent", &DoorEventPasser::DoorFallEvent);
}

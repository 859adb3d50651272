// On a door's animated child: passes the clip events on to the door.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/world/dynamic_object.hpp"

// Each handler calls the method of the same name on the door held in the reference, which is the
// only state kept here. If that reference is empty, the event is dropped without effect.
class DoorEventPasser : public engine::Behaviour {
public:
    engine::Ref<DynamicObject> dynamic;

    void DoorCloseEvent() {
        if (DynamicObject* d = dynamic.get()) d->DoorCloseEvent();
    }
    void DoorOpenEvent() {
        if (DynamicObject* d = dynamic.get()) d->DoorOpenEvent();
    }
    void SlamOpenDoorEvent() {
        if (DynamicObject* d = dynamic.get()) d->SlamOpenDoorEvent();
    }
    void DoorFallEvent() {
        if (DynamicObject* d = dynamic.get()) d->DoorFallEvent();
    }

    static void describe(engine::TypeInfo<DoorEventPasser>& t);
};

// An interactible spot of a room: a door, a locker, a light switch.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/light_switch.hpp"

class AIInteractibleObject : public engine::Behaviour {
public:
    /// The room the spot belongs to.
    engine::Ref<AIRoom> room;
    /// The spot's door or object.
    engine::Ref<DynamicObject> dynamicObj;

    /// Breaks the door down toward (`inRoom`) or away from the room.
    void BreakTheDoorDown(bool inRoom);

    /// The light switch of a light-switch spot.
    engine::Ref<LightSwitch> lightSwitch;

    /// Has the key manager lock the doors of the spot's room.
    void DelayKeyLockDoor();

    /// A key hook: its key has been taken off.
    void RemoveKey();

    static void describe(engine::TypeInfo<AIInteractibleObject>& t) {
        t.method("DelayKeyLockDoor", &AIInteractibleObject::DelayKeyLockDoor);
        t.field("lightSwitch", &AIInteractibleObject::lightSwitch);
        t.field("room", &AIInteractibleObject::room);
        t.field("dynamicObj", &AIInteractibleObject::dynamicObj);
        t.method("BreakTheDoorDown", &AIInteractibleObject::BreakTheDoorDown);
        t.method("RemoveKey", &AIInteractibleObject::RemoveKey);
    }
};

// A rope trap she ties across a classroom doorway or a hall, optionally with a sleeping-gas bottle.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class AIRoom;

class StringTrap : public engine::Behaviour {
public:
    /// The classroom the rope was tied in; none for a hall rope.
    engine::Ref<AIRoom> roomTrapped;
    /// Shown when the rope carries sleeping gas.
    engine::Ref<engine::GameObject> sleepGasBottle;

    static void describe(engine::TypeInfo<StringTrap>& t) {
        t.field("roomTrapped", &StringTrap::roomTrapped);
        t.field("sleepGasBottle", &StringTrap::sleepGasBottle);
    }
};

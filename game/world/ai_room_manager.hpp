// The rooms of one level part: light and object sets and the office room.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/world/ai_room.hpp"

class AIRoomManager : public engine::Behaviour {
public:
    inline static engine::Ref<AIRoomManager> instance;

    engine::Ref<AIRoom> officeRoom;
    /// Element 0 is where play resumes after the nightmare intro.
    std::vector<engine::Ref<AIRoom>> rooms;

    /// Switches every room to light and object set `index`.
    void SwitchSets(int index);

    engine::Ref<AIRoom> infirmaryRoom;

    static void describe(engine::TypeInfo<AIRoomManager>& t) {
        t.field("infirmaryRoom", &AIRoomManager::infirmaryRoom);
        t.field("officeRoom", &AIRoomManager::officeRoom);
        t.field("rooms", &AIRoomManager::rooms);
        t.method("SwitchSets", &AIRoomManager::SwitchSets);
    }
};

// The rooms of one level part: light and object sets and the office room.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/world/ai_room.hpp"

class AIRoomManager : public engine::Behaviour {
public:
    inline static engine::Ref<AIRoomManager> instance;

    engine::Ref<AIRoom> officeRoom;

    /// Switches every room to light and object set `index`.
    void SwitchSets(int index);

    static void describe(engine::TypeInfo<AIRoomManager>& t) {
        t.field("officeRoom", &AIRoomManager::officeRoom);
        t.method("SwitchSets", &AIRoomManager::SwitchSets);
    }
};

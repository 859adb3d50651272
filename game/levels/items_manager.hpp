// The level's item bookkeeping: the keys lying where searchers can find them.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/world/key_name_tag.hpp"

class ItemsManager : public engine::Behaviour {
public:
    inline static engine::Ref<ItemsManager> instance;

    /// Keys lying where searchers can find them.
    std::vector<engine::Ref<KeyNameTag>> keysInVicinity;

    void onCreate() override { instance = this; }

    static void describe(engine::TypeInfo<ItemsManager>& t) {
        t.field("keysInVicinity", &ItemsManager::keysInVicinity);
    }
};

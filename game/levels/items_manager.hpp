// The level's item bookkeeping: the keys and the loose items lying where searchers can find them.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/items/pickable_item.hpp"
#include "game/items/skeleton_body.hpp"
#include "game/world/key_name_tag.hpp"

class HallwayGenerator;

class ItemsManager : public engine::Behaviour {
public:
    inline static engine::Ref<ItemsManager> instance;

    /// Keys lying where searchers can find them.
    std::vector<engine::Ref<KeyNameTag>> keysInVicinity;
    /// Loose items (each lists itself when first active) and the weapons disarmed characters drop.
    std::vector<engine::Ref<PickableItem>> ItemsInVicinity;

    /// Lists a loose item once and clears its `pickedUp`.
    void AddItemsToItemsInVicinity(engine::Ref<PickableItem> item);
    /// Appends a skeleton remain that characters may take a part from.
    void AddSkeletonRemain(engine::Ref<SkeletonBody> skeletonRemain);
    /// Places the forest's body parts and meat at its tagged spawn points, one item per tile.
    void SpawnAllItems(engine::Ref<HallwayGenerator> generator);

    void onCreate() override { instance = this; }

    static void describe(engine::TypeInfo<ItemsManager>& t);
};

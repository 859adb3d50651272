#include "game/levels/items_manager.hpp"

#include <algorithm>

#include "engine/core/field_codecs.hpp"

void ItemsManager::AddItemsToItemsInVicinity(engine::Ref<PickableItem> item) {
    PickableItem* listed = item.get();
    if (listed == nullptr) return;
    if (std::find(ItemsInVicinity.begin(), ItemsInVicinity.end(), item) == ItemsInVicinity.end()) ItemsInVicinity.push_back(item);
    listed->pickedUp = false;
}

void ItemsManager::describe(engine::TypeInfo<ItemsManager>& t) {
    t.field("keysInVicinity", &ItemsManager::keysInVicinity);
    t.field("ItemsInVicinity", &ItemsManager::ItemsInVicinity);
    t.method("AddItemsToItemsInVicinity", &ItemsManager::AddItemsToItemsInVicinity);
    t.method("AddSkeletonRemain", &ItemsManager::AddSkeletonRemain);
}

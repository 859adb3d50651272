#include "game/levels/items_manager.hpp"

void ItemsManager::describe(engine::TypeInfo<ItemsManager>& t) {
    t.field("keysInVicinity", &ItemsManager::keysInVicinity);
    t.method("AddItemsToItemsInVicinity", &ItemsManager::AddItemsToItemsInVicinity);
    t.method("AddSkeletonRemain", &ItemsManager::AddSkeletonRemain);
}

#include "game/items/items_types.hpp"

#include "engine/core/type_info.hpp"
#include "game/items/examine_item.hpp"
#include "game/items/interact_manager.hpp"
#include "game/items/inventory.hpp"
#include "game/items/inventory_item.hpp"
#include "game/items/inventory_item_data.hpp"
#include "game/items/item_pickup_notification.hpp"
#include "game/items/item_switcher.hpp"
#include "game/items/take_note.hpp"
#include "game/items/headless_drop_sound.hpp"
#include "game/items/burnout_mask.hpp"
#include "game/items/pickable_item.hpp"

void registerItemsTypes() {
    engine::TypeRegistry::add<Inventory>("Inventory");
    engine::TypeRegistry::add<ItemSwitcher>("ItemSwitcher");
    engine::TypeRegistry::add<InteractManager>("InteractManager");
    engine::TypeRegistry::add<TakeNote>("TakeNote");
    engine::TypeRegistry::add<InventoryItemData>("InventoryItemData");
    engine::TypeRegistry::add<ItemPickupNotification>("ItemPickupNotification");
    engine::TypeRegistry::add<ExamineItem>("ExamineItem");
    engine::TypeRegistry::add<InventoryItem>("InventoryItem");
    engine::TypeRegistry::add<HeadlessDropSound>("HeadlessDropSound");
    engine::TypeRegistry::add<BurnoutMask>("BurnoutMask");
    engine::TypeRegistry::add<PickableItem>("PickableItem");
}

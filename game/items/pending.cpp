// Operations of item classes that other subsystems already call; each is replaced when its class is built.
#include "engine/core/log.hpp"
#include "game/items/inventory.hpp"
#include "game/items/item_pickup_notification.hpp"
#include "game/items/item_switcher.hpp"
#include "game/items/take_note.hpp"

void TakeNote::SetPagesOnFire() { engine::log::info("not built yet: TakeNote::SetPagesOnFire"); }

void Inventory::AddItemSlot(int, int, int) { engine::log::info("not built yet: Inventory::AddItemSlot"); }

void Inventory::ExpandSlots(int) { engine::log::info("not built yet: Inventory::ExpandSlots"); }

void ItemSwitcher::SetActiveItem(int) { engine::log::info("not built yet: ItemSwitcher::SetActiveItem"); }

void ItemSwitcher::DisableItems() { engine::log::info("not built yet: ItemSwitcher::DisableItems"); }

void ItemPickupNotification::SetPickupNotification(const std::string&) {
    engine::log::info("not built yet: ItemPickupNotification::SetPickupNotification");
}

void ItemPickupNotification::SetNotification(const std::string&) {
    engine::log::info("not built yet: ItemPickupNotification::SetNotification");
}

void ItemPickupNotification::SetNotificationIcon(const std::string&, std::shared_ptr<engine::Sprite>) {
    engine::log::info("not built yet: ItemPickupNotification::SetNotificationIcon");
}

void ItemSwitcher::Ladder(bool) { engine::log::info("not built yet: ItemSwitcher::Ladder"); }

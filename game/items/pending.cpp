// Operations of item classes that other subsystems already call; each is replaced when its class is built.
#include "engine/core/log.hpp"
#include "game/items/inventory.hpp"
#include "game/items/inventory_item.hpp"
#include "game/items/item_pickup_notification.hpp"
#include "game/items/item_switcher.hpp"
#include "game/items/take_note.hpp"
#include "game/items/headless_drop_sound.hpp"
#include "game/items/burnout_mask.hpp"

void TakeNote::SetPagesOnFire() { engine::log::info("not built yet: TakeNote::SetPagesOnFire"); }

void HeadlessDropSound::DisableGravityAndForce() {
    engine::log::info("not built yet: HeadlessDropSound::DisableGravityAndForce");
}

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

void InventoryItem::DisableObject(bool) { engine::log::info("not built yet: InventoryItem::DisableObject"); }

engine::Ref<engine::GameObject> Inventory::DropItemGroundAndGet(int) {
    engine::log::info("not built yet: Inventory::DropItemGroundAndGet");
    return nullptr;
}

void BurnoutMask::StartBurnOut() { engine::log::info("not built yet: BurnoutMask::StartBurnOut"); }

void HeadlessDropSound::AttachToParent(engine::Ref<engine::Transform>) { engine::log::info("not built yet: HeadlessDropSound::AttachToParent"); }

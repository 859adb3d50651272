#include "game/items/items_types.hpp"

#include "engine/core/asset_types.hpp"
#include "engine/core/type_info.hpp"
#include "game/items/blood_clog.hpp"
#include "game/items/burnout_mask.hpp"
#include "game/items/check_note.hpp"
#include "game/items/crosshair_reticle.hpp"
#include "game/items/drag_distance.hpp"
#include "game/items/drag_rigidbody.hpp"
#include "game/items/examine_item.hpp"
#include "game/items/examine_manager.hpp"
#include "game/items/floating_item_info.hpp"
#include "game/items/headless_drop_sound.hpp"
#include "game/items/interact_manager.hpp"
#include "game/items/inventory.hpp"
#include "game/items/inventory_item.hpp"
#include "game/items/inventory_item_data.hpp"
#include "game/items/inventory_scriptable.hpp"
#include "game/items/inventory_slot.hpp"
#include "game/items/item.hpp"
#include "game/items/item_mapper.hpp"
#include "game/items/item_pickup_notification.hpp"
#include "game/items/item_switcher.hpp"
#include "game/items/journal_book.hpp"
#include "game/items/message.hpp"
#include "game/items/mobile_device.hpp"
#include "game/items/pickable_item.hpp"
#include "game/items/take_note.hpp"
#include "game/items/ui_floating_item.hpp"
#include "game/items/weapon_controller.hpp"

void registerItemsTypes() {
    engine::TypeRegistry::add<ItemMapper::Booleans>("ItemMapper.Booleans");
    engine::TypeRegistry::add<ItemMapper::Sounds>("ItemMapper.Sounds");
    engine::TypeRegistry::add<ItemMapper::Settings>("ItemMapper.Settings");
    engine::TypeRegistry::add<ItemMapper::CombineSettings>("ItemMapper.CombineSettings");
    engine::TypeRegistry::add<ItemMapper>("ItemMapper");
    engine::TypeRegistry::add<Item>("Item");
    engine::AssetTypes::add("InventoryScriptable", &InventoryScriptable::load);
    engine::TypeRegistry::add<Inventory>("Inventory");
    engine::TypeRegistry::add<InventorySlot>("InventorySlot");
    engine::TypeRegistry::add<InventoryItemData>("InventoryItemData");
    engine::TypeRegistry::add<ItemSwitcher>("ItemSwitcher");
    engine::TypeRegistry::add<InteractManager>("InteractManager");
    engine::TypeRegistry::add<InventoryItem>("InventoryItem");
    engine::TypeRegistry::add<Message>("Message");
    engine::TypeRegistry::add<CrosshairReticle>("CrosshairReticle");
    engine::TypeRegistry::add<ItemPickupNotification>("ItemPickupNotification");
    engine::TypeRegistry::add<WeaponController>("WeaponController");
    engine::TypeRegistry::add<TakeNote>("TakeNote");
    engine::TypeRegistry::add<ExamineItem>("ExamineItem");
    engine::TypeRegistry::add<HeadlessDropSound>("HeadlessDropSound");
    engine::TypeRegistry::add<BurnoutMask>("BurnoutMask");
    engine::TypeRegistry::add<PickableItem>("PickableItem");
    engine::TypeRegistry::add<DragDistance>("DragDistance");
    engine::TypeRegistry::add<DragRigidbody>("DragRigidbody");
    engine::TypeRegistry::add<ExamineManager>("ExamineManager");
    engine::TypeRegistry::add<UIFloatingItem>("UIFloatingItem");
    engine::TypeRegistry::add<FloatingItemInfo>("FloatingItemInfo");
    engine::TypeRegistry::add<MobileDevice>("MobileDevice");
    engine::TypeRegistry::add<BloodClog>("BloodClog");
    engine::TypeRegistry::add<JournalBook>("JournalBook");
    engine::TypeRegistry::add<CheckNote>("CheckNote");
}

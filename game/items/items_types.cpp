/*
 * Enters the item, inventory and weapon types in the engine's registries under fixed text keys,
 * all from one function. Components and their nested helper types go to TypeRegistry as a template
 * argument with a key, while the inventory asset goes to AssetTypes with its loader. The function
 * keeps no state of its own; its calls only tie names to types.
 */
#include "game/items/items_types.hpp"

#include "engine/core/asset_types.hpp"
#include "engine/core/type_info.hpp"
#include "game/items/blood_clog.hpp"
#include "game/items/burnout_mask.hpp"
#include "game/items/check_note.hpp"
#include "game/items/brick_projectile.hpp"
#include "game/items/battery_ui.hpp"
#include "game/items/burnout_mask.hpp"
#include "game/items/candle_item.hpp"
#include "game/items/crosshair_reticle.hpp"
#include "game/items/drag_distance.hpp"
#include "game/items/drag_rigidbody.hpp"
#include "game/items/examine_item.hpp"
#include "game/items/examine_manager.hpp"
#include "game/items/floating_item_info.hpp"
#include "game/items/gas_bottle_projectile.hpp"
#include "game/items/flashlight_script.hpp"
#include "game/items/hand_item_event_passer.hpp"
#include "game/items/headless_drop_sound.hpp"
#include "game/items/health_pack.hpp"
#include "game/items/heart_object.hpp"
#include "game/items/hold_eye.hpp"
#include "game/items/hold_foot.hpp"
#include "game/items/interact_animation.hpp"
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
#include "game/items/knife_projectile.hpp"
#include "game/items/meat_part.hpp"
#include "game/items/melee_weapon.hpp"
#include "game/items/lantern_item.hpp"
#include "game/items/message.hpp"
#include "game/items/npc_head_hold.hpp"
#include "game/items/pickable_item.hpp"
#include "game/items/player_open_door.hpp"
#include "game/items/revolvor_gun.hpp"
#include "game/items/shoes.hpp"
#include "game/items/shoes_spawn_points.hpp"
#include "game/items/skeleton_arm.hpp"
#include "game/items/skeleton_body.hpp"
#include "game/items/skeleton_eye.hpp"
#include "game/items/skeleton_foot.hpp"
#include "game/items/supporter_item.hpp"
#include "game/items/take_note.hpp"
#include "game/items/ui_floating_item.hpp"
#include "game/items/weapon_controller.hpp"

// Has to run before anything looks up one of these types by its key. The compiler checks the
// template argument but not the text beside it, so a mistyped key would build and show up only
// when a lookup of the right name fails. The keys follow the C++ names, with a dot in place of
// "::" for nested types.
void registerItemsTypes() {
    // The four nested types are entered ahead of ItemMapper itself, so they are known by the time
    // the outer type is added. Naming them needs the full definition of ItemMapper, which its
    // header supplies. The prefix keeps plain names such as "Settings" and "Sounds" free for other
    // classes that nest a type of the same name.
    engine::TypeRegistry::add<ItemMapper::Booleans>("ItemMapper.Booleans");
    engine::TypeRegistry::add<ItemMapper::Sounds>("ItemMapper.Sounds");
    engine::TypeRegistry::add<ItemMapper::Settings>("ItemMapper.Settings");
    engine::TypeRegistry::add<ItemMapper::CombineSettings>("ItemMapper.CombineSettings");
    engine::TypeRegistry::add<ItemMapper>("ItemMapper");
    engine::TypeRegistry::add<Item>("Item");
    // Registered as an asset type: it has no TypeRegistry entry in this list, and the call passes
    // the address of its load function instead of a template argument.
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
    // Same pattern as ItemMapper: nested type first, outer class as prefix, and the nested name
    // spelled as it is in the class.
    engine::TypeRegistry::add<WeaponController::m_bulletmarks>("WeaponController.m_bulletmarks");
    engine::TypeRegistry::add<WeaponController>("WeaponController");
    // Has no header named after it, so its definition arrives through one of the item headers
    // included above.
    engine::TypeRegistry::add<BatterySpritesClass>("BatterySpritesClass");
    engine::TypeRegistry::add<FlashlightScript>("FlashlightScript");
    engine::TypeRegistry::add<BatteryUI>("BatteryUI");
    engine::TypeRegistry::add<LanternItem>("LanternItem");
    engine::TypeRegistry::add<CandleItem>("CandleItem");
    engine::TypeRegistry::add<HandItemEventPasser>("HandItemEventPasser");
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
    engine::TypeRegistry::add<MeleeWeapon>("MeleeWeapon");
    // The key copies the class's spelling letter by letter; changing only one of the two would cut
    // the link to text that uses the old key.
    engine::TypeRegistry::add<RevolvorGun>("RevolvorGun");
    engine::TypeRegistry::add<HealthPack>("HealthPack");
    engine::TypeRegistry::add<SupporterItem>("SupporterItem");
    engine::TypeRegistry::add<Shoes>("Shoes");
    engine::TypeRegistry::add<ShoesSpawnPoints>("ShoesSpawnPoints");
    engine::TypeRegistry::add<PlayerOpenDoor>("PlayerOpenDoor");
    engine::TypeRegistry::add<InteractAnimation>("InteractAnimation");
    engine::TypeRegistry::add<MeatPart>("MeatPart");
    engine::TypeRegistry::add<HeartObject>("HeartObject");
    engine::TypeRegistry::add<HoldEye>("HoldEye");
    engine::TypeRegistry::add<HoldFoot>("HoldFoot");
    engine::TypeRegistry::add<SkeletonArm>("SkeletonArm");
    engine::TypeRegistry::add<SkeletonBody>("SkeletonBody");
    engine::TypeRegistry::add<SkeletonEye>("SkeletonEye");
    engine::TypeRegistry::add<SkeletonFoot>("SkeletonFoot");
    engine::TypeRegistry::add<NPCHeadHold>("NPCHeadHold");
    engine::TypeRegistry::add<BrickProjectile>("BrickProjectile");
    engine::TypeRegistry::add<GasBottleProjectile>("GasBottleProjectile");
    // Another type would need its header included above and a line like this one; its key has to
    // differ from the others in the list so that a lookup has one answer.
    engine::TypeRegistry::add<KnifeProjectile>("KnifeProjectile");
}

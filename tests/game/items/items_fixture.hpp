// A small level for the item tests: the hub with its inventory and panel, the player rig with the
// switcher and its hand items, a small item database and the templates the inventory copies.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/framework/save_object.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/examine_item.hpp"
#include "game/items/interact_manager.hpp"
#include "game/items/inventory.hpp"
#include "game/items/inventory_item.hpp"
#include "game/items/inventory_item_data.hpp"
#include "game/items/inventory_scriptable.hpp"
#include "game/items/inventory_slot.hpp"
#include "game/items/item_pickup_notification.hpp"
#include "game/items/item_switcher.hpp"
#include "game/player/health_manager.hpp"
#include "game/player/player_functions.hpp"
#include "game/presentation/menu_events.hpp"

namespace items_test {

/// A hand item that records the switcher's messages (and any other it is sent).
struct HandItem : engine::Behaviour {
    // Kept in order of arrival, so a test can compare the whole list where the sequence matters or
    // use count() where it does not.
    std::vector<std::string> received;
    void Select() { received.push_back("Select"); }
    void Deselect() { received.push_back("Deselect"); }
    void Disable() { received.push_back("Disable"); }
    void LoaderSetItemEnabled() { received.push_back("LoaderSetItemEnabled"); }
    // The argument becomes part of the text, so lowering and raising can be counted apart.
    void WallHit(bool lowered) { received.push_back(lowered ? "WallHit true" : "WallHit false"); }
    void Reload() { received.push_back("Reload"); }
    // Compares whole strings: "WallHit" alone does not count "WallHit true".
    int count(std::string_view message) const {
        int n = 0;
        for (const std::string& m : received) n += m == message ? 1 : 0;
        return n;
    }
    // Registers the methods under the names the messages use. A new message needs an entry here as
    // well as a method that records it.
    static void describe(engine::TypeInfo<HandItem>& t) {
        t.method("Select", &HandItem::Select);
        t.method("Deselect", &HandItem::Deselect);
        t.method("Disable", &HandItem::Disable);
        t.method("LoaderSetItemEnabled", &HandItem::LoaderSetItemEnabled);
        t.method("WallHit", &HandItem::WallHit);
        t.method("Reload", &HandItem::Reload);
    }
};

/// A hand light that says by name whether it can take batteries now.
struct ReloadableHandItem : HandItem {
    bool CanReload = true;
    static void describe(engine::TypeInfo<ReloadableHandItem>& t) {
        // Brings in the methods registered for HandItem, so this light records messages like the
        // other hand items.
        t.base<HandItem>();
        t.field("CanReload", &ReloadableHandItem::CanReload);
    }
};

/// Item ids of the test database.
enum Id : int { Key = 0, Batteries = 1, Flashlight = 2, Revolver = 3, Bandage = 4, Rope = 5, Hook = 6, Grapple = 7, Oil = 8 };
/// Switcher ids of the hand items.
enum Hand : int { FlashlightHand = 0, RevolverHand = 1, LanternHand = 2, CandleHand = 3, SpareHand = 4 };

// Members are initialised in the order they are declared, and the set-up depends on it. The test
// world must exist before its lifecycle can be held, and the hold must be in place before the hub
// object and its components are made. Moving a member across those lines would change when things
// start.
struct ItemsWorld {
    engine::testing::TestWorld tw;
    /// Nothing is created, enabled or started until start(): the level is wired first.
    bool held = (engine::registerPhysicsTypes(), tw.world().holdLifecycle(), true);
    engine::GameObject& hubObject = tw.create("GAMEMANAGER");
    ZEMT_GameManager& hub = hubObject.addComponent<ZEMT_GameManager>();
    Inventory& inventory = hubObject.addComponent<Inventory>();
    // Shared with the inventory at the end of buildDatabase(). A test can clear the inventory's
    // pointer and this one still keeps the records.
    std::shared_ptr<InventoryScriptable> database = std::make_shared<InventoryScriptable>("Items");

    // This pointer and those below are null only while the constructor runs. Its build steps set
    // them before a test sees the world.
    engine::GameObject* player = nullptr;
    HealthManager* health = nullptr;
    ScriptManager* registry = nullptr;
    InteractManager* interact = nullptr;
    ItemSwitcher* switcher = nullptr;
    engine::Transform* dropPoint = nullptr;
    // Indexed by Hand. It stays empty when the world is made without recording hands, so it must
    // not be indexed then.
    std::vector<HandItem*> hands;
    engine::GameObject* panel = nullptr;
    engine::Button* useButton = nullptr;
    engine::Button* dropButton = nullptr;
    engine::Button* combineButton = nullptr;
    engine::Text* hint = nullptr;
    engine::GameObject* templates = nullptr;
    engine::GameObject* notificationPanel = nullptr;

    /// Without recording hands the entries carry no component: the real hand items are added to them.
    explicit ItemsWorld(int slots = 4, bool recordingHands = true) {
        // Made before the build steps, because buildTemplates() and dropTemplate() put their
        // objects under it. It is inactive so that the templates do not take part in the level and
        // named() passes over them.
        templates = &tw.create("Templates");
        templates->setActive(false);
        buildRig(recordingHands);
        buildPanel();
        buildTemplates();
        buildDatabase();
        // Set before start(), when the slots are made from it.
        inventory.slotAmout = slots;
    }

    /// Runs the creation and the first frame: the slots are made.
    void start() {
        // Lets go of the hold taken during construction. Changes that the start-up code has to see
        // must be made before this call.
        tw.world().releaseLifecycle();
        tw.step(1);
    }

    engine::GameObject& child(engine::GameObject& parent, std::string name) {
        engine::GameObject& g = tw.create(std::move(name));
        g.transform().setParent(&parent.transform(), false);
        return g;
    }

    // The player object carries the collider and the health, while the scripts sit on its child,
    // the rig. Hub and registry are linked in both directions, since each one refers to the other.
    void buildRig(bool recordingHands) {
        player = &tw.create("Player");
        player->addComponent<engine::BoxCollider>();
        health = &player->addComponent<HealthManager>();
        engine::GameObject& rig = child(*player, "Rig");
        registry = &rig.addComponent<ScriptManager>();
        registry->m_GameManager = &hub;
        interact = &rig.addComponent<InteractManager>();
        PlayerFunctions& functions = rig.addComponent<PlayerFunctions>();
        engine::GameObject& drop = child(rig, "DropPos");
        // One unit up and one unit ahead along z, the direction in which a drop is pushed.
        drop.transform().setLocalPosition({0.0f, 1.0f, 1.0f});
        dropPoint = &drop.transform();
        functions.inventoryDropPos = dropPoint;
        engine::GameObject& mount = child(rig, "Mount");
        engine::GameObject& camera = child(mount, "Camera");
        camera.setTag("MainCamera");
        camera.addComponent<engine::Camera>();
        engine::GameObject& handsRoot = child(rig, "Hands");
        switcher = &handsRoot.addComponent<ItemSwitcher>();
        // A switcher id is the position in ItemList, so the order of these names must match the
        // Hand enum.
        for (const char* name : {"FlashlightHand", "RevolverHand", "LanternHand", "CandleHand", "SpareHand"}) {
            engine::GameObject& item = child(handsRoot, name);
            if (recordingHands) {
                // The flashlight alone gets the type with CanReload. It is still a HandItem, so
                // both kinds fit in one list.
                hands.push_back(std::string_view(name) == "FlashlightHand" ? &item.addComponent<ReloadableHandItem>()
                                                                           : &item.addComponent<HandItem>());
            }
            // A visible model means that the item is out. Starting hidden gives a level with
            // nothing in hand.
            child(item, "Model").setActive(false);
            // Done with or without recording hands, so the ids are valid in both cases.
            switcher->ItemList.emplace_back(&item);
        }
        hub.Player = player;
        hub.scriptManager = registry;
        hub.inventoryScript = &inventory;
    }

    // The label is the button's first child and carries both the Text and the MenuEvents. The
    // tests for locked buttons reach it with getChild(0).
    engine::Button* button(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& b = child(parent, name);
        engine::Button& result = b.addComponent<engine::Button>();
        engine::GameObject& label = child(b, "Label");
        label.addComponent<engine::Text>();
        label.addComponent<MenuEvents>();
        return &result;
    }

    // Builds the tab panel and hands its parts to the inventory. The hint line and the
    // notification panel are separate root objects, so closing the tab panel does not hide them.
    void buildPanel() {
        panel = &tw.create("TabButtonPanel");
        engine::GameObject& slotsPanel = child(*panel, "SlotsPanel");
        useButton = button(*panel, "Use");
        dropButton = button(*panel, "Drop");
        combineButton = button(*panel, "Combine");
        engine::GameObject& label = child(*panel, "ItemLabel");
        engine::GameObject& description = child(*panel, "ItemDescription");
        inventory.SlotsPanel = &slotsPanel;
        inventory.UseButton = useButton;
        inventory.DropButton = dropButton;
        inventory.CombineButton = combineButton;
        inventory.ItemLabel = &label.addComponent<engine::Text>();
        inventory.ItemDescription = &description.addComponent<engine::Text>();
        inventory.slotSelected = engine::Color(1.0f, 0.8f, 0.0f, 1.0f);
        inventory.slotDisabled = engine::Color(0.3f, 0.3f, 0.3f, 1.0f);
        hub.TabButtonPanel = panel;
        engine::GameObject& hintLine = tw.create("HintText");
        hint = &hintLine.addComponent<engine::Text>();
        hub.HintText = hint;
        notificationPanel = &tw.create("NotificationPanel");
        hub.NotificationPanel = notificationPanel;
    }

    // Builds the objects that the inventory and the hub copy at run time: a slot, an item with its
    // amount text, and a notification row. They are made under the inactive templates object and
    // handed over as plain pointers.
    void buildTemplates() {
        engine::GameObject& slot = child(*templates, "Slot");
        slot.addComponent<engine::Image>();
        slot.addComponent<InventorySlot>();
        child(slot, "Frame").addComponent<engine::Image>();
        engine::GameObject& item = child(*templates, "Item");
        item.addComponent<engine::Image>();
        item.addComponent<engine::CanvasGroup>();
        item.addComponent<InventoryItemData>();
        child(item, "Amount").addComponent<engine::Text>();
        inventory.inventorySlot = &slot;
        inventory.inventoryItem = &item;

        engine::GameObject& row = child(*templates, "Row");
        ItemPickupNotification& notice = row.addComponent<ItemPickupNotification>();
        // Set on the template, but each copied row has to end up with its own text: rows() reads
        // this field from each row and expects different words.
        notice.ItemText = &row.addComponent<engine::Text>();
        notice.ItemImage = &child(row, "Icon").addComponent<engine::Image>();
        hub.NotificationPrefab = &row;
    }

    /// A world object that can be taken: collider, body, save record, examine text and a child mesh.
    engine::GameObject& worldItem(engine::GameObject* parent, const std::string& name, InventoryItem::Type type, int id,
                                  int amount = 1) {
        // Without a parent the object stands at the root of the level. With templates as the
        // parent it is inactive and serves for copying.
        engine::GameObject& g = parent != nullptr ? child(*parent, name) : tw.create(name);
        g.addComponent<engine::BoxCollider>();
        InventoryItem& pickup = g.addComponent<InventoryItem>();
        pickup.ItemType = type;
        pickup.InventoryID = id;
        pickup.Amount = amount;
        pickup.messageType = InventoryItem::MessageType::ItemName;
        child(g, "Mesh");
        return g;
    }

    // Adds the body, the save record and the examine part to a plain world item. The object keeps
    // the amount of 1, and its name reappears in the name of a dropped copy: KeyDrop becomes
    // Drop_KeyDrop.
    std::shared_ptr<engine::Prefab> dropTemplate(const std::string& name, int id) {
        engine::GameObject& root = worldItem(templates, name, InventoryItem::Type::InventoryItem, id);
        root.addComponent<engine::Rigidbody>();
        root.addComponent<SaveObject>().uniqueName = name;
        root.addComponent<ExamineItem>();
        return std::make_shared<engine::Prefab>(root);
    }

    // The id of a record is its place in the database, so the order of the calls decides it. The
    // returned pointer is the one stored, which lets the caller go on filling in the record after
    // it was added.
    std::shared_ptr<ItemMapper> record(const std::string& title, typeEnum type) {
        auto m = std::make_shared<ItemMapper>();
        m->Title = title;
        m->Description = title + " description";
        m->itemType = type;
        // Each record may be dropped, but the object to spawn is a separate setting that some
        // records leave empty.
        m->itemToggles.isDroppable = true;
        database->Add(m);
        return m;
    }

    // The order of the record() calls must match the Id enum, since combineSettings, the drop
    // templates and the tests use those names as ids. A record inserted in the middle would shift
    // the ones after it.
    void buildDatabase() {
        record("Key", typeEnum::Normal)->dropObject = dropTemplate("KeyDrop", Key);
        auto batteries = record("Batteries", typeEnum::ItemPart);
        batteries->itemToggles.isStackable = true;
        batteries->itemToggles.isCombinable = true;
        // Batteries name the Flashlight as partner and have -1 where Rope and Hook name the
        // Grapple.
        batteries->combineSettings = {{Flashlight, -1, -1}};
        batteries->dropObject = dropTemplate("Battery", Batteries);
        // The only pack template here. It lets the drop tests tell a sack, used for several
        // Batteries, from the unit template.
        batteries->packDropObject = dropTemplate("BatteryPack", Batteries);
        // Has no dropObject, like the Bandage and the Rope. A test that spawns a drop of such an
        // item must set one first, as the key label test does for the Rope.
        auto flashlight = record("Flashlight", typeEnum::Light);
        flashlight->itemToggles.isUsable = true;
        flashlight->itemSettings.useSwitcherID = FlashlightHand;
        auto revolver = record("Revolver", typeEnum::Weapon);
        revolver->itemToggles.isUsable = true;
        revolver->itemSettings.useSwitcherID = RevolverHand;
        revolver->dropObject = dropTemplate("RevolverDrop", Revolver);
        auto bandage = record("Bandage", typeEnum::Heal);
        bandage->itemToggles.isStackable = true;
        bandage->itemToggles.isUsable = true;
        bandage->itemSettings.healAmount = 25;
        auto rope = record("Rope", typeEnum::Normal);
        rope->itemToggles.isCombinable = true;
        rope->itemToggles.CombineGetItem = true;
        // Rope and Hook name each other and the same Grapple, so the pair is described from both
        // sides.
        rope->combineSettings = {{Hook, Grapple, -1}};
        auto hook = record("Hook", typeEnum::Normal);
        hook->itemToggles.isCombinable = true;
        hook->itemToggles.CombineGetItem = true;
        hook->combineSettings = {{Rope, Grapple, -1}};
        record("Grapple", typeEnum::Normal);
        auto oil = record("Oil", typeEnum::Normal);
        oil->itemToggles.isStackable = true;
        // The only record given a limit here, for a case where a stack is full at 2.
        oil->itemSettings.maxItemCount = 2;
        inventory.inventoryDatabase = database;
    }

    // -- reading the level back --

    InventoryItemData* at(int slot) const { return inventory.slotItem(slot); }
    // Dereferences without a check, so the id must belong to an existing slot. at() is the one
    // that answers null, for a slot without an item.
    InventorySlot& slot(int id) const { return *inventory.slotAt(id); }
    /// "Title x amount" per slot, "-" for a free one.
    std::vector<std::string> contents() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < inventory.slots.size(); ++i) {
            // An item removed in this frame is still in its slot and is listed, so step the world
            // before expecting "-".
            InventoryItemData* data = at(static_cast<int>(i));
            out.push_back(data == nullptr ? "-" : data->item->Title + " x" + std::to_string(data->m_amount));
        }
        return out;
    }
    /// Every free slot filled with one unit of the item.
    void fill(int id) {
        for (std::size_t i = 0; i < inventory.slots.size(); ++i) {
            // Names the slot itself instead of calling AddItem(), which would pile a stackable
            // item onto one slot and leave the others free.
            if (at(static_cast<int>(i)) == nullptr) inventory.AddItemSlot(static_cast<int>(i), id, 1);
        }
    }
    engine::GameObject* named(std::string_view name) {
        for (const auto& object : tw.world().objects()) {
            // Passes over objects that are about to be destroyed or are inactive, so a template is
            // not taken for its copy. With equal names the first one in the world's list is
            // returned.
            if (object && object->name() == name && !object->isDestroyPending() && object->activeInHierarchy()) return object.get();
        }
        return nullptr;
    }
    /// The texts of the notification rows still shown, oldest first.
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (const engine::Ref<engine::GameObject>& row : hub.Notifications) {
            engine::GameObject* g = row.get();
            // The hub's list can still hold a row whose object is gone or going. Such a row counts
            // as no longer shown.
            if (g == nullptr || g->isDestroyPending()) continue;
            out.push_back(g->getComponent<ItemPickupNotification>()->ItemText->text);
        }
        return out;
    }
    int logCount(std::string_view text) const {
        int n = 0;
        // Counts lines, not occurrences: a line that contains the text twice adds 1.
        for (const auto& line : tw.log()) n += line.text.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
};

}  // namespace items_test

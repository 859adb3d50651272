// The player's inventory: slots, the item records built from the database, use, drop and combine.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/color.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/text.hpp"
#include "game/items/inventory_scriptable.hpp"
#include "game/items/item.hpp"

class ZEMT_GameManager;
class ItemSwitcher;
class InventorySlot;
class InventoryItemData;
class MenuEvents;

/// Lives on the level's "GAMEMANAGER" object beside ZEMT_GameManager and the save handler. A slot
/// object's child 0 is its frame image; an occupied slot's child 1 is the item object with its
/// InventoryItemData, whose child 0 is the amount text. Slot ids are positions in `slots`.
class Inventory : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    /// One record per database entry (index = id), built on creation; the records are shared.
    std::vector<std::shared_ptr<Item>> ItemsData;
    /// The held items: one reference to the shared record per occupied slot.
    std::vector<std::shared_ptr<Item>> ItemsCache;
    /// The UI slots in slot-id order.
    std::vector<engine::Ref<engine::GameObject>> slots;
    engine::Ref<ZEMT_GameManager> gameManager;
    /// Fetched through the rig's ScriptManager while missing.
    engine::Ref<ItemSwitcher> switcher;
    std::shared_ptr<InventoryScriptable> inventoryDatabase;
    /// Parent of the slots.
    engine::Ref<engine::GameObject> SlotsPanel;
    /// Each has a child with MenuEvents that colours its text.
    engine::Ref<engine::Button> UseButton;
    engine::Ref<engine::Button> DropButton;
    engine::Ref<engine::Button> CombineButton;
    engine::Ref<engine::Text> ItemLabel;
    engine::Ref<engine::Text> ItemDescription;
    /// Templates (scene objects or {"prefab": ...}): a slot, and the item shown in a slot.
    engine::Ref<engine::GameObject> inventorySlot;
    engine::Ref<engine::GameObject> inventoryItem;
    /// Frame of an empty slot; frame of an occupied one; optional image of an occupied one.
    std::shared_ptr<engine::Sprite> slotsSprite;
    std::shared_ptr<engine::Sprite> itemSlotSprite;
    std::shared_ptr<engine::Sprite> itemSlotMask;
    /// Slots created at start and by expansions.
    int slotAmout = 0;
    int maxSlots = 16;
    /// Selected slot id; -1 none.
    int selectedID = -1;
    /// The switcher's current item, copied every frame.
    int selectedSwitcherID = -1;
    /// Force of a drop, along the camera's forward direction.
    int itemDropStrenght = 10;
    engine::Color slotNormal = engine::Color::white();
    engine::Color slotSelected = engine::Color::white();
    engine::Color slotDisabled = engine::Color::white();

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    // -- queries --
    /// The ItemsData record with that ID, or null.
    std::shared_ptr<Item> GetItem(int itemID);
    /// Some slot is free.
    bool CheckInventorySpace();
    /// A held item has that id.
    bool CheckItemIDInventory(int ItemID);
    /// That very record is held.
    bool CheckItemInventory(const std::shared_ptr<Item>& item) const;
    /// Units in the first slot holding the id; -1 when none does.
    int GetItemAmount(int itemID);
    /// The first slot holding that very record; -1 when none does.
    int GetSlotByItem(const std::shared_ptr<Item>& item) const;
    /// The first slot holding the id; -1 when none does.
    int GetSlotId(int itemID);
    /// A held item has that switcher id.
    bool CheckSWIDInventory(int switcherID);

    // -- changes --
    /// Adds slots; nothing for 0 or less, refused with a warning above maxSlots.
    void ExpandSlots(int slotsAmount);
    /// Adds units, stacking where the item is stackable and held; nothing when it cannot be placed.
    void AddItem(int itemID, int amount);
    /// Puts units into that slot (save loading); an occupied or unknown slot, or an unknown item,
    /// changes nothing and is logged.
    void AddItemSlot(int slotID, int itemID, int amount);
    /// One unit, from the first slot holding the id.
    void RemoveItem(int id);
    void RemoveItemAll(int id);
    void RemoveItemAmount(int id, int amount);
    /// Every slot holding the id.
    void SetItemAmount(int itemID, int amount);

    // -- the panel's actions (Use, Drop and Combine are bound to its buttons) --
    void UseItem();
    /// A negative id drops the selected slot, any other the first slot holding the id.
    void DropItemGround(int itemId);
    /// As DropItemGround, labelling a dropped key; the new object, or null when nothing was dropped.
    engine::Ref<engine::GameObject> DropItemGroundAndGet(int itemId);
    /// Enters combine mode: partners of the selected item are offered.
    void CombineItem();
    /// Combines the selected slot's item with the item of slot `slotID` (a combinable slot was clicked).
    void CombineWith(std::shared_ptr<Item> SecondItem, int slotID);
    void DeselectSelected();
    /// Called when a selected item object is disabled.
    void Deselect(int id);
    /// The slot holds a partner of one of the selected item's combination rules.
    bool IsCombineSlot(int slotID);
    /// A pointer click on the inventory panel itself: leaves combine mode and the selection, only
    /// while the panel is shown.
    void OnPointerClick();
    void onPointerClick(const engine::PointerEventData& eventData) override;

    // -- what the slots, the items and the save handler ask --
    /// The item of a slot: its child item, or the item being dragged out of it (a dragged item keeps
    /// its slot). Null for a free slot or an id outside the slots.
    InventoryItemData* slotItem(int slotID) const;
    InventorySlot* slotAt(int slotID) const;
    /// The item object being dragged tells the inventory, so its slot stays occupied meanwhile.
    void itemDragStarted(InventoryItemData& item);
    void itemDragEnded(const InventoryItemData& item);
    /// The Use, Drop and Combine buttons at once.
    void setButtonsInteractable(bool interactable);
    /// Whether the inventory panel (the hub's TabButtonPanel) is shown.
    bool panelShown() const;
    /// The switcher, fetched through the rig's registry while missing.
    ItemSwitcher* itemSwitcher();

    static void describe(engine::TypeInfo<Inventory>& t);

private:
    struct ButtonText;
    ZEMT_GameManager* hub() const;
    void makeSlot();
    void placeItem(int slotID, const std::shared_ptr<Item>& item, int amount);
    /// One unit out of that slot; all of it.
    void removeUnitAt(int slotID);
    void removeAllAt(int slotID);
    void forgetHeld(const std::shared_ptr<Item>& item);
    void tintSlot(int slotID, const engine::Color& color) const;
    void clearCombineFlags();
    void showSelection(const std::string& title, const std::string& description);
    void blackText(const engine::Ref<engine::Button>& button, ButtonText& kept);
    /// The three buttons and their texts locked, as while the panel is hidden.
    void lockButtons();
    engine::Ref<engine::GameObject> dropItem(int itemId, bool labelKey);
    void labelDroppedKey(engine::GameObject& dropped, const Item& item) const;
    void consumeForCombination(const std::shared_ptr<Item>& cur, const std::shared_ptr<Item>& second, int curSlot,
                               int secondSlot);
    void reloadHandItem(const std::shared_ptr<Item>& cur, int curSlot);
    void useHeal(const std::shared_ptr<Item>& item);
    /// Adds one `resultID` once the slot has let go of the unit it gave.
    engine::Sequence addWhenSlotFree(int slotID, int resultID);

    engine::Ref<InventoryItemData> dragged_;
    // Scratch, looked up again once gone: the InventorySlot of each slot object by slot id, and
    // the MenuEvents each of the three buttons colours (the first in the button's tree).
    struct ButtonText {
        engine::Ref<MenuEvents> events;
        /// The button object's last component when `events` was found below it, by instance id.
        int lastComponentId = 0;
    };
    mutable std::vector<engine::Ref<InventorySlot>> slotParts_;
    ButtonText buttonTexts_[3];
    MenuEvents* buttonText(const engine::Button& button, ButtonText& kept);
};

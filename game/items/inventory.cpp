/*
 * Keeps the carried items in two views that must change together: ItemsCache lists the held
 * records, while the slot objects carry the visible items and their amounts. Database entries
 * become shared Item records at creation, and the slots are built on the first frame, so adding
 * items depends on both having run. Additions end in placeItem and removals in removeUnitAt or
 * removeAllAt, which update both views. Presence checks read ItemsCache, but amounts and positions
 * are read from the slots. An item being dragged still counts as being in its slot, through
 * dragged_. Selection is held in selectedID, with -1 for none, alongside flags on the slots.
 */
#include "game/items/inventory.hpp"

#include <algorithm>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/inventory_item_data.hpp"
#include "game/items/inventory_slot.hpp"
#include "game/items/item_switcher.hpp"
#include "game/presentation/menu_events.hpp"

// -- creation and the frame ----------------------------------------------------------------------

void Inventory::onCreate() {
    // Without a database the method leaves before ItemsData is touched, so no records are built
    // and lookups by ID have nothing new to find.
    if (!inventoryDatabase) {
        engine::log::error("Inventory Database does not set!");
        return;
    }
    ItemsData.clear();
    for (std::size_t i = 0; i < inventoryDatabase->ItemDatabase.size(); ++i) {
        const std::shared_ptr<ItemMapper>& record = inventoryDatabase->ItemDatabase[i];
        // An empty database entry still gets a default Item so that later records keep their
        // positions. If entry 2 is empty, entry 3 must still land at ItemsData[3], where GetItem
        // looks first.
        ItemsData.push_back(record ? std::make_shared<Item>(static_cast<int>(i), *record) : std::make_shared<Item>());
    }
}

void Inventory::onFirstFrame() {
    gameManager = getComponent<ZEMT_GameManager>();
    if (slotAmout < 0 || slotAmout > maxSlots) {
        engine::log::warning("Inventory: slotAmout " + std::to_string(slotAmout) + " is outside 0 to maxSlots (" +
                             std::to_string(maxSlots) + "); it is held to that range");
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow. With maxSlots 10, 12 becomes 10 and -3 becomes 0; with maxSlots -1 the
        // result is 0.
        slotAmout = std::clamp(slotAmout, 0, std::max(0, maxSlots));
    }
    // A missing template is an error only when slots are wanted; an inventory configured with 0
    // slots starts quietly.
    if (slotAmout > 0 && !inventorySlot) {
        engine::log::error("Inventory: inventorySlot is not set; no slots are made");
    } else {
        for (int k = 0; k < slotAmout; ++k) makeSlot();
    }
    showSelection("", "");
    selectedID = -1;
}

// Mirrors the switcher's current item each frame. While the panel is hidden it also keeps the
// buttons locked and the combine marks cleared, so the panel opens without a half-finished
// combination.
void Inventory::onFrame() {
    if (ItemSwitcher* items = itemSwitcher()) selectedSwitcherID = items->currentItem;
    if (!panelShown()) {
        lockButtons();
        clearCombineFlags();
    }
}

// Prefers the manager found on this object and falls back to the static instance. It stores
// nothing, which lets it stay const.
ZEMT_GameManager* Inventory::hub() const {
    if (ZEMT_GameManager* gm = gameManager.get()) return gm;
    return ZEMT_GameManager::instance.get();
}

ItemSwitcher* Inventory::itemSwitcher() {
    // The kept reference is used while it resolves; once it no longer does, the switcher is looked
    // up again through the manager's registry.
    if (ItemSwitcher* items = switcher.get()) return items;
    ZEMT_GameManager* gm = hub();
    ScriptManager* registry = gm != nullptr ? gm->scriptManager.get() : nullptr;
    if (registry != nullptr) switcher = registry->GetScript<ItemSwitcher>();
    return switcher.get();
}

// A missing manager or panel counts as hidden, so onFrame then locks the buttons and
// OnPointerClick ignores clicks.
bool Inventory::panelShown() const {
    ZEMT_GameManager* gm = hub();
    engine::GameObject* panel = gm != nullptr ? gm->TabButtonPanel.get() : nullptr;
    return panel != nullptr && panel->activeInHierarchy();
}

void Inventory::makeSlot() {
    engine::GameObject* slotTemplate = inventorySlot.get();
    if (slotTemplate == nullptr) return;
    engine::GameObject* panel = SlotsPanel.get();
    engine::GameObject& slot = gameObject().world().instantiate(*slotTemplate, panel ? &panel->transform() : nullptr);
    // Taken before the append, so a slot's id equals its index in slots: with 10 slots present,
    // the next one gets id 10. Slot lookups index by this number, so reordering slots would break
    // the match.
    const int id = static_cast<int>(slots.size());
    if (InventorySlot* s = slot.getComponent<InventorySlot>()) {
        s->inventory = this;
        s->id = id;
    }
    slots.emplace_back(&slot);
}

// -- slots ------------------------------------------------------------------------------------------

InventoryItemData* Inventory::slotItem(int slotID) const {
    // Out-of-range numbers answer null, so callers may pass the -1 that GetSlotId returns for "not
    // found" or that selectedID holds for "none".
    if (slotID < 0 || slotID >= static_cast<int>(slots.size())) return nullptr;
    engine::GameObject* slot = slots[static_cast<std::size_t>(slotID)].get();
    if (slot == nullptr) return nullptr;
    // Child 0 is the slot's own frame, the one tintSlot colours, and child 1 is the item. A slot
    // therefore holds something only from two children up.
    if (slot->transform().childCount() > 1) return slot->transform().getChild(1)->gameObject().getComponent<InventoryItemData>();
    // During a drag the item may no longer be a child of its slot, so it is matched by the slotID
    // it carries. Without this, amounts and removals would lose sight of an item in the middle of
    // a drag.
    InventoryItemData* dragged = dragged_.get();
    return dragged != nullptr && dragged->slotID == slotID ? dragged : nullptr;
}

// Returns the slot's InventorySlot and remembers it in slotParts_, which grows on demand, so loops
// over all slots need not search the components each time.
InventorySlot* Inventory::slotAt(int slotID) const {
    if (slotID < 0 || slotID >= static_cast<int>(slots.size())) return nullptr;
    const std::size_t i = static_cast<std::size_t>(slotID);
    engine::GameObject* slot = slots[i].get();
    if (slot == nullptr) return nullptr;
    // Components are only ever appended, so a living first InventorySlot of the object stays its first.
    if (slotParts_.size() < slots.size()) slotParts_.resize(slots.size());
    engine::Ref<InventorySlot>& kept = slotParts_[i];
    // A kept part is trusted only if it is alive and sits on the object now at this index; if the
    // entry in slots was replaced, the search runs again.
    if (InventorySlot* s = kept.get(); s != nullptr && &s->gameObject() == slot) return s;
    InventorySlot* found = slot->getComponent<InventorySlot>();
    kept = found;
    return found;
}

namespace {

/// Free: fewer than two children, and no item is being dragged out of it.
bool slotIsFree(const engine::GameObject* slot, int slotID, const InventoryItemData* dragged) {
    // A missing slot object counts as taken, so nothing is ever placed into it. The drag test
    // below reserves the source slot, which the dragged item may have to return to.
    if (slot == nullptr || slot->transform().childCount() > 1) return false;
    return dragged == nullptr || dragged->slotID != slotID;
}

}  // namespace

void Inventory::itemDragStarted(InventoryItemData& item) { dragged_ = &item; }

void Inventory::itemDragEnded(const InventoryItemData& item) {
    // Only the item recorded as dragged can end the drag, so a late end from another item does not
    // clear the current one.
    if (dragged_.get() == &item) dragged_.reset();
}

void Inventory::tintSlot(int slotID, const engine::Color& color) const {
    if (slotID < 0 || slotID >= static_cast<int>(slots.size())) return;
    engine::GameObject* slot = slots[static_cast<std::size_t>(slotID)].get();
    // A slot without children has no frame to colour, and getChild(0) would have nothing to
    // return.
    if (slot == nullptr || slot->transform().childCount() == 0) return;
    if (engine::Image* frame = slot->transform().getChild(0)->gameObject().getComponent<engine::Image>()) frame->color = color;
}

// Leaves isSelected alone, so ending a combination does not by itself drop the selection;
// DeselectSelected clears all three flags.
void Inventory::clearCombineFlags() {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (InventorySlot* s = slotAt(static_cast<int>(i))) {
            s->isCombining = false;
            s->isCombinable = false;
        }
    }
}

void Inventory::showSelection(const std::string& title, const std::string& description) {
    if (engine::Text* label = ItemLabel.get()) label->text = title;
    if (engine::Text* text = ItemDescription.get()) text->text = description;
}

void Inventory::setButtonsInteractable(bool interactable) {
    // The loop walks pointers to the button references to avoid copying them. Buttons that are not
    // set are skipped.
    for (const engine::Ref<engine::Button>* button : {&UseButton, &DropButton, &CombineButton}) {
        if (engine::Button* b = button->get()) b->setInteractable(interactable);
    }
}

namespace {

// Serves as a cheap stamp of an object's component list: if the last id is unchanged, nothing has
// been appended. An object without components gives 0.
int lastComponentId(const engine::GameObject& object) {
    const auto& components = object.components();
    return components.empty() ? 0 : components.back()->instanceId();
}

}  // namespace

MenuEvents* Inventory::buttonText(const engine::Button& button, ButtonText& kept) {
    // The kept one is still the first of the tree while it lives and either sits on the button's
    // object (components are only appended), or on its first child while the button's object has
    // gained no component since (instance ids only grow, so its last one would differ).
    const engine::GameObject& owner = button.gameObject();
    if (MenuEvents* events = kept.events.get()) {
        const engine::GameObject& on = events->gameObject();
        if (&on == &owner) return events;
        const engine::Transform* parent = on.transform().parent();
        // Being the first child matters because a sibling placed ahead of it could hold an earlier
        // match. A text found deeper in the tree meets neither shortcut and is searched for on
        // each call.
        if (parent == &owner.transform() && parent->children().front() == &on.transform() &&
            lastComponentId(owner) == kept.lastComponentId) {
            return events;
        }
    }
    MenuEvents* found = owner.getComponentInChildren<MenuEvents>(true);
    // A failed search is stored as null, so a button without MenuEvents is searched again next
    // time and picks up one added later.
    kept.events = found;
    kept.lastComponentId = lastComponentId(owner);
    return found;
}

void Inventory::blackText(const engine::Ref<engine::Button>& button, ButtonText& kept) {
    engine::Button* b = button.get();
    if (b == nullptr) return;
    if (MenuEvents* events = buttonText(*b, kept)) events->ChangeTextColor("Black");
}

void Inventory::lockButtons() {
    setButtonsInteractable(false);
    // Each button has its own entry in buttonTexts_. Sharing an index would make two buttons
    // overwrite each other's kept text and search again on every call.
    blackText(UseButton, buttonTexts_[0]);
    blackText(DropButton, buttonTexts_[1]);
    blackText(CombineButton, buttonTexts_[2]);
}

// -- queries ----------------------------------------------------------------------------------------

std::shared_ptr<Item> Inventory::GetItem(int itemID) {
    // records keep ID equal to their index unless something wrote an ID by name
    if (itemID >= 0 && itemID < static_cast<int>(ItemsData.size())) {
        const std::shared_ptr<Item>& direct = ItemsData[static_cast<std::size_t>(itemID)];
        if (direct && direct->ID == itemID) return direct;
    }
    for (const std::shared_ptr<Item>& record : ItemsData) {
        if (record && record->ID == itemID) return record;
    }
    return nullptr;
}

bool Inventory::CheckInventorySpace() {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slotIsFree(slots[i].get(), static_cast<int>(i), dragged_.get())) return true;
    }
    return false;
}

bool Inventory::CheckItemIDInventory(int ItemID) {
    // Reads the held list, not the slots. A stack has one entry there whatever its amount, so this
    // tells presence and not quantity.
    return std::any_of(ItemsCache.begin(), ItemsCache.end(),
                       [ItemID](const std::shared_ptr<Item>& held) { return held && held->ID == ItemID; });
}

bool Inventory::CheckItemInventory(const std::shared_ptr<Item>& item) const {
    // Compares pointers, so a separate Item object with the same ID does not count as held;
    // CheckItemIDInventory is the test by ID.
    return item && std::find(ItemsCache.begin(), ItemsCache.end(), item) != ItemsCache.end();
}

int Inventory::GetItemAmount(int itemID) {
    const int slot = GetSlotId(itemID);
    // -1 means not held, which keeps it apart from an amount of 0. The slot was just found to
    // contain an item, so its data is not null. For several separate copies, only the lowest
    // slot's amount is reported.
    return slot == -1 ? -1 : slotItem(slot)->m_amount;
}

int Inventory::GetSlotByItem(const std::shared_ptr<Item>& item) const {
    if (!item) return -1;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        InventoryItemData* data = slotItem(static_cast<int>(i));
        // Matches the record by identity, unlike GetSlotId, which compares IDs.
        if (data != nullptr && data->item == item) return static_cast<int>(i);
    }
    return -1;
}

int Inventory::GetSlotId(int itemID) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        InventoryItemData* data = slotItem(static_cast<int>(i));
        // The lowest matching slot wins, so removals by ID take the first copy when several are
        // carried.
        if (data != nullptr && data->item && data->item->ID == itemID) return static_cast<int>(i);
    }
    return -1;
}

bool Inventory::CheckSWIDInventory(int switcherID) {
    return std::any_of(ItemsCache.begin(), ItemsCache.end(),
                       [switcherID](const std::shared_ptr<Item>& held) { return held && held->useSwitcherID == switcherID; });
}

bool Inventory::IsCombineSlot(int slotID) {
    // Only the selected item's rules are read, so the relation has a direction. If they list
    // combineWithID 4, a slot holding item 4 qualifies, even if item 4 has no rule pointing back.
    // With nothing selected the answer is false.
    InventoryItemData* selected = slotItem(selectedID);
    InventoryItemData* other = slotItem(slotID);
    if (selected == nullptr || !selected->item || other == nullptr || !other->item) return false;
    const int partner = other->item->ID;
    return std::any_of(selected->item->combineSettings.begin(), selected->item->combineSettings.end(),
                       [partner](const ItemMapper::CombineSettings& rule) { return rule.combineWithID == partner; });
}

// -- adding -----------------------------------------------------------------------------------------

void Inventory::ExpandSlots(int slotsAmount) {
    if (slotsAmount <= 0) return;
    // The sum is made in long long so that a large request cannot overflow int. Expansion is all
    // or nothing: with 8 slots and a maximum of 10, adding 2 works, while adding 4 is refused and
    // adds none.
    if (static_cast<long long>(slotAmout) + slotsAmount > maxSlots) {
        if (ZEMT_GameManager* gm = hub()) gm->WarningMessage("Cannot carry more backpacks");
        return;
    }
    // makeSlot returns silently without a template, so this must be checked first; otherwise
    // slotAmout would grow with no slots behind it.
    if (!inventorySlot) {
        engine::log::error("Inventory: inventorySlot is not set; no slots are added");
        return;
    }
    for (int k = 0; k < slotsAmount; ++k) makeSlot();
    slotAmout += slotsAmount;
}

void Inventory::AddItem(int itemID, int amount) {
    std::shared_ptr<Item> item = GetItem(itemID);
    if (!item) return;
    const bool held = CheckItemIDInventory(itemID);
    // A full inventory stops here unless the item is held, since a held stack can still grow. A
    // held non-stackable item gets past this line but finds no free slot below, so nothing is
    // added.
    if (!CheckInventorySpace() && !held) return;
    if (item->isStackable && held) {
        if (InventoryItemData* data = slotItem(GetSlotId(itemID))) {
            // Growing a stack changes only its count: 5 held plus 3 gives 8 in the same slot, and
            // ItemsCache gains no entry.
            data->m_amount += amount;
            data->refreshAmountText();
            return;
        }
    }
    // New items and further non-stackable copies go into the lowest free slot, carrying the whole
    // amount.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slotIsFree(slots[i].get(), static_cast<int>(i), dragged_.get())) continue;
        placeItem(static_cast<int>(i), item, amount);
        return;
    }
}

// Places an item into one given slot and never merges it with an existing stack. An unknown item,
// a bad slot number or a taken slot is logged and leaves everything as it was.
void Inventory::AddItemSlot(int slotID, int itemID, int amount) {
    std::shared_ptr<Item> item = GetItem(itemID);
    if (!item) {
        engine::log::warning("Inventory: there is no item " + std::to_string(itemID) + " in the database; slot " +
                             std::to_string(slotID) + " stays as it is");
        return;
    }
    if (slotID < 0 || slotID >= static_cast<int>(slots.size())) {
        engine::log::warning("Inventory: there is no slot " + std::to_string(slotID) + " for " + item->Title);
        return;
    }
    if (!slotIsFree(slots[static_cast<std::size_t>(slotID)].get(), slotID, dragged_.get())) {
        engine::log::warning("Inventory: slot " + std::to_string(slotID) + " is taken; " + item->Title +
                             " is not put into it");
        return;
    }
    placeItem(slotID, item, amount);
}

void Inventory::placeItem(int slotID, const std::shared_ptr<Item>& item, int amount) {
    engine::GameObject* itemTemplate = inventoryItem.get();
    // Checked before anything is changed, so a bad template cannot leave a record in ItemsCache
    // with no item shown for it. Callers must already have made sure that the slot exists and is
    // free.
    if (itemTemplate == nullptr || itemTemplate->getComponent<InventoryItemData>() == nullptr) {
        engine::log::error("Inventory: inventoryItem is not set or has no InventoryItemData; " + item->Title +
                           " is not added");
        return;
    }
    engine::GameObject& slot = *slots[static_cast<std::size_t>(slotID)];
    ItemsCache.push_back(item);
    // Making the slot the parent is what puts the new object behind the frame, where slotItem
    // looks for it.
    engine::GameObject& shown = gameObject().world().instantiate(*itemTemplate, &slot.transform());
    InventoryItemData* data = shown.getComponent<InventoryItemData>();
    data->m_amount = amount;
    data->item = item;
    data->itemTitle = item->Title;
    // Must match the slot's index, because a dragged item is traced back to its slot by this
    // number alone.
    data->slotID = slotID;
    data->inventory = this;
    if (InventorySlot* s = slot.getComponent<InventorySlot>()) s->itemData = data;
    if (engine::Image* icon = shown.getComponent<engine::Image>()) icon->sprite = item->itemSprite;
    shown.setName(item->Title);
    shown.transform().setPosition(slot.transform().position());
    data->refreshAmountText();
}

// -- removing ---------------------------------------------------------------------------------------

void Inventory::forgetHeld(const std::shared_ptr<Item>& item) {
    // Erases a single entry. Two non-stackable copies share one record and appear twice in the
    // list, so dropping one leaves the item still held.
    auto it = std::find(ItemsCache.begin(), ItemsCache.end(), item);
    if (it != ItemsCache.end()) ItemsCache.erase(it);
}

void Inventory::removeUnitAt(int slotID) {
    InventoryItemData* data = slotItem(slotID);
    if (data == nullptr || !data->item) return;
    // Held by its own shared pointer because data belongs to the object about to be destroyed,
    // while the record is still needed for forgetHeld.
    const std::shared_ptr<Item> item = data->item;
    if (!item->isStackable) {
        gameObject().world().destroy(data->gameObject());
        forgetHeld(item);
        return;
    }
    data->m_amount -= 1;
    data->refreshAmountText();
    // A stack of 3 drops to 2 and stays; a stack of 1 reaches 0, and its object and its held entry
    // go together. The selection is then cleared, whichever slot it was on.
    if (data->m_amount <= 0) {
        gameObject().world().destroy(data->gameObject());
        forgetHeld(item);
        DeselectSelected();
    }
}

// Removes the slot's item whatever its amount, along with one held entry, and clears the
// selection.
void Inventory::removeAllAt(int slotID) {
    InventoryItemData* data = slotItem(slotID);
    if (data == nullptr || !data->item) return;
    const std::shared_ptr<Item> item = data->item;
    gameObject().world().destroy(data->gameObject());
    forgetHeld(item);
    DeselectSelected();
}

void Inventory::RemoveItem(int id) {
    if (!CheckItemIDInventory(id)) return;
    removeUnitAt(GetSlotId(id));
}

void Inventory::RemoveItemAll(int id) {
    if (!CheckItemIDInventory(id)) return;
    removeAllAt(GetSlotId(id));
}

void Inventory::RemoveItemAmount(int id, int amount) {
    if (!CheckItemIDInventory(id)) return;
    const int slot = GetSlotId(id);
    InventoryItemData* data = slotItem(slot);
    if (data == nullptr) return;
    // Taking the whole amount or more removes the item instead of leaving an empty stack. From a
    // stack of 5, taking 3 leaves 2, while taking 5 or 9 removes it.
    if (amount >= data->m_amount) {
        removeAllAt(slot);
        return;
    }
    data->m_amount -= amount;
    data->refreshAmountText();
}

void Inventory::SetItemAmount(int itemID, int amount) {
    // Visits all slots, so every separate copy of the item gets the same amount. It only writes
    // the number: setting 0 does not remove the item.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        InventoryItemData* data = slotItem(static_cast<int>(i));
        if (data == nullptr || !data->item || data->item->ID != itemID) continue;
        data->m_amount = amount;
        data->refreshAmountText();
    }
}

// -- selection --------------------------------------------------------------------------------------

void Inventory::DeselectSelected() {
    // The flags are cleared on all slots even when nothing is selected, so this must stay ahead of
    // the early return.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (InventorySlot* s = slotAt(static_cast<int>(i))) {
            s->isCombining = false;
            s->isCombinable = false;
            s->isSelected = false;
        }
    }
    if (selectedID == -1) return;
    tintSlot(selectedID, slotNormal);
    if (InventoryItemData* data = slotItem(selectedID)) data->selected = false;
    setButtonsInteractable(false);
    showSelection("", "");
    // Reset last, because the tint and the item lookup above still need the old number.
    selectedID = -1;
}

// The narrower form: it restores the slot's colour and clears the item's mark and the texts, but
// leaves the buttons and the InventorySlot flags as they are.
void Inventory::Deselect(int id) {
    tintSlot(id, slotNormal);
    if (InventoryItemData* data = slotItem(id)) data->selected = false;
    showSelection("", "");
    selectedID = -1;
}

void Inventory::OnPointerClick() {
    if (!panelShown()) return;
    // Done separately because DeselectSelected is skipped when nothing is selected, and combine
    // marks should vanish on the click either way.
    clearCombineFlags();
    if (selectedID != -1) DeselectSelected();
}

// The engine's pointer event ends in the same method that the type table offers by name, so both
// routes behave alike.
void Inventory::onPointerClick(const engine::PointerEventData&) { OnPointerClick(); }

// -- the type table ---------------------------------------------------------------------------------

void Inventory::describe(engine::TypeInfo<Inventory>& t) {
    using I = Inventory;
    // Builds a getter and setter pair for either record list. The table exchanges plain Item
    // values, so the getter converts each shared record and the setter hands the values to
    // assignItems to update the list.
    auto records = [](std::vector<std::shared_ptr<Item>> I::*list) {
        return std::pair{[list](const I& inv) {
                             std::vector<Item> values;
                             for (const std::shared_ptr<Item>& r : inv.*list) values.push_back(itemValue(r));
                             return values;
                         },
                         [list](I& inv, const std::vector<Item>& values) { assignItems(inv.*list, values); }};
    };
    auto [dataGet, dataSet] = records(&I::ItemsData);
    t.property("ItemsData", dataGet, dataSet);
    auto [cacheGet, cacheSet] = records(&I::ItemsCache);
    t.property("ItemsCache", cacheGet, cacheSet);
    // The strings are the names by which these members are reached, spelled exactly like the
    // members, "slotAmout" included. Changing one breaks any caller or stored data that uses the
    // old name.
    t.field("slots", &I::slots);
    t.field("gameManager", &I::gameManager);
    t.field("switcher", &I::switcher);
    t.field("inventoryDatabase", &I::inventoryDatabase);
    t.field("SlotsPanel", &I::SlotsPanel);
    t.field("UseButton", &I::UseButton);
    t.field("DropButton", &I::DropButton);
    t.field("CombineButton", &I::CombineButton);
    t.field("ItemLabel", &I::ItemLabel);
    t.field("ItemDescription", &I::ItemDescription);
    t.field("inventorySlot", &I::inventorySlot);
    t.field("inventoryItem", &I::inventoryItem);
    t.field("slotsSprite", &I::slotsSprite);
    t.field("itemSlotSprite", &I::itemSlotSprite);
    t.field("itemSlotMask", &I::itemSlotMask);
    t.field("slotAmout", &I::slotAmout);
    t.field("maxSlots", &I::maxSlots);
    t.field("selectedID", &I::selectedID);
    t.field("selectedSwitcherID", &I::selectedSwitcherID);
    t.field("itemDropStrenght", &I::itemDropStrenght);
    t.field("slotNormal", &I::slotNormal);
    t.field("slotSelected", &I::slotSelected);
    t.field("slotDisabled", &I::slotDisabled);
    t.method("GetItem", &I::GetItem);
    t.method("CheckInventorySpace", &I::CheckInventorySpace);
    t.method("CheckItemIDInventory", &I::CheckItemIDInventory);
    t.method("GetItemAmount", &I::GetItemAmount);
    t.method("GetSlotId", &I::GetSlotId);
    t.method("CheckSWIDInventory", &I::CheckSWIDInventory);
    t.method("IsCombineSlot", &I::IsCombineSlot);
    t.method("ExpandSlots", &I::ExpandSlots);
    t.method("RemoveItem", &I::RemoveItem);
    t.method("RemoveItemAll", &I::RemoveItemAll);
    t.method("UseItem", &I::UseItem);
    t.method("DropItemGround", &I::DropItemGround);
    t.method("DropItemGroundAndGet", &I::DropItemGroundAndGet);
    t.method("CombineItem", &I::CombineItem);
    t.method("DeselectSelected", &I::DeselectSelected);
    t.method("Deselect", &I::Deselect);
    t.method("OnPointerClick", &I::OnPointerClick);
}

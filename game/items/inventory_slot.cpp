/*
 * Ties one panel slot to whichever item the inventory reports for its id. Each frame the slot
 * looks up that item again and repaints itself; a click selects or combines the item, and a drop
 * changes the slotID of the items involved. Selection is spread over the inventory's selectedID,
 * the item's selected flag and the slot's isSelected, and clicks and drops have to move all three
 * together. While isSelected holds, a per-frame sequence decides which action buttons can be
 * pressed.
 */
#include "game/items/inventory_slot.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/image.hpp"
#include "game/items/inventory.hpp"
#include "game/items/inventory_item_data.hpp"

namespace {

// Null when the slot has no child or child 0 carries no image; callers test for it.
engine::Image* frameImage(const engine::GameObject& slot) {
    engine::Transform& t = slot.transform();
    return t.childCount() > 0 ? t.getChild(0)->gameObject().getComponent<engine::Image>() : nullptr;
}

/// Under the slot and onto its place.
void moveInto(InventoryItemData& item, engine::GameObject& slot) {
    // The parent is set first, so the position assigned afterwards is the one that counts.
    item.transform().setParent(&slot.transform());
    item.transform().setPosition(slot.transform().position());
}

}  // namespace

// The inventory's answer for id decides whether the slot is occupied; itemData is only a copy of
// that answer, refreshed here each frame.
void InventorySlot::onFrame() {
    Inventory* inv = inventory.get();
    if (inv == nullptr) return;
    engine::Image* frame = frameImage(gameObject());
    engine::Image* own = getComponent<engine::Image>();
    InventoryItemData* data = inv->slotItem(id);
    if (data != nullptr) {
        itemData = data;
        if (frame != nullptr) frame->sprite = inv->itemSlotSprite;
        if (own != nullptr) {
            own->setEnabled(true);
            // Without a mask sprite the slot's own image keeps the sprite it has.
            if (inv->itemSlotMask) own->sprite = inv->itemSlotMask;
        }
        if (frame != nullptr) {
            // in combine mode the tint the Combine action gave stays
            if (data->selected) frame->color = inv->slotSelected;
            else if (!isCombining) frame->color = inv->slotNormal;
        }
        // Written each frame, so dragging is possible again in the first frame after combine mode
        // ends.
        data->isDisabled = isCombining;
    } else {
        itemData.reset();
        if (own != nullptr) own->setEnabled(false);
        if (frame != nullptr) {
            frame->sprite = inv->slotsSprite;
            frame->color = engine::Color::white();
        }
    }
    // Runs for empty slots too: while combining, each slot holds the Combine button off.
    if (isCombining) {
        if (engine::Button* combine = inv->CombineButton.get()) combine->setInteractable(false);
    }
}

void InventorySlot::onPointerClick(const engine::PointerEventData&) {
    Inventory* inv = inventory.get();
    InventoryItemData* data = inv != nullptr ? inv->slotItem(id) : nullptr;
    if (data == nullptr) return;
    itemData = data;
    // Tested before isCombining, because a possible partner is clicked during combine mode and the
    // next test would discard that click.
    if (isCombinable) {
        stopAllSequences();
        inv->CombineWith(data->item, id);
        isSelected = false;
        return;
    }
    if (isCombining) return;
    // Clears the selection on all slots, this one included, before marking the new one, so at most
    // one item stays selected. Clearing isSelected also ends the PressedUpdate of the slot
    // selected before.
    for (std::size_t i = 0; i < inv->slots.size(); ++i) {
        const int other = static_cast<int>(i);
        engine::GameObject* slot = inv->slots[i].get();
        if (engine::Image* f = slot != nullptr ? frameImage(*slot) : nullptr) f->color = inv->slotNormal;
        if (InventoryItemData* held = inv->slotItem(other)) held->selected = false;
        if (InventorySlot* s = inv->slotAt(other)) s->isSelected = false;
    }
    if (engine::Image* frame = frameImage(gameObject())) frame->color = inv->slotSelected;
    if (engine::Text* label = inv->ItemLabel.get()) label->text = data->item ? data->item->Title : std::string();
    if (engine::Text* text = inv->ItemDescription.get()) text->text = data->item ? data->item->Description : std::string();
    inv->selectedID = data->slotID;
    data->selected = true;
    // Buttons start disabled; PressedUpdate then enables those the new item allows.
    inv->setButtonsInteractable(false);
    startGating();
}

void InventorySlot::startGating() {
    // Set before the sequence starts, since PressedUpdate loops only while it is true.
    isSelected = true;
    // a second click on the same slot keeps one gating sequence, not two
    stopSequence("PressedUpdate");
    startSequence("PressedUpdate", PressedUpdate());
}

// Looks up the occupant afresh on each pass, so it follows changes of item or switcher. It ends
// itself when the slot is empty, the item has no record or combine mode begins.
engine::Sequence InventorySlot::PressedUpdate() {
    while (isSelected) {
        Inventory* inv = inventory.get();
        InventoryItemData* data = inv != nullptr ? inv->slotItem(id) : nullptr;
        if (data == nullptr || !data->item || isCombining) {
            isSelected = false;
        } else {
            const Item& item = *data->item;
            for (const ItemMapper::CombineSettings& rule : item.combineSettings) {
                // Rules whose partner is not held are passed over. If none matches, the Combine
                // button is left in the state it had.
                if (!inv->CheckItemIDInventory(rule.combineWithID)) continue;
                bool combinable = item.isCombinable;
                // An ItemPart also needs the partner of its first rule to be the selected switcher
                // item: with useSwitcherID 3 on the partner, Combine is enabled only while
                // selectedSwitcherID is 3. Calling front() is valid here because the loop is
                // already inside a non-empty list.
                if (item.itemType == typeEnum::ItemPart) {
                    std::shared_ptr<Item> partner = inv->GetItem(item.combineSettings.front().combineWithID);
                    combinable = combinable && partner && partner->useSwitcherID == inv->selectedSwitcherID;
                }
                if (engine::Button* combine = inv->CombineButton.get()) combine->setInteractable(combinable);
            }
            if (engine::Button* use = inv->UseButton.get()) {
                // An item that selects switcher item 2 cannot be used while 2 is already selected;
                // one without useItemSwitcher depends on isUsable alone.
                use->setInteractable(item.isUsable && (!item.useItemSwitcher || item.useSwitcherID != inv->selectedSwitcherID));
            }
            if (engine::Button* drop = inv->DropButton.get()) drop->setInteractable(item.isDroppable);
        }
        co_await engine::nextFrame();
    }
}

void InventorySlot::onDrop(const engine::PointerEventData& eventData) {
    Inventory* inv = inventory.get();
    engine::GameObject* draggedObject = eventData.pointerDrag.get();
    InventoryItemData* dragged = draggedObject != nullptr ? draggedObject->getComponent<InventoryItemData>() : nullptr;
    if (inv == nullptr || dragged == nullptr) return;
    itemData = dragged;
    if (isCombining) return;
    InventoryItemData* occupant = inv->slotItem(id);
    // For a free slot only the item's slotID changes here; this branch does not move the object.
    if (occupant == nullptr) {
        dragged->slotID = id;
    } else if (occupant != dragged) {
        // Swap example: dragging from slot 2 onto slot 5 gives the occupant slotID 2 and places it
        // under slots[2], then gives the dragged item slotID 5 and places it here. The old number
        // is saved first because the occupant needs it.
        const int oldSlot = dragged->slotID;
        engine::GameObject* oldSlotObject =
            oldSlot >= 0 && oldSlot < static_cast<int>(inv->slots.size()) ? inv->slots[static_cast<std::size_t>(oldSlot)].get() : nullptr;
        // Leaves before either slotID changes, so a swap is never half done.
        if (oldSlotObject == nullptr) return;
        occupant->slotID = oldSlot;
        moveInto(*occupant, *oldSlotObject);
        dragged->slotID = id;
        moveInto(*dragged, gameObject());
        // The selection stays with the item that was selected, and so does the gating of the buttons.
        if (occupant->selected) {
            inv->selectedID = occupant->slotID;
            isSelected = false;
            if (InventorySlot* other = inv->slotAt(oldSlot)) other->startGating();
        }
    }
    if (dragged->selected) {
        inv->selectedID = dragged->slotID;
        // After a swap the occupant's slotID is the dragged item's old slot, whose selection must
        // end. With no swap -1 is passed; a vacated slot's PressedUpdate stops by itself once it
        // finds no occupant.
        if (InventorySlot* other = inv->slotAt(occupant != nullptr && occupant != dragged ? occupant->slotID : -1)) {
            other->isSelected = false;
        }
        // An item dropped back on its own selected slot keeps its running sequence.
        if (!isSelected) startGating();
    }
}

void InventorySlot::describe(engine::TypeInfo<InventorySlot>& t) {
    t.field("id", &InventorySlot::id);
    t.field("inventory", &InventorySlot::inventory);
    t.field("itemData", &InventorySlot::itemData);
    t.field("isCombining", &InventorySlot::isCombining);
    t.field("isCombinable", &InventorySlot::isCombinable);
    t.field("isSelected", &InventorySlot::isSelected);
    t.sequence("PressedUpdate", &InventorySlot::PressedUpdate);
}

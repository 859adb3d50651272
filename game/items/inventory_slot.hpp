// One slot of the inventory panel: keeps its look in step with its item, selects it, offers it for
// combining and takes items dropped on it.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/event_handlers.hpp"

class Inventory;
class InventoryItemData;

/// Child 0 is the frame image; the slot's own image shows the inventory's itemSlotMask while occupied.
class InventorySlot : public engine::Behaviour, public engine::IPointerClickHandler, public engine::IDropHandler {
public:
    /// The slot's index in the inventory's list, set when created.
    int id = 0;
    engine::Ref<Inventory> inventory;
    /// The occupant's data, or null.
    engine::Ref<InventoryItemData> itemData;
    /// The inventory is in combine mode.
    bool isCombining = false;
    /// This slot's item can be combined with the selected one.
    bool isCombinable = false;
    /// This slot's item is selected; keeps PressedUpdate running.
    bool isSelected = false;

    void onFrame() override;
    /// Selects the item, or combines it with the selected one.
    void onPointerClick(const engine::PointerEventData& eventData) override;
    /// Takes the dragged item: into a free slot, or swapped with this slot's item.
    void onDrop(const engine::PointerEventData& eventData) override;

    /// One step each frame while selected: gates the Use, Drop and Combine buttons.
    engine::Sequence PressedUpdate();
    /// Marks this slot selected and (re)starts PressedUpdate.
    void startGating();

    static void describe(engine::TypeInfo<InventorySlot>& t);
};

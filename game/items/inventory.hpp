// The player's inventory: slots, the item database and dropping items into the world.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/type_info.hpp"

class Inventory : public engine::Behaviour {
public:
    /// The UI slots in slot-id order; an occupied slot has its InventoryItemData on its second
    /// child, an empty one at most one child.
    std::vector<engine::Ref<engine::GameObject>> slots;
    /// Number of slots created at start and after expansions.
    int slotAmout = 0;
    int maxSlots = 16;

    /// Puts `amount` of the item with that id into the slot; nothing without room or a slot.
    void AddItemSlot(int slotID, int itemID, int amount);
    /// Adds slots; refused with a warning above maxSlots.
    void ExpandSlots(int slotsAmount);

    /// Drops the item with that id (a negative id: the selected slot) into the world at the drop point
    /// and returns the new object, or null when there is none to drop.
    engine::Ref<engine::GameObject> DropItemGroundAndGet(int itemId);

    static void describe(engine::TypeInfo<Inventory>& t) {
        t.method("DropItemGroundAndGet", &Inventory::DropItemGroundAndGet);
        t.field("slots", &Inventory::slots);
        t.field("slotAmout", &Inventory::slotAmout);
        t.field("maxSlots", &Inventory::maxSlots);
        t.method("ExpandSlots", &Inventory::ExpandSlots);
    }
};

// The item shown in an inventory slot: its record, the units held and the slot it belongs to.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "game/items/item.hpp"

/// On the second child of an occupied slot object.
class InventoryItemData : public engine::Behaviour {
public:
    Item item;
    int m_amount = 0;
    int slotID = 0;

    static void describe(engine::TypeInfo<InventoryItemData>& t) {
        t.field("item", &InventoryItemData::item);
        t.field("m_amount", &InventoryItemData::m_amount);
        t.field("slotID", &InventoryItemData::slotID);
    }
};

// A world pickup that goes into the inventory.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class InventoryItem : public engine::Behaviour {
public:
    /// With false, switches the pickup off in the world; with true, nothing.
    void DisableObject(bool Disable);

    static void describe(engine::TypeInfo<InventoryItem>& t) {
        t.method("DisableObject", &InventoryItem::DisableObject);
    }
};

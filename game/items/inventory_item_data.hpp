// The item shown in an inventory slot: its record, the units held and the slot it belongs to; dragged between slots.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector2.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/text.hpp"
#include "game/items/item.hpp"

class Inventory;

/// On the second child of an occupied slot object; its own child 0 is the amount text. The object
/// also carries the item's icon image and a canvas group (raycast blocking during a drag).
class InventoryItemData : public engine::Behaviour,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    /// The shared record of the inventory's ItemsData.
    std::shared_ptr<Item> item;
    std::string itemTitle;
    /// Units held.
    int m_amount = 0;
    /// The slot it belongs to.
    int slotID = 0;
    bool selected = false;
    /// Dragging refused (combine mode).
    bool isDisabled = false;
    engine::Ref<engine::Text> textAmount;
    engine::Ref<Inventory> inventory;
    /// Pointer offset at the start of a drag (screen pixels).
    engine::Vector2 offset;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDisable() override;
    void onBeginDrag(const engine::PointerEventData& eventData) override;
    void onDrag(const engine::PointerEventData& eventData) override;
    void onEndDrag(const engine::PointerEventData& eventData) override;

    /// The amount text as the frame shows it: the count for Bullets and Weapon items or above 1, else empty.
    void refreshAmountText();

    static void describe(engine::TypeInfo<InventoryItemData>& t);

private:
    bool dragging_ = false;
};

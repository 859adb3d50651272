#include "game/items/inventory_item_data.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/inventory.hpp"

namespace {

engine::Text* amountText(const engine::Component& item) {
    engine::Transform& t = item.transform();
    return t.childCount() > 0 ? t.getChild(0)->gameObject().getComponent<engine::Text>() : nullptr;
}

engine::GameObject* slotObject(const Inventory* inventory, int slotID) {
    if (inventory == nullptr || slotID < 0 || slotID >= static_cast<int>(inventory->slots.size())) return nullptr;
    return inventory->slots[static_cast<std::size_t>(slotID)].get();
}

void blockRaycasts(engine::GameObject& object, bool block) {
    if (engine::CanvasGroup* group = object.getComponent<engine::CanvasGroup>()) group->blocksRaycasts = block;
}

}  // namespace

void InventoryItemData::onCreate() {
    // An item made under the closed panel is created when the panel opens, after the inventory gave
    // it its units: only an item still empty starts at "0".
    textAmount = amountText(*this);
    if (engine::Text* text = textAmount.get(); text != nullptr && m_amount == 0) text->text = "0";
}

void InventoryItemData::onFirstFrame() {
    if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) {
        if (Inventory* inv = hub->inventoryScript.get()) inventory = inv;
    }
    if (engine::Transform* parent = transform().parent()) transform().setPosition(parent->position());
}

void InventoryItemData::onFrame() {
    refreshAmountText();
    if (item) itemTitle = item->Title;
}

void InventoryItemData::refreshAmountText() {
    textAmount = amountText(*this);
    engine::Text* text = textAmount.get();
    if (text == nullptr) return;
    const bool counted = item && (item->itemType == typeEnum::Bullets || item->itemType == typeEnum::Weapon);
    text->text = counted || m_amount > 1 ? std::to_string(m_amount) : std::string();
}

void InventoryItemData::onDisable() {
    if (!selected) return;
    if (Inventory* inv = inventory.get()) inv->Deselect(slotID);
}

void InventoryItemData::onBeginDrag(const engine::PointerEventData& eventData) {
    Inventory* inv = inventory.get();
    engine::Transform* slot = transform().parent();
    if (!item || isDisabled || inv == nullptr || slot == nullptr) return;
    const engine::Vector3 position = transform().position();
    offset = engine::Vector2(eventData.position.x - position.x, eventData.position.y - position.y);
    // over the slots, so it draws above them while it follows the pointer
    transform().setParent(slot->parent());
    transform().setPosition(engine::Vector3(eventData.position.x - offset.x, eventData.position.y - offset.y, position.z));
    // the slot under the pointer, not this object, must receive the drop
    blockRaycasts(gameObject(), false);
    dragging_ = true;
    inv->itemDragStarted(*this);
}

void InventoryItemData::onDrag(const engine::PointerEventData& eventData) {
    if (!item || isDisabled || !dragging_) return;
    transform().setPosition(engine::Vector3(eventData.position.x, eventData.position.y, transform().position().z));
}

void InventoryItemData::onEndDrag(const engine::PointerEventData&) {
    // A drag that began always ends back in a slot, even if combine mode started meanwhile: an item
    // left over the panel would belong to no slot.
    if (!dragging_) return;
    dragging_ = false;
    Inventory* inv = inventory.get();
    if (engine::GameObject* slot = slotObject(inv, slotID)) {
        transform().setParent(&slot->transform());
        transform().setPosition(slot->transform().position());
    }
    blockRaycasts(gameObject(), true);
    if (inv != nullptr) inv->itemDragEnded(*this);
}

void InventoryItemData::describe(engine::TypeInfo<InventoryItemData>& t) {
    using D = InventoryItemData;
    t.property("item", [](const D& d) { return itemValue(d.item); },
               [](D& d, const Item& value) {
                   if (d.item) *d.item = value;
                   else d.item = std::make_shared<Item>(value);
               });
    t.field("itemTitle", &D::itemTitle);
    t.field("m_amount", &D::m_amount);
    t.field("slotID", &D::slotID);
    t.field("selected", &D::selected);
    t.field("isDisabled", &D::isDisabled);
    t.field("textAmount", &D::textAmount);
    t.field("inventory", &D::inventory);
    t.field("offset", &D::offset);
}

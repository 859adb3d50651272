// The inventory panel's actions: use, drop and combine.
#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/text_label.hpp"
#include "game/framework/save_object.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/examine_item.hpp"
#include "game/items/inventory.hpp"
#include "game/items/inventory_item.hpp"
#include "game/items/inventory_item_data.hpp"
#include "game/items/inventory_slot.hpp"
#include "game/items/item_switcher.hpp"
#include "game/player/health_manager.hpp"
#include "game/player/player_functions.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/key_name_tag.hpp"

namespace {

/// Effects of the panel play where the player looks from.
void playAtCamera(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (!clip) return;
    engine::Camera* camera = engine::Camera::main();
    engine::AudioSource::playClipAtPoint(clip, camera != nullptr ? camera->transform().position() : engine::Vector3(), volume);
}

const std::string& templateName(const std::shared_ptr<engine::Prefab>& prefab) {
    static const std::string none;
    engine::GameObject* root = prefab ? prefab->root() : nullptr;
    return root != nullptr ? root->name() : none;
}

}  // namespace

// -- use --------------------------------------------------------------------------------------------

void Inventory::UseItem() {
    // With nothing selected, selectedID is -1 and slotItem gives null, so the call ends here
    // without touching the buttons or the switcher.
    InventoryItemData* data = slotItem(selectedID);
    if (data == nullptr || !data->item) return;
    // A copy of the shared pointer, not a reference into data: deselecting or removing the unit
    // further on may do away with the item object, while the record is still read.
    const std::shared_ptr<Item> item = data->item;
    // The buttons lock when this use takes the last unit or puts the item in the hand. With 3
    // units of a healing item they stay live, so the next unit can be used without selecting the
    // slot again.
    if (data->m_amount < 2 || item->useItemSwitcher) {
        setButtonsInteractable(false);
        blackText(UseButton, buttonTexts_[0]);
        if (item->useItemSwitcher) DeselectSelected();
    }
    ItemSwitcher* items = itemSwitcher();
    if (item->itemType == typeEnum::Heal) useHeal(item);
    // A light only becomes the switcher's current light here; it is brought into the hand by the
    // next test, and only if useItemSwitcher is set.
    if (item->itemType == typeEnum::Light && items != nullptr) items->currentLightObject = item->useSwitcherID;
    if ((item->itemType == typeEnum::Weapon || item->useItemSwitcher) && items != nullptr) {
        items->selectItem(item->useSwitcherID);
        items->weaponItem = item->useSwitcherID;
    }
}

void Inventory::useHeal(const std::shared_ptr<Item>& item) {
    // The hub's own reference to the health manager comes first; the player object is searched
    // only when that is empty. Without either, nothing is healed and the unit stays in its slot.
    ZEMT_GameManager* gm = hub();
    HealthManager* health = gm != nullptr ? gm->healthManager.get() : nullptr;
    if (health == nullptr && gm != nullptr && gm->Player) health = gm->Player->getComponent<HealthManager>();
    if (health == nullptr) {
        engine::log::warning("Inventory: there is no HealthManager to heal; " + item->Title + " is kept");
        return;
    }
    // The heal is refused on the health of this moment (the health manager's own test), so the item
    // is kept exactly when no heal was given, never on last frame's flag.
    const bool atMaximum = health->Health >= std::min(health->maximumHealth, health->maxHealthCanTake);
    // atMaximum has to be read before this call, because the heal itself can reach the limit. With
    // Health at 90 and both limits at 100, a heal of 20 would look refused if the test came
    // afterwards, and the item would be kept although it had worked.
    health->ApplyHeal(static_cast<float>(item->healAmount));
    if (atMaximum) return;
    playAtCamera(item->useSound, item->soundVolume);
    // the unit comes out of the selected slot, which holds the item used
    removeUnitAt(selectedID);
}

// -- drop -------------------------------------------------------------------------------------------

void Inventory::DropItemGround(int itemId) { dropItem(itemId, false); }

engine::Ref<engine::GameObject> Inventory::DropItemGroundAndGet(int itemId) { return dropItem(itemId, true); }

// Everything that can refuse the drop (no item, no drop point, no template) is checked before the
// switcher is touched or an object created, so a null result means the inventory is unchanged.
// After that the hand is cleared, the world object is made and set up, and the slot is emptied
// last.
engine::Ref<engine::GameObject> Inventory::dropItem(int itemId, bool labelKey) {
    // GetSlotId answers -1 for an id that is not held, and slotItem turns that into null, so an
    // unknown id and a missing selection end in the same return.
    const int slot = itemId < 0 ? selectedID : GetSlotId(itemId);
    InventoryItemData* data = slotItem(slot);
    if (data == nullptr || !data->item) return nullptr;
    const std::shared_ptr<Item> item = data->item;

    ZEMT_GameManager* gm = hub();
    ScriptManager* registry = gm != nullptr ? gm->scriptManager.get() : nullptr;
    PlayerFunctions* functions = registry != nullptr ? registry->GetScript<PlayerFunctions>() : nullptr;
    if (functions == nullptr && gm != nullptr && gm->Player) functions = gm->Player->getComponentInChildren<PlayerFunctions>(true);
    engine::Transform* dropPoint = functions != nullptr ? functions->inventoryDropPos.get() : nullptr;
    if (dropPoint == nullptr) {
        engine::log::warning("Inventory: the player rig has no inventoryDropPos; " + item->Title + " is not dropped");
        return nullptr;
    }

    const int amount = data->m_amount;
    // A weapon uses its single template whatever its amount, since that number does not stand for
    // several weapons. A weapon with amount 12 drops one dropObject, while 12 units of another
    // type drop one packDropObject; in both cases the 12 is written to the pickup further down.
    const bool single = amount <= 1 || item->itemType == typeEnum::Weapon;
    const std::shared_ptr<engine::Prefab>& dropTemplate = single ? item->dropObject : item->packDropObject;
    engine::GameObject* templateRoot = dropTemplate ? dropTemplate->root() : nullptr;
    if (templateRoot == nullptr) {
        engine::log::warning(std::string("Inventory: ") + item->Title + " has no " + (single ? "dropObject" : "packDropObject") +
                             "; it stays in the inventory");
        return nullptr;
    }

    // Done while the slot still holds the item, so the switcher does not go on showing a weapon or
    // marking a light that now lies on the ground. Only the item currently in use is affected;
    // dropping another weapon leaves the hand alone.
    if (ItemSwitcher* items = itemSwitcher()) {
        if ((item->itemType == typeEnum::Weapon || item->useItemSwitcher) && item->useSwitcherID == items->currentItem) {
            items->DisableItems();
        }
        if (item->itemType == typeEnum::Light && item->useSwitcherID == items->currentLightObject) items->currentLightObject = -1;
    }

    engine::GameObject& dropped =
        gameObject().world().instantiate(*templateRoot, dropPoint->position(), dropPoint->rotation());
    InventoryItem* pickup = dropped.getComponentInChildren<InventoryItem>(true);
    if (single) {
        dropped.setName("Drop_" + templateRoot->name());
    } else {
        // A pack is named after the single unit's template, so a unit template called "Shell"
        // gives "PackDrop_Shell". The pack's own name serves only when the item has no dropObject.
        const std::string& unitName = item->dropObject ? templateName(item->dropObject) : templateRoot->name();
        dropped.setName("PackDrop_" + unitName);
        // Only an empty name is filled in, here and for the pickup message below, so texts set on
        // the template take precedence.
        if (ExamineItem* examine = dropped.getComponentInChildren<ExamineItem>(true); examine && examine->examineObjectName.empty()) {
            examine->examineObjectName = "Sack of " + item->Title;
        }
        if (pickup != nullptr) {
            if (pickup->messageType == InventoryItem::MessageType::ItemName && pickup->message.empty()) {
                pickup->message = "Sack of " + item->Title;
            }
            // The pickup is told which record it gives, so one pack template can serve several
            // items.
            pickup->ItemType = InventoryItem::Type::InventoryItem;
            pickup->InventoryID = item->ID;
        }
    }
    if (labelKey) labelDroppedKey(dropped, *item);

    engine::GameObject* player = gm != nullptr ? gm->Player.get() : nullptr;
    engine::Collider* playerCollider = player != nullptr ? player->getComponent<engine::Collider>() : nullptr;
    // The object appears at the player's own drop point, where the two colliders could otherwise
    // push against each other. Only colliders on the two root objects are paired; those on
    // children are not covered.
    if (engine::Collider* collider = dropped.getComponent<engine::Collider>(); collider && playerCollider) {
        engine::Physics::ignoreCollision(*collider, *playerCollider);
    }
    if (engine::Rigidbody* body = dropped.getComponent<engine::Rigidbody>()) {
        engine::Camera* camera = engine::Camera::main();
        // The throw follows the view, so looking up throws upwards; without a main camera the drop
        // point's own direction is used.
        const engine::Vector3 forward = camera != nullptr ? camera->transform().forward() : dropPoint->forward();
        body->addForce(forward * static_cast<float>(itemDropStrenght));
    }
    // A dropped object is removed from the world when taken again rather than hidden, as it has no
    // save record that would need it to stay.
    if (pickup != nullptr) pickup->disableType = InventoryItem::DisableType::Destroy;
    // Dropped items are not restored from the scene's save records: they were not in the scene.
    if (SaveObject* record = dropped.getComponent<SaveObject>()) gameObject().world().destroy(*record);

    setButtonsInteractable(false);
    blackText(DropButton, buttonTexts_[1]);
    // A drop empties the whole slot, never part of it. With 12 units the pickup gets Amount 12 and
    // all 12 leave the slot; with one unit the template's own Amount stands.
    if (amount > 1) {
        if (pickup != nullptr) pickup->Amount = amount;
        removeAllAt(slot);
    } else {
        removeUnitAt(slot);
    }
    return &dropped;
}

void Inventory::labelDroppedKey(engine::GameObject& dropped, const Item& item) const {
    // The tag is what marks a dropped object as a key; objects without one are left as they were
    // made.
    KeyNameTag* tag = dropped.getComponentInChildren<KeyNameTag>(true);
    if (tag == nullptr) return;
    // Keys share one template: the dropped one opens, and is picked up as, the key that was dropped.
    DoorAndKeyManager::NameKey(dropped, item.ID, tag->roomName);
}

// -- combine ----------------------------------------------------------------------------------------

void Inventory::CombineItem() {
    // Each slot learns that combine mode is on, but only partners of the selected item become
    // combinable; the others are tinted as disabled. The selection has to stay in place, because
    // IsCombineSlot judges against it and CombineWith later reads it as the first item.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const int id = static_cast<int>(i);
        InventorySlot* s = slotAt(id);
        if (s != nullptr) s->isCombining = true;
        if (IsCombineSlot(id)) {
            if (s != nullptr) s->isCombinable = true;
        } else {
            tintSlot(id, slotDisabled);
        }
    }
    setButtonsInteractable(false);
    blackText(CombineButton, buttonTexts_[2]);
}

// Takes the second record by value, so it stays alive while its slot is emptied. The rule is
// looked up first, then combine mode is ended, and only then are results given and units taken.
void Inventory::CombineWith(std::shared_ptr<Item> SecondItem, int slotID) {
    if (slotID == selectedID || !SecondItem) return;
    const int curSlot = selectedID;
    InventoryItemData* curData = slotItem(curSlot);
    if (curData == nullptr || !curData->item) return;
    const std::shared_ptr<Item> cur = curData->item;

    int switcherID = -1;
    int resultID = -1;
    // The loop has no break, so the last matching rule decides: two rules for partner 7 with
    // results 3 and 9 give 9. A value left at -1 means no switcher item or no result.
    for (const ItemMapper::CombineSettings& rule : cur->combineSettings) {
        if (rule.combineWithID != SecondItem->ID) continue;
        switcherID = rule.combineSwitcherID;
        resultID = rule.resultCombineID;
    }
    // Flags and tints are reset on all slots before the returns below, so combine mode also ends
    // when the item turns out not to be combinable or a reload is refused.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (InventorySlot* s = slotAt(static_cast<int>(i))) {
            s->isCombining = false;
            s->isCombinable = false;
        }
        tintSlot(static_cast<int>(i), slotNormal);
    }
    // The volume comes from the same record as the clip. If neither item has a sound, playAtCamera
    // gets a null clip and stays silent.
    if (cur->combineSound) playAtCamera(cur->combineSound, cur->soundVolume);
    else playAtCamera(SecondItem->combineSound, SecondItem->soundVolume);
    if (!cur->isCombinable) return;

    // An item part goes into a hand item instead of producing a result, so only the part is used
    // up and the second item stays held.
    if (cur->itemType == typeEnum::ItemPart) {
        reloadHandItem(cur, curSlot);
        return;
    }
    ItemSwitcher* items = itemSwitcher();
    if (switcherID != -1 && cur->combineGetSwItem && items != nullptr) items->selectItem(switcherID);
    if (resultID != -1 && cur->combineGetItem) {
        InventoryItemData* secondData = slotItem(slotID);
        // Both amounts are read before anything is consumed, to tell which slot is about to become
        // free. With 1 and 5 units the result waits for the first slot, with 3 and 1 for the
        // second; with 3 and 2 neither empties, so it is added at once.
        const int a = curData->m_amount;
        const int b = secondData != nullptr ? secondData->m_amount : 0;
        if (a <= 1) {
            if (!cur->combineNoRemove) startSequence(addWhenSlotFree(curSlot, resultID));
            else AddItem(resultID, 1);
        } else if (b <= 1) {
            if (!SecondItem->combineNoRemove) startSequence(addWhenSlotFree(slotID, resultID));
            else AddItem(resultID, 1);
        } else {
            AddItem(resultID, 1);
        }
    }
    // Comes after the amounts were read and any waiting sequence was started; this removal is what
    // frees the slot the sequence waits for.
    consumeForCombination(cur, SecondItem, curSlot, slotID);
}

void Inventory::consumeForCombination(const std::shared_ptr<Item>& cur, const std::shared_ptr<Item>& second,
                                      int curSlot, int secondSlot) {
    // The units come out of the two slots combined, not the first slots holding their ids: with two
    // copies of a record held, the copy chosen is the one used.
    InventoryItemData* secondData = slotItem(secondSlot);
    // Compares the records themselves and not just their ids, and does so before the first
    // removal. If the clicked slot no longer holds that record, the unit is taken from the first
    // slot with its id instead.
    const bool secondThere = secondData != nullptr && secondData->item == second;
    if (!cur->combineNoRemove) removeUnitAt(curSlot);
    if (!second->combineNoRemove) {
        if (secondThere) removeUnitAt(secondSlot);
        else RemoveItem(second->ID);
    }
}

engine::Sequence Inventory::addWhenSlotFree(int slotID, int resultID) {
    // The unit given leaves its slot at the end of the frame; the result then takes a free slot even in
    // a full inventory. Waiting on that slot, not on the record, also ends when a second copy of the
    // record is still held elsewhere.
    co_await engine::until([this, slotID] {
        // A slot that no longer exists counts as free, so the wait cannot go on forever. An item
        // being dragged still occupies its slot, so the wait lasts through a drag.
        if (slotID < 0 || slotID >= static_cast<int>(slots.size())) return true;
        engine::GameObject* slot = slots[static_cast<std::size_t>(slotID)].get();
        return slot == nullptr || slotItem(slotID) == nullptr;
    });
    AddItem(resultID, 1);
}

void Inventory::reloadHandItem(const std::shared_ptr<Item>& cur, int curSlot) {
    if (cur->combineSettings.empty()) return;
    // The hand item is found through the part's first rule: its partner record supplies the
    // switcher id, which is the position in ItemList.
    std::shared_ptr<Item> partner = GetItem(cur->combineSettings.front().combineWithID);
    ItemSwitcher* items = itemSwitcher();
    if (!partner || items == nullptr) return;
    const int handID = partner->useSwitcherID;
    engine::GameObject* hand = handID >= 0 && handID < static_cast<int>(items->ItemList.size())
                                   ? items->ItemList[static_cast<std::size_t>(handID)].get()
                                   : nullptr;
    if (hand == nullptr) {
        engine::log::warning("Inventory: the switcher has no hand item " + std::to_string(handID) + " to reload for " +
                             cur->Title);
        return;
    }
    // The hand item tells through its type table whether it can take a reload now.
    const engine::FieldInfo* field = nullptr;
    engine::Component* holder = nullptr;
    // The first component whose type has a CanReload field is asked, so any hand item can take
    // part without this code knowing its class.
    for (const auto& component : hand->components()) {
        field = component->type().field("CanReload");
        if (field != nullptr) {
            holder = component.get();
            break;
        }
    }
    if (field == nullptr) {
        engine::log::warning(hand->name() + " object does not have script with CanReload property!");
        return;
    }
    const engine::Json value = field->get(holder->type().self(holder), engine::PathReferenceWriter());
    // A value that is not a boolean counts as "not now". The refusal returns before the part is
    // removed, so it costs no unit.
    if (!value.is_boolean() || !value.get<bool>()) {
        if (ZEMT_GameManager* gm = hub()) gm->AddMessage("Cannot reload yet!");
        DeselectSelected();
        return;
    }
    hand->sendMessage("Reload");
    removeUnitAt(curSlot);
}

// Taking a world object: its message, its item into the inventory or the hand, "UseObject", keys and the jam toggle.
#include "game/items/interact_manager.hpp"

#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/inventory.hpp"
#include "game/items/inventory_item.hpp"
#include "game/items/item_switcher.hpp"
#include "game/items/message.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/key_name_tag.hpp"

// Matches "door" anywhere in the name but the other three as whole names, with case respected:
// "cellar_door_2" passes, while "locker2" and "Door" do not. Pickup uses the answer to choose
// which form of "UseObject" to send, so renaming a world object can change the message it gets.
bool InteractManager::SendsUseWithValue(std::string_view name) {
    return name.find("door") != std::string_view::npos || name == "locker" || name == "switch" || name == "powerswitch";
}

// Resolves the manager on first use and keeps it: the registry on this object is asked first, then
// the static instance. The result can still be null, in which case the search is repeated on the
// next call, so callers test it.
ZEMT_GameManager* InteractManager::hub() {
    if (!gameManager) {
        ScriptManager* registry = getComponent<ScriptManager>();
        if (registry != nullptr) gameManager = registry->GetScript<ZEMT_GameManager>();
        if (!gameManager) gameManager = ZEMT_GameManager::instance;
    }
    return gameManager.get();
}

Inventory* InteractManager::currentInventory() {
    // the inventory is asked for again each time: the rig may meet a new level's inventory
    ScriptManager* registry = getComponent<ScriptManager>();
    // what GetScript<Inventory> answers, without its cast
    Inventory* found = registry != nullptr ? registry->bl_Inventory.get() : nullptr;
    // The manager's own inventory reference is the fallback when the registry is absent or has
    // none. Both can fail, and then null is stored and returned.
    if (found == nullptr) {
        ZEMT_GameManager* gm = hub();
        found = gm != nullptr ? gm->inventoryScript.get() : nullptr;
    }
    inventory = found;
    return found;
}

ItemSwitcher* InteractManager::switcher() {
    if (!itemSelector) {
        // A failed lookup is not remembered as a failure, so a switcher registered later is still
        // found by a later call.
        if (ScriptManager* registry = getComponent<ScriptManager>()) itemSelector = registry->GetScript<ItemSwitcher>();
    }
    return itemSelector.get();
}

// Shows the object's message, then takes its item if it carries one, and ends in Pickup. The
// refusals return before that last call, so a refused object never receives "UseObject" and can be
// tried again.
void InteractManager::Interact(engine::Ref<engine::GameObject> InteractObject) {
    engine::GameObject* target = InteractObject.get();
    if (target == nullptr) return;
    ZEMT_GameManager* gm = hub();
    if (const Message* text = target->getComponent<Message>(); text != nullptr && gm != nullptr) {
        switch (text->messageType) {
            case Message::MessageType::ItemName: gm->AddPickupMessage(text->message); break;
            case Message::MessageType::Message: gm->AddMessage(text->message); break;
            case Message::MessageType::Hint: gm->ShowHint(text->message); break;
        }
    }
    if (InventoryItem* pickup = target->getComponent<InventoryItem>()) {
        Inventory* inv = currentInventory();
        std::shared_ptr<Item> item = inv != nullptr ? inv->GetItem(pickup->InventoryID) : nullptr;
        // a pickup naming no record does nothing, and the object stays
        if (!item) return;
        // From here on inv needs no null test, because a record could only have come from an
        // existing inventory. The switcher and the manager remain optional and are tested at each
        // use.
        ItemSwitcher* items = switcher();
        if (pickup->markLightObject && items != nullptr) items->currentLightObject = item->useSwitcherID;
        using Type = InventoryItem::Type;
        if (pickup->ItemType == Type::BackpackExpand) {
            inv->ExpandSlots(pickup->BackpackExpand);
            Pickup(InteractObject);
        }
        // Only pickups that take a slot can be refused for space, and only when no slot can take
        // them: a free slot, or a stack of the same item to add to. Otherwise the object would be
        // used up while the item is lost.
        const bool takesSlot = pickup->ItemType == Type::InventoryItem || pickup->ItemType == Type::WeaponItem;
        // With all slots full, a stackable item already held is still placeable because AddItem
        // raises its stack, while a non-stackable one is refused even if a copy is held.
        const bool placeable = inv->CheckInventorySpace() || (item->isStackable && inv->CheckItemIDInventory(item->ID));
        if (takesSlot && !placeable) {
            if (gm != nullptr) gm->ShowHint("No Inventory Space!");
            return;
        }
        // Zero means no limit. GetItemAmount answers -1 for an item not held, so a first pickup
        // passes any positive limit; with a limit of 3, holding 2 passes and holding 3 is refused.
        if (item->maxItemCount != 0 && inv->GetItemAmount(item->ID) >= item->maxItemCount) {
            if (gm != nullptr) gm->ShowHint("You cannot carry more " + item->Title);
            return;
        }
        switch (pickup->ItemType) {
            case Type::WeaponItem:
                inv->AddItem(pickup->InventoryID, pickup->Amount);
                // The weapon goes into the hand only when the pickup is marked Weapon, and
                // weaponItem is recorded only if the database record also has the Weapon type.
                // Other weapon pickups just fill a slot.
                if (pickup->weaponType == InventoryItem::WeaponType::Weapon && items != nullptr) {
                    items->selectItem(pickup->WeaponID);
                    if (item->itemType == typeEnum::Weapon) items->weaponItem = pickup->WeaponID;
                }
                break;
            case Type::InventoryItem: inv->AddItem(pickup->InventoryID, pickup->Amount); break;
            case Type::SwitcherItem:
                // A switcher item goes straight to the hand and takes no slot, which is why the
                // space check above leaves it out.
                if (items != nullptr) items->selectItem(pickup->WeaponID);
                break;
            case Type::NoInventoryItem:
            case Type::BackpackExpand:
            case Type::HandItem: break;
        }
        // This text belongs to the InventoryItem component and is separate from the Message
        // component handled at the top, so one object can show both. It comes after the refusals
        // and thus announces only items that got past them.
        if (gm != nullptr) {
            switch (pickup->messageType) {
                case InventoryItem::MessageType::Hint: gm->ShowHint(pickup->message); break;
                case InventoryItem::MessageType::Message: gm->AddMessage(pickup->message); break;
                case InventoryItem::MessageType::ItemName: gm->AddPickupMessage(pickup->message); break;
                case InventoryItem::MessageType::None: break;
            }
        }
    }
    Pickup(InteractObject);
}

void InteractManager::Pickup(engine::Ref<engine::GameObject> InteractObject) {
    engine::GameObject* target = InteractObject.get();
    if (target == nullptr) return;
    if (ZEMT_GameManager* gm = hub()) gm->HideSprites(hideType::Interact);
    if (SendsUseWithValue(target->name())) target->sendMessage("UseObject", false);
    else target->sendMessage("UseObject");
    // Keys are recognised by their KeyNameTag rather than by name, and are handed over after the
    // object has been told it was used.
    if (target->getComponent<KeyNameTag>() != nullptr) HoldInHand(InteractObject);
}

void InteractManager::LockUnlockDoor(engine::Ref<engine::GameObject> InteractObject) {
    engine::GameObject* target = InteractObject.get();
    if (target == nullptr) return;
    // The interaction prompt is hidden for whatever object is passed in, but only names containing
    // "door" get the message; a locker or switch is left alone here.
    if (ZEMT_GameManager* gm = hub()) gm->HideSprites(hideType::Interact);
    // the door decides by its own state whether it jams or unjams
    if (target->name().find("door") != std::string::npos) target->sendMessage("LockAndUnlockObject", false);
}

void InteractManager::HoldInHand(engine::Ref<engine::GameObject> interactItem) {
    engine::GameObject* target = interactItem.get();
    KeyNameTag* key = target != nullptr ? target->getComponent<KeyNameTag>() : nullptr;
    if (key == nullptr) return;
    ZEMT_GameManager* gm = hub();
    engine::GameObject* player = gm != nullptr ? gm->Player.get() : nullptr;
    if (PlayerController* pc = player != nullptr ? player->getComponent<PlayerController>() : nullptr) {
        pc->HoldKey(key->keyId, key->roomName);
    }
    // The hook is told to give up its key even when no player controller was found above. A key
    // with no holder set simply skips this step.
    if (AIInteractibleObject* hook = key->keyHolder.get()) hook->RemoveKey();
}

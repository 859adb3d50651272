// The per-frame interaction ray of the player rig: prompts, the "UseObject" message and taking world objects.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class ZEMT_GameManager;
class ItemSwitcher;
class Inventory;

/// On the rig object beside its ScriptManager.
class InteractManager : public engine::Behaviour {
public:
    /// Found through the rig's ScriptManager when first needed.
    engine::Ref<ZEMT_GameManager> gameManager;
    engine::Ref<ItemSwitcher> itemSelector;
    engine::Ref<Inventory> inventory;
    /// While set the ray offers and performs no interaction.
    bool inUse = false;
    /// The prompt texts by index; the level's localisation may replace the whole array.
    std::vector<std::string> intereactText;

    /// Uses a world object: shows its message, takes its item into the inventory or the hand, then
    /// Pickup. A pickup that needs a slot is refused, and the object stays, unless it can be placed.
    void Interact(engine::Ref<engine::GameObject> InteractObject);
    /// Hides the prompts, sends "UseObject" (with false to doors, lockers and switches) and hands a key over.
    void Pickup(engine::Ref<engine::GameObject> InteractObject);
    /// Puts the key object's key into the player's hand and takes it off its hook.
    void HoldInHand(engine::Ref<engine::GameObject> interactItem);

    static void describe(engine::TypeInfo<InteractManager>& t);

private:
    ZEMT_GameManager* hub();
    Inventory* currentInventory();
    ItemSwitcher* switcher();
};

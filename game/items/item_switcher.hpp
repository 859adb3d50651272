// The hand-item switcher: which hand item is selected and how items are put away and shown.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/type_info.hpp"

class ItemSwitcher : public engine::Behaviour {
public:
    /// One entry per hand item; the index is the item's switcher id.
    std::vector<engine::Ref<engine::GameObject>> ItemList;
    /// Switcher id of the item in hand; -1 none.
    int currentItem = -1;
    /// Switcher id of the hand light that answers "Flashlight"; -1 none.
    int currentLightObject = 0;
    /// Switcher id of the weapon taken from the inventory; -1 none.
    int weaponItem = -1;

    /// Makes that item current without its switch animation.
    void SetActiveItem(int switchID);
    /// Puts the item in hand away.
    void DisableItems();
    /// On a ladder the held item is put away; off it, it comes back.
    void Ladder(bool onLadder);

    static void describe(engine::TypeInfo<ItemSwitcher>& t) {
        t.field("ItemList", &ItemSwitcher::ItemList);
        t.field("currentItem", &ItemSwitcher::currentItem);
        t.field("currentLightObject", &ItemSwitcher::currentLightObject);
        t.field("weaponItem", &ItemSwitcher::weaponItem);
        t.method("SetActiveItem", &ItemSwitcher::SetActiveItem);
        t.method("DisableItems", &ItemSwitcher::DisableItems);
        t.method("Ladder", &ItemSwitcher::Ladder);
    }
};

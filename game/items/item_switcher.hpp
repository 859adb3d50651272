// The hand-item switcher: which hand item is held, putting one away before another is drawn, and
// lowering it for walls, ladders and drags.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"

class Inventory;
class ZEMT_GameManager;

/// On the player rig. It never shows or hides a model itself: it drives the hand items by the
/// messages "Select", "Deselect", "Disable", "LoaderSetItemEnabled" and "WallHit". An entry of
/// ItemList counts as out exactly while its first child is active; its index is its switcher id.
/// Ids outside ItemList change nothing.
class ItemSwitcher : public engine::Behaviour {
public:
    engine::Ref<Inventory> inventory;
    engine::Ref<ZEMT_GameManager> gameManager;
    /// One entry per hand item; the index is the item's switcher id.
    std::vector<engine::Ref<engine::GameObject>> ItemList;
    /// Switcher id of the item in hand; -1 none.
    int currentItem = -1;
    /// At creation, select currentItem.
    bool selectCurrItem = false;
    bool detectWall = false;
    /// Layers that count as wall.
    int HitMask = 0;
    /// Length of the wall ray (m).
    float wallHitRange = 0.0f;
    /// The hands' clips that lower and raise the held item.
    engine::Ref<engine::Animation> WallDetectAnim;
    std::string HideAnim;
    std::string ShowAnim;
    /// Switcher id of the hand light that answers "Flashlight"; -1 none. Until something sets it,
    /// the light at id 0 answers.
    int currentLightObject = 0;
    /// Switcher id of the weapon taken from the inventory; -1 none.
    int weaponItem = -1;
    /// Lowered because of a wall.
    bool hit = false;
    /// Lowered because of a ladder or a drag.
    bool ladder = false;
    /// A selection or switch is in progress.
    bool switchItem = false;
    /// The id being selected.
    int newItem = 0;
    /// Mouse-wheel selection locked.
    bool antiSpam = false;
    /// The unlock timer runs.
    bool spam = false;

    void onCreate() override;
    void onFrame() override;
    void onPhysicsStep() override;

    /// Draws item `id`, putting the item in hand away first (even when it is the same item).
    void selectItem(int id);
    /// "Deselect" to the item in hand; currentItem is left as it is.
    void DeselectItems();
    /// "Disable" to the item in hand; currentItem is left as it is.
    void DisableItems();
    /// The object's index in ItemList, -1 when absent.
    int GetIDByObject(engine::Ref<engine::GameObject> object);
    /// The item in hand without any switch animation (loading a save or the level hand-over).
    void SetActiveItem(int switchID);
    /// Lowers (true) or raises the item for a ladder or a drag; repeated calls with the same value do nothing.
    void Ladder(bool onLadder);
    /// Some entry's first child is active.
    bool CheckActiveItem();
    /// No entry's first child is active.
    bool GetItemsActive();
    /// Casts the wall ray from the main camera; whether it hit.
    bool WallHit();
    /// "Select" to entry newItem, which becomes current.
    void SelectItem();
    /// Put away, wait until that item's model is hidden, then draw newItem.
    engine::Sequence SwitchItem();
    /// Draws the weapon by the mouse wheel.
    void MouseWHSelectWeapon();
    /// Locks the wheel for 1 s.
    engine::Sequence AntiSwitchSpam();

    static void describe(engine::TypeInfo<ItemSwitcher>& t);

private:
    /// The entry of that id, or null outside ItemList.
    engine::GameObject* entry(int id) const;
    bool entryOut(int id) const;
    Inventory* resolveInventory();
    void lower(bool lowered);
};

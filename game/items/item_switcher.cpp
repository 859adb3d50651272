/*
 * Tracks which entry of ItemList is in the player's hand and moves from one to another by sending
 * messages to the entries. selectItem records the wanted id in newItem, then either draws at once
 * or runs SwitchItem, which waits for the old model to vanish. A put-away started by DeselectItems
 * or DisableItems finishes in onPhysicsStep, which sees that nothing is out and resets
 * currentItem. switchItem keeps that reset from firing in the middle of a switch. onFrame handles
 * the wall check and the mouse wheel, which stays locked during a drag and briefly after it.
 */
#include "game/items/item_switcher.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/inventory.hpp"
#include "game/items/weapon_controller.hpp"

namespace {
constexpr float kWheelLockSeconds = 1.0f;
}

// -- lifecycle --------------------------------------------------------------------------------------

void ItemSwitcher::onCreate() {
    // A currentItem of -1 has no entry, so this then draws nothing.
    if (selectCurrItem) selectItem(currentItem);
    resolveInventory();
    gameManager = engine::GameObject::findObjectOfType<ZEMT_GameManager>();
}

// Keeps the handle once found and searches again on later calls until then; callers have to accept
// null.
Inventory* ItemSwitcher::resolveInventory() {
    if (Inventory* inv = inventory.get()) return inv;
    // the rig's registry is somewhere under the switcher's root; it may be created after the switcher
    engine::GameObject& root = transform().root().gameObject();
    if (ScriptManager* registry = root.getComponentInChildren<ScriptManager>(true)) inventory = registry->GetScript<Inventory>();
    return inventory.get();
}

// -- entries ----------------------------------------------------------------------------------------

engine::GameObject* ItemSwitcher::entry(int id) const {
    // Tested before the cast, since -1 turned into std::size_t would become a huge index.
    if (id < 0 || id >= static_cast<int>(ItemList.size())) return nullptr;
    return ItemList[static_cast<std::size_t>(id)].get();
}

bool ItemSwitcher::entryOut(int id) const {
    engine::GameObject* item = entry(id);
    if (item == nullptr || item->transform().childCount() == 0) return false;
    return item->transform().getChild(0)->gameObject().activeSelf();
}

int ItemSwitcher::GetIDByObject(engine::Ref<engine::GameObject> object) {
    for (std::size_t i = 0; i < ItemList.size(); ++i) {
        // An empty handle must not match an empty slot, so it yields -1.
        if (object && ItemList[i] == object) return static_cast<int>(i);
    }
    return -1;
}

bool ItemSwitcher::CheckActiveItem() {
    for (std::size_t i = 0; i < ItemList.size(); ++i) {
        if (entryOut(static_cast<int>(i))) return true;
    }
    return false;
}

bool ItemSwitcher::GetItemsActive() { return !CheckActiveItem(); }

// -- selecting --------------------------------------------------------------------------------------

void ItemSwitcher::selectItem(int id) {
    // A refused id leaves newItem alone, so a switch already under way still draws its own choice.
    if (entry(id) == nullptr) return;
    newItem = id;
    if (CheckActiveItem()) startSequence("SwitchItem", SwitchItem());
    else SelectItem();
}

void ItemSwitcher::SelectItem() {
    switchItem = true;
    if (engine::GameObject* item = entry(newItem)) item->sendMessage("Select");
    switchItem = false;
    currentItem = newItem;
}

// With 2 in hand and 5 wanted, 2 gets "Deselect", the wait lasts until its first child is
// inactive, then 5 gets "Select" and becomes current. switchItem stays true across the wait, or
// onPhysicsStep could reset currentItem in the gap when nothing is out.
engine::Sequence ItemSwitcher::SwitchItem() {
    switchItem = true;
    // Copied because currentItem may change during the wait, for example through SetActiveItem.
    const int putAway = currentItem;
    if (engine::GameObject* item = entry(putAway)) item->sendMessage("Deselect");
    co_await engine::until([this, putAway] { return !entryOut(putAway); });
    // the id selected last while the item was going away is the one drawn
    if (engine::GameObject* item = entry(newItem)) item->sendMessage("Select");
    switchItem = false;
    currentItem = newItem;
}

void ItemSwitcher::DeselectItems() {
    if (engine::GameObject* item = entry(currentItem)) item->sendMessage("Deselect");
}

void ItemSwitcher::DisableItems() {
    if (engine::GameObject* item = entry(currentItem)) item->sendMessage("Disable");
}

// Puts nothing away first. newItem is set too, so a SwitchItem still waiting ends on this id as
// well.
void ItemSwitcher::SetActiveItem(int switchID) {
    engine::GameObject* item = entry(switchID);
    if (item == nullptr) return;
    switchItem = true;
    item->sendMessage("LoaderSetItemEnabled");
    newItem = switchID;
    currentItem = switchID;
    switchItem = false;
}

// Draws only an entry that has a WeaponController and whose id the inventory confirms; without an
// inventory nothing happens.
void ItemSwitcher::MouseWHSelectWeapon() {
    if (currentItem == weaponItem) return;
    engine::GameObject* weapon = entry(weaponItem);
    if (weapon == nullptr || weapon->getComponent<WeaponController>() == nullptr) return;
    Inventory* inv = resolveInventory();
    if (inv == nullptr || !inv->CheckSWIDInventory(weaponItem)) return;
    selectItem(weaponItem);
}

// antiSpam is the lock itself and spam marks that this timer is running, so onFrame starts it once
// per lock; both drop together.
engine::Sequence ItemSwitcher::AntiSwitchSpam() {
    antiSpam = true;
    co_await engine::seconds(kWheelLockSeconds);
    antiSpam = false;
    spam = false;
}

// -- lowering ---------------------------------------------------------------------------------------

void ItemSwitcher::lower(bool lowered) {
    if (engine::Animation* hands = WallDetectAnim.get()) hands->play(lowered ? HideAnim : ShowAnim);
    if (engine::GameObject* item = entry(currentItem)) item->sendMessage("WallHit", lowered);
}

bool ItemSwitcher::WallHit() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return false;
    const engine::Transform& view = camera->transform();
    return engine::Physics::raycast(view.position(), view.forward(), wallHitRange, HitMask);
}

void ItemSwitcher::Ladder(bool onLadder) {
    if (currentItem == -1) return;
    if (onLadder && !ladder) {
        lower(true);
        ladder = true;
    } else if (!onLadder && ladder) {
        lower(false);
        ladder = false;
    }
}

// -- per frame and per physics step ---------------------------------------------------------------

void ItemSwitcher::onFrame() {
    // Lowering for a wall pauses while ladder already holds the item down. hit remembers the last
    // result, so the clips and messages go out only when the wall appears or disappears, not on
    // every frame.
    if (WallDetectAnim && detectWall && !ladder && currentItem != -1) {
        const bool wall = WallHit();
        if (wall && !hit) {
            lower(true);
            hit = true;
        } else if (!wall && hit) {
            lower(false);
            hit = false;
        }
    }
    if (!gameManager) gameManager = ZEMT_GameManager::instance;
    ZEMT_GameManager* gm = gameManager.get();
    const bool grabbed = gm != nullptr && gm->isGrabbed;
    if (grabbed) {
        // the wheel zooms the dragged object meanwhile, and for a while after it is let go
        antiSpam = true;
        return;
    }
    if (!antiSpam) {
        if (engine::Input::getAxis("Mouse ScrollWheel") < 0.0f && currentItem != -1) DeselectItems();
        if (engine::Input::getAxis("Mouse ScrollWheel") > 0.0f && weaponItem != -1) MouseWHSelectWeapon();
    } else if (!spam) {
        startSequence("AntiSwitchSpam", AntiSwitchSpam());
        spam = true;
    }
}

void ItemSwitcher::onPhysicsStep() {
    // The item has gone without a switch, as after DeselectItems. Were currentItem left at, say, 3
    // with weaponItem 3, the wheel would take the weapon as still held and not draw it.
    if (!CheckActiveItem() && !switchItem && currentItem != -1) {
        // Put away while lowered for a ladder or a drag: raised as it leaves the hand, since the
        // ladder's end later finds no item to raise and would hold this one back for good.
        if (ladder) {
            lower(false);
            ladder = false;
        }
        // Comes last, because lower sends its message to entry(currentItem).
        currentItem = -1;
    }
    Inventory* inv = resolveInventory();
    // A weapon no longer in the inventory is forgotten; an inventory not found yet changes
    // nothing.
    if (inv != nullptr && !inv->CheckSWIDInventory(weaponItem)) weaponItem = -1;
}

// The texts repeat the member names exactly, so a renamed member needs its text considered too.
void ItemSwitcher::describe(engine::TypeInfo<ItemSwitcher>& t) {
    using S = ItemSwitcher;
    t.field("inventory", &S::inventory);
    t.field("gameManager", &S::gameManager);
    t.field("ItemList", &S::ItemList);
    t.field("currentItem", &S::currentItem);
    t.field("selectCurrItem", &S::selectCurrItem);
    t.field("detectWall", &S::detectWall);
    t.field("HitMask", &S::HitMask);
    t.field("wallHitRange", &S::wallHitRange);
    t.field("WallDetectAnim", &S::WallDetectAnim);
    t.field("HideAnim", &S::HideAnim);
    t.field("ShowAnim", &S::ShowAnim);
    t.field("currentLightObject", &S::currentLightObject);
    t.field("weaponItem", &S::weaponItem);
    t.field("hit", &S::hit);
    t.field("ladder", &S::ladder);
    t.field("switchItem", &S::switchItem);
    t.field("newItem", &S::newItem);
    t.field("antiSpam", &S::antiSpam);
    t.field("spam", &S::spam);
    t.method("selectItem", &S::selectItem);
    t.method("DeselectItems", &S::DeselectItems);
    t.method("DisableItems", &S::DisableItems);
    t.method("GetIDByObject", &S::GetIDByObject);
    t.method("SetActiveItem", &S::SetActiveItem);
    t.method("Ladder", &S::Ladder);
    t.method("CheckActiveItem", &S::CheckActiveItem);
    t.method("GetItemsActive", &S::GetItemsActive);
    t.method("WallHit", &S::WallHit);
    t.method("SelectItem", &S::SelectItem);
    t.method("MouseWHSelectWeapon", &S::MouseWHSelectWeapon);
    t.sequence("SwitchItem", &S::SwitchItem);
    t.sequence("AntiSwitchSpam", &S::AntiSwitchSpam);
}

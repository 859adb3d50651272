/*
 * Takes a world object out of play once the player has picked it up, playing its sound through the
 * player rig. At start the rig's sound source is looked up; a pickup then plays the sound and
 * either destroys the object or hides it. Restoring a save reaches the same hiding step without
 * the sound, so both ways leave the object in the same state.
 */
#include "game/items/inventory_item.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"

void InventoryItem::onFirstFrame() {
    // the rig's registry sits two levels above the main camera
    ScriptManager* registry = nullptr;
    // Each step up the hierarchy may be missing; the search then falls back on the hub's registry.
    if (engine::Camera* camera = engine::Camera::main()) {
        engine::Transform* parent = camera->transform().parent();
        engine::Transform* rig = parent != nullptr ? parent->parent() : nullptr;
        if (rig != nullptr) registry = rig->gameObject().getComponent<ScriptManager>();
    }
    if (registry == nullptr) {
        ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
        registry = hub != nullptr ? hub->scriptManager.get() : nullptr;
    }
    // With no registry found, audioSource keeps the value it had, and if that is empty the pickup
    // is silent.
    if (registry != nullptr) audioSource = registry->SoundEffects;
}

void InventoryItem::UseObject() {
    if (PickupSound) {
        // The sound plays on the rig's source, not on this object, so it is not cut off when the
        // object is destroyed right after.
        if (engine::AudioSource* source = audioSource.get()) source->playOneShot(PickupSound, PickupVolume);
    }
    if (disableType == DisableType::Destroy) {
        gameObject().world().destroy(gameObject());
        return;
    }
    hide();
}

void InventoryItem::DisableObject(bool Disable) {
    if (!Disable) hide();
}

void InventoryItem::hide() {
    if (engine::Rigidbody* body = getComponent<engine::Rigidbody>()) {
        // Gravity goes off and the body becomes kinematic because the collider is disabled below;
        // a body still simulated would fall through the floor.
        body->setUseGravity(false);
        body->setIsKinematic(true);
    }
    if (engine::MeshRenderer* renderer = getComponent<engine::MeshRenderer>()) renderer->setEnabled(false);
    if (engine::Collider* collider = getComponent<engine::Collider>()) collider->setEnabled(false);
    // the object itself stays active: its save record still answers
    std::vector<engine::Ref<engine::GameObject>> children;
    // The children are gathered before any is switched off, since deactivating one can run
    // handlers that change the child list. A child that has gone by its turn reads as null and is
    // skipped.
    for (engine::Transform* child : transform().children()) children.emplace_back(&child->gameObject());
    for (const engine::Ref<engine::GameObject>& child : children) {
        if (engine::GameObject* g = child.get()) g->setActive(false);
    }
}

// Members are reached from outside by these strings, such as the ray's "UseObject" message, so a
// renamed member has to keep its string.
void InventoryItem::describe(engine::TypeInfo<InventoryItem>& t) {
    t.field("ItemType", &InventoryItem::ItemType);
    t.field("weaponType", &InventoryItem::weaponType);
    t.field("messageType", &InventoryItem::messageType);
    t.field("disableType", &InventoryItem::disableType);
    t.field("message", &InventoryItem::message);
    t.field("PickupSound", &InventoryItem::PickupSound);
    t.field("PickupVolume", &InventoryItem::PickupVolume);
    t.field("Amount", &InventoryItem::Amount);
    t.field("markLightObject", &InventoryItem::markLightObject);
    t.field("WeaponID", &InventoryItem::WeaponID);
    t.field("InventoryID", &InventoryItem::InventoryID);
    t.field("BackpackExpand", &InventoryItem::BackpackExpand);
    t.field("audioSource", &InventoryItem::audioSource);
    t.method("UseObject", &InventoryItem::UseObject);
    t.method("DisableObject", &InventoryItem::DisableObject);
}

/*
 * Collects the rig's components when it is created and hands them out by type afterwards. The
 * inventory is taken from the hub, while the other parts are looked up on the rig and the main
 * camera, so lookups belong after onCreate. The hub and the input controller are not searched for;
 * their fields have to be set from elsewhere.
 */
#include "game/framework/script_manager.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "game/framework/input_controller.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/interact_manager.hpp"
#include "game/items/inventory.hpp"
#include "game/items/item_switcher.hpp"
#include "game/player/player_functions.hpp"

void ScriptManager::onCreate() {
    if (ZEMT_GameManager* hub = m_GameManager.get()) {
        // Taken once: if the hub later points to another inventory, this reference does not
        // follow.
        bl_Inventory = hub->inventoryScript;
    } else {
        engine::log::warning("ScriptManager: m_GameManager is not set; the rig has no inventory.");
    }
    bl_ItemSwitcher = gameObject().getComponentInChildren<ItemSwitcher>(true);
    bl_InteractManager = getComponent<InteractManager>();
    bl_PlayerFunctions = getComponent<PlayerFunctions>();
    if (engine::Camera* camera = engine::Camera::main()) {
        // Both the camera and its layer are optional; a layer that is found is also switched on.
        if (auto* layer = camera->getComponent<engine::PostProcessLayer>()) {
            postProcessing = layer;
            layer->setEnabled(true);
        }
    }
}

void ScriptManager::onFirstFrame() { SetScriptEnabledGlobal = true; }

// Compares exact types, so asking for a base or derived class that is not listed itself gives
// null, and GetScript then gives null too.
engine::Component* ScriptManager::ReturnScript(std::type_index type) const {
    if (type == typeid(ItemSwitcher)) return bl_ItemSwitcher.get();
    if (type == typeid(InputController)) return m_InputController.get();
    if (type == typeid(ZEMT_GameManager)) return m_GameManager.get();
    if (type == typeid(InteractManager)) return bl_InteractManager.get();
    if (type == typeid(Inventory)) return bl_Inventory.get();
    if (type == typeid(PlayerFunctions)) return bl_PlayerFunctions.get();
    return nullptr;
}

void ScriptManager::describe(engine::TypeInfo<ScriptManager>& t) {
    t.field("m_GameManager", &ScriptManager::m_GameManager);
    t.field("m_InputController", &ScriptManager::m_InputController);
    t.field("MainCameraBlur", &ScriptManager::MainCameraBlur);
    t.field("ArmsCameraBlur", &ScriptManager::ArmsCameraBlur);
    t.field("SoundEffects", &ScriptManager::SoundEffects);
    t.field("bl_ItemSwitcher", &ScriptManager::bl_ItemSwitcher);
    t.field("bl_InteractManager", &ScriptManager::bl_InteractManager);
    t.field("bl_Inventory", &ScriptManager::bl_Inventory);
    t.field("bl_PlayerFunctions", &ScriptManager::bl_PlayerFunctions);
    t.field("postProcessing", &ScriptManager::postProcessing);
    t.field("SetScriptEnabledGlobal", &ScriptManager::SetScriptEnabledGlobal);
}

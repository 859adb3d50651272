// The player rig's registry: how the hub and the player's components find each other.
#pragma once

#include <typeindex>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/post_process_layer.hpp"

class ZEMT_GameManager;
class InputController;
class ItemSwitcher;
class InteractManager;
class Inventory;
class PlayerFunctions;

/// Sits on the rig object that also holds the interaction and player-functions components.
class ScriptManager : public engine::Behaviour {
public:
    engine::Ref<ZEMT_GameManager> m_GameManager;
    engine::Ref<InputController> m_InputController;
    /// Blur components of the main and the arms camera; the examine component takes the arms camera
    /// from the object of ArmsCameraBlur.
    engine::Ref<engine::Behaviour> MainCameraBlur;
    engine::Ref<engine::Behaviour> ArmsCameraBlur;
    /// Inventory items play their sounds through it.
    engine::Ref<engine::AudioSource> SoundEffects;
    // found on creation
    engine::Ref<ItemSwitcher> bl_ItemSwitcher;
    engine::Ref<InteractManager> bl_InteractManager;
    engine::Ref<Inventory> bl_Inventory;
    engine::Ref<PlayerFunctions> bl_PlayerFunctions;
    /// The main camera's post-processing component, when it has one.
    engine::Ref<engine::PostProcessLayer> postProcessing;
    /// Set at the first frame; the drag and examine components clear it while they hold an object.
    bool SetScriptEnabledGlobal = false;

    void onCreate() override;
    void onFirstFrame() override;

    /// The registered component for ItemSwitcher, InputController, ZEMT_GameManager, InteractManager,
    /// Inventory or PlayerFunctions (tested in that order); null for any other type or when unset.
    engine::Component* ReturnScript(std::type_index type) const;

    /// ReturnScript(T) as a T; null when there is none.
    template <class T>
    T* GetScript() const {
        return dynamic_cast<T*>(ReturnScript(std::type_index(typeid(T))));
    }

    static void describe(engine::TypeInfo<ScriptManager>& t);
};

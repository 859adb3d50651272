// The flashlight in hand: its beam, its battery draining while lit, and the HUD battery icon.
#pragma once

#include <memory>
#include <string>

#include "engine/animation/animation.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/light.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"

class ScriptManager;
class InputController;
class ItemSwitcher;
class ZEMT_GameManager;
class Inventory;

/// The battery icons, one per 5 % band of charge (filled in the scene).
struct BatterySpritesClass {
    std::shared_ptr<engine::Sprite> Battery_0_red;
    std::shared_ptr<engine::Sprite> Battery_5;
    std::shared_ptr<engine::Sprite> Battery_10;
    std::shared_ptr<engine::Sprite> Battery_15;
    std::shared_ptr<engine::Sprite> Battery_20;
    std::shared_ptr<engine::Sprite> Battery_25;
    std::shared_ptr<engine::Sprite> Battery_30;
    std::shared_ptr<engine::Sprite> Battery_35;
    std::shared_ptr<engine::Sprite> Battery_40;
    std::shared_ptr<engine::Sprite> Battery_45;
    std::shared_ptr<engine::Sprite> Battery_50;
    std::shared_ptr<engine::Sprite> Battery_55;
    std::shared_ptr<engine::Sprite> Battery_60;
    std::shared_ptr<engine::Sprite> Battery_65;
    std::shared_ptr<engine::Sprite> Battery_70;
    std::shared_ptr<engine::Sprite> Battery_75;
    std::shared_ptr<engine::Sprite> Battery_80;
    std::shared_ptr<engine::Sprite> Battery_85;
    std::shared_ptr<engine::Sprite> Battery_90;
    std::shared_ptr<engine::Sprite> Battery_95;
    std::shared_ptr<engine::Sprite> Battery_100;

    static void describe(engine::TypeInfo<BatterySpritesClass>& t);
};

/// A hand item of the switcher, on the entry object whose first child is the model (FlashlightGO).
/// The beam is switched only by the draw clip's event "Event_FlashlightOn"; its own "Flashlight" key
/// draws and puts it away while it is the switcher's current light.
class FlashlightScript : public engine::Behaviour {
public:
    engine::Ref<ScriptManager> scriptManager;
    engine::Ref<InputController> inputManager;
    engine::Ref<ItemSwitcher> switcher;
    engine::Ref<ZEMT_GameManager> gameManager;
    engine::Ref<Inventory> inventory;
    /// The clip player of FlashlightGO.
    engine::Ref<engine::Animation> AnimationComp;
    /// The HUD battery icon and its object (the hub's BatteryRemaining).
    engine::Ref<engine::Image> BatterySprite;
    engine::Ref<engine::GameObject> BatterySpriteUI;
    BatterySpritesClass BatterySprites;
    /// Item id of the flashlight's record.
    int FlashlightInventoryID = 0;
    engine::Ref<engine::AudioSource> audioS;
    /// The beam.
    engine::Ref<engine::Light> LightObject;
    std::shared_ptr<engine::AudioClip> ClickSound;
    /// Seconds a full battery lasts with the beam on.
    float batteryLifeInSec = 300.0f;
    /// Charge, 0 to 100.
    float batteryPercentage = 100.0f;
    /// A refill is allowed below this charge.
    float canReloadPercent = 0.0f;
    engine::Ref<engine::GameObject> FlashlightGO;
    std::string DrawAnim;
    std::string HideAnim;
    std::string ReloadAnim;
    std::string IdleAnim;
    float DrawSpeed = 1.0f;
    float HideSpeed = 1.0f;
    float ReloadSpeed = 1.0f;
    /// The key of the input "Flashlight".
    engine::KeyCode UseItemKey = engine::KeyCode::None;
    /// batteryPercentage < canReloadPercent; the inventory reads it by name before a refill.
    bool CanReload = false;
    bool isOn = false;
    bool isSelected = false;
    bool isReloading = false;
    /// The toggle key was taken this frame.
    bool isPressed = false;
    /// The charge a refill restores: the charge at start.
    float defaultLightPercentagle = 100.0f;
    /// Own index in the switcher's ItemList.
    int switcherID = -1;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void Select();
    void Event_FlashlightOn();
    void Deselect();
    void Disable();
    void LoaderSetItemEnabled();
    void Reload();
    void OnSave();
    /// The record as JSON text.
    void OnLoad(std::string record);

    /// Hide clip, beam off, then the model is hidden once the clip has ended.
    engine::Sequence DeselectSequence();
    /// Reload clip, beam off, then the start charge once the clip has ended.
    engine::Sequence ReloadSequence();

    static void describe(engine::TypeInfo<FlashlightScript>& t);

private:
    void toggleKey();
    void showLevel(float dt);
    void click();
};

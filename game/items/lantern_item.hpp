// The oil lantern in hand: it burns while it is out, dims by steps as the oil drains, and shows the
// oil icon of its step on the HUD.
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
#include "engine/math/color.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"

class ScriptManager;
class InputController;
class ItemSwitcher;
class Inventory;

/// A hand item of the switcher, on the entry object whose first child is the model (LanternGO). The
/// light's first child carries the flame mesh, whose material tint "_TintColor" moves with the light.
/// The oil icons are loaded by name from the resource folder "Icons/OilPercentagle/".
class LanternItem : public engine::Behaviour {
public:
    engine::Ref<ScriptManager> scriptManager;
    engine::Ref<InputController> inputControl;
    engine::Ref<ItemSwitcher> switcher;
    engine::Ref<::Inventory> Inventory;
    /// The clip player of LanternGO, and its audio source when it has one.
    engine::Ref<engine::Animation> anim;
    engine::Ref<engine::AudioSource> audioS;
    /// The image of the hub's OilRemaining.
    engine::Ref<engine::Image> OilSprite;
    engine::Ref<engine::Light> LanternLight;
    std::string spritePrefix = "Oil_";
    /// Seconds a full lantern burns.
    float oilLifeInSec = 300.0f;
    /// Oil level, 0 to 100; saved as "lightPercentage".
    float oilPercentage = 100.0f;
    /// Percentage points of one oil step.
    float lightReductionRate = 5.0f;
    /// A refill is allowed below this level.
    float canReloadPercent = 0.0f;
    /// Intensity per second of the fades at draw and put-away.
    float hideIntensitySpeed = 0.0f;
    /// Intensity per second of the brightening after a refill.
    float oilReloadSpeed = 0.0f;
    /// Seconds from the refill clip's start to the refill sound.
    float timeWaitToReload = 0.0f;
    /// Item id of the lantern's record.
    int lanternInventoryID = 0;
    /// Own index in the switcher's ItemList.
    int switcherID = -1;
    engine::Ref<engine::GameObject> LanternGO;
    std::string DrawAnim;
    std::string HideAnim;
    std::string ReloadAnim;
    std::string IdleAnim;
    float DrawSpeed = 1.0f;
    float HideSpeed = 1.0f;
    float ReloadSpeed = 1.0f;
    std::shared_ptr<engine::AudioClip> ShowSound;
    std::shared_ptr<engine::AudioClip> HideSound;
    std::shared_ptr<engine::AudioClip> ReloadOilSound;
    float ShowVolume = 0.0f;
    float HideVolume = 0.0f;
    float ReloadVolume = 0.0f;
    /// The key of the input "Flashlight" (the flashlight's input too).
    engine::KeyCode UseItemKey = engine::KeyCode::None;
    /// The HUD icon follows the shared fade colour.
    bool showSprite = false;
    /// Out and burning.
    bool isSelected = false;
    /// Drawn or being drawn; false from the start of a put-away.
    bool isSelecting = false;
    bool isReloading = false;
    /// The toggle key was taken this frame.
    bool isPressed = false;
    /// The oil level at which the next step is taken.
    float reductionFactor = 0.0f;
    /// The intensity the light dims to at the current step.
    float reduceIntensity = 0.0f;
    /// The intensity restored at the next draw; saved as "lightIntensity".
    float oldIntensity = 0.0f;
    /// The intensity of a full lantern.
    float fullIntnesity = 0.0f;
    /// The level a refill restores: the level at start.
    float defaultOilPercentagle = 100.0f;
    /// Name of the current HUD icon.
    std::string currentSprite;
    /// The flame material's tint; its alpha moves with the light and is saved as "flameAlpha".
    engine::Color FlameTint = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    /// oilPercentage < canReloadPercent; the inventory reads it by name before a refill.
    bool CanReload = false;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void Select();
    void Deselect();
    void Disable();
    void LoaderSetItemEnabled();
    void Reload();
    void OnSave();
    /// The record as JSON text.
    void OnLoad(std::string record);

    /// One oil step: the light and flame fall by 0.15 per second to reduceIntensity (several overlap).
    engine::Sequence ReduceLightIntensity();
    /// The draw fade: up to oldIntensity, then the lantern is out and drains.
    engine::Sequence ShowLantern();
    /// The put-away fade and hide clip.
    engine::Sequence HideLantern();
    /// The refill clip, sound and brightening, then the start level.
    engine::Sequence ReloadLantern();

    static void describe(engine::TypeInfo<LanternItem>& t);

private:
    /// The step's icon name: the prefix and the whole number at the top of the band.
    std::string iconName() const;
    void showIcon();
    void setLight(float intensity);
    void addLight(float delta);
    engine::Renderer* flame() const;
    void playSound(const std::shared_ptr<engine::AudioClip>& clip, float volume);

    /// The icon the HUD shows, loaded once per name: a missing picture is logged once, not every frame.
    std::string loadedSprite_;
    std::shared_ptr<engine::Sprite> loadedIcon_;
    bool iconLoaded_ = false;
};

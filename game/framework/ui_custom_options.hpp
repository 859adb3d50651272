// The detailed options screen: volume, sensitivity, graphics controls and the key-rebinding rows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector2.hpp"
#include "engine/render/post_process_profile.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "game/framework/graphic_scriptable.hpp"

class ConfigHandler;
class InputController;

/// Sits on one object with a ConfigHandler and an InputController; in a level that object also
/// carries the hub, and start-up then applies every stored graphics value without writing the file.
/// Drop-down changes wait in their changed flags until ApplyGraphic. Writes the configuration's
/// "Graphic" section (one change; only when its quality drop-down is wired) and "Game" section (two
/// changes).
class UICustomOptions : public engine::Behaviour {
public:
    inline static constexpr const char* kGraphic = "Graphic";
    inline static constexpr const char* kGame = "Game";

    engine::Ref<ConfigHandler> configHandler;
    engine::Ref<InputController> inputController;
    /// Grain, bloom, motion blur and ambient occlusion are switched here; optional.
    std::shared_ptr<engine::PostProcessProfile> postProcessing;
    std::shared_ptr<GraphicScriptable> graphicSettings;
    /// The duplicate-key prompt; its first child is the message text.
    engine::Ref<engine::GameObject> DuplicateInputGo;
    engine::Ref<engine::Button> ApplyButton;
    engine::Ref<engine::Button> BackButton;

    engine::Ref<engine::Slider> VolumeSlider;
    engine::Ref<engine::Slider> SensitivitySlider;
    engine::Ref<engine::Slider> ShadowDistanceSlider;
    engine::Ref<engine::Text> shadowDistanceText;

    engine::Ref<engine::Toggle> GrainToggle;
    engine::Ref<engine::Toggle> BloomToggle;
    engine::Ref<engine::Toggle> MotionBlurToggle;
    engine::Ref<engine::Toggle> AmbientOccToggle;
    engine::Ref<engine::Toggle> FullscreenToggle;

    engine::Ref<engine::Dropdown> ResolutionDropdown;
    int ResolutionLevel = 0;
    bool resChanged = false;
    engine::Ref<engine::Dropdown> QualityDropdown;
    int QualityLevel = 0;
    bool qChanged = false;
    engine::Ref<engine::Dropdown> AntialiasingDropdown;
    int AntialiasingLevel = 0;
    bool antiaChanged = false;
    engine::Ref<engine::Dropdown> AnisotropicDropdown;
    int AnisotropicLevel = 0;
    bool anisoChanged = false;
    engine::Ref<engine::Dropdown> TextureQualityDropdown;
    int TextureQualityLevel = 0;
    bool tqChanged = false;
    engine::Ref<engine::Dropdown> BlendWeightsDropdown;
    int BlendWeightsLevel = 0;
    bool bwChanged = false;
    engine::Ref<engine::Dropdown> VSyncDropdown;
    int VSyncLevel = 0;
    bool vsyncChanged = false;
    engine::Ref<engine::Dropdown> ShadowResolutionDropdown;
    int ShadowResolutionLevel = 0;
    bool swResChanged = false;
    engine::Ref<engine::Dropdown> ShadowQualityDropdown;
    int ShadowQualityLevel = 0;
    bool swQChanged = false;
    engine::Ref<engine::Dropdown> ShadowCascadesDropdown;
    int ShadowCascadesLevel = 0;
    bool swCasChanged = false;
    engine::Ref<engine::Dropdown> ShadowProjecionDropdown;
    int ShadowProjecionLevel = 0;
    bool swProjChanged = false;

    /// The full-screen choice not yet applied.
    bool fullscreenChanged = false;
    bool fullscreen = false;
    /// The key offered by the duplicate-key prompt.
    std::string RewriteKeycode;
    /// The quality drop-down has switched to its last entry, "Custom"; never cleared.
    bool custom = false;
    /// The stored values have been loaded.
    bool isLoaded = false;
    /// Supported screen sizes as (width, height), largest first, each size once.
    std::vector<engine::Vector2> Resolutions;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDestroy() override;

    // -- bound to the screen's controls --
    void ApplyAllSettings();
    void Rewrite();
    void BackRewrite();
    void OnFullscreenChange(engine::Ref<engine::Toggle> toggle);
    void OnResolutionDropdownChange(engine::Ref<engine::Dropdown> dropdown);
    void OnQualityDropdownChange(engine::Ref<engine::Dropdown> dropdown);
    void OnAntialiasingDropdownChange(engine::Ref<engine::Dropdown> dropdown);
    void OnAnisotropicDropdownChange(engine::Ref<engine::Dropdown> dropdown);
    void OnTextureQualityDropdownChange(engine::Ref<engine::Dropdown> dropdown);
    void OnBlendWeightsDropdownChange(engine::Ref<engine::Dropdown> dropdown);
    void OnVSyncDropdownChange(engine::Ref<engine::Dropdown> dropdown);
    void OnShadowResolutionDropdownChange(engine::Ref<engine::Dropdown> dropdown);
    void OnShadowQualityDropdownChange(engine::Ref<engine::Dropdown> dropdown);
    void OnShadowCascadesDropdownChange(engine::Ref<engine::Dropdown> dropdown);
    void OnShadowProjecionDropdownChange(engine::Ref<engine::Dropdown> dropdown);

    // -- the rest --
    void SetResolutions();
    void SetQualities();
    /// Loads the stored values when both sections exist, else reads the renderer and writes "Graphic".
    void UpdateOptions(bool apply);
    void DeserializeSettings(bool apply);
    void SerializeGraphic();
    void ApplyGeneral();
    /// Applies every flagged drop-down (all of them when serialize is false), then writes "Graphic"
    /// when serialize is true.
    void ApplyGraphic(bool serialize);
    void ApplyControls();
    /// Fills the nine drop-downs and the slider from the preset named by the quality drop-down's
    /// selected entry; the argument is not used.
    void SetGraphicSettings(int level);
    /// The resolution entry that matches the screen's current size; 0 when none does.
    int GetCurrentResolution();
    /// The index of the quality drop-down's last entry, "Custom".
    int GetCustomQuality();
    void SetDropdownListeners();

    // -- drop-down index to renderer value, and back --
    /// Multisample count.
    int ConvertAALevel(int level);
    /// Master texture limit (0 full size).
    int ConvertTQLevel(int level);
    /// Bones per vertex.
    int ConvertBWLevel(int level);
    /// Shadow cascade count.
    int ConvertSCLevel(int level);
    int DDAntialiasingLevel(int samples);
    int DDTextureQuality(int limit);
    int DDBlendWeightsLevel(int bones);
    int DDSCascadesLevel(int cascades);

    static void describe(engine::TypeInfo<UICustomOptions>& t);

private:
    bool hasCompanions() const;
    void applyRendererValues();
    /// The nine drop-downs whose changes switch the quality drop-down to "Custom".
    bool anyDetailChanged() const;
};

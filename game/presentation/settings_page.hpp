// The main menu's settings page: graphics-quality toggles, master volume, invert look and control type.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/event_data.hpp"
#include "engine/ui/slider.hpp"
#include "game/presentation/custom_button.hpp"
#include "game/presentation/lowest_quality_settings.hpp"

/// Stores each choice in the preference store at once: "QualitySettings", "MasterVolume",
/// "InvertMouse" and "joystick". Toggle 0 selects renderer level 3, toggle 1 level 2, toggles 2
/// and 3 level 1; a toggle past those changes neither the level nor the preference.
class SettingsPage : public engine::Behaviour {
public:
    std::vector<engine::Ref<CustomButton>> mobileToggles;
    /// The invert-look mark.
    engine::Ref<engine::GameObject> checkMark;
    engine::Ref<engine::Slider> masterVolume;
    engine::Ref<LowestQualitySettings> qualitySettings;
    int currentGraphicIndexSelected = -1;
    engine::Ref<engine::GameObject> joystickSelection;
    engine::Ref<engine::GameObject> keyboardSelection;

    void onEnable() override;
    void onPhysicsStep() override;

    /// A quality toggle was chosen.
    void OnValueChange(int index);
    void OnMasterVolumeChange();
    /// Does nothing.
    void OnMasterMusicVolumeChange();
    void ToggleCheckMark();
    void ToggleControlType();
    void ToggleKeyboardControlType();
    void OnSelected();
    /// Makes the page's own object the UI's selection.
    void OnPointerDown(const engine::PointerEventData& eventData);

    static void describe(engine::TypeInfo<SettingsPage>& t);
};

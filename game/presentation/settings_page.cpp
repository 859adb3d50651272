/*
 * Restores the stored settings when the page is enabled and applies and saves each change as its
 * control reports it. Quality goes through OnValueChange both on enable and on a click, so both
 * take one path: mark the toggle, set the renderer level, store the toggle index. The invert-look
 * and control-type settings have no variable of their own here: the active flags of the page's
 * objects are the state, and the handlers read them before writing the preference. References may
 * be empty, so each is tested before use.
 */
#include "game/presentation/settings_page.hpp"

#include <string>

#include "engine/audio/audio_listener.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/ui/event_system.hpp"

namespace {

void setPageObjectActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->setActive(on);
}

// An empty reference counts as not shown, so the control-type handlers return without writing when
// their object is not set.
bool isShown(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* o = object.get();
    return o != nullptr && o->activeSelf();
}

/// The renderer level of a quality toggle; -1 for a toggle that selects none.
int rendererLevelOf(int toggle) {
    switch (toggle) {
        case 0: return 3;
        case 1: return 2;
        case 2:
        case 3: return 1;
        default: return -1;
    }
}

}  // namespace

void SettingsPage::onEnable() {
    // Runs the full selection path, so a restored index also sets the renderer level and is
    // written back. With nothing stored the index is 0, which gives level 3.
    OnValueChange(engine::Preferences::getInt("QualitySettings", 0));
    if (engine::Slider* slider = masterVolume.get()) slider->setValue(engine::Preferences::getFloat("MasterVolume", 1.0f));
    setPageObjectActive(checkMark, engine::Preferences::getInt("InvertMouse", 0) == 1);
    // Handles just the joystick case; for any other stored value both selection objects keep the
    // active state they already have.
    if (engine::Preferences::getInt("joystick", 0) == 1) {
        setPageObjectActive(joystickSelection, true);
        setPageObjectActive(keyboardSelection, false);
    }
    if (engine::EventSystem* events = engine::EventSystem::current()) {
        engine::Slider* slider = masterVolume.get();
        events->setSelectedGameObject(slider != nullptr ? &slider->gameObject() : nullptr);
    }
}

// Writes the UI's selection every physics step while the page is up, as the page always has.
void SettingsPage::onPhysicsStep() {
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* selected = events != nullptr ? events->currentSelectedGameObject() : nullptr;
    engine::log::info(selected != nullptr ? selected->name() : std::string());
}

void SettingsPage::OnValueChange(int index) {
    // Every toggle's isOn is settled before the second loop reads it. An index that matches no
    // toggle turns them all off, so the second loop then just hides the marks and applies nothing.
    for (std::size_t i = 0; i < mobileToggles.size(); ++i) {
        if (CustomButton* toggle = mobileToggles[i].get()) toggle->isOn = static_cast<int>(i) == index;
    }
    for (const engine::Ref<CustomButton>& ref : mobileToggles) {
        CustomButton* toggle = ref.get();
        if (toggle == nullptr) continue;
        if (!toggle->isOn) {
            setPageObjectActive(toggle->selected, false);
            continue;
        }
        setPageObjectActive(toggle->selected, true);
        // With five toggles, index 4 gives -1: its mark is shown and currentGraphicIndexSelected
        // becomes 4, but level and preference stay as they were.
        if (const int level = rendererLevelOf(index); level >= 0) {
            engine::QualitySettings::setQualityLevel(level, true);
            // Stores the toggle index, not the level: toggles 2 and 3 share level 1, so the level
            // alone could not tell which one to mark on the next enable.
            engine::Preferences::setInt("QualitySettings", index);
        }
        engine::log::info(std::to_string(index) + " " + std::to_string(engine::QualitySettings::getQualityLevel()));
        if (LowestQualitySettings* quality = qualitySettings.get()) quality->ResetGraphicSettings();
        currentGraphicIndexSelected = index;
    }
}

void SettingsPage::OnMasterVolumeChange() {
    const engine::Slider* slider = masterVolume.get();
    if (slider == nullptr) return;
    engine::AudioListener::setVolume(slider->value());
    engine::Preferences::setFloat("MasterVolume", slider->value());
}

void SettingsPage::OnMasterMusicVolumeChange() {}

void SettingsPage::ToggleCheckMark() {
    engine::GameObject* mark = checkMark.get();
    if (mark == nullptr) return;
    // Flips first and reads the flag back, so the stored number follows what is on screen: a shown
    // mark is hidden and 0 is stored.
    mark->setActive(!mark->activeSelf());
    engine::Preferences::setInt("InvertMouse", mark->activeSelf() ? 1 : 0);
}

void SettingsPage::ToggleControlType() {
    // Acts just while the joystick object is shown, so a repeated call changes nothing.
    // ToggleKeyboardControlType is the mirror image and switches back.
    if (!isShown(joystickSelection)) return;
    setPageObjectActive(joystickSelection, false);
    setPageObjectActive(keyboardSelection, true);
    engine::Preferences::setInt("joystick", 0);
}

void SettingsPage::ToggleKeyboardControlType() {
    if (!isShown(keyboardSelection)) return;
    setPageObjectActive(joystickSelection, true);
    setPageObjectActive(keyboardSelection, false);
    engine::Preferences::setInt("joystick", 1);
}

void SettingsPage::OnSelected() { engine::log::info(gameObject().name() + " was selected"); }

void SettingsPage::OnPointerDown(const engine::PointerEventData&) {
    if (engine::EventSystem* events = engine::EventSystem::current()) events->setSelectedGameObject(&gameObject());
}

void SettingsPage::describe(engine::TypeInfo<SettingsPage>& t) {
    // The compiler checks the member pointers but not the strings, so renaming a member leaves its
    // string unchanged.
    t.field("mobileToggles", &SettingsPage::mobileToggles);
    t.field("checkMark", &SettingsPage::checkMark);
    t.field("masterVolume", &SettingsPage::masterVolume);
    t.field("qualitySettings", &SettingsPage::qualitySettings);
    t.field("currentGraphicIndexSelected", &SettingsPage::currentGraphicIndexSelected);
    t.field("joystickSelection", &SettingsPage::joystickSelection);
    t.field("keyboardSelection", &SettingsPage::keyboardSelection);
    t.method("OnValueChange", &SettingsPage::OnValueChange);
    t.method("OnMasterVolumeChange", &SettingsPage::OnMasterVolumeChange);
    t.method("OnMasterMusicVolumeChange", &SettingsPage::OnMasterMusicVolumeChange);
    t.method("ToggleCheckMark", &SettingsPage::ToggleCheckMark);
    t.method("ToggleControlType", &SettingsPage::ToggleControlType);
    t.method("ToggleKeyboardControlType", &SettingsPage::ToggleKeyboardControlType);
    t.method("OnSelected", &SettingsPage::OnSelected);
}

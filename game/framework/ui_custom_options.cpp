/*
 * Runs the options screen: it fills the controls, records what the player changes, and on apply
 * pushes the changes to the renderer and the stored configuration. Values come from the
 * configuration when both its sections exist, otherwise from the renderer. A detail's change
 * handler notes an index and raises a changed flag; ApplyGraphic later consumes the flags, so
 * moving a detail control alters nothing on the renderer by itself. The flags also tell onFrame
 * that the player has left a preset, which turns the quality to Custom. Entries are filled first,
 * then values, then listeners.
 */
#include "game/framework/ui_custom_options.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/render/post_process_effects.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/screen.hpp"
#include "game/framework/config_handler.hpp"
#include "game/framework/config_manager.hpp"
#include "game/framework/input_controller.hpp"
#include "game/framework/parser.hpp"
#include "game/framework/zemt_game_manager.hpp"

namespace {

using Options = UICustomOptions;
using Config = Orvanthe::Configuration::ConfigManager;

/// One of the nine detail drop-downs: its control, its chosen index, its changed flag and its key.
struct Detail {
    // Pointers to members rather than to data, so one constant table serves loading, applying and
    // storing through this->*detail.
    engine::Ref<engine::Dropdown> Options::*dropdown;
    int Options::*level;
    bool Options::*changed;
    const char* key;
};

// In the order ApplyGraphic sets them on the renderer.
constexpr std::array<Detail, 9> kDetails{{
    {&Options::AntialiasingDropdown, &Options::AntialiasingLevel, &Options::antiaChanged, "Antialiasing"},
    {&Options::AnisotropicDropdown, &Options::AnisotropicLevel, &Options::anisoChanged, "Anisotropic"},
    {&Options::TextureQualityDropdown, &Options::TextureQualityLevel, &Options::tqChanged, "TextureQuality"},
    {&Options::BlendWeightsDropdown, &Options::BlendWeightsLevel, &Options::bwChanged, "BlendWeight"},
    {&Options::VSyncDropdown, &Options::VSyncLevel, &Options::vsyncChanged, "VSync"},
    {&Options::ShadowResolutionDropdown, &Options::ShadowResolutionLevel, &Options::swResChanged, "ShadowResolution"},
    {&Options::ShadowQualityDropdown, &Options::ShadowQualityLevel, &Options::swQChanged, "ShadowQuality"},
    {&Options::ShadowCascadesDropdown, &Options::ShadowCascadesLevel, &Options::swCasChanged, "ShadowCascades"},
    {&Options::ShadowProjecionDropdown, &Options::ShadowProjecionLevel, &Options::swProjChanged, "ShadowProjecion"},
}};

// Paired by position with the toggle arrays in DeserializeSettings and SerializeGraphic, so the
// order must match: index 2 is the motion blur toggle and "PostP_MotionBlur".
constexpr std::array<const char*, 4> kPostKeys{"PostP_Grain", "PostP_Bloom", "PostP_MotionBlur",
                                               "PostP_AmbientOcclusion"};

// With listeners attached, a set that moves the control also runs its change handler, so this can
// raise flags as well as show a value. A missing control is skipped.
void setDropdown(const engine::Ref<engine::Dropdown>& dropdown, int index) {
    if (engine::Dropdown* d = dropdown.get()) d->setValue(index);
}

void setToggle(const engine::Ref<engine::Toggle>& toggle, bool on) {
    if (engine::Toggle* t = toggle.get()) t->setIsOn(on);
}

// A missing toggle reads as off.
bool toggleOn(const engine::Ref<engine::Toggle>& toggle) {
    const engine::Toggle* t = toggle.get();
    return t != nullptr && t->isOn();
}

float sliderValue(const engine::Ref<engine::Slider>& slider) {
    const engine::Slider* s = slider.get();
    return s != nullptr ? s->value() : 0.0f;
}

/// A stored index outside an enumeration's entries is not handed to the renderer.
bool inRange(int value, int last, const char* what) {
    // The upper bound is inclusive: with last 2, the values 0 to 2 pass, while 3 or -1 is logged
    // and refused.
    if (value >= 0 && value <= last) return true;
    engine::log::warning(std::string("Options Warning: ") + what + " index " + std::to_string(value) +
                         " is out of range; the renderer keeps its value");
    return false;
}

template <class Effect>
void enableEffect(const engine::PostProcessProfile& profile, bool on) {
    if (auto effect = profile.getSetting<Effect>()) effect->enabled = on;
}

template <class Effect>
bool effectEnabled(const engine::PostProcessProfile& profile) {
    // An effect the profile lacks reads as disabled, so its toggle is shown off.
    auto effect = profile.getSetting<Effect>();
    return effect != nullptr && effect->enabled;
}

}  // namespace

void UICustomOptions::onCreate() {
    Resolutions.clear();
    for (const engine::Resolution& r : engine::Screen::resolutions()) {
        const engine::Vector2 size(static_cast<float>(r.width), static_cast<float>(r.height));
        // A size listed twice is kept once: 1280x720, 1920x1080, 1920x1080 ends, after the
        // reversal, as 1920x1080, 1280x720. Floats hold whole numbers of this size exactly, so
        // comparing them with == works.
        if (std::find(Resolutions.begin(), Resolutions.end(), size) == Resolutions.end()) Resolutions.push_back(size);
    }
    // The platform lists sizes ascending: the largest comes first on the screen.
    std::reverse(Resolutions.begin(), Resolutions.end());

    ConfigHandler* handler = getComponent<ConfigHandler>();
    InputController* inputs = getComponent<InputController>();
    if (handler == nullptr || inputs == nullptr) {
        engine::log::error("Options Error: UICustomOptions does not work without ConfigHandler and InputController script!");
        return;
    }
    // Here both references are set or neither is; with neither, onFirstFrame and onFrame return at
    // once.
    configHandler = handler;
    inputController = inputs;
}

bool UICustomOptions::hasCompanions() const {
    // One companion is enough to keep the screen running, because the methods that use either of
    // them test it again.
    return configHandler.get() != nullptr || inputController.get() != nullptr;
}

void UICustomOptions::onFirstFrame() {
    if (!hasCompanions()) return;
    // The entries have to exist before an index can be selected, and the values go in before the
    // listeners so that loading them does not count as a change by the player.
    SetResolutions();
    SetQualities();
    // When stored settings exist, the argument decides their way. True, without a ZEMT_GameManager
    // on this object, writes them back and sends just the flagged details to the renderer. False
    // flags all nine details, sends them to the renderer and writes nothing.
    UpdateOptions(getComponent<ZEMT_GameManager>() == nullptr);
    SetDropdownListeners();

    setDropdown(ResolutionDropdown, GetCurrentResolution());
    fullscreen = engine::Screen::fullScreen();
    setToggle(FullscreenToggle, fullscreen);
    if (postProcessing) {
        // Read back from the profile. When stored settings were loaded, ApplyGraphic has already
        // put them there; otherwise this shows the profile's own state.
        setToggle(GrainToggle, effectEnabled<engine::Grain>(*postProcessing));
        setToggle(BloomToggle, effectEnabled<engine::Bloom>(*postProcessing));
        setToggle(MotionBlurToggle, effectEnabled<engine::MotionBlur>(*postProcessing));
        setToggle(AmbientOccToggle, effectEnabled<engine::AmbientOcclusion>(*postProcessing));
    }
    // The listeners flagged these while the current values were put in.
    fullscreenChanged = false;
    resChanged = false;
}

void UICustomOptions::onFrame() {
    if (!hasCompanions()) return;
    if (engine::Text* text = shadowDistanceText.get()) text->setText(Config::ToText(sliderValue(ShadowDistanceSlider)));
    // A preset moves the detail drop-downs itself, so with qChanged set their flags do not mean a
    // hand-made mix. Flags are not looked at before loading has finished either.
    if (qChanged || !isLoaded) return;
    if (anyDetailChanged()) {
        // Set before the drop-down moves: its listener would otherwise treat the move as a preset
        // choice and raise qChanged. With four presets, Custom is index 4.
        custom = true;
        QualityLevel = GetCustomQuality();
        setDropdown(QualityDropdown, QualityLevel);
    }
}

void UICustomOptions::onDestroy() {
    // Clears the whole list of each drop-down, including listeners that other code has added.
    for (engine::Dropdown* d : {ResolutionDropdown.get(), QualityDropdown.get()}) {
        if (d != nullptr) d->onValueChanged.removeAllListeners();
    }
    for (const Detail& detail : kDetails) {
        if (engine::Dropdown* d = (this->*detail.dropdown).get()) d->onValueChanged.removeAllListeners();
    }
}

bool UICustomOptions::anyDetailChanged() const {
    // Covers the nine details in the table. The resolution, the full-screen and effect toggles and
    // the shadow distance are not in it, so moving those leaves the quality entry alone.
    return std::any_of(kDetails.begin(), kDetails.end(), [this](const Detail& d) { return this->*d.changed; });
}

// -- change handlers --

void UICustomOptions::OnFullscreenChange(engine::Ref<engine::Toggle> toggle) {
    fullscreen = toggleOn(toggle);
    fullscreenChanged = true;
}

void UICustomOptions::OnResolutionDropdownChange(engine::Ref<engine::Dropdown> dropdown) {
    if (const engine::Dropdown* d = dropdown.get()) ResolutionLevel = d->value();
    resChanged = true;
}

void UICustomOptions::OnQualityDropdownChange(engine::Ref<engine::Dropdown> dropdown) {
    if (!custom) {
        // The details move and qChanged goes up within one call, so onFrame does not see the
        // detail flags without it. In custom mode the preset step is skipped and just the index is
        // recorded.
        SetGraphicSettings(0);
        qChanged = true;
    }
    if (const engine::Dropdown* d = dropdown.get()) QualityLevel = d->value();
}

// The nine detail handlers share one body, with the member to fill and the flag to raise as
// arguments. The flag goes up even when the drop-down is gone, and applying then uses the level
// already held.
#define NAREI_DETAIL_HANDLER(Handler, Level, Flag)                              \
    void UICustomOptions::Handler(engine::Ref<engine::Dropdown> dropdown) {     \
        if (const engine::Dropdown* d = dropdown.get()) Level = d->value();     \
        Flag = true;                                                            \
    }
NAREI_DETAIL_HANDLER(OnAntialiasingDropdownChange, AntialiasingLevel, antiaChanged)
NAREI_DETAIL_HANDLER(OnAnisotropicDropdownChange, AnisotropicLevel, anisoChanged)
NAREI_DETAIL_HANDLER(OnTextureQualityDropdownChange, TextureQualityLevel, tqChanged)
NAREI_DETAIL_HANDLER(OnBlendWeightsDropdownChange, BlendWeightsLevel, bwChanged)
NAREI_DETAIL_HANDLER(OnVSyncDropdownChange, VSyncLevel, vsyncChanged)
NAREI_DETAIL_HANDLER(OnShadowResolutionDropdownChange, ShadowResolutionLevel, swResChanged)
NAREI_DETAIL_HANDLER(OnShadowQualityDropdownChange, ShadowQualityLevel, swQChanged)
NAREI_DETAIL_HANDLER(OnShadowCascadesDropdownChange, ShadowCascadesLevel, swCasChanged)
NAREI_DETAIL_HANDLER(OnShadowProjecionDropdownChange, ShadowProjecionLevel, swProjChanged)
#undef NAREI_DETAIL_HANDLER

void UICustomOptions::SetDropdownListeners() {
    // The listeners hold references, not a bare this, and test them on each call, so a change that
    // arrives after the screen has gone does nothing.
    const engine::Ref<UICustomOptions> self(this);
    auto listen = [&self](const engine::Ref<engine::Dropdown>& dropdown,
                          void (UICustomOptions::*handler)(engine::Ref<engine::Dropdown>)) {
        if (engine::Dropdown* d = dropdown.get()) {
            // Captured by value because listen's parameters are gone when the event fires. The
            // index the event passes is ignored; the handler reads it from the drop-down.
            d->onValueChanged.addListener([self, dropdown, handler](int) {
                if (UICustomOptions* options = self.get()) (options->*handler)(dropdown);
            });
        }
    };
    // Each call adds one more set of listeners, so a second call would run the handlers twice per
    // change.
    listen(ResolutionDropdown, &UICustomOptions::OnResolutionDropdownChange);
    listen(QualityDropdown, &UICustomOptions::OnQualityDropdownChange);
    listen(AntialiasingDropdown, &UICustomOptions::OnAntialiasingDropdownChange);
    listen(AnisotropicDropdown, &UICustomOptions::OnAnisotropicDropdownChange);
    listen(TextureQualityDropdown, &UICustomOptions::OnTextureQualityDropdownChange);
    listen(BlendWeightsDropdown, &UICustomOptions::OnBlendWeightsDropdownChange);
    listen(VSyncDropdown, &UICustomOptions::OnVSyncDropdownChange);
    listen(ShadowResolutionDropdown, &UICustomOptions::OnShadowResolutionDropdownChange);
    listen(ShadowQualityDropdown, &UICustomOptions::OnShadowQualityDropdownChange);
    listen(ShadowCascadesDropdown, &UICustomOptions::OnShadowCascadesDropdownChange);
    listen(ShadowProjecionDropdown, &UICustomOptions::OnShadowProjecionDropdownChange);
    if (engine::Toggle* t = FullscreenToggle.get()) {
        const engine::Ref<engine::Toggle> toggle(t);
        t->onValueChanged.addListener([self, toggle](bool) {
            if (UICustomOptions* options = self.get()) options->OnFullscreenChange(toggle);
        });
    }
}

// -- filling the controls --

void UICustomOptions::SetResolutions() {
    engine::Dropdown* d = ResolutionDropdown.get();
    if (d == nullptr) return;
    std::vector<std::string> entries;
    // Entry i has to be size i of Resolutions, because ApplyGraphic uses the chosen index on that
    // list. GetCurrentResolution takes the text, such as "1920x1080", apart again.
    for (const engine::Vector2& size : Resolutions) {
        entries.push_back(std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)));
    }
    d->addOptions(entries);
}

void UICustomOptions::SetQualities() {
    engine::Dropdown* d = QualityDropdown.get();
    if (d == nullptr) return;
    std::vector<std::string> entries;
    if (graphicSettings) {
        for (const QualityLevels& preset : graphicSettings->qualityLevels) entries.push_back(preset.QualityName);
    }
    // Stays last, since GetCustomQuality takes the last index: three presets put it at 3. Without
    // graphicSettings it is the one entry added.
    entries.push_back("Custom");
    d->addOptions(entries);
}

int UICustomOptions::GetCurrentResolution() {
    const engine::Dropdown* d = ResolutionDropdown.get();
    if (d == nullptr) return 0;
    const std::string width = std::to_string(engine::Screen::width());
    const std::string height = std::to_string(engine::Screen::height());
    for (std::size_t i = 0; i < d->options.size(); ++i) {
        const std::string& text = d->options[i].text;
        // For "1920x1080" x is 4, so "1920" is compared with the width and "1080" with the height.
        // The second search for 'x' drops anything after a further 'x', and text without one is
        // passed over.
        const std::size_t x = text.find('x');
        if (x == std::string::npos) continue;
        const std::string rest = text.substr(x + 1);
        if (text.substr(0, x) == width && rest.substr(0, rest.find('x')) == height) return static_cast<int>(i);
    }
    // A size that is not listed selects the first entry; onFirstFrame clears resChanged
    // afterwards, so this fallback is not applied.
    return 0;
}

int UICustomOptions::GetCustomQuality() {
    const engine::Dropdown* d = QualityDropdown.get();
    // Custom is the last entry: five entries give 4. An empty drop-down gives -1, so SetQualities
    // has to run first.
    return d != nullptr ? static_cast<int>(d->options.size()) - 1 : 0;
}

void UICustomOptions::UpdateOptions(bool apply) {
    ConfigHandler* handler = configHandler.get();
    // Both sections must be present; if either is missing, the quality controls are filled from
    // the renderer's current state and stored.
    if (handler != nullptr && handler->ContainsSection(kGraphic) && handler->ContainsSection(kGame)) {
        DeserializeSettings(apply);
        return;
    }
    QualityLevel = engine::QualitySettings::getQualityLevel();
    setDropdown(QualityDropdown, QualityLevel);
    // The DD functions turn renderer numbers into indices; values passed straight through, such as
    // the vertical sync count, are used as the index themselves.
    setDropdown(AntialiasingDropdown, DDAntialiasingLevel(engine::QualitySettings::antiAliasing()));
    setDropdown(AnisotropicDropdown, static_cast<int>(engine::QualitySettings::anisotropicFiltering()));
    setDropdown(TextureQualityDropdown, DDTextureQuality(engine::QualitySettings::masterTextureLimit()));
    setDropdown(BlendWeightsDropdown, DDBlendWeightsLevel(static_cast<int>(engine::QualitySettings::blendWeights())));
    setDropdown(VSyncDropdown, engine::QualitySettings::vSyncCount());
    setDropdown(ShadowResolutionDropdown, static_cast<int>(engine::QualitySettings::shadowResolution()));
    setDropdown(ShadowQualityDropdown, static_cast<int>(engine::QualitySettings::shadows()));
    setDropdown(ShadowCascadesDropdown, DDSCascadesLevel(engine::QualitySettings::shadowCascades()));
    setDropdown(ShadowProjecionDropdown, static_cast<int>(engine::QualitySettings::shadowProjection()));
    if (engine::Slider* s = ShadowDistanceSlider.get()) s->setValue(engine::QualitySettings::shadowDistance());
    SerializeGraphic();
    isLoaded = true;
}

void UICustomOptions::DeserializeSettings(bool apply) {
    ConfigHandler* handler = configHandler.get();
    if (handler == nullptr) return;
    // A value that does not read gives its default (logged by the store); the rest still loads.
    const std::array<engine::Ref<engine::Toggle>, 4> toggles{GrainToggle, BloomToggle, MotionBlurToggle, AmbientOccToggle};
    for (std::size_t i = 0; i < toggles.size(); ++i) setToggle(toggles[i], handler->Deserialize<bool>(kGraphic, kPostKeys[i]));
    QualityLevel = handler->Deserialize<int>(kGraphic, "GraphicQuality");
    // Goes before the details: if listeners are already attached, this can pull in a whole preset,
    // and the stored details below then replace it.
    setDropdown(QualityDropdown, QualityLevel);
    for (const Detail& detail : kDetails) {
        // Set directly as well as through the control, because applying reads the level, and the
        // control or its listener may not be there.
        this->*detail.level = handler->Deserialize<int>(kGraphic, detail.key);
        setDropdown(this->*detail.dropdown, this->*detail.level);
    }
    int distance = handler->Deserialize<int>(kGraphic, "ShadowDistance");
    // A stored "40" reads as 40 both ways and is kept. A stored "40.5" reads as 0 for the integer
    // and 40.5 for the float, so the mismatch is logged and 0 is used.
    if (const std::optional<std::string> text = handler->Deserialize(kGraphic, "ShadowDistance")) {
        // Stored as an integer; a fraction does not read as one, so it gives the default like any unreadable value.
        const std::optional<float> stored = Orvanthe::Helper::Parser::Parser::Convert<float>(*text);
        if (stored && *stored != static_cast<float>(distance)) {
            engine::log::warning("Options Warning: ShadowDistance \"" + *text + "\" is not a whole number; using the default 0");
            distance = 0;
        }
    }
    if (engine::Slider* s = ShadowDistanceSlider.get()) s->setValue(static_cast<float>(distance));
    if (engine::Slider* s = VolumeSlider.get()) s->setValue(handler->Deserialize<float>(kGame, "Volume"));
    if (engine::Slider* s = SensitivitySlider.get()) s->setValue(handler->Deserialize<float>(kGame, "Sensitivity"));
    // Needs the levels and toggles filled in above. It also lowers the detail flags, so onFrame
    // does not take them for changes by the player once isLoaded is set.
    ApplyGraphic(apply);
    isLoaded = true;
}

void UICustomOptions::SetGraphicSettings(int) {
    // The parameter is ignored; the choice is read from the drop-down, whose index is checked
    // before it is used on the entries.
    const engine::Dropdown* quality = QualityDropdown.get();
    if (quality == nullptr || !graphicSettings) return;
    const int selected = quality->value();
    if (selected < 0 || selected >= static_cast<int>(quality->options.size())) return;
    const std::string name = quality->options[static_cast<std::size_t>(selected)].text;
    for (const QualityLevels& preset : graphicSettings->qualityLevels) {
        // The entry "Custom" moves nothing unless a preset has that name. The loop does not stop
        // at a match: of two presets with one name, the later one has the last word.
        if (preset.QualityName != name) continue;
        // Each drop-down that moves records its index and flags itself through its listener.
        setDropdown(AntialiasingDropdown, static_cast<int>(preset.m_Antialiasing));
        setDropdown(AnisotropicDropdown, static_cast<int>(preset.m_AnisotropicFiltering));
        setDropdown(TextureQualityDropdown, static_cast<int>(preset.m_TextureQuality));
        setDropdown(BlendWeightsDropdown, static_cast<int>(preset.m_BlendWeights));
        setDropdown(VSyncDropdown, static_cast<int>(preset.m_VSync));
        setDropdown(ShadowResolutionDropdown, static_cast<int>(preset.m_ShadowResolution));
        setDropdown(ShadowQualityDropdown, static_cast<int>(preset.m_ShadowQuality));
        setDropdown(ShadowCascadesDropdown, static_cast<int>(preset.m_ShadowCascades));
        setDropdown(ShadowProjecionDropdown, static_cast<int>(preset.m_ShadowProjection));
        if (engine::Slider* s = ShadowDistanceSlider.get()) s->setValue(static_cast<float>(preset.m_ShadowDistance));
    }
}

// -- applying and writing --

void UICustomOptions::ApplyGraphic(bool serialize) {
    // Without storing, the flags are raised first so that all nine details are handled, whether or
    // not a control was moved.
    if (!serialize) {
        for (const Detail& detail : kDetails) this->*detail.changed = true;
    }
    if (postProcessing) {
        // Effects have no changed flags, so they are set from the toggles on each call.
        enableEffect<engine::Grain>(*postProcessing, toggleOn(GrainToggle));
        enableEffect<engine::Bloom>(*postProcessing, toggleOn(BloomToggle));
        enableEffect<engine::MotionBlur>(*postProcessing, toggleOn(MotionBlurToggle));
        enableEffect<engine::AmbientOcclusion>(*postProcessing, toggleOn(AmbientOccToggle));
    }
    if (fullscreenChanged) {
        engine::Screen::setFullScreen(fullscreen);
        fullscreenChanged = false;
    }
    if (resChanged) {
        if (ResolutionLevel >= 0 && ResolutionLevel < static_cast<int>(Resolutions.size())) {
            const engine::Vector2 size = Resolutions[static_cast<std::size_t>(ResolutionLevel)];
            // The mode is passed along, so a new size keeps the chosen full-screen state. Index 1
            // of 1920x1080, 1280x720 asks for 1280x720.
            engine::Screen::setResolution(static_cast<int>(size.x), static_cast<int>(size.y), fullscreen);
        } else {
            engine::log::warning("Options Warning: resolution " + std::to_string(ResolutionLevel) +
                                 " is not in the list; the screen keeps its size");
        }
        // Lowered for a refused index too, so the warning is not repeated on the next apply.
        resChanged = false;
    }
    applyRendererValues();
    if (serialize) SerializeGraphic();
}

void UICustomOptions::applyRendererValues() {
    using engine::QualitySettings;
    // Each flag is lowered once its value has been handled, even when inRange refused it, so later
    // calls leave that setting alone until it is flagged again. Level 2 here asks for 4 samples.
    if (antiaChanged) {
        QualitySettings::setAntiAliasing(ConvertAALevel(AntialiasingLevel));
        antiaChanged = false;
    }
    if (anisoChanged) {
        if (inRange(AnisotropicLevel, 2, "anisotropic filtering")) {
            QualitySettings::setAnisotropicFiltering(static_cast<engine::AnisotropicFiltering>(AnisotropicLevel));
        }
        anisoChanged = false;
    }
    if (tqChanged) {
        QualitySettings::setMasterTextureLimit(ConvertTQLevel(TextureQualityLevel));
        tqChanged = false;
    }
    if (bwChanged) {
        QualitySettings::setBlendWeights(static_cast<engine::SkinWeights>(ConvertBWLevel(BlendWeightsLevel)));
        bwChanged = false;
    }
    if (vsyncChanged) {
        if (inRange(VSyncLevel, 4, "vertical sync")) QualitySettings::setVSyncCount(VSyncLevel);
        vsyncChanged = false;
    }
    if (swResChanged) {
        if (inRange(ShadowResolutionLevel, 3, "shadow resolution")) {
            QualitySettings::setShadowResolution(static_cast<engine::ShadowResolution>(ShadowResolutionLevel));
        }
        swResChanged = false;
    }
    if (swQChanged) {
        if (inRange(ShadowQualityLevel, 2, "shadow quality")) {
            QualitySettings::setShadows(static_cast<engine::ShadowQuality>(ShadowQualityLevel));
        }
        swQChanged = false;
    }
    if (swCasChanged) {
        QualitySettings::setShadowCascades(ConvertSCLevel(ShadowCascadesLevel));
        swCasChanged = false;
    }
    if (swProjChanged) {
        if (inRange(ShadowProjecionLevel, 1, "shadow projection")) {
            QualitySettings::setShadowProjection(static_cast<engine::ShadowProjection>(ShadowProjecionLevel));
        }
        swProjChanged = false;
    }
}

void UICustomOptions::SerializeGraphic() {
    ConfigHandler* handler = configHandler.get();
    // Without its graphics controls the screen has no values of its own to store, and writing the
    // fallbacks would replace the player's settings with zeros.
    if (handler == nullptr || QualityDropdown.get() == nullptr) return;
    Orvanthe::Configuration::ConfigSection values;
    const std::array<engine::Ref<engine::Toggle>, 4> toggles{GrainToggle, BloomToggle, MotionBlurToggle, AmbientOccToggle};
    // What is stored is what the controls show, whether or not it was flagged as changed.
    for (std::size_t i = 0; i < toggles.size(); ++i) values[kPostKeys[i]] = Config::ToText(toggleOn(toggles[i]));
    const engine::Dropdown* quality = QualityDropdown.get();
    values["GraphicQuality"] = std::to_string(quality != nullptr ? quality->value() : QualityLevel);
    for (const Detail& detail : kDetails) {
        const engine::Dropdown* d = (this->*detail.dropdown).get();
        // A missing drop-down falls back to the level held, so a value loaded earlier is written
        // back and not lost.
        values[detail.key] = std::to_string(d != nullptr ? d->value() : this->*detail.level);
    }
    values["ShadowDistance"] = Config::ToText(sliderValue(ShadowDistanceSlider));
    handler->Serialize(kGraphic, values);
}

void UICustomOptions::ApplyGeneral() {
    ConfigHandler* handler = configHandler.get();
    if (handler == nullptr) return;
    // Together with the graphic section, this one makes UpdateOptions read the stored settings on
    // a later start.
    handler->Serialize(kGame, "Volume", sliderValue(VolumeSlider));
    handler->Serialize(kGame, "Sensitivity", sliderValue(SensitivitySlider));
}

void UICustomOptions::ApplyControls() {
    if (InputController* inputs = getComponent<InputController>()) {
        inputs->RefreshInputs();
    } else {
        engine::log::error("Options Error: InputController script does not found!");
    }
}

void UICustomOptions::ApplyAllSettings() {
    ApplyGeneral();
    // With true, the details flagged since the last apply are handled first, and then the graphics
    // values are stored.
    ApplyGraphic(true);
    ApplyControls();
    if (ConfigHandler* handler = configHandler.get()) handler->ShowSpinner(1.5f);
}

void UICustomOptions::Rewrite() {
    if (InputController* inputs = inputController.get()) inputs->Rewrite(RewriteKeycode);
    // The prompt is closed even when the input controller is gone.
    if (engine::GameObject* prompt = DuplicateInputGo.get()) prompt->setActive(false);
}

void UICustomOptions::BackRewrite() {
    if (InputController* inputs = inputController.get()) inputs->BackRewrite();
    if (engine::GameObject* prompt = DuplicateInputGo.get()) prompt->setActive(false);
}

// -- conversions --

int UICustomOptions::ConvertAALevel(int level) {
    // Drop-down index to sample count: 0, 1, 2, 3 give 0, 2, 4, 8, and an unknown index gives 0.
    switch (level) {
        case 1: return 2;
        case 2: return 4;
        case 3: return 8;
        default: return 0;
    }
}

// The scale runs backwards: index 0 gives limit 3 and index 3 gives 0. An index outside 0 to 3
// also gives 0.
int UICustomOptions::ConvertTQLevel(int level) { return level >= 0 && level <= 3 ? 3 - level : 0; }

int UICustomOptions::ConvertBWLevel(int level) {
    // The result is cast to the engine's enumeration, so these numbers have to be its values:
    // index 2 gives 4.
    switch (level) {
        case 0: return 1;
        case 1: return 2;
        case 2: return 4;
        default: return 0;
    }
}

int UICustomOptions::ConvertSCLevel(int level) {
    // Index 1 gives 2 cascades and index 2 gives 4; index 0 and unknown ones give 0.
    switch (level) {
        case 1: return 2;
        case 2: return 4;
        default: return 0;
    }
}

int UICustomOptions::DDAntialiasingLevel(int samples) {
    // Inverse of ConvertAALevel: 8 samples select index 3. A count without an entry, such as 16,
    // selects 0.
    switch (samples) {
        case 2: return 1;
        case 4: return 2;
        case 8: return 3;
        default: return 0;
    }
}

// Same formula as ConvertTQLevel, since 3 - x undoes itself: limit 1 gives index 2, and index 2
// gives limit 1. A limit above 3 selects index 0.
int UICustomOptions::DDTextureQuality(int limit) { return limit >= 0 && limit <= 3 ? 3 - limit : 0; }

int UICustomOptions::DDBlendWeightsLevel(int bones) {
    // Inverse of ConvertBWLevel for 1, 2 and 4 bones; any other count also selects index 0.
    switch (bones) {
        case 4: return 2;
        case 2: return 1;
        default: return 0;
    }
}

int UICustomOptions::DDSCascadesLevel(int cascades) {
    // Inverse of ConvertSCLevel: 4 cascades select index 2, 2 select 1, and other counts select 0.
    switch (cascades) {
        case 4: return 2;
        case 2: return 1;
        default: return 0;
    }
}

void UICustomOptions::describe(engine::TypeInfo<UICustomOptions>& t) {
    using O = UICustomOptions;
    // Registered with t.field, not t.saveable, so none of these carries the mark for full saves;
    // the stored choices go through the configuration. The names are plain strings, so renaming a
    // member does not rename its entry.
    t.field("configHandler", &O::configHandler);
    t.field("inputController", &O::inputController);
    t.field("postProcessing", &O::postProcessing);
    t.field("graphicSettings", &O::graphicSettings);
    t.field("DuplicateInputGo", &O::DuplicateInputGo);
    t.field("ApplyButton", &O::ApplyButton);
    t.field("BackButton", &O::BackButton);
    t.field("VolumeSlider", &O::VolumeSlider);
    t.field("SensitivitySlider", &O::SensitivitySlider);
    t.field("ShadowDistanceSlider", &O::ShadowDistanceSlider);
    t.field("shadowDistanceText", &O::shadowDistanceText);
    t.field("GrainToggle", &O::GrainToggle);
    t.field("BloomToggle", &O::BloomToggle);
    t.field("MotionBlurToggle", &O::MotionBlurToggle);
    t.field("AmbientOccToggle", &O::AmbientOccToggle);
    t.field("FullscreenToggle", &O::FullscreenToggle);
    t.field("ResolutionDropdown", &O::ResolutionDropdown);
    t.field("ResolutionLevel", &O::ResolutionLevel);
    t.field("resChanged", &O::resChanged);
    t.field("QualityDropdown", &O::QualityDropdown);
    t.field("QualityLevel", &O::QualityLevel);
    t.field("qChanged", &O::qChanged);
    t.field("AntialiasingDropdown", &O::AntialiasingDropdown);
    t.field("AntialiasingLevel", &O::AntialiasingLevel);
    t.field("antiaChanged", &O::antiaChanged);
    t.field("AnisotropicDropdown", &O::AnisotropicDropdown);
    t.field("AnisotropicLevel", &O::AnisotropicLevel);
    t.field("anisoChanged", &O::anisoChanged);
    t.field("TextureQualityDropdown", &O::TextureQualityDropdown);
    t.field("TextureQualityLevel", &O::TextureQualityLevel);
    t.field("tqChanged", &O::tqChanged);
    t.field("BlendWeightsDropdown", &O::BlendWeightsDropdown);
    t.field("BlendWeightsLevel", &O::BlendWeightsLevel);
    t.field("bwChanged", &O::bwChanged);
    t.field("VSyncDropdown", &O::VSyncDropdown);
    t.field("VSyncLevel", &O::VSyncLevel);
    t.field("vsyncChanged", &O::vsyncChanged);
    t.field("ShadowResolutionDropdown", &O::ShadowResolutionDropdown);
    t.field("ShadowResolutionLevel", &O::ShadowResolutionLevel);
    t.field("swResChanged", &O::swResChanged);
    t.field("ShadowQualityDropdown", &O::ShadowQualityDropdown);
    t.field("ShadowQualityLevel", &O::ShadowQualityLevel);
    t.field("swQChanged", &O::swQChanged);
    t.field("ShadowCascadesDropdown", &O::ShadowCascadesDropdown);
    t.field("ShadowCascadesLevel", &O::ShadowCascadesLevel);
    t.field("swCasChanged", &O::swCasChanged);
    t.field("ShadowProjecionDropdown", &O::ShadowProjecionDropdown);
    t.field("ShadowProjecionLevel", &O::ShadowProjecionLevel);
    t.field("swProjChanged", &O::swProjChanged);
    t.field("fullscreenChanged", &O::fullscreenChanged);
    t.field("fullscreen", &O::fullscreen);
    t.field("RewriteKeycode", &O::RewriteKeycode);
    t.field("custom", &O::custom);
    t.field("isLoaded", &O::isLoaded);
    t.field("Resolutions", &O::Resolutions);

    t.method("ApplyAllSettings", &O::ApplyAllSettings);
    t.method("Rewrite", &O::Rewrite);
    t.method("BackRewrite", &O::BackRewrite);
    t.method("OnFullscreenChange", &O::OnFullscreenChange);
    t.method("OnResolutionDropdownChange", &O::OnResolutionDropdownChange);
    t.method("OnQualityDropdownChange", &O::OnQualityDropdownChange);
    t.method("OnAntialiasingDropdownChange", &O::OnAntialiasingDropdownChange);
    t.method("OnAnisotropicDropdownChange", &O::OnAnisotropicDropdownChange);
    t.method("OnTextureQualityDropdownChange", &O::OnTextureQualityDropdownChange);
    t.method("OnBlendWeightsDropdownChange", &O::OnBlendWeightsDropdownChange);
    t.method("OnVSyncDropdownChange", &O::OnVSyncDropdownChange);
    t.method("OnShadowResolutionDropdownChange", &O::OnShadowResolutionDropdownChange);
    t.method("OnShadowQualityDropdownChange", &O::OnShadowQualityDropdownChange);
    t.method("OnShadowCascadesDropdownChange", &O::OnShadowCascadesDropdownChange);
    t.method("OnShadowProjecionDropdownChange", &O::OnShadowProjecionDropdownChange);
    t.method("SetResolutions", &O::SetResolutions);
    t.method("SetQualities", &O::SetQualities);
    t.method("UpdateOptions", &O::UpdateOptions);
    t.method("DeserializeSettings", &O::DeserializeSettings);
    t.method("SerializeGraphic", &O::SerializeGraphic);
    t.method("ApplyGeneral", &O::ApplyGeneral);
    t.method("ApplyGraphic", &O::ApplyGraphic);
    t.method("ApplyControls", &O::ApplyControls);
    t.method("SetGraphicSettings", &O::SetGraphicSettings);
    t.method("GetCurrentResolution", &O::GetCurrentResolution);
    t.method("GetCustomQuality", &O::GetCustomQuality);
    t.method("SetDropdownListeners", &O::SetDropdownListeners);
    t.method("ConvertAALevel", &O::ConvertAALevel);
    t.method("ConvertTQLevel", &O::ConvertTQLevel);
    t.method("ConvertBWLevel", &O::ConvertBWLevel);
    t.method("ConvertSCLevel", &O::ConvertSCLevel);
    t.method("DDAntialiasingLevel", &O::DDAntialiasingLevel);
    t.method("DDTextureQuality", &O::DDTextureQuality);
    t.method("DDBlendWeightsLevel", &O::DDBlendWeightsLevel);
    t.method("DDSCascadesLevel", &O::DDSCascadesLevel);
}

/*
 * Runs the oil lantern held in the hand: its light, flame, oil level and HUD icon. ItemSwitcher's
 * messages start the fades ShowLantern and HideLantern, and onFrame burns oil while isSelected is
 * true, lowering the light one step at a time through ReduceLightIntensity. The sequences change
 * the light directly but the flame only through FlameTint, which onFrame copies to the material.
 * isSelecting and isSelected together decide whether the model stays visible. onCreate has to take
 * the lantern's own light and oil values before anything dims it or a save is loaded, because
 * refills return to them.
 */
#include "game/items/lantern_item.hpp"

#include <charconv>
#include <cmath>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"
#include "engine/scene/resources.hpp"
#include "game/framework/input_controller.hpp"
#include "game/framework/save_helper.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/hand_items.hpp"
#include "game/items/inventory.hpp"
#include "game/items/item_switcher.hpp"
#include "game/presentation/ui_fader.hpp"

namespace {

constexpr float kLanternHudFadeSpeed = 2.0f;
/// Intensity per second of the dimming at each oil step.
constexpr float kStepDimSpeed = 0.15f;
/// The put-away fade ends below this intensity.
constexpr float kHiddenIntensity = 0.01f;
constexpr std::string_view kTint = "_TintColor";
/// The resource folder of the oil icons. Its pictures are the sprites of the content file named
/// after the folder ("Icons/OilPercentagle.json"), each under its icon name.
constexpr std::string_view kIconFolder = "Icons/OilPercentagle/";

std::string iconReference(const std::string& name) {
    std::string reference(kIconFolder.substr(0, kIconFolder.size() - 1));
    return reference + ".json#" + name;
}

/// A level as a number is written: whole numbers without a decimal point ("100"), others in full.
std::string numberText(float value) {
    // std::to_chars writes the shortest text that reads back as the same float, so 62.5 gives
    // "62.5" and 32 characters are plenty. It adds no terminating zero, hence the string built
    // from the two pointers.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text), value);
    return std::string(text, result.ptr);
}

float roundTwoDecimals(float value) { return engine::mathf::round(value * 100.0f) / 100.0f; }

}  // namespace

// -- lifecycle --------------------------------------------------------------------------------------

void LanternItem::onCreate() {
    if (engine::GameObject* model = LanternGO.get()) {
        anim = model->getComponent<engine::Animation>();
        audioS = model->getComponent<engine::AudioSource>();
    }
    scriptManager = hand_items::rigRegistry(*this);
    switcher = hand_items::rigSwitcher(*this);
    // The lantern's own values are taken before the level's save is restored at the first frame, so
    // the restored ones stay and a refill gives the lantern's full level, not the level of the save.
    defaultOilPercentagle = oilPercentage;
    // Read before setLight(0.0f) below, which would otherwise leave 0 as the full brightness.
    const float intensity = LanternLight ? LanternLight->intensity : 0.0f;
    fullIntnesity = intensity;
    oldIntensity = intensity;
    reduceIntensity = intensity;
    if (engine::Renderer* mesh = flame()) {
        if (std::shared_ptr<engine::Material> material = mesh->material()) FlameTint = material->getColor(kTint);
    }
    FlameTint.a = 0.0f;
    setLight(0.0f);
    currentSprite = spritePrefix + numberText(oilPercentage);
    // The oil level at which the next dimming step falls due: 95 for 100 oil and a rate of 5.
    reductionFactor = oilPercentage - lightReductionRate;
}

void LanternItem::onFirstFrame() {
    ZEMT_GameManager* gm = nullptr;
    if (ScriptManager* registry = scriptManager.get()) {
        inputControl = registry->GetScript<InputController>();
        // The field Inventory hides the class of that name inside this method, so the type needs
        // the leading "::".
        Inventory = registry->GetScript<::Inventory>();
        gm = registry->GetScript<ZEMT_GameManager>();
    }
    if (gm != nullptr) {
        if (engine::GameObject* ui = gm->OilRemaining.get()) OilSprite = ui->getComponent<engine::Image>();
    }
    if (ItemSwitcher* items = switcher.get()) switcherID = items->GetIDByObject(&gameObject());
    // Gives the shared fade colour the icon's own colour to start from, since onFrame paints the
    // icon with it while showSprite is set.
    if (engine::Image* icon = OilSprite.get()) UIFader::fadeColor = icon->color;
    hand_items::setClipSpeed(anim.get(), DrawAnim, DrawSpeed);
    hand_items::setClipSpeed(anim.get(), HideAnim, HideSpeed);
    hand_items::setClipSpeed(anim.get(), ReloadAnim, ReloadSpeed);
    // Written as a negated test, so NaN is reported too. ShowLantern and ReloadLantern raise the
    // light by these speeds until it passes a target; with a speed of 0 it would stay below and
    // the loop would go on.
    if (!(hideIntensitySpeed > 0.0f) || !(oilReloadSpeed > 0.0f)) {
        engine::log::warning(gameObject().name() +
                             ": LanternItem needs hideIntensitySpeed and oilReloadSpeed above 0; its draw or refill will not end");
    }
}

void LanternItem::onFrame() {
    const float dt = engine::Time::deltaTime();
    if (InputController* input = inputControl.get(); input != nullptr && input->HasInputs()) {
        UseItemKey = input->GetInput("Flashlight");
    }
    CanReload = oilPercentage < canReloadPercent;

    // A refill does not hold the key back here, as it does the flashlight's.
    ItemSwitcher* items = switcher.get();
    if (hand_items::takeLightKey(true, Inventory.get(), items, lanternInventoryID, switcherID, UseItemKey, anim.get(), isPressed)) {
        // currentItem is checked as well because ShowLantern sets isSelected only when its fade
        // ends: a key press during the draw puts the lantern away instead of drawing it again.
        if (isSelected || items->currentItem == switcherID) Deselect();
        else items->selectItem(switcherID);
    }

    if (isSelected) {
        if (oilPercentage > 0.0f) {
            // A full 100 lasts oilLifeInSec seconds; with 200 that is 0.5 points a second.
            oilPercentage -= 100.0f / oilLifeInSec * dt;
            // With 100 oil and a rate of 5, the first step comes at 95: reductionFactor goes to
            // 90, the target brightness drops by 0.05, and iconName gives 90 + 5, so "95" after
            // the prefix. At most one step is taken per frame.
            if (oilPercentage <= reductionFactor) {
                reductionFactor -= lightReductionRate;
                reduceIntensity -= lightReductionRate / 100.0f;
                startSequence("ReduceLightIntensity", ReduceLightIntensity());
                currentSprite = iconName();
            }
        }
        showIcon();
    }
    // HideLantern clears isSelected only at its end, so a fully drawn lantern keeps its model and
    // light active through the put-away fade.
    if (!isSelected && !isSelecting) {
        if (engine::Light* light = LanternLight.get()) light->gameObject().setActive(false);
        if (engine::GameObject* model = LanternGO.get()) model->setActive(false);
    }
    if (showSprite) {
        if (engine::Image* icon = OilSprite.get()) icon->color = UIFader::fadeColor;
    }
    oilPercentage = engine::mathf::clamp(oilPercentage, 0.0f, 100.0f);
    // Clamped only after the icon is chosen: with a rate of 5 the last step takes reductionFactor
    // from 0 to -5, and iconName gives -5 + 5 = 0. Clamped earlier, the icon would read 5.
    reductionFactor = engine::mathf::clamp(reductionFactor, 0.0f, 100.0f);
    if (engine::Renderer* mesh = flame()) {
        if (std::shared_ptr<engine::Material> material = mesh->material()) material->setColor(kTint, FlameTint);
    }
}

// -- helpers ----------------------------------------------------------------------------------------

std::string LanternItem::iconName() const {
    return spritePrefix + std::to_string(engine::mathf::roundToInt(reductionFactor + lightReductionRate));
}

void LanternItem::showIcon() {
    engine::Image* image = OilSprite.get();
    if (image == nullptr) return;
    // Loads only when the name has changed. A load that yields no sprite is remembered too, so it
    // is not tried again every frame.
    if (!iconLoaded_ || loadedSprite_ != currentSprite) {
        loadedSprite_ = currentSprite;
        loadedIcon_ = engine::Resources::load<engine::Sprite>(iconReference(currentSprite));
        iconLoaded_ = true;
    }
    image->sprite = loadedIcon_;
}

void LanternItem::setLight(float intensity) {
    if (engine::Light* light = LanternLight.get()) light->intensity = intensity;
}

// Light and flame move by the same amount here, unlike setLight, which leaves the flame alone.
void LanternItem::addLight(float delta) {
    if (engine::Light* light = LanternLight.get()) light->intensity += delta;
    FlameTint.a += delta;
}

engine::Renderer* LanternItem::flame() const {
    engine::Light* light = LanternLight.get();
    if (light == nullptr || light->transform().childCount() == 0) return nullptr;
    return light->transform().getChild(0)->gameObject().getComponent<engine::Renderer>();
}

void LanternItem::playSound(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (engine::AudioSource* source = audioS.get(); source != nullptr && clip) source->playOneShot(clip, volume);
}

// -- the switcher's messages ------------------------------------------------------------------------

void LanternItem::Select() {
    // Has to be set before the next onFrame, which would otherwise switch the model off again
    // while isSelected is still false.
    isSelecting = true;
    showSprite = true;
    if (engine::GameObject* model = LanternGO.get()) model->setActive(true);
    if (engine::Light* light = LanternLight.get()) light->gameObject().setActive(true);
    hand_items::playClip(anim.get(), DrawAnim);
    playSound(ShowSound, ShowVolume);
    startSequence(UIFader::FadeIn(kLanternHudFadeSpeed));
    // A put-away still fading would fight this fade and hide the lantern again once it is out.
    stopSequence("HideLantern");
    startSequence("ShowLantern", ShowLantern());
}

void LanternItem::Deselect() {
    isSelecting = false;
    // Kept before HideLantern runs the light down to 0, so that the next ShowLantern climbs back
    // to this brightness.
    oldIntensity = LanternLight ? LanternLight->intensity : 0.0f;
    playSound(HideSound, HideVolume);
    engine::GameObject* model = LanternGO.get();
    if (model == nullptr || !model->activeSelf()) return;
    startSequence(UIFader::FadeOut(kLanternHudFadeSpeed));
    // A draw still fading in would hold the light up against this fade for ever.
    stopSequence("ShowLantern");
    startSequence("HideLantern", HideLantern());
}

// Cuts the light at once without a fade. With both flags false, the next onFrame deactivates the
// model and the light object.
void LanternItem::Disable() {
    setLight(0.0f);
    isSelecting = false;
    showSprite = false;
    isSelected = false;
    // A fade left running would mark the hidden lantern out again, burning oil while put away.
    stopSequence("ShowLantern");
    stopSequence("HideLantern");
}

// Skips the fade and sets isSelected directly, so oil burns from the next onFrame. OnLoad restores
// the light only when isSelected is already set, so this message has to come first.
void LanternItem::LoaderSetItemEnabled() {
    if (engine::GameObject* model = LanternGO.get()) model->setActive(true);
    hand_items::playClip(anim.get(), IdleAnim);
    isSelected = true;
}

void LanternItem::Reload() {
    engine::GameObject* model = LanternGO.get();
    if (model == nullptr || !model->activeSelf() || !(oilPercentage < canReloadPercent) || isReloading) return;
    isReloading = true;
    startSequence("ReloadLantern", ReloadLantern());
}

// -- sequences --------------------------------------------------------------------------------------

engine::Sequence LanternItem::ReduceLightIntensity() {
    // reduceIntensity is read afresh on every pass, so a further oil step lowers the goal of a
    // fade already running. From 1.0 to 0.95 takes about a third of a second at 0.15 per second.
    while (LanternLight && LanternLight->intensity >= reduceIntensity) {
        addLight(-kStepDimSpeed * engine::Time::deltaTime());
        co_await engine::nextFrame();
    }
    setLight(roundTwoDecimals(reduceIntensity));
}

engine::Sequence LanternItem::ShowLantern() {
    while (LanternLight && LanternLight->intensity <= oldIntensity) {
        addLight(hideIntensitySpeed * engine::Time::deltaTime());
        co_await engine::nextFrame();
    }
    // The last frame overshoots, so light and flame are both set to the exact value. isSelected
    // comes last: a first draw burns no oil while it fades in.
    setLight(oldIntensity);
    FlameTint.a = oldIntensity;
    isSelected = true;
}

engine::Sequence LanternItem::HideLantern() {
    hand_items::playClip(anim.get(), HideAnim);
    while (LanternLight && LanternLight->intensity >= kHiddenIntensity) {
        addLight(-hideIntensitySpeed * engine::Time::deltaTime());
        co_await engine::nextFrame();
    }
    setLight(0.0f);
    // The clip may outlast the fade; clearing isSelected earlier would let onFrame hide the model
    // in mid-animation.
    co_await engine::until([this] { return !hand_items::clipsPlaying(anim.get()); });
    isSelected = false;
    showSprite = false;
}

engine::Sequence LanternItem::ReloadLantern() {
    hand_items::playClip(anim.get(), ReloadAnim);
    co_await engine::seconds(timeWaitToReload);
    playSound(ReloadOilSound, ReloadVolume);
    while (LanternLight && LanternLight->intensity <= fullIntnesity) {
        LanternLight->intensity += oilReloadSpeed * engine::Time::deltaTime();
        co_await engine::nextFrame();
    }
    oilPercentage = defaultOilPercentagle;
    // With a full level of 100 and a rate of 5 this gives 95, and iconName then returns the name
    // for 100. It therefore has to precede the currentSprite line.
    reductionFactor = defaultOilPercentagle - lightReductionRate;
    setLight(fullIntnesity);
    reduceIntensity = fullIntnesity;
    FlameTint.a = fullIntnesity;
    currentSprite = iconName();
    isReloading = false;
}

// -- saving -----------------------------------------------------------------------------------------

void LanternItem::OnSave() {
    SaveHelper* helper = hand_items::saveHelper(*this);
    if (helper == nullptr) return;
    // oldIntensity is the brightness the next draw climbs to, while the flame's alpha follows the
    // light as it is now.
    helper->SetArray({{"lightPercentage", oilPercentage}, {"lightIntensity", oldIntensity}, {"flameAlpha", FlameTint.a}});
}

void LanternItem::OnLoad(std::string record) {
    const std::string& name = gameObject().name();
    const std::optional<engine::Json> values = hand_items::readRecord(record, name);
    if (!values) return;
    if (auto oil = hand_items::readNumber(*values, "lightPercentage", name)) oilPercentage = engine::mathf::clamp(*oil, 0.0f, 100.0f);
    if (auto intensity = hand_items::readNumberIn(*values, "lightIntensity", name, 0.0f, hand_items::kLargestStoredScale)) {
        oldIntensity = *intensity;
    }
    if (auto alpha = hand_items::readNumberIn(*values, "flameAlpha", name, 0.0f, 1.0f)) FlameTint.a = *alpha;
    // Not stored but worked out again: 62 oil with a rate of 5 puts the next step at 57.
    reductionFactor = oilPercentage - lightReductionRate;
    // Drawn by the loader: it burns at the light it had, which the flame's alpha follows.
    if (isSelected) {
        setLight(FlameTint.a);
        reduceIntensity = FlameTint.a;
    }
}

// Includes the message names that ItemSwitcher sends, other than "WallHit". The icon cache is left
// out, since showIcon fills it again when needed.
void LanternItem::describe(engine::TypeInfo<LanternItem>& t) {
    using L = LanternItem;
    t.field("scriptManager", &L::scriptManager);
    t.field("inputControl", &L::inputControl);
    t.field("switcher", &L::switcher);
    t.field("Inventory", &L::Inventory);
    t.field("anim", &L::anim);
    t.field("audioS", &L::audioS);
    t.field("OilSprite", &L::OilSprite);
    t.field("LanternLight", &L::LanternLight);
    t.field("spritePrefix", &L::spritePrefix);
    t.field("oilLifeInSec", &L::oilLifeInSec);
    t.field("oilPercentage", &L::oilPercentage);
    t.field("lightReductionRate", &L::lightReductionRate);
    t.field("canReloadPercent", &L::canReloadPercent);
    t.field("hideIntensitySpeed", &L::hideIntensitySpeed);
    t.field("oilReloadSpeed", &L::oilReloadSpeed);
    t.field("timeWaitToReload", &L::timeWaitToReload);
    t.field("lanternInventoryID", &L::lanternInventoryID);
    t.field("switcherID", &L::switcherID);
    t.field("LanternGO", &L::LanternGO);
    t.field("DrawAnim", &L::DrawAnim);
    t.field("HideAnim", &L::HideAnim);
    t.field("ReloadAnim", &L::ReloadAnim);
    t.field("IdleAnim", &L::IdleAnim);
    t.field("DrawSpeed", &L::DrawSpeed);
    t.field("HideSpeed", &L::HideSpeed);
    t.field("ReloadSpeed", &L::ReloadSpeed);
    t.field("ShowSound", &L::ShowSound);
    t.field("HideSound", &L::HideSound);
    t.field("ReloadOilSound", &L::ReloadOilSound);
    t.field("ShowVolume", &L::ShowVolume);
    t.field("HideVolume", &L::HideVolume);
    t.field("ReloadVolume", &L::ReloadVolume);
    t.field("UseItemKey", &L::UseItemKey);
    t.field("showSprite", &L::showSprite);
    t.field("isSelected", &L::isSelected);
    t.field("isSelecting", &L::isSelecting);
    t.field("isReloading", &L::isReloading);
    t.field("isPressed", &L::isPressed);
    t.field("reductionFactor", &L::reductionFactor);
    t.field("reduceIntensity", &L::reduceIntensity);
    t.field("oldIntensity", &L::oldIntensity);
    t.field("fullIntnesity", &L::fullIntnesity);
    t.field("defaultOilPercentagle", &L::defaultOilPercentagle);
    t.field("currentSprite", &L::currentSprite);
    t.field("FlameTint", &L::FlameTint);
    t.field("CanReload", &L::CanReload);
    t.method("Select", &L::Select);
    t.method("Deselect", &L::Deselect);
    t.method("Disable", &L::Disable);
    t.method("LoaderSetItemEnabled", &L::LoaderSetItemEnabled);
    t.method("Reload", &L::Reload);
    t.method("OnSave", &L::OnSave);
    t.method("OnLoad", &L::OnLoad);
    t.sequence("ReduceLightIntensity", &L::ReduceLightIntensity);
    t.sequence("ShowLantern", &L::ShowLantern);
    t.sequence("HideLantern", &L::HideLantern);
    t.sequence("ReloadLantern", &L::ReloadLantern);
}

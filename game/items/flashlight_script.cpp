/*
 * Runs a hand-held flashlight: its battery drains while the beam is on, and the charge sets both
 * the beam's strength and the battery icon. The key goes through the item switcher, whose messages
 * draw or hide the model. Each frame onFrame applies the flags isOn and isSelected, which the
 * messages and sequences merely set. Hiding and reloading are sequences that wait for their clip
 * before they finish the change. The charge alone is saved, and a reload returns it to the value
 * held at creation.
 */
#include "game/items/flashlight_script.hpp"

#include <array>

#include "engine/core/field_codecs.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"
#include "game/framework/input_controller.hpp"
#include "game/framework/save_helper.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/hand_items.hpp"
#include "game/items/inventory.hpp"
#include "game/items/item_switcher.hpp"
#include "game/presentation/ui_fader.hpp"

namespace {

// Passed to both fades of the battery icon, so it appears and disappears at the same rate.
constexpr float kHudFadeSpeed = 2.0f;

/// The bands from 95 down to 10: a charge above top - 5 and at most top shows that icon.
struct Band {
    // Upper edge of the band in percent; divided by 100 it is also the beam intensity aimed for.
    float top;
    std::shared_ptr<engine::Sprite> BatterySpritesClass::*icon;
};
using B = BatterySpritesClass;
// Together the bands cover every charge above 5 and up to 95 without gap or overlap. A charge of
// 52 falls in the band with top 55, since 50 < 52 <= 55. The icons for 100, 5 and 0 are chosen
// directly in showLevel.
constexpr std::array<Band, 18> kBands{{{95, &B::Battery_95}, {90, &B::Battery_90}, {85, &B::Battery_85},
                                       {80, &B::Battery_80}, {75, &B::Battery_75}, {70, &B::Battery_70},
                                       {65, &B::Battery_65}, {60, &B::Battery_60}, {55, &B::Battery_55},
                                       {50, &B::Battery_50}, {45, &B::Battery_45}, {40, &B::Battery_40},
                                       {35, &B::Battery_35}, {30, &B::Battery_30}, {25, &B::Battery_25},
                                       {20, &B::Battery_20}, {15, &B::Battery_15}, {10, &B::Battery_10}}};
static_assert(kBands.size() == (95 - 10) / 5 + 1, "one band per 5 points from 95 down to 10");

}  // namespace

void BatterySpritesClass::describe(engine::TypeInfo<BatterySpritesClass>& t) {
    t.field("Battery_0_red", &B::Battery_0_red);
    t.field("Battery_5", &B::Battery_5);
    t.field("Battery_10", &B::Battery_10);
    t.field("Battery_15", &B::Battery_15);
    t.field("Battery_20", &B::Battery_20);
    t.field("Battery_25", &B::Battery_25);
    t.field("Battery_30", &B::Battery_30);
    t.field("Battery_35", &B::Battery_35);
    t.field("Battery_40", &B::Battery_40);
    t.field("Battery_45", &B::Battery_45);
    t.field("Battery_50", &B::Battery_50);
    t.field("Battery_55", &B::Battery_55);
    t.field("Battery_60", &B::Battery_60);
    t.field("Battery_65", &B::Battery_65);
    t.field("Battery_70", &B::Battery_70);
    t.field("Battery_75", &B::Battery_75);
    t.field("Battery_80", &B::Battery_80);
    t.field("Battery_85", &B::Battery_85);
    t.field("Battery_90", &B::Battery_90);
    t.field("Battery_95", &B::Battery_95);
    t.field("Battery_100", &B::Battery_100);
}

// -- lifecycle --------------------------------------------------------------------------------------

void FlashlightScript::onCreate() {
    // The animation component is fetched from the model, which then starts hidden until Select or
    // LoaderSetItemEnabled shows it.
    if (engine::GameObject* model = FlashlightGO.get()) {
        AnimationComp = model->getComponent<engine::Animation>();
        model->setActive(false);
    }
    scriptManager = hand_items::rigRegistry(*this);
    switcher = hand_items::rigSwitcher(*this);
    // Taken before the level's save is restored at the first frame: a refill gives the flashlight's
    // own charge, never the charge a save happened to hold.
    defaultLightPercentagle = batteryPercentage;
}

void FlashlightScript::onFirstFrame() {
    if (ScriptManager* registry = scriptManager.get()) {
        inputManager = registry->GetScript<InputController>();
        gameManager = registry->GetScript<ZEMT_GameManager>();
        inventory = registry->GetScript<Inventory>();
    }
    // The switcher knows items by number; toggleKey compares this one with its current item and
    // passes it on to select the flashlight.
    if (ItemSwitcher* items = switcher.get()) switcherID = items->GetIDByObject(&gameObject());
    if (ZEMT_GameManager* gm = gameManager.get()) {
        BatterySpriteUI = gm->BatteryRemaining;
        if (engine::GameObject* ui = BatterySpriteUI.get()) BatterySprite = ui->getComponent<engine::Image>();
    }
    // The shared fade colour starts from the icon's own, because onFrame copies it back to the
    // icon while the flashlight is selected.
    if (engine::Image* icon = BatterySprite.get()) UIFader::fadeColor = icon->color;
    engine::Animation* clips = AnimationComp.get();
    hand_items::setClipSpeed(clips, DrawAnim, DrawSpeed);
    hand_items::setClipSpeed(clips, HideAnim, HideSpeed);
    hand_items::setClipSpeed(clips, ReloadAnim, ReloadSpeed);
}

// The order matters: the key may change the flags, the beam then follows isOn, and the drain comes
// before showLevel so that icon and strength match the new charge.
void FlashlightScript::onFrame() {
    const float dt = engine::Time::deltaTime();
    if (InputController* input = inputManager.get(); input != nullptr && input->HasInputs()) {
        UseItemKey = input->GetInput("Flashlight");
    }
    // Taken before this frame's drain, so it can lag one frame behind; Reload tests the charge
    // itself instead.
    CanReload = batteryPercentage < canReloadPercent;
    toggleKey();
    if (isSelected) {
        // Comes before showLevel, which paints the icon red on an almost empty battery and has to
        // win.
        if (engine::Image* icon = BatterySprite.get()) icon->color = UIFader::fadeColor;
    }
    if (engine::Light* beam = LightObject.get()) beam->setEnabled(isOn);
    // Spreads 100 points over batteryLifeInSec seconds: with a life of 200 s, a frame of 0.02 s
    // costs 0.01 points. The clamp below stops the charge at 0. An empty battery leaves isOn set;
    // the beam fades through its intensity.
    if (isOn) batteryPercentage -= 100.0f / batteryLifeInSec * dt;
    batteryPercentage = engine::mathf::clamp(batteryPercentage, 0.0f, 100.0f);
    showLevel(dt);
}

// The press is turned down during a reload. Past the early return the switcher is used without a
// test, so takeLightKey may return true only when there is one.
void FlashlightScript::toggleKey() {
    ItemSwitcher* items = switcher.get();
    if (!hand_items::takeLightKey(!isReloading, inventory.get(), items, FlashlightInventoryID, switcherID, UseItemKey,
                                  AnimationComp.get(), isPressed)) {
        return;
    }
    // Pressing the key with the flashlight out puts it away; otherwise the switcher is asked to
    // bring it out, so that it can deal with the item in hand.
    if (isSelected || items->currentItem == switcherID) Deselect();
    else items->selectItem(switcherID);
}

void FlashlightScript::showLevel(float dt) {
    const float charge = batteryPercentage;
    std::shared_ptr<engine::Sprite> icon;
    float target = 0.0f;
    float factor = dt;
    bool empty = false;
    if (charge > 95.0f) {
        icon = BatterySprites.Battery_100;
        target = 1.0f;
    } else if (charge > 5.0f) {
        for (const Band& band : kBands) {
            if (charge > band.top - 5.0f && charge <= band.top) {
                icon = BatterySprites.*band.icon;
                target = band.top / 100.0f;
                break;
            }
        }
    } else if (charge > 1.0f) {
        icon = BatterySprites.Battery_5;
        target = 0.05f;
    } else {
        icon = BatterySprites.Battery_0_red;
        // At a charge of 1 or less the target stays 0 and the beam dies down twice as fast.
        factor = 2.0f * dt;
        empty = true;
    }
    if (engine::Image* image = BatterySprite.get()) {
        image->sprite = icon;
        if (empty) image->color = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    }
    if (engine::Light* beam = LightObject.get()) beam->intensity = engine::mathf::lerp(beam->intensity, target, factor);
}

void FlashlightScript::click() {
    if (engine::AudioSource* source = audioS.get(); source != nullptr && ClickSound) source->playOneShot(ClickSound);
}

// -- the switcher's messages ------------------------------------------------------------------------

void FlashlightScript::Select() {
    startSequence(UIFader::FadeIn(kHudFadeSpeed));
    if (engine::GameObject* model = FlashlightGO.get()) model->setActive(true);
    hand_items::playClip(AnimationComp.get(), DrawAnim);
    isSelected = true;
}

// Flips the beam rather than setting it, so a second call turns it off again. The light itself
// follows in onFrame.
void FlashlightScript::Event_FlashlightOn() {
    isOn = !isOn;
    click();
}

// Does nothing if the model is missing or already hidden, or during a reload, whose clip would
// otherwise be cut short by the hide clip.
void FlashlightScript::Deselect() {
    engine::GameObject* model = FlashlightGO.get();
    if (model == nullptr || !model->activeSelf() || isReloading) return;
    startSequence(UIFader::FadeOut(kHudFadeSpeed));
    startSequence("DeselectSequence", DeselectSequence());
}

// The beam goes out at once, but isSelected stays set until the clip ends: onFrame needs it to
// carry the fading colour to the icon. The model is hidden last, so the clip can be seen.
engine::Sequence FlashlightScript::DeselectSequence() {
    hand_items::playClip(AnimationComp.get(), HideAnim);
    isOn = false;
    click();
    co_await engine::until([this] { return !hand_items::clipsPlaying(AnimationComp.get()); });
    isSelected = false;
    if (engine::GameObject* model = FlashlightGO.get()) model->setActive(false);
}

// The immediate way out, with no clip, click, fade or wait.
void FlashlightScript::Disable() {
    isOn = false;
    isSelected = false;
    if (engine::GameObject* model = FlashlightGO.get()) model->setActive(false);
}

// Puts the flashlight straight into its drawn and lit state, with the idle clip in place of the
// draw clip and no click.
void FlashlightScript::LoaderSetItemEnabled() {
    if (engine::GameObject* model = FlashlightGO.get()) model->setActive(true);
    hand_items::playClip(AnimationComp.get(), IdleAnim);
    isOn = true;
    isSelected = true;
}

// Needs a visible model and a charge strictly below canReloadPercent; a charge equal to the limit
// is refused.
void FlashlightScript::Reload() {
    engine::GameObject* model = FlashlightGO.get();
    if (model == nullptr || !model->activeSelf() || !(batteryPercentage < canReloadPercent)) return;
    // Set before the sequence runs: a refill without a clip ends inside this call.
    isReloading = true;
    startSequence("ReloadSequence", ReloadSequence());
}

// The new charge arrives only when the clip has ended, and isReloading is cleared after it, which
// frees the key and Deselect. The beam stays off afterwards until something switches it on.
engine::Sequence FlashlightScript::ReloadSequence() {
    hand_items::playClip(AnimationComp.get(), ReloadAnim);
    isOn = false;
    click();
    co_await engine::until([this] { return !hand_items::clipsPlaying(AnimationComp.get()); });
    batteryPercentage = defaultLightPercentagle;
    isReloading = false;
}

// -- saving -----------------------------------------------------------------------------------------

void FlashlightScript::OnSave() {
    // The key must match the one read in OnLoad. Without a helper nothing is written.
    if (SaveHelper* helper = hand_items::saveHelper(*this)) helper->SetArray({{"batteryPercentage", batteryPercentage}});
}

// An unreadable record or a missing number leaves the charge unchanged. Values outside the range
// are clamped, so 130 becomes 100. The reload charge isn't touched.
void FlashlightScript::OnLoad(std::string record) {
    const std::optional<engine::Json> values = hand_items::readRecord(record, gameObject().name());
    if (!values) return;
    if (auto charge = hand_items::readNumber(*values, "batteryPercentage", gameObject().name())) {
        batteryPercentage = engine::mathf::clamp(*charge, 0.0f, 100.0f);
    }
}

// Registers run-time state such as the charge and the flags beside the settings, and the
// switcher's messages and both sequences by name.
void FlashlightScript::describe(engine::TypeInfo<FlashlightScript>& t) {
    using F = FlashlightScript;
    t.field("scriptManager", &F::scriptManager);
    t.field("inputManager", &F::inputManager);
    t.field("switcher", &F::switcher);
    t.field("gameManager", &F::gameManager);
    t.field("inventory", &F::inventory);
    t.field("AnimationComp", &F::AnimationComp);
    t.field("BatterySprite", &F::BatterySprite);
    t.field("BatterySpriteUI", &F::BatterySpriteUI);
    t.field("BatterySprites", &F::BatterySprites);
    t.field("FlashlightInventoryID", &F::FlashlightInventoryID);
    t.field("audioS", &F::audioS);
    t.field("LightObject", &F::LightObject);
    t.field("ClickSound", &F::ClickSound);
    t.field("batteryLifeInSec", &F::batteryLifeInSec);
    t.field("batteryPercentage", &F::batteryPercentage);
    t.field("canReloadPercent", &F::canReloadPercent);
    t.field("FlashlightGO", &F::FlashlightGO);
    t.field("DrawAnim", &F::DrawAnim);
    t.field("HideAnim", &F::HideAnim);
    t.field("ReloadAnim", &F::ReloadAnim);
    t.field("IdleAnim", &F::IdleAnim);
    t.field("DrawSpeed", &F::DrawSpeed);
    t.field("HideSpeed", &F::HideSpeed);
    t.field("ReloadSpeed", &F::ReloadSpeed);
    t.field("UseItemKey", &F::UseItemKey);
    t.field("CanReload", &F::CanReload);
    t.field("isOn", &F::isOn);
    t.field("isSelected", &F::isSelected);
    t.field("isReloading", &F::isReloading);
    t.field("isPressed", &F::isPressed);
    t.field("defaultLightPercentagle", &F::defaultLightPercentagle);
    t.field("switcherID", &F::switcherID);
    t.method("Select", &F::Select);
    t.method("Event_FlashlightOn", &F::Event_FlashlightOn);
    t.method("Deselect", &F::Deselect);
    t.method("Disable", &F::Disable);
    t.method("LoaderSetItemEnabled", &F::LoaderSetItemEnabled);
    t.method("Reload", &F::Reload);
    t.method("OnSave", &F::OnSave);
    t.method("OnLoad", &F::OnLoad);
    t.sequence("DeselectSequence", &F::DeselectSequence);
    t.sequence("ReloadSequence", &F::ReloadSequence);
}

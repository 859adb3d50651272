/*
 * Runs the candle from draw to put-away. Select and LoaderSetItemEnabled show the model, light it
 * and start the burn-down sequence; a key press, Deselect, DeselectHide or a burnt-out wax ends
 * that. The ways out share one flag: IsPressed says a put-away is under way, and onFrame hides the
 * model once no clip plays any more. Sequences are stopped before a put-away clip takes over, so
 * the burn-down cannot go on beside it. The wax's y scale is the one record of how much candle is
 * left, and burning, saving and the give-back test all read it through height().
 */
#include "game/items/candle_item.hpp"

#include "engine/animation/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "game/framework/input_controller.hpp"
#include "game/framework/pose_writes.hpp"
#include "game/framework/save_helper.hpp"
#include "game/framework/script_manager.hpp"
#include "game/items/hand_items.hpp"
#include "game/items/inventory.hpp"
#include "game/items/item_switcher.hpp"

namespace {
constexpr float kBlowOutVolume = 0.35f;
// Seconds the dark candle stays in hand before its hide clip starts.
constexpr float kBurntOutWait = 1.0f;
}  // namespace

// -- lifecycle --------------------------------------------------------------------------------------

void CandleItem::onCreate() {
    // Read before burning shortens the wax. Without a wax the value stays at -1, and Select tries
    // again.
    if (Candle) fullHeight_ = height();
}

void CandleItem::onFirstFrame() {
    if (ScriptManager* registry = scriptManager.get()) {
        inputManager = registry->GetScript<InputController>();
        inventory = registry->GetScript<Inventory>();
    }
    // The switcher sits on the entry's parent or further up.
    if (engine::Transform* parent = transform().parent()) switcher = parent->gameObject().getComponentInParent<ItemSwitcher>();
    // Comes last because Select needs the inventory and the switcher found above.
    if (isSelected) Select();
}

void CandleItem::onFrame() {
    if (InputController* input = inputManager.get(); input != nullptr && input->HasInputs()) {
        // Read again each frame, so a changed binding counts from the next frame. Until inputs are
        // there, BlowOutKey keeps the value it has.
        BlowOutKey = input->GetInput("Flashlight");
    }
    if (engine::GameObject* flame = CandleFlame.get()) {
        // a held pose is not written again: the write alone would mark the flame moved
        if (engine::Transform* at = FlamePosition.get()) pose::setPosition(flame->transform(), at->position());
    }
    // A press is ignored while a clip runs or a put-away is pending. Stopping the sequences ends
    // the burn-down, so the wax keeps the height that BlowOut_Event compares with scaleKeepCandle.
    if (engine::Input::getKeyDown(BlowOutKey) && !IsPressed && isSelected && !clipPlaying()) {
        hand_items::playClip(clips(), BlowOutAnimation);
        stopAllSequences();
        IsPressed = true;
    }
    // The one place that switches the model off. IsPressed is cleared with it, so the next draw
    // starts without a pending hide.
    if (IsPressed && !clipPlaying()) {
        if (engine::GameObject* model = CandleGO.get()) model->setActive(false);
        IsPressed = false;
    }
}

// -- helpers ----------------------------------------------------------------------------------------

engine::Animation* CandleItem::clips() const {
    engine::GameObject* model = CandleGO.get();
    return model != nullptr ? model->getComponent<engine::Animation>() : nullptr;
}

bool CandleItem::clipPlaying() const { return hand_items::clipsPlaying(clips()); }

void CandleItem::light(bool lit) {
    if (engine::GameObject* flame = CandleFlame.get()) flame->setActive(lit);
    if (engine::GameObject* glow = CandleLight.get()) glow->setActive(lit);
}

float CandleItem::height() const {
    engine::GameObject* wax = Candle.get();
    return wax != nullptr ? wax->transform().localScale().y : 0.0f;
}

// Gives -1 without a switcher, the same value the put-away methods store for no light in hand.
int CandleItem::ownIndex() const {
    ItemSwitcher* items = switcher.get();
    return items != nullptr ? items->GetIDByObject(&gameObject()) : -1;
}

// -- the switcher's messages ------------------------------------------------------------------------

void CandleItem::Select() {
    isSelected = true;
    if (engine::GameObject* model = CandleGO.get()) model->setActive(true);
    hand_items::playClip(clips(), DrawAnimation);
    light(true);
    if (ItemSwitcher* items = switcher.get()) items->currentLightObject = ownIndex();
    // The candle in hand is the one the inventory held: a blow-out gives it back instead of a new one.
    // That one is whole, whatever was left of the candle burnt before it.
    if (Inventory* inv = inventory.get(); inv != nullptr && inv->CheckItemIDInventory(InventoryID)) {
        inv->RemoveItem(InventoryID);
        // Covers a wax that was not there in onCreate: its height at this moment then counts as
        // the full one.
        if (fullHeight_ < 0.0f && Candle) fullHeight_ = height();
        if (engine::GameObject* wax = Candle.get(); wax != nullptr && fullHeight_ >= 0.0f) {
            engine::Vector3 scale = wax->transform().localScale();
            // Only y is replaced. With a full height of 1.0 and a wax burnt to 0.4, a draw that
            // takes a candle from the inventory shows 1.0; a draw with none held goes on at 0.4.
            scale.y = fullHeight_;
            wax->transform().setLocalScale(scale);
        }
    }
    if (candleReduction) startSequence("CandleBurnDown", CandleBurnDown());
}

// Does nothing when the model is already hidden, so no clip or sequence starts for a candle that
// is not out.
void CandleItem::Deselect() {
    engine::GameObject* model = CandleGO.get();
    if (model == nullptr || !model->activeSelf()) return;
    if (ItemSwitcher* items = switcher.get()) items->currentLightObject = -1;
    stopAllSequences();
    startSequence("BlowOutAndHide", BlowOutAndHide());
    IsPressed = true;
}

// Plays the hide clip in place of the blow-out clip and starts no sequence: setting IsPressed is
// enough for onFrame to hide the model when the clip ends.
void CandleItem::DeselectHide() {
    engine::GameObject* model = CandleGO.get();
    if (model == nullptr || !model->activeSelf()) return;
    if (ItemSwitcher* items = switcher.get()) items->currentLightObject = -1;
    stopAllSequences();
    hand_items::playClip(clips(), HideAnimation);
    IsPressed = true;
}

// Shows the candle in its idle pose. Unlike Select it takes nothing from the inventory and leaves
// the wax height alone, so a height set by OnLoad survives.
void CandleItem::LoaderSetItemEnabled() {
    isSelected = true;
    if (engine::GameObject* model = CandleGO.get()) model->setActive(true);
    hand_items::playClip(clips(), IdleAnimation);
    light(true);
    if (candleReduction) startSequence("CandleBurnDown", CandleBurnDown());
}

void CandleItem::BlowOut_Event() {
    if (BlowOut) {
        engine::Camera* camera = engine::Camera::main();
        // Sounds at the camera, or at the candle's own position when there is no main camera.
        engine::AudioSource::playClipAtPoint(BlowOut, camera != nullptr ? camera->transform().position() : transform().position(),
                                             kBlowOutVolume);
    }
    light(false);
    Inventory* inv = inventory.get();
    // The candle comes back only if it is tall enough and there is room. With scaleKeepCandle at
    // 0.3, a height of 0.3 gives nothing back and 0.31 does.
    if (blowOutKeepCandle && height() > scaleKeepCandle && inv != nullptr && inv->CheckInventorySpace()) inv->AddItem(InventoryID, 1);
}

void CandleItem::FlameBurnOut() { light(false); }

// -- sequences --------------------------------------------------------------------------------------

engine::Sequence CandleItem::CandleBurnDown() {
    // The wax is tested again on each pass, so the loop also ends if it goes away. minScale has to
    // be above 0 for burning to end the loop, since a relative shrink does not bring the height
    // below 0.
    while (Candle && height() >= minScale) {
        engine::Transform& wax = Candle->transform();
        engine::Vector3 scale = wax.localScale();
        // Shrinks by a share of the present height, so burning slows as the candle gets shorter.
        // At a rate of 0.1 and a frame of 0.02 s the factor is 0.998, and half the height is gone
        // after about 7 s.
        scale.y *= 1.0f - engine::Time::deltaTime() * reductionRate;
        wax.setLocalScale(scale);
        co_await engine::nextFrame();
    }
    FlameBurnOut();
    co_await engine::seconds(kBurntOutWait);
    hand_items::playClip(clips(), HideAnimation);
    // IsPressed is not set yet on this path, so onFrame leaves the model alone until hideWhenDone
    // runs.
    co_await engine::until([this] { return !clipPlaying(); });
    hideWhenDone();
}

engine::Sequence CandleItem::BlowOutAndHide() {
    hand_items::playClip(clips(), BlowOutAnimation);
    co_await engine::until([this] { return !clipPlaying(); });
    hideWhenDone();
}

// Only sets the flag; the hiding itself stays in onFrame.
void CandleItem::hideWhenDone() {
    // The frame's own check may already have hidden the candle after this clip. Marking it again
    // would hide the next draw as soon as its clip ends, and that candle would be lost.
    engine::GameObject* model = CandleGO.get();
    if (model != nullptr && model->activeSelf()) IsPressed = true;
}

// -- saving -----------------------------------------------------------------------------------------

void CandleItem::OnSave() {
    if (SaveHelper* helper = hand_items::saveHelper(*this)) helper->SetArray({{"candleScale", height()}});
}

void CandleItem::OnLoad(std::string record) {
    const std::optional<engine::Json> values = hand_items::readRecord(record, gameObject().name());
    if (!values) return;
    // A record without a usable number leaves the wax as it is. The key must match the one OnSave
    // writes.
    std::optional<float> scale =
        hand_items::readNumberIn(*values, "candleScale", gameObject().name(), 0.0f, hand_items::kLargestStoredScale);
    engine::GameObject* wax = Candle.get();
    if (!scale || wax == nullptr) return;
    engine::Vector3 s = wax->transform().localScale();
    s.y = *scale;
    wax->transform().setLocalScale(s);
}

// Registers fields, methods and sequences by name; the sequence names are the ones passed to
// startSequence. fullHeight_ is left out, so it is worked out again from the wax.
void CandleItem::describe(engine::TypeInfo<CandleItem>& t) {
    using C = CandleItem;
    t.field("scriptManager", &C::scriptManager);
    t.field("inputManager", &C::inputManager);
    t.field("inventory", &C::inventory);
    t.field("switcher", &C::switcher);
    t.field("BlowOut", &C::BlowOut);
    t.field("Candle", &C::Candle);
    t.field("CandleFlame", &C::CandleFlame);
    t.field("CandleLight", &C::CandleLight);
    t.field("FlamePosition", &C::FlamePosition);
    t.field("InventoryID", &C::InventoryID);
    t.field("blowOutKeepCandle", &C::blowOutKeepCandle);
    t.field("scaleKeepCandle", &C::scaleKeepCandle);
    t.field("CandleGO", &C::CandleGO);
    t.field("DrawAnimation", &C::DrawAnimation);
    t.field("HideAnimation", &C::HideAnimation);
    t.field("BlowOutAnimation", &C::BlowOutAnimation);
    t.field("IdleAnimation", &C::IdleAnimation);
    t.field("candleReduction", &C::candleReduction);
    t.field("reductionRate", &C::reductionRate);
    t.field("minScale", &C::minScale);
    t.field("BlowOutKey", &C::BlowOutKey);
    t.field("isSelected", &C::isSelected);
    t.field("IsPressed", &C::IsPressed);
    t.method("Select", &C::Select);
    t.method("Deselect", &C::Deselect);
    t.method("DeselectHide", &C::DeselectHide);
    t.method("LoaderSetItemEnabled", &C::LoaderSetItemEnabled);
    t.method("BlowOut_Event", &C::BlowOut_Event);
    t.method("FlameBurnOut", &C::FlameBurnOut);
    t.method("OnSave", &C::OnSave);
    t.method("OnLoad", &C::OnLoad);
    t.sequence("CandleBurnDown", &C::CandleBurnDown);
    t.sequence("BlowOutAndHide", &C::BlowOutAndHide);
}

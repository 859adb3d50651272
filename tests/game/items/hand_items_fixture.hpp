// The item tests' level with the real hand items on the switcher's entries: the flashlight with its
// batteries, the firearm, the lantern and the candle, their models and clips, and the HUD they use.
#pragma once

#include <memory>
#include <string>

#include "engine/animation/animation.hpp"
#include "engine/animation/animation_clip.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "game/framework/save_helper.hpp"
#include "game/items/battery_ui.hpp"
#include "game/items/candle_item.hpp"
#include "game/items/flashlight_script.hpp"
#include "game/items/hand_item_event_passer.hpp"
#include "game/items/lantern_item.hpp"
#include "game/items/weapon_controller.hpp"
#include "tests/game/items/items_fixture.hpp"

namespace items_test {

/// Item ids the hand items add to the test database.
enum HandId : int { Lantern = 9, Candle = 10, Bullets = 11 };

/// Clip lengths of the models (seconds).
constexpr float kDrawClip = 0.5f;
// The model stays active for this long after an item is put away, so a check that it is gone must
// wait for it.
constexpr float kHideClip = 0.4f;
constexpr float kReloadClip = 1.0f;
constexpr float kBlowOutClip = 0.8f;
/// When the draw clip lights the beam and the blow-out clip puts the flame out.
constexpr float kBeamEvent = 0.25f;
constexpr float kBlowOutEvent = 0.4f;

// Builds everything in its constructor but does not start the level. A test can therefore still
// change fields or add components, set the frame time, and then call start(). The raw pointers
// borrow objects that live in the level, so they are of no use once this world is gone.
struct HandItemsWorld : ItemsWorld {
    FlashlightScript* flashlight = nullptr;
    BatteryUI* batteries = nullptr;
    WeaponController* firearm = nullptr;
    LanternItem* lantern = nullptr;
    CandleItem* candle = nullptr;
    engine::Light* beam = nullptr;
    engine::Light* lanternLight = nullptr;
    // The part whose y scale stands for what is left of the candle. The flame objects are not its
    // children, so scaling it leaves their size alone.
    engine::GameObject* wax = nullptr;
    engine::Image* batteryIcon = nullptr;
    engine::Image* oilIcon = nullptr;
    engine::GameObject* ammo = nullptr;
    engine::Text* bulletsText = nullptr;
    engine::Text* magazinesText = nullptr;
    engine::GameObject* marks[3] = {};
    engine::Camera* camera = nullptr;
    std::shared_ptr<engine::AudioClip> click = std::make_shared<engine::AudioClip>("click", 0.1f);
    std::shared_ptr<engine::AudioClip> swap = std::make_shared<engine::AudioClip>("swap", 0.5f);
    std::shared_ptr<engine::AudioClip> blow = std::make_shared<engine::AudioClip>("blow", 0.5f);
    std::shared_ptr<engine::AudioClip> shot = std::make_shared<engine::AudioClip>("shot", 0.5f);
    std::shared_ptr<engine::AudioClip> empty = std::make_shared<engine::AudioClip>("empty", 0.2f);

    // The base class has built the switcher's entries before this body runs, which entry() and
    // model() depend on.
    explicit HandItemsWorld(int slots = 4) : ItemsWorld(slots, false) {
        camera = engine::Camera::main();
        player->setLayer(11);
        addRecords();
        buildHud();
        buildFlashlight();
        buildFirearm();
        buildLantern();
        buildCandle();
    }
    // The input feed is static and outlives the world; a key or button left down would carry over
    // into the next test.
    ~HandItemsWorld() { engine::InputFeed::releaseAll(); }

    // The id is the index in ItemList and is not checked. The switcher's -1 for nothing out would
    // turn into a huge index here, so it must not be passed.
    engine::GameObject& entry(int id) { return *switcher->ItemList[static_cast<std::size_t>(id)]; }
    // The model is the entry's first child by position, not by name, so no other child may be put
    // before it.
    engine::GameObject& model(int id) { return entry(id).transform().getChild(0)->gameObject(); }
    bool out(int id) { return model(id).activeSelf(); }

    static std::shared_ptr<engine::AnimationClip> clip(const std::string& name, float length,
                                                       engine::WrapMode mode = engine::WrapMode::Once) {
        return std::make_shared<engine::AnimationClip>(name, length, mode);
    }
    engine::Animation& clips(engine::GameObject& m, std::initializer_list<std::shared_ptr<engine::AnimationClip>> list) {
        engine::Animation& a = m.addComponent<engine::Animation>();
        // No clip starts by itself; the item scripts decide what plays, by clip name.
        a.playAutomatically = false;
        for (const auto& c : list) a.clips.push_back(c);
        return a;
    }

    void addRecords() {
        auto lanternRecord = record("Lantern", typeEnum::Light);
        lanternRecord->itemToggles.isUsable = true;
        // Two separate numberings meet here: the record has the id Lantern, 9, while LanternHand
        // is an index into ItemList.
        lanternRecord->itemSettings.useSwitcherID = LanternHand;
        auto candleRecord = record("Candle", typeEnum::Light);
        candleRecord->itemToggles.isUsable = true;
        candleRecord->itemToggles.UseItemSwitcher = true;
        candleRecord->itemSettings.useSwitcherID = CandleHand;
        auto bulletsRecord = record("Bullets", typeEnum::Bullets);
        bulletsRecord->itemToggles.isStackable = true;
    }

    void buildHud() {
        engine::GameObject& battery = tw.create("BatteryRemaining");
        batteryIcon = &battery.addComponent<engine::Image>();
        // The hub gets the object and the test keeps the Image on it, so both sides reach the same
        // icon.
        hub.BatteryRemaining = &battery;
        engine::GameObject& oil = tw.create("OilRemaining");
        oilIcon = &oil.addComponent<engine::Image>();
        hub.OilRemaining = &oil;
        ammo = &tw.create("AmmoUI");
        ammo->setActive(false);
        hub.AmmoUI = ammo;
        bulletsText = &child(*ammo, "Bullets").addComponent<engine::Text>();
        magazinesText = &child(*ammo, "Magazines").addComponent<engine::Text>();
        hub.BulletsText = bulletsText;
        hub.MagazinesText = magazinesText;
        hub.Crosshair = &tw.create("Crosshair").addComponent<engine::Image>();
    }

    // Scripts, audio source and save helper sit on the entry; clips and beam sit on the model
    // below it. Putting the item away switches off only the model, so the script keeps running and
    // can see the key that brings it out again.
    void buildFlashlight() {
        engine::GameObject& e = entry(FlashlightHand);
        engine::AudioSource& source = e.addComponent<engine::AudioSource>();
        flashlight = &e.addComponent<FlashlightScript>();
        batteries = &e.addComponent<BatteryUI>();
        e.addComponent<SaveHelper>();
        engine::GameObject& m = model(FlashlightHand);
        auto draw = clip("Draw", kDrawClip);
        // The clip names the event's method as a string, so renaming the method would leave the
        // beam dark without a build error.
        draw->addEvent({kBeamEvent, "Event_FlashlightOn", {}});
        clips(m, {draw, clip("Hide", kHideClip), clip("Reload", kReloadClip), clip("Idle", 2.0f, engine::WrapMode::Loop)});
        // Events arrive at the object that carries the Animation, which is the model. The passer
        // hands them on to the script on the entry.
        m.addComponent<HandItemEventPasser>();
        beam = &child(m, "Beam").addComponent<engine::Light>();
        flashlight->FlashlightInventoryID = Flashlight;
        flashlight->audioS = &source;
        flashlight->LightObject = beam;
        flashlight->ClickSound = click;
        // At 100 any charge short of full can be refilled; a test that needs a refusal lowers it.
        flashlight->canReloadPercent = 100.0f;
        flashlight->FlashlightGO = &m;
        // These must match the clip names given above, since the clips are looked up by string.
        flashlight->DrawAnim = "Draw";
        flashlight->HideAnim = "Hide";
        flashlight->ReloadAnim = "Reload";
        flashlight->IdleAnim = "Idle";
        // Only the levels the tests visit get a sprite, each named like its field because the
        // level test compares names. A case in another band needs its sprite added here.
        BatterySpritesClass& icons = flashlight->BatterySprites;
        icons.Battery_0_red = std::make_shared<engine::Sprite>("Battery_0_red");
        icons.Battery_5 = std::make_shared<engine::Sprite>("Battery_5");
        icons.Battery_10 = std::make_shared<engine::Sprite>("Battery_10");
        icons.Battery_90 = std::make_shared<engine::Sprite>("Battery_90");
        icons.Battery_95 = std::make_shared<engine::Sprite>("Battery_95");
        icons.Battery_100 = std::make_shared<engine::Sprite>("Battery_100");
        batteries->scriptManager = registry;
        batteries->ReloadBatteriesSound = swap;
    }

    void buildFirearm() {
        engine::GameObject& e = entry(RevolverHand);
        engine::AudioSource& source = e.addComponent<engine::AudioSource>();
        firearm = &e.addComponent<WeaponController>();
        e.addComponent<SaveHelper>();
        engine::GameObject& m = model(RevolverHand);
        m.transform().setLocalPosition({0.2f, -0.2f, 0.4f});
        clips(m, {clip("Draw", kDrawClip), clip("Hide", kHideClip), clip("Reload", 1.5f), clip("Fire", 0.1f),
                  clip("SwitchAnim", 0.5f), clip("Idle", 2.0f, engine::WrapMode::Loop)});
        m.addComponent<engine::MeshRenderer>();
        engine::GameObject& flash = child(m, "muzzle_flash");
        engine::MeshRenderer& flashRenderer = flash.addComponent<engine::MeshRenderer>();
        engine::Light& flashLight = flash.addComponent<engine::Light>();
        const char* names[] = {"MarkDefault", "MarkWood", "MarkFlesh"};
        for (int i = 0; i < 3; ++i) marks[i] = &child(*templates, names[i]);
        firearm->scriptManager = registry;
        firearm->weaponID = Revolver;
        firearm->bulletsID = Bullets;
        // The save tests rely on this number: a save without the firearm's record must leave 20 in
        // the magazine.
        firearm->bulletsRemaining = 20;
        firearm->layerMask = 1;
        firearm->secondMode = WeaponController::fireMode::None;
        firearm->aimPosition = {0.0f, -0.15f, 0.3f};
        firearm->Bulletmarks = {{"Untagged", marks[0], false}, {"Wood", marks[1], false}, {"Flesh", marks[2], true}};
        firearm->aSource = &source;
        firearm->soundFire = shot;
        firearm->soundEmpty = empty;
        firearm->idleAnim = "Idle";
        firearm->muzzleFlash = &flashRenderer;
        firearm->muzzleLight = &flashLight;
    }

    // No clip here carries an event, so this model has no event passer, unlike the flashlight's
    // and the candle's.
    void buildLantern() {
        engine::GameObject& e = entry(LanternHand);
        lantern = &e.addComponent<LanternItem>();
        e.addComponent<SaveHelper>();
        engine::GameObject& m = model(LanternHand);
        clips(m, {clip("Draw", kDrawClip), clip("Hide", kHideClip), clip("Reload", kReloadClip),
                  clip("Idle", 2.0f, engine::WrapMode::Loop)});
        engine::GameObject& glow = child(m, "Light");
        lanternLight = &glow.addComponent<engine::Light>();
        // Starts at alpha 1, so the 0.5 that the save test writes can be told apart from the
        // scene's own value.
        auto tint = std::make_shared<engine::Material>("Flame");
        tint->setColor("_TintColor", engine::Color(1.0f, 0.6f, 0.2f, 1.0f));
        child(glow, "Flame").addComponent<engine::MeshRenderer>().setSharedMaterial(tint);
        lantern->LanternLight = lanternLight;
        lantern->canReloadPercent = 50.0f;
        lantern->hideIntensitySpeed = 2.0f;
        lantern->oilReloadSpeed = 1.0f;
        lantern->timeWaitToReload = 0.5f;
        lantern->lanternInventoryID = Lantern;
        lantern->LanternGO = &m;
        lantern->DrawAnim = "Draw";
        lantern->HideAnim = "Hide";
        lantern->ReloadAnim = "Reload";
        lantern->IdleAnim = "Idle";
    }

    void buildCandle() {
        engine::GameObject& e = entry(CandleHand);
        candle = &e.addComponent<CandleItem>();
        e.addComponent<SaveHelper>();
        engine::GameObject& m = model(CandleHand);
        auto blowOut = clip("BlowOut", kBlowOutClip);
        blowOut->addEvent({kBlowOutEvent, "BlowOut_Event", {}});
        clips(m, {clip("Draw", kDrawClip), clip("Hide", kHideClip), blowOut, clip("Idle", 2.0f, engine::WrapMode::Loop)});
        m.addComponent<HandItemEventPasser>();
        wax = &child(m, "Wax");
        // Placed under the wax, so its transform follows when the wax is scaled; the candle is
        // given it as the flame's position.
        engine::GameObject& wick = child(*wax, "Wick");
        candle->scriptManager = registry;
        candle->BlowOut = blow;
        candle->Candle = wax;
        candle->CandleFlame = &child(m, "Flame");
        candle->CandleLight = &child(m, "Glow");
        candle->FlamePosition = &wick.transform();
        candle->InventoryID = Candle;
        candle->blowOutKeepCandle = true;
        candle->scaleKeepCandle = 0.5f;
        candle->CandleGO = &m;
        candle->DrawAnimation = "Draw";
        candle->HideAnimation = "Hide";
        candle->BlowOutAnimation = "BlowOut";
        candle->IdleAnimation = "Idle";
        candle->candleReduction = true;
        candle->reductionRate = 0.01f;
        candle->minScale = 0.2f;
    }

    /// Frames until the condition holds; the seconds that took, or a negative value after `limit`.
    template <class Condition>
    float stepUntil(Condition condition, float limit) {
        // The condition is tested before each frame, so one that already holds returns 0 without a
        // step. The limit is tested with >, so with frames of 0.25 and a limit of 0.5 a third
        // frame still runs, up to 0.75, before -1 is returned. The frame time must be above zero,
        // or a condition that stays false would loop forever.
        float elapsed = 0.0f;
        while (!condition()) {
            if (elapsed > limit) return -1.0f;
            tw.step(1);
            elapsed += tw.frameTime();
        }
        return elapsed;
    }

    // -- reading the level back --

    engine::AudioSystem& sounds() { return tw.world().system<engine::AudioSystem>(); }
    // Counts over the whole record list, so a test compares running totals, not the sounds since
    // its last step.
    int played(const std::string& clipName) {
        int n = 0;
        for (const engine::SoundRecord& r : sounds().records()) n += r.clip == clipName ? 1 : 0;
        return n;
    }
    const engine::SoundRecord* lastPlayed(const std::string& clipName) {
        const engine::SoundRecord* found = nullptr;
        // Goes on after a match, so the latest one wins. The pointer refers to the system's own
        // record and should be read before more frames run.
        for (const engine::SoundRecord& r : sounds().records()) {
            if (r.clip == clipName) found = &r;
        }
        return found;
    }
    /// Units of the item held, 0 when none.
    int held(int id) { return std::max(inventory.GetItemAmount(id), 0); }
};

}  // namespace items_test

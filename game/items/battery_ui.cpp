/*
 * Keeps the stock of spare batteries and spends one to refill the flashlight when the reload key
 * is pressed. The frame update does the swap first, then trims the stock to its limits and works
 * out from the result whether another battery may be taken. AddBattery relies on that answer from
 * the latest frame update, and reports success or refusal through the game manager. Without a game
 * manager the stock still changes and only the messages are lost.
 */
#include "game/items/battery_ui.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/math/mathf.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/flashlight_script.hpp"

namespace {
constexpr float kSwapVolume = 0.75f;
// The comparison is strict: at exactly 90 the key does nothing and no battery is spent.
constexpr float kSwapBelowCharge = 90.0f;
}  // namespace

void BatteryUI::onFirstFrame() {
    if (ScriptManager* registry = scriptManager.get()) gameManager = registry->GetScript<ZEMT_GameManager>();
    Flashlight = getComponent<FlashlightScript>();
}

// Looks the manager up again whenever the reference is empty, which covers a missing registry or a
// manager that appears after the first frame.
ZEMT_GameManager* BatteryUI::hub() {
    if (!gameManager) gameManager = ZEMT_GameManager::instance;
    return gameManager.get();
}

void BatteryUI::onFrame() {
    FlashlightScript* light = Flashlight.get();
    engine::GameObject* model = light != nullptr ? light->FlashlightGO.get() : nullptr;
    // The flashlight model must be active, so a battery can't be spent while the light is put
    // away. With 2 spares and a charge of 40, the key leaves 1 spare and a charge of 100.
    if (model != nullptr && model->activeSelf() && engine::Input::getKeyDown(BatteryReloadKey) && Batteries >= 1 &&
        Batteries <= 5 && light->batteryPercentage < kSwapBelowCharge) {
        light->batteryPercentage = 100.0f;
        --Batteries;
        if (ReloadBatteriesSound) engine::AudioSource::playClipAtPoint(ReloadBatteriesSound, transform().position(), kSwapVolume);
    }
    // Trims whatever AddBattery has added since the last frame: with the default limits, 4 held
    // plus 3 gives 7, which becomes 5 here and turns canPickup off.
    Batteries = engine::mathf::clamp(Batteries, 0, MaxBatteries);
    if (Batteries <= MinBatteries) {
        Batteries = MinBatteries;
        canPickup = true;
    } else if (Batteries >= 1 && Batteries <= 4) {
        canPickup = true;
    } else if (Batteries == 5) {
        canPickup = false;
    } else if (Batteries >= 6) {
        Batteries = MaxBatteries;
        canPickup = false;
    }
}

// The quantity is added without a check against the maximum; the next onFrame does the limiting.
void BatteryUI::AddBattery(int quantity) {
    ZEMT_GameManager* gm = hub();
    if (!canPickup) {
        if (gm != nullptr) gm->WarningMessage(MaxBatteryText);
        return;
    }
    Batteries += quantity;
    if (gm != nullptr) gm->AddPickupMessage(PickupText);
}

void BatteryUI::describe(engine::TypeInfo<BatteryUI>& t) {
    t.field("scriptManager", &BatteryUI::scriptManager);
    t.field("gameManager", &BatteryUI::gameManager);
    t.field("Flashlight", &BatteryUI::Flashlight);
    t.field("ReloadBatteriesSound", &BatteryUI::ReloadBatteriesSound);
    t.field("BatteryReloadKey", &BatteryUI::BatteryReloadKey);
    t.field("MinBatteries", &BatteryUI::MinBatteries);
    t.field("MaxBatteries", &BatteryUI::MaxBatteries);
    t.field("MaxBatteryText", &BatteryUI::MaxBatteryText);
    t.field("PickupText", &BatteryUI::PickupText);
    t.field("Batteries", &BatteryUI::Batteries);
    t.field("canPickup", &BatteryUI::canPickup);
    t.method("AddBattery", &BatteryUI::AddBattery);
}

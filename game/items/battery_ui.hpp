// The flashlight's spare batteries: a stock that the battery key swaps in.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/input/key_code.hpp"

class ScriptManager;
class ZEMT_GameManager;
class FlashlightScript;

/// Beside the FlashlightScript on the flashlight's entry. The stock is not saved, and its limits of
/// 4, 5 and 6 batteries are fixed whatever MaxBatteries says: both as the game has always had them.
class BatteryUI : public engine::Behaviour {
public:
    engine::Ref<ScriptManager> scriptManager;
    engine::Ref<ZEMT_GameManager> gameManager;
    engine::Ref<FlashlightScript> Flashlight;
    std::shared_ptr<engine::AudioClip> ReloadBatteriesSound;
    engine::KeyCode BatteryReloadKey = engine::KeyCode::B;
    int MinBatteries = 0;
    int MaxBatteries = 5;
    std::string MaxBatteryText = "You have Max Batteries";
    std::string PickupText = "Battery +1";
    /// Spare batteries held.
    int Batteries = 0;
    /// Another battery may be taken.
    bool canPickup = false;

    void onFirstFrame() override;
    void onFrame() override;

    /// Adds batteries with a pickup notice, or warns that the stock is full.
    void AddBattery(int quantity);

    static void describe(engine::TypeInfo<BatteryUI>& t);

private:
    ZEMT_GameManager* hub();
};

// The school's electricity: whether the building is powered, and what the power lever switches.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "game/world/electric_puzzle.hpp"

class ZEMT_GameManager;
class DynamicObject;
class LightSwitch;
class CTVMonitor;
class CCTVCameraSystem;
class NormalLights;

class Electricity : public engine::Behaviour {
public:
    /// Found at start.
    engine::Ref<ZEMT_GameManager> gameManager;
    engine::Ref<ElectricPuzzle> electricPuzzle;
    /// Glows while powered; its first child carries a light.
    engine::Ref<engine::GameObject> LampIndicator;
    /// The power lever.
    engine::Ref<DynamicObject> powerSwitch;
    /// Every room light switch of the scene, found at start.
    std::vector<engine::Ref<LightSwitch>> lightSwitch;
    /// Every monitor of the scene, found at start.
    std::vector<engine::Ref<CTVMonitor>> monitors;
    /// Found at start.
    engine::Ref<CCTVCameraSystem> camSystem;
    /// The lights without a switch.
    engine::Ref<NormalLights> normalLights;
    /// The building is powered; false at start.
    bool isPoweredOn = false;

    void onFirstFrame() override;

    /// Power on; reached by the power lever's interact event.
    void SwitcherUp();
    /// Power off; reached by the power lever's disabled event.
    void SwitcherDown();
    /// Shows the hint of a light switch used without power.
    void ElectricityOff(std::string Hint);
    /// Counts the puzzle solved for 2 s (delayed call "delayPuzzleSolved").
    void TempPuzzleSolved();
    void delayPuzzleSolved();
    void DefaultSwitchOnLights();
    void DefaultSwitchOffLights();
    void ActivateCameraSystemAndMonitors();
    void DectivateCameraSystemAndMonitors();

    static void describe(engine::TypeInfo<Electricity>& t);

private:
    engine::Sequence changeSwitchesMessages();
    void setIndicatorGlow(bool on);
    void showMainIndicator(std::size_t index, bool shown);
};

// One switch of the breaker puzzle: its LED and lever position.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class ElectricPuzzle;

class ElectricPuzzleSwitch : public engine::Behaviour {
public:
    engine::Ref<ElectricPuzzle> puzzle;
    /// The switch's coloured LED, visible only while the switch is on.
    engine::Ref<engine::GameObject> switchLed;
    /// 0 to 5.
    int index = 0;
    bool isOn = false;

    /// The receiver of "UseObject".
    void UseObject();
    void SwitchOn();
    void SwitchOff();

    static void describe(engine::TypeInfo<ElectricPuzzleSwitch>& t);
};

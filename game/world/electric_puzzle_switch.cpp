// A breaker switch: the player's use and its on and off positions.
#include "game/world/electric_puzzle_switch.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/math/quaternion.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/world/electric_puzzle.hpp"

void ElectricPuzzleSwitch::UseObject() {
    ElectricPuzzle* p = puzzle.get();
    if (p == nullptr) return;
    // This flag is also true during a temporary solve, and the switches then give only the hint.
    if (p->puzzleSolved) {
        if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) hub->ShowHint("Electric connections are solved!");
        return;
    }
    // Using a switch that is already on resets the whole puzzle, not just this switch. A switch
    // that is off is turned on by way of the puzzle, which looks it up by index, so index must
    // equal its position in the puzzle's switches list.
    if (isOn) p->ResetPuzzle();
    else p->SwitchUpPuzzle(index);
}

void ElectricPuzzleSwitch::SwitchOn() {
    isOn = true;
    if (engine::GameObject* led = switchLed.get()) led->setActive(true);
    // The angle is absolute, so repeated calls don't add up; between on and off the lever swings
    // 20 degrees.
    transform().setLocalRotation(engine::Quaternion::euler(0.0f, -16.0f, 0.0f));
}

void ElectricPuzzleSwitch::SwitchOff() {
    isOn = false;
    if (engine::GameObject* led = switchLed.get()) led->setActive(false);
    transform().setLocalRotation(engine::Quaternion::euler(0.0f, 4.0f, 0.0f));
}

void ElectricPuzzleSwitch::describe(engine::TypeInfo<ElectricPuzzleSwitch>& t) {
    t.field("puzzle", &ElectricPuzzleSwitch::puzzle);
    t.field("switchLed", &ElectricPuzzleSwitch::switchLed);
    t.field("index", &ElectricPuzzleSwitch::index);
    t.field("isOn", &ElectricPuzzleSwitch::isOn);
    t.method("UseObject", &ElectricPuzzleSwitch::UseObject);
    t.method("SwitchOn", &ElectricPuzzleSwitch::SwitchOn);
    t.method("SwitchOff", &ElectricPuzzleSwitch::SwitchOff);
}

// The school's power: its start, the lever's up and down, and what follows the power.
#include "game/world/electricity.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/math/color.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/quality_settings.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/cctv_camera_system.hpp"
#include "game/world/ctv_monitor.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/dynamic_object_her.hpp"
#include "game/world/light_switch.hpp"
#include "game/world/normal_lights.hpp"

namespace {

constexpr float kTempSolveSeconds = 2.0f;

// Without game data the run counts as not sweet.
bool sweetDifficulty() {
    const GameData* data = GameData::instance.get();
    return data != nullptr && data->difficultyChosen == DifficultyChosen::Rovedov;
}

// Keeps the order of the search result, which matters for the monitors, where entry 0 is treated
// differently.
template <class T>
std::vector<engine::Ref<T>> refsOf(const std::vector<T*>& found) {
    return {found.begin(), found.end()};
}

/// A switch stays dark when its room's main door is locked; a switch without a room is lit.
bool roomIsOpen(const LightSwitch& s) {
    // Follows the switch to its spot, the room, the first door and that door's moving object. A
    // gap anywhere on this path counts as open; only a door that is found and locked keeps the
    // switch dark.
    const AIInteractibleObject* spot = s.getComponent<AIInteractibleObject>();
    const AIRoom* room = spot != nullptr ? spot->room.get() : nullptr;
    if (room == nullptr || room->door.empty()) return true;
    const AIInteractibleObject* main = room->door[0].get();
    const DynamicObject* door = main != nullptr ? main->dynamicObj.get() : nullptr;
    return door == nullptr || !door->isLocked;
}

}  // namespace

// The lists of switches and monitors have to be filled before the lever is used at the end,
// because SwitcherUp goes through them.
void Electricity::onFirstFrame() {
    isPoweredOn = false;
    gameManager = ZEMT_GameManager::instance;
    lightSwitch = refsOf(engine::GameObject::findObjectsOfType<LightSwitch>());
    monitors = refsOf(engine::GameObject::findObjectsOfType<CTVMonitor>());
    camSystem = engine::GameObject::findObjectOfType<CCTVCameraSystem>();
    // Started ahead of the difficulty test, so the switches get their hint in every run.
    startSequence("changeSwitchesMessages", changeSwitchesMessages());
    if (!sweetDifficulty()) return;
    // The sweet run starts powered: the lever goes up once under a temporary solve that lapses after 2 s.
    TempPuzzleSolved();
    if (ElectricPuzzle* puzzle = electricPuzzle.get()) puzzle->puzzleSolved = true;
    const DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
    // The lever is reached through the level's door-and-key manager here, not through this class's
    // own powerSwitch field.
    const AIInteractibleObject* spot = keys != nullptr ? keys->powerSwitch.get() : nullptr;
    if (DynamicObject* lever = spot != nullptr ? spot->powerSwitch.get() : nullptr) lever->UseObject(false);
    else engine::log::warning("Electricity: no power switch spot on the level's door-and-key manager; the power stays off");
}

// Waits 0.1 s before asking for the language manager. If there is none by then, the switches keep
// the hints they have; otherwise one looked-up text is given to all of them.
engine::Sequence Electricity::changeSwitchesMessages() {
    co_await engine::seconds(0.1f);
    LanguageManagerGame* language = LanguageManagerGame::instance.get();
    if (language == nullptr) co_return;
    const std::string hint = language->GetMessageAtIndex(2);
    for (const engine::Ref<LightSwitch>& s : lightSwitch)
        if (LightSwitch* sw = s.get()) sw->ElectricityOffHint = hint;
}

// Turns on the lamp, lights, cameras and monitors first and tests the puzzle last. Without a solve
// the lever is then used a second time, which sends it back down, and its disabled event leads to
// SwitcherDown to undo the power.
void Electricity::SwitcherUp() {
    isPoweredOn = true;
    setIndicatorGlow(true);
    // Kept as the game has it: the sweet run and the higher graphics levels power up dark.
    if (sweetDifficulty() || engine::QualitySettings::getQualityLevel() > 2) DefaultSwitchOffLights();
    else DefaultSwitchOnLights();
    ActivateCameraSystemAndMonitors();
    if (DarozurController* her = door_her::body()) {
        if (DarozurAI* ai = her->aI.get()) {
            // While she is in ScarePlayer she goes straight to Attacking; in any other state she
            // is alerted to the player's position instead.
            if (ai->currentState == AIState::ScarePlayer) ai->currentState = AIState::Attacking;
            else her->AlertToPlayerPosition(true, false);
        }
    }
    const ElectricPuzzle* puzzle = electricPuzzle.get();
    // Only puzzleSolved is looked at, so a temporary solve lets the lever stay up as well. A
    // missing puzzle counts as unsolved.
    if (puzzle == nullptr || !puzzle->puzzleSolved) {
        if (DynamicObject* lever = powerSwitch.get()) lever->UseObject(false);
        showMainIndicator(0, false);
        showMainIndicator(1, false);
    } else {
        showMainIndicator(1, false);
        showMainIndicator(0, true);
    }
}

// Leaves puzzleSolved alone, so after a real solve the lever can go up again without redoing the
// switches.
void Electricity::SwitcherDown() {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayPowerSwitch();
    isPoweredOn = false;
    setIndicatorGlow(false);
    DefaultSwitchOffLights();
    DectivateCameraSystemAndMonitors();
    const ElectricPuzzle* puzzle = electricPuzzle.get();
    const bool solved = puzzle != nullptr && puzzle->puzzleSolved;
    showMainIndicator(0, false);
    // Indicator 1 returns only if the puzzle is still solved; when SwitcherUp has refused the
    // lever, both indicators stay dark.
    showMainIndicator(1, solved);
}

void Electricity::ElectricityOff(std::string Hint) {
    if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) hub->ShowHint(Hint);
}

// Sets puzzleSolved but not the puzzle's solvedBySwitches flag; that difference tells
// delayPuzzleSolved whether the solve may lapse.
void Electricity::TempPuzzleSolved() {
    if (ElectricPuzzle* puzzle = electricPuzzle.get()) puzzle->puzzleSolved = true;
    callLater("delayPuzzleSolved", kTempSolveSeconds);
}

// Clears only the flag. Power that is already on stays on, and the next lever up is judged by the
// new value.
void Electricity::delayPuzzleSolved() {
    // A solve the player made with the switches outlives her temporary one.
    ElectricPuzzle* puzzle = electricPuzzle.get();
    // If the final test of the switches lands within the 2 s, PuzzleSolved has marked the solve as
    // the player's own and the flag stays true.
    if (puzzle != nullptr && !puzzle->solvedBySwitches()) puzzle->puzzleSolved = false;
}

// Locked rooms are left out only for lights with a switch; the lights in normalLights come on
// whatever the doors are.
void Electricity::DefaultSwitchOnLights() {
    for (const engine::Ref<LightSwitch>& s : lightSwitch)
        if (LightSwitch* sw = s.get(); sw != nullptr && roomIsOpen(*sw)) sw->DefaultSwitchOn();
    if (NormalLights* lights = normalLights.get()) lights->DefaultSwitchOn();
}

// Has no door test, unlike the on case, so a room locked since its lights came on goes dark too.
void Electricity::DefaultSwitchOffLights() {
    for (const engine::Ref<LightSwitch>& s : lightSwitch)
        if (LightSwitch* sw = s.get()) sw->DefaultSwitchOff();
    if (NormalLights* lights = normalLights.get()) lights->DefaultSwitchOff();
}

// The monitors get power even when the scene has no camera system.
void Electricity::ActivateCameraSystemAndMonitors() {
    CCTVCameraSystem* cams = camSystem.get();
    if (cams != nullptr) cams->ActivateAllCameras();
    for (const engine::Ref<CTVMonitor>& m : monitors)
        if (CTVMonitor* monitor = m.get()) monitor->GetPower();
}

void Electricity::DectivateCameraSystemAndMonitors() {
    CCTVCameraSystem* cams = camSystem.get();
    if (cams != nullptr) cams->DeActivateAllCameras();
    // Loops by index because monitor 0 is handled apart from the rest. The cameras are already off
    // when it is refreshed, and without a camera system it is left untouched.
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        CTVMonitor* monitor = monitors[i].get();
        if (monitor == nullptr) continue;
        // Monitor 0 keeps its power and is refreshed on what it shows.
        if (i == 0) {
            if (cams != nullptr) cams->SwitchCameraForMonitor(monitors[0], false);
        } else {
            monitor->LoosePower();
        }
    }
}

void Electricity::setIndicatorGlow(bool on) {
    engine::GameObject* lamp = LampIndicator.get();
    if (lamp == nullptr) return;
    // White lets the lamp's emission show in full; black takes it away.
    if (engine::MeshRenderer* r = lamp->getComponent<engine::MeshRenderer>())
        if (auto m = r->material()) m->setColor("_EmissionColor", on ? engine::Color::white() : engine::Color::black());
    if (on) return;
    if (engine::Transform* first = lamp->transform().getChild(0))
        if (engine::Light* light = first->gameObject().getComponent<engine::Light>()) light->setEnabled(false);
}

// Works on the puzzle's own indicator list, which ElectricPuzzle::showIndicator changes as well,
// so the last caller decides what is seen.
void Electricity::showMainIndicator(std::size_t index, bool shown) {
    const ElectricPuzzle* puzzle = electricPuzzle.get();
    if (puzzle == nullptr || index >= puzzle->mainSwitchIndicators.size()) return;
    if (engine::GameObject* g = puzzle->mainSwitchIndicators[index].get()) g->setActive(shown);
}

// "delayPuzzleSolved" and "changeSwitchesMessages" are also passed as strings to callLater and
// startSequence above; the spellings have to agree.
void Electricity::describe(engine::TypeInfo<Electricity>& t) {
    t.field("gameManager", &Electricity::gameManager);
    t.field("electricPuzzle", &Electricity::electricPuzzle);
    t.field("LampIndicator", &Electricity::LampIndicator);
    t.field("powerSwitch", &Electricity::powerSwitch);
    t.field("lightSwitch", &Electricity::lightSwitch);
    t.field("monitors", &Electricity::monitors);
    t.field("camSystem", &Electricity::camSystem);
    t.field("normalLights", &Electricity::normalLights);
    t.field("isPoweredOn", &Electricity::isPoweredOn);
    t.method("SwitcherUp", &Electricity::SwitcherUp);
    t.method("SwitcherDown", &Electricity::SwitcherDown);
    t.method("ElectricityOff", &Electricity::ElectricityOff);
    t.method("TempPuzzleSolved", &Electricity::TempPuzzleSolved);
    t.method("delayPuzzleSolved", &Electricity::delayPuzzleSolved);
    t.method("DefaultSwitchOnLights", &Electricity::DefaultSwitchOnLights);
    t.method("DefaultSwitchOffLights", &Electricity::DefaultSwitchOffLights);
    t.method("ActivateCameraSystemAndMonitors", &Electricity::ActivateCameraSystemAndMonitors);
    t.method("DectivateCameraSystemAndMonitors", &Electricity::DectivateCameraSystemAndMonitors);
    t.sequence("changeSwitchesMessages", &Electricity::changeSwitchesMessages);
}

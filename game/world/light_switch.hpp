// A room's light switch: its lights, wall lamps and the glow of the lamp meshes, gated by the power.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/color.hpp"

namespace engine {
class AudioClip;
class Light;
}  // namespace engine

class Electricity;
class LettersPuzzleBoard;

namespace lights {
/// Shows or hides each light's object and switches the emission of its lamp mesh (the parent's
/// material 1); with `wallLamps`, a light's WallLamp follows too.
void switchGroup(const std::vector<engine::Ref<engine::Light>>& group, bool on, bool wallLamps);
}  // namespace lights

class LightSwitch : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    /// Found at start.
    engine::Ref<Electricity> electricity;
    std::string ElectricityOffHint = "It seems that the electricity is turned off, go outside and turn it on.";
    std::vector<engine::Ref<engine::Light>> switchLight;
    /// The switch lever, with a legacy animation player.
    engine::Ref<engine::GameObject> SwitchAnim;
    std::string AnimSwitchOn, AnimSwitchOff;
    Clip SwitchOn, SwitchOff;
    bool isOn = false;
    /// The building has power (or the scene has no electricity).
    bool canSwitchOn = false;
    /// The room's chalkboard, or none.
    engine::Ref<LettersPuzzleBoard> puzzle;
    /// Not consulted.
    engine::Color OnColor, OffColor;

    void onFirstFrame() override;
    void onFrame() override;

    /// The receiver of "UseObject"; also her direct use.
    void UseObject();
    void DefaultSwitchOn();
    void DefaultSwitchOff();
    void TogglePuzzleLight();
    void OnSave();
    /// `token` is the saved record as JSON text.
    void OnLoad(std::string token);

    static void describe(engine::TypeInfo<LightSwitch>& t);

private:
    void playLever(const std::string& clip);
    void playSound(const Clip& clip);
};

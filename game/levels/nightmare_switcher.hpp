// Swaps the live antagonist for another of her variants on the spot, with the matching difficulty and colours.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class LevelColorSettings;
class NareiChooser;

/// `Rovedov` is her sweet variant here (body 0), `Yangire` the hostile one (body 2).
enum class NightmareSwitch : int { Nightmare = 0, Normal = 1, Rovedov = 2, Yangire = 3 };
NAREI_ENUM(NightmareSwitch, {"Nightmare", 0}, {"Normal", 1}, {"Rovedov", 2}, {"Yangire", 3});

class NightmareSwitcher : public engine::Behaviour {
public:
    engine::Ref<LevelColorSettings> levelColorsettings;
    engine::Ref<NareiChooser> nareiChooser;
    /// The variant switched to last.
    NightmareSwitch nightmareSwitch = NightmareSwitch::Nightmare;
    /// The random switch works only while this is 0 or below; nothing here changes it.
    float canSwitch = 10.0f;

    /// The nightmare body, difficulty Nightmare, its sounds and tag lists; the flag changes nothing.
    void SwitchToNightmare(bool isSpawnNPC);
    /// The sweet body (difficulty Rovedov).
    void SwitchToDarozurMode();
    /// The hostile body (difficulty Hard).
    void SwitchToYangire();
    void SwitchToNormal();
    /// One of the three switches above at random; nothing while `canSwitch` is above 0.
    void SwitchToRandomMode();

    static void describe(engine::TypeInfo<NightmareSwitcher>& t);

private:
    void swap(NightmareSwitch variant);
};

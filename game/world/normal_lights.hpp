// The lights without a switch (the halls), following the power.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/color.hpp"

namespace engine {
class Light;
}

class Electricity;

class NormalLights : public engine::Behaviour {
public:
    engine::Ref<Electricity> electricity;
    /// Not consulted.
    std::string ElectricityOffHint = "It seems that the electricity is turned off, go outside and turn it on.";
    /// Each under a lamp mesh whose material 1 glows.
    std::vector<engine::Ref<engine::Light>> lights;
    /// Not consulted.
    engine::Color OnColor, OffColor;
    bool isOn = false;
    /// Not consulted.
    bool canSwitchOn = false;

    void onFirstFrame() override;
    void DefaultSwitchOn();
    void DefaultSwitchOff();

    static void describe(engine::TypeInfo<NormalLights>& t);
};

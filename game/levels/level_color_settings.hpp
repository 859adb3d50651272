// The level's colour profiles and texture sets: normal, dream and the fake morning.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/levels/level_color_profile.hpp"

class LevelColorSettings : public engine::Behaviour {
public:
    inline static engine::Ref<LevelColorSettings> instance;

    /// The level's looks by slot: [1] normal, [4] the dream morning, [5] the nightmare floor, among others.
    std::vector<LevelColorProfile> profiles;

    /// Texture set 0, colour profile 4 and the level's blood splats hidden.
    void SetupFakeMorning();
    /// Starts the colour blend to the dream profile.
    void ChangeToDreamStateColor();

    /// Applies colour profile 1.
    void SetupNormalProfile();

    static void describe(engine::TypeInfo<LevelColorSettings>& t);
};

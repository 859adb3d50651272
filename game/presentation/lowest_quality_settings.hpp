// The settings page's per-level scene set-up (lights, effects and cameras of each graphics level).
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class LowestQualitySettings : public engine::Behaviour {
public:
    /// Applies the stored graphics level to the scene.
    void ResetGraphicSettings();

    static void describe(engine::TypeInfo<LowestQualitySettings>& t) {
        t.method("ResetGraphicSettings", &LowestQualitySettings::ResetGraphicSettings);
    }
};

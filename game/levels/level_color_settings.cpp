#include "game/levels/level_color_settings.hpp"

#include "engine/core/field_codecs.hpp"

void LevelColorSettings::describe(engine::TypeInfo<LevelColorSettings>& t) {
    t.field("profiles", &LevelColorSettings::profiles);
    t.method("SetupNormalProfile", &LevelColorSettings::SetupNormalProfile);
    t.method("SetupFakeMorning", &LevelColorSettings::SetupFakeMorning);
    t.method("ChangeToDreamStateColor", &LevelColorSettings::ChangeToDreamStateColor);
}

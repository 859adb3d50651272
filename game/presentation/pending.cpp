// Operations of presentation classes that other subsystems already call; each is replaced when its class is built.
#include "engine/core/log.hpp"
#include "game/presentation/lowest_quality_settings.hpp"

void LowestQualitySettings::ResetGraphicSettings() {
    engine::log::info("not built yet: LowestQualitySettings::ResetGraphicSettings");
}

/*
 * Ties each member of a colour profile to a text name for the engine's type system; the compiler
 * does not check the strings against the members, so a renamed member keeps its old string until
 * that is changed too.
 */
#include "game/levels/level_color_profile.hpp"

#include "engine/core/field_codecs.hpp"

void LevelColorProfile::describe(engine::TypeInfo<LevelColorProfile>& t) {
    t.field("skyBoxMat", &LevelColorProfile::skyBoxMat);
    t.field("staticSkyBox", &LevelColorProfile::staticSkyBox);
    t.field("colors", &LevelColorProfile::colors);
    t.field("fogLength", &LevelColorProfile::fogLength);
    t.field("camClip", &LevelColorProfile::camClip);
    t.field("isStaticSkyBox", &LevelColorProfile::isStaticSkyBox);
    t.field("hasLightSettingsToSkyBox", &LevelColorProfile::hasLightSettingsToSkyBox);
    t.field("skyboxVal", &LevelColorProfile::skyboxVal);
    t.field("enablePlayerFog", &LevelColorProfile::enablePlayerFog);
    t.field("playerFogY", &LevelColorProfile::playerFogY);
    t.field("playerFogYScale", &LevelColorProfile::playerFogYScale);
}

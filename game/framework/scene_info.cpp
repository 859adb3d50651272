/*
 * Registers a level's scene name, description and background under their member names, for lookup
 * by name.
 */
#include "game/framework/scene_info.hpp"

#include "engine/core/field_codecs.hpp"

void SceneInfo::describe(engine::TypeInfo<SceneInfo>& t) {
    t.field("SceneName", &SceneInfo::SceneName);
    t.field("SceneDescription", &SceneInfo::SceneDescription);
    t.field("Background", &SceneInfo::Background);
}

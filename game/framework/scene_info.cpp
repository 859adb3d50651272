#include "game/framework/scene_info.hpp"

void SceneInfo::describe(engine::TypeInfo<SceneInfo>& t) {
    t.field("SceneName", &SceneInfo::SceneName);
    t.field("SceneDescription", &SceneInfo::SceneDescription);
    t.field("Background", &SceneInfo::Background);
}

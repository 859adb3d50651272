// What the loader shows for one level: its description and background, by scene name.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/type_info.hpp"
#include "engine/render/sprite.hpp"

struct SceneInfo {
    /// The level's scene name; unique within the loader's list.
    std::string SceneName;
    /// Shown while the level loads.
    std::string SceneDescription;
    /// Shown behind it.
    std::shared_ptr<engine::Sprite> Background;

    SceneInfo() = default;
    SceneInfo(std::string sceneName, std::string sceneDescription, std::shared_ptr<engine::Sprite> background)
        : SceneName(std::move(sceneName)), SceneDescription(std::move(sceneDescription)), Background(std::move(background)) {}

    static void describe(engine::TypeInfo<SceneInfo>& t);
};

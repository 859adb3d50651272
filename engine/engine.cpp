#include "engine/engine.hpp"

#include "engine/animation/animation_types.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/input/input_types.hpp"
#include "engine/navigation/nav_mesh_settings.hpp"
#include "engine/navigation/navigation_types.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/render/asset_lookup.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/render_types.hpp"
#include "engine/scene/content_reference_reader.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_types.hpp"
#include "engine/ui/ui_types.hpp"
#include "engine/video/video_types.hpp"

namespace engine {

void registerEngineTypes() {
    registerSceneTypes();
    registerInputTypes();
    registerPhysicsTypes();
    registerNavigationTypes();
    registerAnimationTypes();
    registerAudioTypes();
    registerVideoTypes();
    registerRenderTypes();
    registerUiTypes();

    // asset documents that name other assets resolve them through the running world's registry
    AssetLookup::setResolver(
        [](const Json& reference, std::string& error) { return SceneManager::resolveAsset(reference, error); });
    // a single scene load hands these sections to their modules (empty when the scene has none)
    SceneManager::addSettingsHandler("render", [](const Json& section, Scene&) {
        ContentReferenceReader reader(nullptr, &SceneManager::assets());
        RenderSettings::reset();
        RenderSettings::applyJson(section, &reader);
    });
    SceneManager::addSettingsHandler("navigation", applyNavigationSceneSettings);
}

}  // namespace engine

#include "engine/engine.hpp"

#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_types.hpp"

// Each module joins when its library exists (the build defines NAREI_HAVE_<MODULE> for it).
#if defined(NAREI_HAVE_INPUT) && __has_include("engine/input/input_types.hpp")
#include "engine/input/input_types.hpp"
#define NAREI_WITH_INPUT 1
#endif
#if defined(NAREI_HAVE_PHYSICS) && __has_include("engine/physics/physics_types.hpp")
#include "engine/physics/physics_types.hpp"
#define NAREI_WITH_PHYSICS 1
#endif
#if defined(NAREI_HAVE_NAVIGATION) && __has_include("engine/navigation/navigation_types.hpp")
#include "engine/navigation/navigation_types.hpp"
#define NAREI_WITH_NAVIGATION 1
#endif
#if defined(NAREI_HAVE_ANIMATION) && __has_include("engine/animation/animation_types.hpp")
#include "engine/animation/animation_types.hpp"
#define NAREI_WITH_ANIMATION 1
#endif
#if defined(NAREI_HAVE_AUDIO) && __has_include("engine/audio/audio_types.hpp")
#include "engine/audio/audio_types.hpp"
#define NAREI_WITH_AUDIO 1
#endif
#if defined(NAREI_HAVE_VIDEO) && __has_include("engine/video/video_types.hpp")
#include "engine/video/video_types.hpp"
#define NAREI_WITH_VIDEO 1
#endif
#if defined(NAREI_HAVE_RENDER) && __has_include("engine/render/render_types.hpp")
#include "engine/render/render_types.hpp"
#define NAREI_WITH_RENDER 1
#endif
#if defined(NAREI_HAVE_RENDER) && __has_include("engine/render/render_settings.hpp")
#include "engine/render/render_settings.hpp"
#include "engine/scene/content_reference_reader.hpp"
#define NAREI_WITH_RENDER_SETTINGS 1
#endif
#if defined(NAREI_HAVE_RENDER) && __has_include("engine/render/asset_lookup.hpp")
#include "engine/render/asset_lookup.hpp"
#define NAREI_WITH_ASSET_LOOKUP 1
#endif
#if defined(NAREI_HAVE_UI) && __has_include("engine/ui/ui_types.hpp")
#include "engine/ui/ui_types.hpp"
#define NAREI_WITH_UI 1
#endif

namespace engine {

void registerEngineTypes() {
    registerSceneTypes();
#ifdef NAREI_WITH_INPUT
    registerInputTypes();
#endif
#ifdef NAREI_WITH_PHYSICS
    registerPhysicsTypes();
#endif
#ifdef NAREI_WITH_NAVIGATION
    registerNavigationTypes();
#endif
#ifdef NAREI_WITH_ANIMATION
    registerAnimationTypes();
#endif
#ifdef NAREI_WITH_AUDIO
    registerAudioTypes();
#endif
#ifdef NAREI_WITH_VIDEO
    registerVideoTypes();
#endif
#ifdef NAREI_WITH_RENDER
    registerRenderTypes();
#endif
#ifdef NAREI_WITH_ASSET_LOOKUP
    // asset documents that name other assets resolve them through the running world's registry
    AssetLookup::setResolver(
        [](const Json& reference, std::string& error) { return SceneManager::resolveAsset(reference, error); });
#endif
#ifdef NAREI_WITH_RENDER_SETTINGS
    // a scene that has render settings replaces the previous scene's
    SceneManager::addSettingsHandler("render", [](const Json& section, Scene&) {
        ContentReferenceReader reader(nullptr, &SceneManager::assets());
        RenderSettings::reset();
        RenderSettings::applyJson(section, &reader);
    });
#endif
#ifdef NAREI_WITH_UI
    registerUiTypes();
#endif
}

}  // namespace engine

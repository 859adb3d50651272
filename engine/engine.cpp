/*
 * Connects the engine's modules to shared services at startup. One call registers the modules'
 * types, then installs callbacks that run later: an asset resolver, handlers for two scene
 * settings sections and two sections of the state dump. The callbacks capture nothing; the dump
 * sections receive the world to read as an argument, so they hold no pointer to a world that may
 * since be gone.
 */
#include "engine/engine.hpp"

#include "engine/animation/animation_types.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/json.hpp"
#include "engine/input/input_types.hpp"
#include "engine/navigation/nav_mesh_settings.hpp"
#include "engine/navigation/navigation_types.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/render/asset_lookup.hpp"
#include "engine/render/debug_draw.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/render_types.hpp"
#include "engine/scene/content_reference_reader.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_types.hpp"
#include "engine/scene/state_dump.hpp"
#include "engine/ui/ui_system.hpp"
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
        // These settings are static and outlive a scene, so they are reset before the section is
        // applied; otherwise values from the previous scene could carry over.
        RenderSettings::reset();
        RenderSettings::applyJson(section, &reader);
    });
    SceneManager::addSettingsHandler("navigation", applyNavigationSceneSettings);
    // development aids show in the dump and nowhere else
    addStateDumpSection("debugLines", [](World& world) {
        // findSystem returns null where system() would construct one, so taking a dump never adds
        // a renderer to the world; without one the section is a null value.
        const RenderSystem* render = world.findSystem<RenderSystem>();
        return render ? fieldToJson(render->debugLines, PathReferenceWriter{}) : Json();
    });
    addStateDumpSection("debugPanel", [](World& world) {
        // Starts as an array, so a world without a UI system gives an empty list, not null.
        Json panels = Json::array();
        if (const UiSystem* ui = world.findSystem<UiSystem>()) {
            for (const GuiPanel& p : ui->guiPanels()) {
                Json controls = Json::array();
                for (const GuiControl& c : p.controls) {
                    Json control = {{"kind", c.kind}};
                    // The key is left out for empty text, so such a control is written with its
                    // kind alone.
                    if (!c.text.empty()) control["text"] = c.text;
                    controls.push_back(std::move(control));
                }
                panels.push_back({{"owner", p.ownerPath}, {"controls", std::move(controls)}});
            }
        }
        return panels;
    });
}

}  // namespace engine

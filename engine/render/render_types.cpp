/*
 * Fills the type registry and the asset table so that the render module's types and loaders can be
 * reached by string. One function does it in three groups: value structs, then component types,
 * then asset kinds paired with their load functions. The strings are written separately from the
 * C++ names, so renaming a class does not change its key.
 */
#include "engine/render/render_types.hpp"

#include "engine/core/asset_types.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/debug_draw.hpp"
#include "engine/render/light.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/particle_system_renderer.hpp"
#include "engine/render/post_process_layer.hpp"
#include "engine/render/post_process_profile.hpp"
#include "engine/render/post_process_volume.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/shader.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/trail_renderer.hpp"

namespace engine {

void registerRenderTypes() {
    registerPostProcessEffects();
    // These are plain values held by components, settings or the render system; a BlendShape, for
    // example, lives in the list of a SkinnedMeshRenderer.
    TypeRegistry::add<RenderSettingsState>("RenderSettingsState");
    TypeRegistry::add<QualityLevel>("QualityLevel");
    TypeRegistry::add<ParticleMainModule>("ParticleMainModule");
    TypeRegistry::add<ParticleBurst>("ParticleBurst");
    TypeRegistry::add<ParticleEmissionModule>("ParticleEmissionModule");
    TypeRegistry::add<DebugLine>("DebugLine");
    TypeRegistry::add<BlendShape>("BlendShape");

    TypeRegistry::add<Camera>("Camera");
    TypeRegistry::add<Light>("Light");
    TypeRegistry::add<MeshFilter>("MeshFilter");
    // The shared base: SkinnedMeshRenderer's describe refers to it through t.base<Renderer>() and
    // adds just its own fields.
    TypeRegistry::add<Renderer>("Renderer");
    TypeRegistry::add<MeshRenderer>("MeshRenderer");
    TypeRegistry::add<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    TypeRegistry::add<LineRenderer>("LineRenderer");
    TypeRegistry::add<TrailRenderer>("TrailRenderer");
    TypeRegistry::add<ParticleSystem>("ParticleSystem");
    TypeRegistry::add<ParticleSystemRenderer>("ParticleSystemRenderer");
    TypeRegistry::add<PostProcessVolume>("PostProcessVolume");
    TypeRegistry::add<PostProcessLayer>("PostProcessLayer");

    // A loader takes the parsed document and an error string. Shader::load and Sprite::load show
    // the contract: the asset on success, or null with the error filled in.
    AssetTypes::add("Material", &Material::load);
    AssetTypes::add("Shader", &Shader::load);
    // Two kinds share one loader, so "Texture" and "Texture2D" documents are read alike.
    AssetTypes::add("Texture", &Texture2D::load);
    AssetTypes::add("Texture2D", &Texture2D::load);
    AssetTypes::add("RenderTexture", &RenderTexture::load);
    AssetTypes::add("Sprite", &Sprite::load);
    AssetTypes::add("PostProcessProfile", &PostProcessProfile::load);
}

}  // namespace engine

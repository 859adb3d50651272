// Registers the render module's component types and asset kinds.
#pragma once

namespace engine {

/// Component types (Camera, Light, MeshFilter, MeshRenderer, SkinnedMeshRenderer, LineRenderer,
/// TrailRenderer, ParticleSystem, ParticleSystemRenderer, PostProcessVolume, PostProcessLayer),
/// settings structs, and asset kinds "Material", "Shader", "Texture", "Texture2D", "RenderTexture",
/// "Sprite", "PostProcessProfile". Safe to call more than once.
void registerRenderTypes();

}  // namespace engine

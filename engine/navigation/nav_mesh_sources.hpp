// Gathers the nav-mesh build input of a scene: triangles of its navigation-static colliders, settings.
#pragma once

#include <vector>

#include "engine/navigation/nav_mesh_build_settings.hpp"

namespace engine {

class Scene;
class NavMeshSettings;

/// World-space triangles of the navigation-static colliders on the scene's active objects, one source
/// per area type. Colliders of agents (an agent on the object or a parent) are left out; a
/// NavMeshModifier may change the area or leave the triangles out.
std::vector<NavMeshBuildSource> collectSources(Scene& scene);

/// The first NavMeshSettings of the scene (active or not), or null.
NavMeshSettings* findNavMeshSettings(Scene& scene);

}  // namespace engine

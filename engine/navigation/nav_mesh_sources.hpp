// Gathers the nav-mesh build input of a scene: triangles of its navigation-static colliders, settings.
#pragma once

#include <vector>

#include "engine/navigation/nav_mesh_build_settings.hpp"

namespace engine {

class Collider;
class Scene;
class NavMeshSettings;

/// The area type a collider's triangles are baked with, or -1 when they are not baked: the collider is
/// not navigation-static, belongs to an agent (an agent on its object or a parent), or a NavMeshModifier
/// leaves it out.
int bakedArea(const Collider& collider);

/// World-space triangles of one baked collider.
struct ColliderSource {
    Collider* collider = nullptr;
    NavMeshBuildSource source;
};

/// The baked colliders on the scene's active objects, in scene order.
std::vector<ColliderSource> collectSources(Scene& scene);

/// The triangles of a baked collider with the given area, in world space.
NavMeshBuildSource sourceOf(const Collider& collider, int area);

/// The first NavMeshSettings of the scene (active or not), or null.
NavMeshSettings* findNavMeshSettings(Scene& scene);

}  // namespace engine

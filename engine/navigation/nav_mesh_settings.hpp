// Per-scene nav-mesh build settings: agent size, voxel size, tiles, area names and costs.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/json_fwd.hpp"
#include "engine/core/type_info.hpp"
#include "engine/navigation/nav_mesh_build_settings.hpp"

namespace engine {

class Scene;

/// Put one on any object of a scene; the nav mesh built when the scene loads uses it (defaults
/// otherwise). areaNames and areaCosts are indexed by area type; names of areas 0..2 are fixed, empty
/// names and negative costs leave an area as it is.
class NavMeshSettings : public Behaviour {
public:
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    float cellSize = 1.0f / 6.0f;
    float cellHeight = 0.2f;
    int tileSize = 48;
    float minRegionArea = 2.0f;
    std::vector<std::string> areaNames;
    std::vector<float> areaCosts;

    /// The build settings, with out-of-range values replaced by defaults (each logged).
    NavMeshBuildSettings buildSettings() const;

    /// Makes sure the world has its navigation system, so that it hears the scene load.
    void onAttached() override;

    static void describe(TypeInfo<NavMeshSettings>& t);
};

/// The same settings given as a scene file's "navigation" section (keys named as the fields above).
/// Register it with SceneManager::addSettingsHandler("navigation", ...); a NavMeshSettings component in
/// the scene takes precedence.
void applyNavigationSceneSettings(const Json& section, Scene& scene);

/// Settings with out-of-range values replaced by defaults, each logged with `owner`.
NavMeshBuildSettings checkedBuildSettings(const NavMeshBuildSettings& in, const std::string& owner);

}  // namespace engine

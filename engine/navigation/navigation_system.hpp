// Per-world navigation: owns the nav mesh, rebuilds carved tiles, answers queries and moves agents.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_build_settings.hpp"
#include "engine/navigation/nav_mesh_path.hpp"

class dtQueryFilter;

namespace engine {

class Collider;
class NavMeshAgent;
class NavMeshObstacle;
class OffMeshLink;
struct ColliderSource;

/// Enabled, active, and not a template of a dormant (prefab) scene.
bool inPlay(const Behaviour& component);

namespace nav {
class TiledNavMesh;
struct CarveShape;
struct LinkShape;
}  // namespace nav

/// Builds the nav mesh when a scene loads, before any of its objects has onCreate (from every loaded
/// scene's navigation-static colliders and the scene's NavMeshSettings). After a build the mesh follows
/// the colliders: one that starts taking part (an instantiated tree, an object activated, a collider
/// enabled) adds its triangles, one that stops (disabled, deactivated, destroyed) takes them out. Those
/// changes, and obstacle and link changes, are applied once a frame before the agents move by rebuilding
/// only the tiles they touch; the tile grid grows where new geometry lies. Queries lazily build the mesh
/// from the loaded scenes when nothing was built yet in this world.
class NavigationSystem : public WorldSystem {
public:
    explicit NavigationSystem(World& world);
    ~NavigationSystem() override;

    int order() const override { return 300; }
    void navigate(float dt) override;
    void sceneLoaded(Scene& scene) override;

    // -- building (a build that fails is logged and leaves no mesh; nothing it throws gets out) --
    /// From the loaded scenes; settings from `settingsScene` first, then any loaded scene, else defaults.
    bool buildFromScenes(Scene* settingsScene = nullptr);
    /// From explicit triangles; colliders that start or stop taking part afterwards still change the mesh.
    bool build(std::vector<NavMeshBuildSource> sources, const NavMeshBuildSettings& settings);
    /// Every tile again from the stored triangles, with obstacles and links as they are now.
    bool rebuild();
    void clear();
    bool hasMesh() const;
    /// Settings that a scene file carried (used when the scene has no NavMeshSettings component).
    void setSceneSettings(const Scene& scene, const NavMeshBuildSettings& settings, std::vector<std::string> areaNames,
                          std::vector<float> areaCosts);
    const NavMeshBuildSettings& settings() const { return settings_; }
    /// Applies collider, obstacle and off-mesh link changes now instead of at the next navigation phase.
    void applyPendingChanges();
    /// Changes with every change of the mesh (paths computed before are stale).
    std::uint64_t meshStamp() const { return stamp_; }

    // -- queries (see NavMesh) --
    bool samplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask);
    bool calculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path,
                       const NavMeshAgent* costsOf = nullptr);
    bool raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask);
    bool findClosestEdge(const Vector3& source, NavMeshHit& hit, int areaMask);

    // -- areas --
    void setAreaCost(int area, float cost);
    float areaCost(int area) const;
    int areaFromName(std::string_view name) const;
    void setAreaName(int area, std::string name);
    std::string areaName(int area) const;

    // -- registration by the components --
    void addAgent(NavMeshAgent& agent);
    void removeAgent(NavMeshAgent& agent);
    void addObstacle(NavMeshObstacle& obstacle);
    void removeObstacle(NavMeshObstacle& obstacle);
    void addLink(OffMeshLink& link);
    void removeLink(OffMeshLink& link);
    /// A link's fields, state or ends changed: its tiles are rebuilt in the next navigation phase.
    void linkChanged(OffMeshLink& link);
    bool linkInMesh(const OffMeshLink& link) const;

    // -- for the agents (internal) --
    nav::TiledNavMesh* mesh() const { return mesh_.get(); }
    /// Area mask and costs for a query; the agent's own costs when given.
    void fillFilter(dtQueryFilter& filter, int areaMask, const NavMeshAgent* agent) const;
    OffMeshLink* linkWithId(unsigned int id) const;
    /// Area type of a polygon's Detour area (link cost areas map back to the link's area).
    int userArea(unsigned char detourArea) const;
    /// Half extents of the box searched when placing something on the mesh.
    Vector3 placementExtents() const;
    Vector3 destinationExtents() const;

private:
    class Watcher;
    struct ObstacleRecord;
    struct LinkRecord;
    struct SceneSettings {
        int sceneHandle = 0;
        NavMeshBuildSettings settings;
        std::vector<std::string> areaNames;
        std::vector<float> areaCosts;
    };

    bool buildWith(const std::vector<NavMeshBuildSource>& sources, const std::vector<ColliderSource>& colliders);
    /// Runs a step of building; what it throws is logged and drops the mesh.
    template <class F>
    bool buildGuarded(const char* what, F&& step);
    void colliderChanged(Collider& collider);
    void colliderRemoved(Collider& collider);
    void applyColliderChanges();
    bool addColliderSource(nav::TiledNavMesh& mesh, const Collider& collider, const NavMeshBuildSource& source);
    void applyAreas(const std::vector<std::string>& names, const std::vector<float>& costs);
    const SceneSettings* sceneSettingsOf(const Scene& scene) const;
    void placeAgents();
    void refreshObstacles(float dt, bool markDirty);
    void refreshLinks(bool markDirty);
    void markDirty(float minX, float minZ, float maxX, float maxZ);
    void rebuildDirtyTiles();
    void collectDynamic(std::vector<nav::CarveShape>& carves, std::vector<nav::LinkShape>& links) const;
    bool ensureMesh();
    ObstacleRecord* findObstacle(const NavMeshObstacle& obstacle);
    LinkRecord* findLink(const OffMeshLink& link);

    World& world_;
    std::shared_ptr<Watcher> watcher_;
    std::unique_ptr<nav::TiledNavMesh> mesh_;
    NavMeshBuildSettings settings_;
    /// Colliders whose triangles are in the mesh, with their source ids there.
    std::unordered_map<const Collider*, int> colliderSources_;
    /// Colliders that may have started or stopped taking part since the last navigation phase.
    std::vector<Ref<Collider>> changedColliders_;
    bool builtOnce_ = false;
    bool building_ = false;
    std::uint64_t stamp_ = 1;
    std::array<float, 32> areaCosts_{};
    std::array<std::string, 32> areaNames_;
    std::vector<SceneSettings> sceneSettings_;
    std::vector<NavMeshAgent*> agents_;
    std::vector<std::unique_ptr<ObstacleRecord>> obstacles_;
    std::vector<std::unique_ptr<LinkRecord>> links_;
    std::vector<std::pair<int, int>> dirtyTiles_;
    bool linksDirty_ = false;
    unsigned int nextLinkId_ = 1;
};

}  // namespace engine

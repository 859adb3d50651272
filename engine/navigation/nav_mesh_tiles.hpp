// Internal to engine/navigation: the tiled Detour mesh and the Recast build of each of its tiles.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/math/vector3.hpp"
#include "engine/navigation/nav_mesh_build_settings.hpp"
#include "engine/navigation/recast_log_context.hpp"

namespace engine::nav {

/// Where a carving obstacle makes the mesh unwalkable. Marked before erosion, so the hole grows by
/// the agent radius like a wall does.
struct CarveShape {
    bool cylinder = false;
    std::vector<float> hull;  // convex outline, x y z per point (y unused)
    Vector3 base;             // cylinder: centre of the bottom
    float radius = 0.0f;
    float height = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    float minX = 0.0f;
    float minZ = 0.0f;
    float maxX = 0.0f;
    float maxZ = 0.0f;
};

/// One off-mesh connection as Detour stores it.
struct LinkShape {
    Vector3 start;
    Vector3 end;
    float radius = 1.0f;
    bool bidirectional = true;
    unsigned char area = 0;  // Detour area
    unsigned short flags = 0;
    unsigned int userId = 0;
};

using TileCoord = std::pair<int, int>;  // x, z

class TiledNavMesh {
public:
    TiledNavMesh();
    ~TiledNavMesh();
    TiledNavMesh(const TiledNavMesh&) = delete;
    TiledNavMesh& operator=(const TiledNavMesh&) = delete;

    /// False when there is nothing walkable to build over (or the area is too large for the tile grid).
    bool build(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings,
               const std::vector<CarveShape>& carves, const std::vector<LinkShape>& links);
    /// Builds the listed tiles again from the stored triangles, the given carves and the stored links.
    void rebuildTiles(const std::vector<TileCoord>& tiles, const std::vector<CarveShape>& carves);
    /// Replaces the off-mesh links, rebuilding the tiles whose links changed. Link ends are first moved
    /// onto the mesh: Detour only connects a link end to polygons of the tile the end lies in.
    void setLinks(const std::vector<LinkShape>& links, const std::vector<CarveShape>& carves);
    /// Whether the link's start found the mesh.
    bool hasLink(unsigned int userId) const;
    /// Tiles whose build reads anything in the xz rectangle (their bounds widened by the build border).
    std::vector<TileCoord> tilesReading(float minX, float minZ, float maxX, float maxZ) const;
    TileCoord tileAt(float x, float z) const;

    const NavMeshBuildSettings& settings() const { return settings_; }
    dtNavMesh& detour() { return *mesh_; }
    const dtNavMesh& detour() const { return *mesh_; }
    /// Queries are single-threaded and keep no state between calls that matters to callers.
    dtNavMeshQuery& query() const { return *query_; }
    int polygonCount() const;

private:
    bool buildTile(int tx, int tz, const std::vector<CarveShape>& carves, unsigned char** data, int* dataSize);
    bool snapToMesh(Vector3& p, float radius) const;
    void addTile(int tx, int tz, unsigned char* data, int dataSize);
    void correctHeights(int tx, int tz);
    bool surfaceNear(float x, float y, float z, float& height) const;
    int bucketIndex(int tx, int tz) const { return tz * tilesX_ + tx; }

    NavMeshBuildSettings settings_;
    RecastLogContext context_;
    std::vector<float> verts_;
    std::vector<int> tris_;
    std::vector<unsigned char> triAreas_;       // Recast areas: area type + 1, or 0 when not walkable
    std::vector<std::vector<int>> buckets_;     // per tile: triangles its build reads
    float bmin_[3] = {0, 0, 0};
    float bmax_[3] = {0, 0, 0};
    int tilesX_ = 0;
    int tilesZ_ = 0;
    float tileWorld_ = 0.0f;
    int borderCells_ = 0;
    float heightBand_ = 0.0f;
    std::vector<LinkShape> links_;  // ends on the mesh
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh_;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
};

}  // namespace engine::nav

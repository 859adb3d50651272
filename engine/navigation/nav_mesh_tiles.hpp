// Internal to engine/navigation: the tiled Detour mesh, the triangles each tile reads, and the Recast build of a tile.
#pragma once

#include <map>
#include <memory>
#include <string>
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

/// Geometry farther than this from the world origin (metres, on any axis) is refused: floats there are
/// too coarse for a walkable surface, and tile numbers must stay small integers.
inline constexpr double kWorldLimit = 1.0e6;
/// At most this many tiles hold geometry (a limit of Detour's 32-bit polygon references).
inline constexpr int kMaxTileBits = 14;
inline constexpr int kMaxTiles = 1 << kMaxTileBits;

/// Whether a point is finite and within the world limit, so that Detour's tile arithmetic stays in range.
bool withinWorld(const Vector3& p);

/// The tile grid is unbounded: tile (0, 0) starts at the origin given to init, and tiles exist where
/// geometry is. Sources (triangle sets) are added and removed one by one; each tile keeps the list of
/// the triangles its build reads, and only the tiles a change touches are built again.
class TiledNavMesh {
public:
    TiledNavMesh();
    ~TiledNavMesh();
    TiledNavMesh(const TiledNavMesh&) = delete;
    TiledNavMesh& operator=(const TiledNavMesh&) = delete;

    /// An empty mesh. `origin` is where tile (0, 0) starts in x and z; its y anchors the height lattice.
    bool init(const NavMeshBuildSettings& settings, const Vector3& origin);
    /// The corner of the first bounds of the sources and links (their lowest point less a metre), ignoring
    /// geometry that would be refused; zero when there is none.
    static Vector3 originOf(const std::vector<const NavMeshBuildSource*>& sources, const std::vector<LinkShape>& links,
                            float tileWorld);

    /// Stores the triangles of a source and appends the tiles that read them to `touched` (they need
    /// building). Returns the source's id, or 0 when it has no triangle or is refused; a refusal (vertices
    /// not finite or beyond the world limit, or more tiles than the grid may hold) is described in `refusal`.
    int addSource(const NavMeshBuildSource& source, std::vector<TileCoord>& touched, std::string& refusal);
    /// Forgets a source; the tiles that read it are appended to `touched`.
    void removeSource(int id, std::vector<TileCoord>& touched);
    bool hasGeometry() const { return liveSources_ > 0; }

    /// Builds every tile that holds geometry, then puts in the links.
    void buildAll(const std::vector<CarveShape>& carves, const std::vector<LinkShape>& links);
    /// Builds the listed tiles again from the stored triangles, the given carves and the stored links.
    void rebuildTiles(const std::vector<TileCoord>& tiles, const std::vector<CarveShape>& carves);
    /// Replaces the off-mesh links, rebuilding the tiles whose links changed. Link ends are first moved
    /// onto the mesh: Detour only connects a link end to polygons of the tile the end lies in.
    void setLinks(const std::vector<LinkShape>& links, const std::vector<CarveShape>& carves);
    /// Whether the link's start found the mesh.
    bool hasLink(unsigned int userId) const;
    /// Tiles holding geometry whose build reads anything in the xz rectangle (their bounds widened by the
    /// build border).
    std::vector<TileCoord> tilesReading(float minX, float minZ, float maxX, float maxZ) const;
    /// The tile holding the point (clamped to the grid's integer range).
    TileCoord tileAt(float x, float z) const;

    const NavMeshBuildSettings& settings() const { return settings_; }
    float tileWorld() const { return tileWorld_; }
    dtNavMesh& detour() { return *mesh_; }
    const dtNavMesh& detour() const { return *mesh_; }
    /// Queries are single-threaded and keep no state between calls that matters to callers.
    dtNavMeshQuery& query() const { return *query_; }
    int polygonCount() const;
    /// Tiles that hold geometry.
    int tileCount() const { return static_cast<int>(tiles_.size()); }

private:
    struct Source {
        std::vector<float> verts;            // x y z per vertex
        std::vector<int> tris;               // three vertex indices per triangle
        std::vector<unsigned char> areas;    // Recast areas: area type + 1, or 0 when not walkable
        std::vector<TileCoord> tiles;        // tiles that read it
        bool live = false;
    };
    struct TriangleRef {
        int source = 0;  // slot in sources_
        int triangle = 0;
    };
    struct Tile {
        std::vector<TriangleRef> triangles;  // grouped by source, in the order the sources came
    };
    /// Row by row (z, then x), the order the first builds used.
    struct TileOrder {
        bool operator()(const TileCoord& a, const TileCoord& b) const {
            return a.second != b.second ? a.second < b.second : a.first < b.first;
        }
    };

    bool setUpDetour(int tileCapacity);
    /// Sets Detour up again when more tiles hold geometry than it has room for; true when it did (every
    /// tile must then be built again).
    bool growIfNeeded();
    void buildEveryTile(const std::vector<CarveShape>& carves);
    void buildOne(const TileCoord& t, const std::vector<CarveShape>& carves);
    bool buildTile(int tx, int tz, const Tile& tile, const std::vector<CarveShape>& carves, unsigned char** data,
                   int* dataSize);
    bool snapToMesh(Vector3& p, float radius) const;
    void addTile(int tx, int tz, unsigned char* data, int dataSize);
    void correctHeights(int tx, int tz);
    bool surfaceNear(float x, float y, float z, float& height) const;
    /// Tile range [lo, hi] of an interval widened by the build border, in doubles so nothing overflows.
    void tileSpan(double lo, double hi, double origin, double& first, double& last) const;

    NavMeshBuildSettings settings_;
    RecastLogContext context_;
    std::vector<Source> sources_;
    std::vector<int> freeSources_;
    int liveSources_ = 0;
    std::map<TileCoord, Tile, TileOrder> tiles_;
    float origin_[3] = {0, 0, 0};
    float tileWorld_ = 0.0f;
    int borderCells_ = 0;
    float heightBand_ = 0.0f;
    int tileCapacity_ = 0;
    int maxPolysPerTile_ = 0;
    std::vector<LinkShape> links_;  // ends on the mesh
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh_;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
};

}  // namespace engine::nav

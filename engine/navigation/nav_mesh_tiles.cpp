#include "engine/navigation/nav_mesh_tiles.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/log.hpp"
#include "engine/navigation/detour_convert.hpp"

namespace engine::nav {

namespace {

constexpr int kMaxQueryNodes = 4096;
constexpr int kMaxTileBits = 14;

struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

int nextPow2(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

int ilog2(int v) {
    int r = 0;
    while ((1 << (r + 1)) <= v) ++r;
    return r;
}

}  // namespace

TiledNavMesh::TiledNavMesh() : mesh_(nullptr, dtFreeNavMesh), query_(nullptr, dtFreeNavMeshQuery) {}

TiledNavMesh::~TiledNavMesh() = default;

bool TiledNavMesh::build(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings,
                         const std::vector<CarveShape>& carves, const std::vector<LinkShape>& links) {
    settings_ = settings;
    verts_.clear();
    tris_.clear();
    triAreas_.clear();
    const float cosSlope = std::cos(settings.agentSlope * mathf::kDeg2Rad);
    bool reportedBadIndex = false;
    for (const NavMeshBuildSource& source : sources) {
        int area = source.area;
        if (area < 0 || area > 31) {
            log::warning("Nav mesh build: area " + std::to_string(area) + " is outside 0..31; using 0 (Walkable).");
            area = 0;
        }
        const int base = static_cast<int>(verts_.size() / 3);
        const int count = static_cast<int>(source.vertices.size());
        for (const Vector3& v : source.vertices) {
            verts_.push_back(v.x);
            verts_.push_back(v.y);
            verts_.push_back(v.z);
        }
        for (std::size_t i = 0; i + 2 < source.indices.size(); i += 3) {
            const int a = source.indices[i], b = source.indices[i + 1], c = source.indices[i + 2];
            if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
                if (!reportedBadIndex) log::warning("Nav mesh build: a triangle index is out of range; the triangle is skipped.");
                reportedBadIndex = true;
                continue;
            }
            const Vector3& va = source.vertices[a];
            const Vector3 n = Vector3::cross(source.vertices[b] - va, source.vertices[c] - va);
            const float len = n.magnitude();
            // Either side may face up: sources come from colliders whose winding we do not control.
            const bool walkable = len > 1e-12f && std::fabs(n.y) / len >= cosSlope && area != 1;
            tris_.push_back(base + a);
            tris_.push_back(base + b);
            tris_.push_back(base + c);
            triAreas_.push_back(walkable ? static_cast<unsigned char>(area + 1) : RC_NULL_AREA);
        }
    }
    if (tris_.empty()) return false;

    const int vertCount = static_cast<int>(verts_.size() / 3);
    rcCalcBounds(verts_.data(), vertCount, bmin_, bmax_);
    for (const LinkShape& l : links) {
        for (const Vector3* p : {&l.start, &l.end}) {
            bmin_[0] = std::min(bmin_[0], p->x);
            bmin_[1] = std::min(bmin_[1], p->y);
            bmin_[2] = std::min(bmin_[2], p->z);
            bmax_[0] = std::max(bmax_[0], p->x);
            bmax_[1] = std::max(bmax_[1], p->y);
            bmax_[2] = std::max(bmax_[2], p->z);
        }
    }
    // Room below the lowest surface for the height correction, and above for the agent.
    bmin_[1] -= 1.0f;
    bmax_[1] += settings.agentHeight;

    const float cs = settings.cellSize;
    tileWorld_ = static_cast<float>(settings.tileSize) * cs;
    tilesX_ = std::max(1, static_cast<int>(std::ceil((bmax_[0] - bmin_[0]) / tileWorld_)));
    tilesZ_ = std::max(1, static_cast<int>(std::ceil((bmax_[2] - bmin_[2]) / tileWorld_)));
    const int tileBits = ilog2(nextPow2(tilesX_ * tilesZ_));
    if (tileBits > kMaxTileBits) {
        log::error("Nav mesh build: " + std::to_string(tilesX_ * tilesZ_) +
                   " tiles are too many; raise the tile size in the nav mesh settings.");
        return false;
    }
    const int walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cs - 1e-3f));
    borderCells_ = walkableRadius + 3;
    // Recast puts the mesh up to two cell heights above its surface (span tops round up, detail
    // vertices get one more cell), more on slopes.
    heightBand_ = 2.0f * settings.cellHeight + cs * std::tan(std::min(settings.agentSlope, 60.0f) * mathf::kDeg2Rad) + 0.02f;

    buckets_.assign(static_cast<std::size_t>(tilesX_ * tilesZ_), {});
    const float border = static_cast<float>(borderCells_) * cs;
    for (std::size_t t = 0; t < triAreas_.size(); ++t) {
        float lo[2] = {mathf::kInfinity, mathf::kInfinity};
        float hi[2] = {-mathf::kInfinity, -mathf::kInfinity};
        for (int k = 0; k < 3; ++k) {
            const float* v = &verts_[static_cast<std::size_t>(tris_[t * 3 + k]) * 3];
            lo[0] = std::min(lo[0], v[0]);
            lo[1] = std::min(lo[1], v[2]);
            hi[0] = std::max(hi[0], v[0]);
            hi[1] = std::max(hi[1], v[2]);
        }
        const int x0 = std::max(0, static_cast<int>(std::floor((lo[0] - border - bmin_[0]) / tileWorld_)));
        const int z0 = std::max(0, static_cast<int>(std::floor((lo[1] - border - bmin_[2]) / tileWorld_)));
        const int x1 = std::min(tilesX_ - 1, static_cast<int>(std::floor((hi[0] + border - bmin_[0]) / tileWorld_)));
        const int z1 = std::min(tilesZ_ - 1, static_cast<int>(std::floor((hi[1] + border - bmin_[2]) / tileWorld_)));
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) buckets_[static_cast<std::size_t>(bucketIndex(x, z))].push_back(static_cast<int>(t));
        }
    }

    mesh_.reset(dtAllocNavMesh());
    query_.reset(dtAllocNavMeshQuery());
    dtNavMeshParams params{};
    std::memcpy(params.orig, bmin_, sizeof(bmin_));
    params.tileWidth = tileWorld_;
    params.tileHeight = tileWorld_;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (22 - tileBits);
    if (!mesh_ || dtStatusFailed(mesh_->init(&params))) {
        log::error("Nav mesh build: could not set up the tile grid.");
        return false;
    }
    if (!query_ || dtStatusFailed(query_->init(mesh_.get(), kMaxQueryNodes))) {
        log::error("Nav mesh build: could not set up the query.");
        return false;
    }
    links_.clear();
    for (int z = 0; z < tilesZ_; ++z) {
        for (int x = 0; x < tilesX_; ++x) {
            unsigned char* data = nullptr;
            int size = 0;
            if (buildTile(x, z, carves, &data, &size)) addTile(x, z, data, size);
        }
    }
    for (int z = 0; z < tilesZ_; ++z) {
        for (int x = 0; x < tilesX_; ++x) correctHeights(x, z);
    }
    // Links go in once the surfaces they land on exist.
    if (!links.empty()) setLinks(links, carves);
    return true;
}

void TiledNavMesh::setLinks(const std::vector<LinkShape>& links, const std::vector<CarveShape>& carves) {
    std::vector<LinkShape> placed;
    for (LinkShape l : links) {
        if (!snapToMesh(l.start, l.radius)) continue;
        snapToMesh(l.end, l.radius);
        placed.push_back(l);
    }
    auto same = [](const LinkShape& a, const LinkShape& b) {
        return a.userId == b.userId && a.start == b.start && a.end == b.end && a.radius == b.radius &&
               a.bidirectional == b.bidirectional && a.area == b.area && a.flags == b.flags;
    };
    std::vector<TileCoord> tiles;
    for (const LinkShape& old : links_) {
        const bool kept = std::any_of(placed.begin(), placed.end(), [&](const LinkShape& n) { return same(old, n); });
        if (!kept) tiles.push_back(tileAt(old.start.x, old.start.z));
    }
    for (const LinkShape& n : placed) {
        const bool known = std::any_of(links_.begin(), links_.end(), [&](const LinkShape& old) { return same(old, n); });
        if (!known) tiles.push_back(tileAt(n.start.x, n.start.z));
    }
    links_ = std::move(placed);
    std::sort(tiles.begin(), tiles.end());
    tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
    if (!tiles.empty()) rebuildTiles(tiles, carves);
}

bool TiledNavMesh::hasLink(unsigned int userId) const {
    return std::any_of(links_.begin(), links_.end(), [&](const LinkShape& l) { return l.userId == userId; });
}

bool TiledNavMesh::snapToMesh(Vector3& p, float radius) const {
    dtQueryFilter any;
    any.setIncludeFlags(0xFFFF);
    float center[3], extents[3] = {radius, settings_.agentClimb + settings_.cellHeight, radius}, nearest[3];
    toFloats(p, center);
    dtPolyRef ref = 0;
    if (dtStatusFailed(query_->findNearestPoly(center, extents, &any, &ref, nearest)) || ref == 0) return false;
    const float dx = nearest[0] - p.x, dz = nearest[2] - p.z;
    if (dx * dx + dz * dz > radius * radius) return false;
    // Step a centimetre into the polygon so that an end on a tile border belongs to the polygon's tile.
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    Vector3 out = toVector(nearest);
    if (dtStatusSucceed(mesh_->getTileAndPolyByRef(ref, &tile, &poly)) && poly->vertCount > 0) {
        Vector3 centre;
        for (int i = 0; i < poly->vertCount; ++i) centre += toVector(&tile->verts[poly->verts[i] * 3]);
        centre /= static_cast<float>(poly->vertCount);
        const Vector3 inward(centre.x - out.x, 0.0f, centre.z - out.z);
        const float d = inward.magnitude();
        if (d > 1e-4f) {
            float moved[3] = {out.x + inward.x / d * std::min(0.01f, d), out.y, out.z + inward.z / d * std::min(0.01f, d)};
            float h = out.y;
            if (dtStatusSucceed(query_->getPolyHeight(ref, moved, &h))) moved[1] = h;
            out = toVector(moved);
        }
    }
    p = out;
    return true;
}

void TiledNavMesh::rebuildTiles(const std::vector<TileCoord>& tiles, const std::vector<CarveShape>& carves) {
    std::vector<TileCoord> touched;
    for (const TileCoord& t : tiles) {
        if (t.first < 0 || t.second < 0 || t.first >= tilesX_ || t.second >= tilesZ_) continue;
        if (const dtTileRef ref = mesh_->getTileRefAt(t.first, t.second, 0)) mesh_->removeTile(ref, nullptr, nullptr);
        unsigned char* data = nullptr;
        int size = 0;
        if (buildTile(t.first, t.second, carves, &data, &size)) addTile(t.first, t.second, data, size);
        // Adding a tile re-links the off-mesh links of its neighbours, which writes their end points.
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) touched.emplace_back(t.first + dx, t.second + dz);
        }
    }
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    for (const TileCoord& t : touched) {
        if (t.first >= 0 && t.second >= 0 && t.first < tilesX_ && t.second < tilesZ_) correctHeights(t.first, t.second);
    }
}

std::vector<TileCoord> TiledNavMesh::tilesReading(float minX, float minZ, float maxX, float maxZ) const {
    std::vector<TileCoord> out;
    if (tilesX_ == 0) return out;
    const float border = static_cast<float>(borderCells_) * settings_.cellSize;
    const int x0 = std::max(0, static_cast<int>(std::floor((minX - border - bmin_[0]) / tileWorld_)));
    const int z0 = std::max(0, static_cast<int>(std::floor((minZ - border - bmin_[2]) / tileWorld_)));
    const int x1 = std::min(tilesX_ - 1, static_cast<int>(std::floor((maxX + border - bmin_[0]) / tileWorld_)));
    const int z1 = std::min(tilesZ_ - 1, static_cast<int>(std::floor((maxZ + border - bmin_[2]) / tileWorld_)));
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) out.emplace_back(x, z);
    }
    return out;
}

TileCoord TiledNavMesh::tileAt(float x, float z) const {
    const int tx = std::clamp(static_cast<int>(std::floor((x - bmin_[0]) / tileWorld_)), 0, std::max(0, tilesX_ - 1));
    const int tz = std::clamp(static_cast<int>(std::floor((z - bmin_[2]) / tileWorld_)), 0, std::max(0, tilesZ_ - 1));
    return {tx, tz};
}

int TiledNavMesh::polygonCount() const {
    int n = 0;
    for (int i = 0; i < mesh_->getMaxTiles(); ++i) {
        const dtMeshTile* tile = static_cast<const dtNavMesh&>(*mesh_).getTile(i);
        if (tile && tile->header) n += tile->header->polyCount;
    }
    return n;
}

bool TiledNavMesh::buildTile(int tx, int tz, const std::vector<CarveShape>& carves, unsigned char** data, int* dataSize) {
    const std::vector<int>& bucket = buckets_[static_cast<std::size_t>(bucketIndex(tx, tz))];
    if (bucket.empty()) return false;
    const NavMeshBuildSettings& s = settings_;

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch - 1e-3f));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch + 1e-3f));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs - 1e-3f));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = s.tileSize;
    cfg.borderSize = borderCells_;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.width;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;

    const float tileMin[3] = {bmin_[0] + static_cast<float>(tx) * tileWorld_, bmin_[1],
                              bmin_[2] + static_cast<float>(tz) * tileWorld_};
    const float tileMax[3] = {tileMin[0] + tileWorld_, bmax_[1], tileMin[2] + tileWorld_};
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmin[0] = tileMin[0] - border;
    cfg.bmin[1] = tileMin[1];
    cfg.bmin[2] = tileMin[2] - border;
    cfg.bmax[0] = tileMax[0] + border;
    cfg.bmax[1] = tileMax[1];
    cfg.bmax[2] = tileMax[2] + border;

    std::vector<int> tris;
    std::vector<unsigned char> areas;
    tris.reserve(bucket.size() * 3);
    areas.reserve(bucket.size());
    for (int t : bucket) {
        tris.insert(tris.end(), &tris_[static_cast<std::size_t>(t) * 3], &tris_[static_cast<std::size_t>(t) * 3] + 3);
        areas.push_back(triAreas_[static_cast<std::size_t>(t)]);
    }

    rcContext* ctx = &context_;
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return false;
    if (!rcRasterizeTriangles(ctx, verts_.data(), static_cast<int>(verts_.size() / 3), tris.data(), areas.data(),
                              static_cast<int>(areas.size()), *solid, cfg.walkableClimb)) {
        return false;
    }
    rcFilterLowHangingWalkableObstacles(ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return false;
    solid.reset();

    for (const CarveShape& c : carves) {
        if (c.maxX < cfg.bmin[0] || c.minX > cfg.bmax[0] || c.maxZ < cfg.bmin[2] || c.minZ > cfg.bmax[2]) continue;
        if (c.cylinder) {
            float base[3];
            toFloats(c.base, base);
            rcMarkCylinderArea(ctx, base, c.radius, c.height, RC_NULL_AREA, *chf);
        } else if (c.hull.size() >= 9) {
            rcMarkConvexPolyArea(ctx, c.hull.data(), static_cast<int>(c.hull.size() / 3), c.minY, c.maxY, RC_NULL_AREA, *chf);
        }
    }
    if (!rcErodeWalkableArea(ctx, cfg.walkableRadius, *chf)) return false;
    if (!rcBuildDistanceField(ctx, *chf)) return false;
    if (!rcBuildRegions(ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return false;

    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours, RC_CONTOUR_TESS_WALL_EDGES)) {
        return false;
    }
    if (contours->nconts == 0) return false;
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(ctx, *contours, cfg.maxVertsPerPoly, *pmesh)) return false;
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        return false;
    }
    if (pmesh->npolys == 0) return false;

    // Recast areas are area type + 1 (0 means not walkable); Detour gets the area type itself.
    std::vector<unsigned char> polyAreas(static_cast<std::size_t>(pmesh->npolys));
    std::vector<unsigned short> polyFlags(static_cast<std::size_t>(pmesh->npolys));
    for (int i = 0; i < pmesh->npolys; ++i) {
        const int area = pmesh->areas[i] > 0 ? pmesh->areas[i] - 1 : 1;
        polyAreas[static_cast<std::size_t>(i)] = static_cast<unsigned char>(area);
        polyFlags[static_cast<std::size_t>(i)] = flagsForArea(area);
    }

    std::vector<float> linkVerts;
    std::vector<float> linkRadii;
    std::vector<unsigned char> linkDirs;
    std::vector<unsigned char> linkAreas;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned int> linkIds;
    for (const LinkShape& l : links_) {
        // Each link lives in the tile holding its start.
        if (l.start.x < tileMin[0] || l.start.x >= tileMax[0] || l.start.z < tileMin[2] || l.start.z >= tileMax[2]) continue;
        // Detour drops a link whose start lies below the tile's (uncorrected, higher) mesh less the
        // climb, so the ends go in a cell above the surface; they are snapped to the mesh on adding.
        linkVerts.insert(linkVerts.end(),
                         {l.start.x, l.start.y + cfg.ch, l.start.z, l.end.x, l.end.y + cfg.ch, l.end.z});
        linkRadii.push_back(l.radius);
        linkDirs.push_back(l.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        linkAreas.push_back(l.area);
        linkFlags.push_back(l.flags);
        linkIds.push_back(l.userId);
    }

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = polyAreas.data();
    params.polyFlags = polyFlags.data();
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    params.offMeshConVerts = linkVerts.empty() ? nullptr : linkVerts.data();
    params.offMeshConRad = linkRadii.empty() ? nullptr : linkRadii.data();
    params.offMeshConDir = linkDirs.empty() ? nullptr : linkDirs.data();
    params.offMeshConAreas = linkAreas.empty() ? nullptr : linkAreas.data();
    params.offMeshConFlags = linkFlags.empty() ? nullptr : linkFlags.data();
    params.offMeshConUserID = linkIds.empty() ? nullptr : linkIds.data();
    params.offMeshConCount = static_cast<int>(linkIds.size());
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    params.tileX = tx;
    params.tileY = tz;
    params.tileLayer = 0;
    std::memcpy(params.bmin, pmesh->bmin, sizeof(params.bmin));
    std::memcpy(params.bmax, pmesh->bmax, sizeof(params.bmax));
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    if (!dtCreateNavMeshData(&params, data, dataSize)) {
        log::error("Nav mesh build: could not create the data of tile " + std::to_string(tx) + "," + std::to_string(tz) + ".");
        return false;
    }
    return true;
}

void TiledNavMesh::addTile(int tx, int tz, unsigned char* data, int dataSize) {
    if (dtStatusFailed(mesh_->addTile(data, dataSize, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        log::error("Nav mesh build: could not add tile " + std::to_string(tx) + "," + std::to_string(tz) + ".");
        return;
    }
    // Heights are about to be lowered onto the real surfaces (see correctHeights); widen the bounding
    // volumes downwards once so that queries still find the polygons.
    auto* tile = const_cast<dtMeshTile*>(mesh_->getTileAt(tx, tz, 0));
    if (!tile || !tile->header || !tile->bvTree) return;
    const int delta = static_cast<int>(std::ceil(heightBand_ * tile->header->bvQuantFactor));
    for (int i = 0; i < tile->header->bvNodeCount; ++i) {
        unsigned short& lo = tile->bvTree[i].bmin[1];
        lo = static_cast<unsigned short>(std::max(0, static_cast<int>(lo) - delta));
    }
}

// Recast rounds span tops up to whole cells, so the mesh floats up to a cell height above the ground.
// Vertices are moved down onto the source surface beneath them, so that sampled points, path corners
// and agents stand on the geometry. The tile data is ours (added with DT_TILE_FREE_DATA).
void TiledNavMesh::correctHeights(int tx, int tz) {
    auto* tile = const_cast<dtMeshTile*>(mesh_->getTileAt(tx, tz, 0));
    if (!tile || !tile->header) return;
    auto fix = [&](float* v) {
        float h = 0.0f;
        if (surfaceNear(v[0], v[1], v[2], h)) v[1] = h;
    };
    for (int i = 0; i < tile->header->vertCount; ++i) fix(&tile->verts[i * 3]);
    for (int i = 0; i < tile->header->detailVertCount; ++i) fix(&tile->detailVerts[i * 3]);
}

bool TiledNavMesh::surfaceNear(float x, float y, float z, float& height) const {
    const TileCoord t = tileAt(x, z);
    const std::vector<int>& bucket = buckets_[static_cast<std::size_t>(bucketIndex(t.first, t.second))];
    bool found = false;
    float best = -mathf::kInfinity;
    for (int tri : bucket) {
        if (triAreas_[static_cast<std::size_t>(tri)] == RC_NULL_AREA) continue;
        const float* a = &verts_[static_cast<std::size_t>(tris_[static_cast<std::size_t>(tri) * 3 + 0]) * 3];
        const float* b = &verts_[static_cast<std::size_t>(tris_[static_cast<std::size_t>(tri) * 3 + 1]) * 3];
        const float* c = &verts_[static_cast<std::size_t>(tris_[static_cast<std::size_t>(tri) * 3 + 2]) * 3];
        const float det = (b[2] - c[2]) * (a[0] - c[0]) + (c[0] - b[0]) * (a[2] - c[2]);
        if (std::fabs(det) < 1e-9f) continue;
        const float l1 = ((b[2] - c[2]) * (x - c[0]) + (c[0] - b[0]) * (z - c[2])) / det;
        const float l2 = ((c[2] - a[2]) * (x - c[0]) + (a[0] - c[0]) * (z - c[2])) / det;
        const float l3 = 1.0f - l1 - l2;
        constexpr float kEdge = -1e-4f;
        if (l1 < kEdge || l2 < kEdge || l3 < kEdge) continue;
        const float h = l1 * a[1] + l2 * b[1] + l3 * c[1];
        if (h > y + 0.02f || h < y - heightBand_) continue;
        if (h > best) {
            best = h;
            found = true;
        }
    }
    if (found) height = best;
    return found;
}

}  // namespace engine::nav

/*
 * Turns source triangles into a tiled Detour nav mesh and keeps it current as sources, carved
 * shapes and links change. Sources are filed under the grid tiles that read them; a tile is built
 * by running those triangles through Recast, added to Detour and lowered onto the source surface.
 * init must come before sources are added. addSource and removeSource only update the bookkeeping
 * and report the touched tiles, which the caller hands to rebuildTiles or covers with buildAll.
 * tiles_ lists the tiles wanted, while mesh_ holds those that gave polygons.
 */
#include "engine/navigation/nav_mesh_tiles.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/log.hpp"
#include "engine/navigation/detour_convert.hpp"

namespace engine::nav {

namespace {

// Node pool of the query; a Detour path search that uses it up ends with a partial result.
constexpr int kMaxQueryNodes = 4096;
// Detour's 32-bit polygon references: tile bits + polygon bits = 22, the rest is the salt.
constexpr int kRefBits = 22;
// With at least 64 tiles, a reference has at most 16 bits for polygons, 65536 per tile.
constexpr int kMinTileBits = 6;
// Tile numbers stay far inside int range whatever the arithmetic around them does.
constexpr double kTileCoordLimit = 1 << 30;

// Recast allocates its objects with its own allocator, so each must go back through its matching
// rcFree function. These deleters let unique_ptr do that on every early return of buildTile.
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

// Finds the smallest number of bits that can number the given tiles, between kMinTileBits and
// kMaxTileBits. For 100 tiles, 6 bits give 64, too few, and 7 give 128, if kMaxTileBits allows it.
// At kMaxTileBits the loop stops even if more tiles were asked for.
int tileBitsFor(int tiles) {
    int bits = kMinTileBits;
    while (bits < kMaxTileBits && (1 << bits) < tiles) ++bits;
    return bits;
}

// Casting a double outside int range is undefined, so the value is clamped first. NaN passes
// through the clamp, so callers must rule it out.
int toTileIndex(double v) { return static_cast<int>(std::clamp(v, -kTileCoordLimit, kTileCoordLimit)); }

bool finiteWithin(float v) { return std::isfinite(v) && std::fabs(static_cast<double>(v)) <= kWorldLimit; }

}  // namespace

// One bad coordinate rejects the whole point; NaN and infinity fail the isfinite test.
bool withinWorld(const Vector3& p) { return finiteWithin(p.x) && finiteWithin(p.y) && finiteWithin(p.z); }

// Both pointers start null and carry Detour's own free functions as deleters. init must run before
// methods that dereference mesh_, such as polygonCount.
TiledNavMesh::TiledNavMesh() : mesh_(nullptr, dtFreeNavMesh), query_(nullptr, dtFreeNavMeshQuery) {}

TiledNavMesh::~TiledNavMesh() = default;

// -- set-up -----------------------------------------------------------------------------------------

bool TiledNavMesh::init(const NavMeshBuildSettings& settings, const Vector3& origin) {
    // Starts from nothing: sources, tiles and links are dropped and Detour gets an empty grid, so
    // source ids from before are void. With cells of 1/6 m and 48 cells to a tile, a tile is 8 m
    // wide. An origin outside the world limit is replaced by zero.
    settings_ = settings;
    const float cs = settings.cellSize;
    tileWorld_ = static_cast<float>(settings.tileSize) * cs;
    toFloats(withinWorld(origin) ? origin : Vector3::zero(), origin_);
    // Rounds the radius up to whole cells; the small subtraction keeps 0.5 / (1/6), should it come
    // out just above 3, from becoming 4. The border is then 3 + 3 = 6 cells.
    const int walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cs - 1e-3f));
    borderCells_ = walkableRadius + 3;
    // Recast puts the mesh up to two cell heights above its surface (span tops round up, detail
    // vertices get one more cell), more on slopes.
    heightBand_ = 2.0f * settings.cellHeight + cs * std::tan(std::min(settings.agentSlope, 60.0f) * mathf::kDeg2Rad) + 0.02f;
    sources_.clear();
    freeSources_.clear();
    liveSources_ = 0;
    tiles_.clear();
    links_.clear();
    return setUpDetour(0);
}

// Replaces the Detour mesh with an empty one, so the tiles must all be added again afterwards. A
// capacity of 0 gives 6 tile bits: 64 tiles of up to 65536 polygons. More tile bits leave fewer
// polygons per tile, as both share the 22 bits.
bool TiledNavMesh::setUpDetour(int tileCapacity) {
    const int tileBits = tileBitsFor(std::max(1, tileCapacity));
    mesh_.reset(dtAllocNavMesh());
    if (!query_) query_.reset(dtAllocNavMeshQuery());
    dtNavMeshParams params{};
    std::memcpy(params.orig, origin_, sizeof(origin_));
    params.tileWidth = tileWorld_;
    params.tileHeight = tileWorld_;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (kRefBits - tileBits);
    tileCapacity_ = params.maxTiles;
    maxPolysPerTile_ = params.maxPolys;
    if (!mesh_ || dtStatusFailed(mesh_->init(&params))) {
        log::error("Nav mesh build: could not set up the tile grid.");
        return false;
    }
    // A query from an earlier set-up is used again and still points at the mesh freed above until
    // this init binds it to the new one.
    if (!query_ || dtStatusFailed(query_->init(mesh_.get(), kMaxQueryNodes))) {
        log::error("Nav mesh build: could not set up the query.");
        return false;
    }
    return true;
}

// Returns true when the grid was set up anew and is therefore empty. The count comes from tiles_,
// emptied tiles included, so sources must be entered before this runs. With room for 64, a 65th
// tile asks for 130, as far as kMaxTiles allows.
bool TiledNavMesh::growIfNeeded() {
    const int needed = static_cast<int>(tiles_.size());
    if (needed <= tileCapacity_) return false;
    // Twice what is needed, so a level growing tile by tile sets the grid up again only now and then.
    if (!setUpDetour(std::min(kMaxTiles, needed * 2))) throw std::runtime_error("the tile grid could not grow");
    return true;
}

// Finds the lowest corner over the usable sources and links, so that the grid starts at the
// geometry. A source is taken or left as a whole: its bounds are gathered first and reach lo only
// after both checks pass.
Vector3 TiledNavMesh::originOf(const std::vector<const NavMeshBuildSource*>& sources,
                               const std::vector<LinkShape>& links, float tileWorld) {
    float lo[3] = {mathf::kInfinity, mathf::kInfinity, mathf::kInfinity};
    auto take = [&](const Vector3& v) {
        lo[0] = std::min(lo[0], v.x);
        lo[1] = std::min(lo[1], v.y);
        lo[2] = std::min(lo[2], v.z);
    };
    for (const NavMeshBuildSource* s : sources) {
        if (s->indices.size() < 3 || s->vertices.empty()) continue;
        Vector3 smin = s->vertices.front(), smax = smin;
        bool usable = true;
        for (const Vector3& v : s->vertices) {
            if (!withinWorld(v)) {
                usable = false;
                break;
            }
            smin = Vector3::min(smin, v);
            smax = Vector3::max(smax, v);
        }
        // a source too wide for the grid would be refused; it must not move the grid either
        const double tilesWide = (static_cast<double>(smax.x) - smin.x) / tileWorld + 1.0;
        const double tilesDeep = (static_cast<double>(smax.z) - smin.z) / tileWorld + 1.0;
        if (usable && tilesWide * tilesDeep <= kMaxTiles) take(smin);
    }
    for (const LinkShape& l : links) {
        for (const Vector3* p : {&l.start, &l.end}) {
            if (withinWorld(*p)) take(*p);
        }
    }
    // take sets all three lows together, so an infinite x means nothing usable was found.
    if (!std::isfinite(lo[0])) return Vector3::zero();
    // Room below the lowest surface for the height correction.
    return {lo[0], lo[1] - 1.0f, lo[2]};
}

// -- sources ----------------------------------------------------------------------------------------

void TiledNavMesh::tileSpan(double lo, double hi, double origin, double& first, double& last) const {
    // Each tile also reads a border around itself, so the range is widened by that much. With 8 m
    // tiles, a 1 m border and origin 0, x from 6 to 7.5 becomes 5 to 8.5 and yields tiles 0 and 1.
    // Results stay doubles because a far value may not fit an int.
    const double border = static_cast<double>(borderCells_) * settings_.cellSize;
    first = std::floor((lo - border - origin) / tileWorld_);
    last = std::floor((hi + border - origin) / tileWorld_);
}

// Makes every check that can refuse before it changes a member, so a refused source leaves the nav
// mesh as it was. Returns the slot plus one; 0 means not added, with refusal still empty when
// there was simply no usable triangle. touched is appended to, not cleared, and no tile is built
// here.
int TiledNavMesh::addSource(const NavMeshBuildSource& source, std::vector<TileCoord>& touched, std::string& refusal) {
    refusal.clear();
    int area = source.area;
    if (area < 0 || area > 31) {
        log::warning("Nav mesh build: area " + std::to_string(area) + " is outside 0..31; using 0 (Walkable).");
        area = 0;
    }
    for (const Vector3& v : source.vertices) {
        if (!withinWorld(v)) {
            refusal = "a vertex is not finite or lies beyond " + std::to_string(static_cast<long long>(kWorldLimit)) +
                      " m of the origin";
            return 0;
        }
    }
    Source s;
    const int count = static_cast<int>(source.vertices.size());
    // A face is walkable if its normal is close enough to vertical: for a 45 degree limit the
    // cosine is 0.707, and a face tilted by 60 degrees gives 0.5 and is not.
    const float cosSlope = std::cos(settings_.agentSlope * mathf::kDeg2Rad);
    bool badIndex = false;
    // One or two leftover indices at the end are ignored.
    for (std::size_t i = 0; i + 2 < source.indices.size(); i += 3) {
        const int a = source.indices[i], b = source.indices[i + 1], c = source.indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            badIndex = true;
            continue;
        }
        const Vector3& va = source.vertices[static_cast<std::size_t>(a)];
        const Vector3 n = Vector3::cross(source.vertices[static_cast<std::size_t>(b)] - va,
                                         source.vertices[static_cast<std::size_t>(c)] - va);
        const float len = n.magnitude();
        // Either side may face up: sources come from colliders whose winding we do not control.
        const bool walkable = len > 1e-12f && std::fabs(n.y) / len >= cosSlope && area != 1;
        // Unwalkable and area 1 triangles are stored too: rasterized with the null area, they
        // still block the space they fill. Walkable ones get area + 1 because 0 is Recast's null
        // area.
        s.tris.insert(s.tris.end(), {a, b, c});
        s.areas.push_back(walkable ? static_cast<unsigned char>(area + 1) : RC_NULL_AREA);
    }
    if (badIndex) log::warning("Nav mesh build: a triangle index is out of range; the triangle is skipped.");
    if (s.tris.empty()) return 0;
    s.verts.reserve(source.vertices.size() * 3);
    for (const Vector3& v : source.vertices) s.verts.insert(s.verts.end(), {v.x, v.y, v.z});

    // The tiles each triangle is read by, counted in doubles before anything becomes an int.
    std::vector<std::pair<TileCoord, TileCoord>> spans;
    spans.reserve(s.areas.size());
    std::int64_t reads = 0;
    for (std::size_t t = 0; t < s.areas.size(); ++t) {
        double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
        for (int k = 0; k < 3; ++k) {
            const float* v = &s.verts[static_cast<std::size_t>(s.tris[t * 3 + static_cast<std::size_t>(k)]) * 3];
            lo[0] = std::min(lo[0], static_cast<double>(v[0]));
            lo[1] = std::min(lo[1], static_cast<double>(v[2]));
            hi[0] = std::max(hi[0], static_cast<double>(v[0]));
            hi[1] = std::max(hi[1], static_cast<double>(v[2]));
        }
        double x0, x1, z0, z1;
        tileSpan(lo[0], hi[0], origin_[0], x0, x1);
        tileSpan(lo[1], hi[1], origin_[2], z0, z1);
        // A triangle across tiles 0 to 2 in x and 0 to 1 in z counts 3 * 2 = 6.
        const double tiles = (x1 - x0 + 1.0) * (z1 - z0 + 1.0);
        if (tiles > kMaxTiles) {
            refusal = "it spans " + std::to_string(static_cast<long long>(std::min(tiles, 1e18))) +
                      " tiles, more than the " + std::to_string(kMaxTiles) + " the nav mesh may hold";
            return 0;
        }
        reads += static_cast<std::int64_t>(tiles);
        spans.push_back({{toTileIndex(x0), toTileIndex(z0)}, {toTileIndex(x1), toTileIndex(z1)}});
    }
    std::vector<TileCoord> own;
    // reads counts a tile once per triangle, so it can far exceed the number of distinct tiles;
    // the reservation is capped.
    own.reserve(static_cast<std::size_t>(std::min<std::int64_t>(reads, 4096)));
    auto dedupe = [&] {
        std::sort(own.begin(), own.end());
        own.erase(std::unique(own.begin(), own.end()), own.end());
    };
    std::size_t dedupeAt = 4096;
    for (const auto& [a, b] : spans) {
        for (int z = a.second; z <= b.second; ++z) {
            for (int x = a.first; x <= b.first; ++x) own.emplace_back(x, z);
        }
        // a mesh collider of many small triangles reads the same tiles over and over
        if (own.size() > dedupeAt) {
            // Waiting for the list to double keeps repeated sorting cheap: if 3000 tiles are left,
            // the next sort comes past 6000; if 1000 are left, past 4096.
            dedupe();
            dedupeAt = std::max<std::size_t>(4096, own.size() * 2);
        }
    }
    dedupe();
    // Tiles that other sources already read are in the total, so only new ones are added to it.
    const auto added = std::count_if(own.begin(), own.end(), [&](const TileCoord& t) { return !tiles_.count(t); });
    if (static_cast<std::int64_t>(tiles_.size()) + added > kMaxTiles) {
        refusal = "the nav mesh would hold more than " + std::to_string(kMaxTiles) + " tiles";
        return 0;
    }

    int slot = 0;
    // Slots of removed sources are used again, so an id is good only until its removeSource; a
    // later source may get the same one.
    if (!freeSources_.empty()) {
        slot = freeSources_.back();
        freeSources_.pop_back();
    } else {
        slot = static_cast<int>(sources_.size());
        sources_.emplace_back();
    }
    // Files all triangles of this source in one go, so they stand next to each other in a tile's
    // list; buildTile makes one rasterizing pass per such run.
    for (std::size_t t = 0; t < spans.size(); ++t) {
        const auto& [a, b] = spans[t];
        for (int z = a.second; z <= b.second; ++z) {
            for (int x = a.first; x <= b.first; ++x) tiles_[{x, z}].triangles.push_back({slot, static_cast<int>(t)});
        }
    }
    s.tiles = own;
    s.live = true;
    sources_[static_cast<std::size_t>(slot)] = std::move(s);
    ++liveSources_;
    touched.insert(touched.end(), own.begin(), own.end());
    return slot + 1;
}

// An id of 0, an unknown id or one already removed is ignored. Detour keeps the old tiles until
// the caller passes the touched ones to rebuildTiles.
void TiledNavMesh::removeSource(int id, std::vector<TileCoord>& touched) {
    const int slot = id - 1;
    if (slot < 0 || slot >= static_cast<int>(sources_.size()) || !sources_[static_cast<std::size_t>(slot)].live) return;
    Source& s = sources_[static_cast<std::size_t>(slot)];
    for (const TileCoord& t : s.tiles) {
        // an emptied tile stays listed until its rebuild takes it out of Detour
        if (auto it = tiles_.find(t); it != tiles_.end()) {
            std::erase_if(it->second.triangles, [&](const TriangleRef& r) { return r.source == slot; });
        }
    }
    // Must precede the reset of s, which empties its tile list.
    touched.insert(touched.end(), s.tiles.begin(), s.tiles.end());
    s = Source{};
    freeSources_.push_back(slot);
    --liveSources_;
}

// -- building ---------------------------------------------------------------------------------------

void TiledNavMesh::buildAll(const std::vector<CarveShape>& carves, const std::vector<LinkShape>& links) {
    // links_ is emptied so that the first build has plain surfaces; setLinks then sees each placed
    // link as new and rebuilds its start tile. The result of growIfNeeded is not needed, as all
    // tiles are built anyway.
    links_.clear();
    growIfNeeded();
    buildEveryTile(carves);
    // Links go in once the surfaces they land on exist.
    if (!links.empty()) setLinks(links, carves);
}

// Keys are copied first because buildOne erases emptied tiles from tiles_, which would upset an
// iteration over it. Heights are corrected in a second pass, once the last tile is in and no later
// one can rewrite link end points.
void TiledNavMesh::buildEveryTile(const std::vector<CarveShape>& carves) {
    std::vector<TileCoord> all;
    all.reserve(tiles_.size());
    for (const auto& [t, tile] : tiles_) all.push_back(t);
    for (const TileCoord& t : all) buildOne(t, carves);
    for (const auto& [t, tile] : tiles_) correctHeights(t.first, t.second);
}

// Leaves the grid place empty unless the build gives polygons: a listed tile without walkable
// ground stays in tiles_ but not in Detour. The old tile goes out first because Detour accepts one
// tile per place and layer.
void TiledNavMesh::buildOne(const TileCoord& t, const std::vector<CarveShape>& carves) {
    if (const dtTileRef ref = mesh_->getTileRefAt(t.first, t.second, 0)) mesh_->removeTile(ref, nullptr, nullptr);
    auto it = tiles_.find(t);
    if (it == tiles_.end()) return;
    if (it->second.triangles.empty()) {
        tiles_.erase(it);
        return;
    }
    unsigned char* data = nullptr;
    int size = 0;
    if (buildTile(t.first, t.second, it->second, carves, &data, &size)) addTile(t.first, t.second, data, size);
}

void TiledNavMesh::rebuildTiles(const std::vector<TileCoord>& tiles, const std::vector<CarveShape>& carves) {
    // Growing comes before any single tile is built, as it discards the whole Detour mesh.
    if (growIfNeeded()) {
        // the grid was set up again for more tiles: every tile goes back in
        buildEveryTile(carves);
        return;
    }
    std::vector<TileCoord> touched;
    for (const TileCoord& t : tiles) {
        buildOne(t, carves);
        // Adding a tile re-links the off-mesh links of its neighbours, which writes their end points.
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) touched.emplace_back(t.first + dx, t.second + dz);
        }
    }
    // One rebuilt tile gives nine to correct; two side by side give 18 entries, 12 after
    // duplicates go. Places without a tile are passed over by correctHeights.
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    for (const TileCoord& t : touched) correctHeights(t.first, t.second);
}

// Finds the listed tiles whose build reads any part of the rectangle, border included, so that a
// change there can be rebuilt. It walks the tiles of the rectangle or the tiles listed, whichever
// are fewer. The negated area test also sends infinite and NaN areas to the list walk, where no
// index needs a cast to int.
std::vector<TileCoord> TiledNavMesh::tilesReading(float minX, float minZ, float maxX, float maxZ) const {
    std::vector<TileCoord> out;
    if (tiles_.empty() || !(minX <= maxX) || !(minZ <= maxZ)) return out;  // also NaN
    double x0, x1, z0, z1;
    tileSpan(minX, maxX, origin_[0], x0, x1);
    tileSpan(minZ, maxZ, origin_[2], z0, z1);
    const double area = (x1 - x0 + 1.0) * (z1 - z0 + 1.0);
    if (!(area <= static_cast<double>(tiles_.size()))) {
        // wider than the grid's geometry (an obstacle far out, or huge): look at the tiles there are
        for (const auto& [t, tile] : tiles_) {
            if (t.first >= x0 && t.first <= x1 && t.second >= z0 && t.second <= z1) out.push_back(t);
        }
        return out;
    }
    for (int z = toTileIndex(z0); z <= toTileIndex(z1); ++z) {
        for (int x = toTileIndex(x0); x <= toTileIndex(x1); ++x) {
            if (tiles_.count({x, z})) out.emplace_back(x, z);
        }
    }
    return out;
}

// With origin 0, floor puts x = -0.5 in tile -1, where truncation would give 0. NaN maps to index
// 0, because casting it would be undefined; infinities are clamped.
TileCoord TiledNavMesh::tileAt(float x, float z) const {
    auto index = [&](float v, float origin) {
        const double d = std::floor((static_cast<double>(v) - origin) / tileWorld_);
        return std::isnan(d) ? 0 : toTileIndex(d);
    };
    return {index(x, origin_[0]), index(z, origin_[2])};
}

int TiledNavMesh::polygonCount() const {
    int n = 0;
    for (int i = 0; i < mesh_->getMaxTiles(); ++i) {
        // The cast picks the public const overload of getTile. Slots without a header are unused,
        // and polyCount includes the tile's off-mesh links.
        const dtMeshTile* tile = static_cast<const dtNavMesh&>(*mesh_).getTile(i);
        if (tile && tile->header) n += tile->header->polyCount;
    }
    return n;
}

// -- links ------------------------------------------------------------------------------------------

void TiledNavMesh::setLinks(const std::vector<LinkShape>& links, const std::vector<CarveShape>& carves) {
    // Replaces the whole link set but asks for a rebuild only of tiles where a link came, went or
    // changed. A link without mesh near its start is left out; an end that finds none is kept
    // where it was given.
    std::vector<LinkShape> placed;
    for (LinkShape l : links) {
        if (!withinWorld(l.start) || !withinWorld(l.end)) continue;
        if (!snapToMesh(l.start, l.radius)) continue;
        snapToMesh(l.end, l.radius);
        placed.push_back(l);
    }
    // Compared exactly and after snapping, so a link that lands even slightly elsewhere counts as
    // changed: its old and its new start tile are both rebuilt.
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
    // Must come before rebuildTiles, since buildTile takes a tile's links from links_.
    links_ = std::move(placed);
    std::sort(tiles.begin(), tiles.end());
    tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
    if (!tiles.empty()) rebuildTiles(tiles, carves);
}

// Also false for a link that setLinks left out.
bool TiledNavMesh::hasLink(unsigned int userId) const {
    return std::any_of(links_.begin(), links_.end(), [&](const LinkShape& l) { return l.userId == userId; });
}

// Moves p onto the nearest polygon and returns true, or returns false with p untouched. The search
// reaches up and down by the climb plus one cell height: 0.6 m for a climb of 0.4 and cells of
// 0.2.
bool TiledNavMesh::snapToMesh(Vector3& p, float radius) const {
    dtQueryFilter any;
    any.setIncludeFlags(0xFFFF);
    float center[3], extents[3] = {radius, settings_.agentClimb + settings_.cellHeight, radius}, nearest[3];
    toFloats(p, center);
    dtPolyRef ref = 0;
    if (dtStatusFailed(query_->findNearestPoly(center, extents, &any, &ref, nearest)) || ref == 0) return false;
    // The search box has corners outside the circle: with radius 1, an offset of 0.9 in both x and
    // z gives 1.62 and is refused.
    const float dx = nearest[0] - p.x, dz = nearest[2] - p.z;
    if (dx * dx + dz * dz > radius * radius) return false;
    // Step a centimetre into the polygon so that an end on a tile border belongs to the polygon's tile.
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    Vector3 out = toVector(nearest);
    if (dtStatusSucceed(mesh_->getTileAndPolyByRef(ref, &tile, &poly)) && poly->vertCount > 0) {
        // The average of a convex polygon's corners lies inside it, so a step towards it stays in
        // the polygon. The step is at most d, so it cannot overshoot, and the test on d avoids
        // dividing by zero.
        Vector3 centre;
        for (int i = 0; i < poly->vertCount; ++i) centre += toVector(&tile->verts[poly->verts[i] * 3]);
        centre /= static_cast<float>(poly->vertCount);
        const Vector3 inward(centre.x - out.x, 0.0f, centre.z - out.z);
        const float d = inward.magnitude();
        if (d > 1e-4f) {
            float moved[3] = {out.x + inward.x / d * std::min(0.01f, d), out.y, out.z + inward.z / d * std::min(0.01f, d)};
            float h = out.y;
            // If no height is found, the point keeps the one it had.
            if (dtStatusSucceed(query_->getPolyHeight(ref, moved, &h))) moved[1] = h;
            out = toVector(moved);
        }
    }
    p = out;
    return true;
}

// -- one tile ---------------------------------------------------------------------------------------

bool TiledNavMesh::buildTile(int tx, int tz, const Tile& tile, const std::vector<CarveShape>& carves,
                             unsigned char** data, int* dataSize) {
    // Runs the Recast steps for one tile and packs the result for Detour. False means there is
    // nothing to add, which is normal for a tile without walkable ground; on true the caller owns
    // data. The tile must have at least one triangle, or the height range below would be infinite.
    const NavMeshBuildSettings& s = settings_;

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Height and radius round up and climb rounds down, so rounding favours the stricter limit. An
    // agent 2 m high with climb 0.4 and radius 0.5 gets 10, 2 and 3 cells at a cell height of 0.2
    // and a cell size of 1/6; the 1e-3 absorbs float error.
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
    // The border lies on both sides: 48 + 2 * 6 = 60 cells. height is the cell count along z, not
    // upwards.
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.width;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;

    // The tile's height range comes from what it reads; its floor keeps to the cell-height lattice
    // through the origin, so spans of neighbouring tiles sit at the same heights.
    float lowest = mathf::kInfinity, highest = -mathf::kInfinity;
    for (const TriangleRef& r : tile.triangles) {
        const Source& src = sources_[static_cast<std::size_t>(r.source)];
        for (int k = 0; k < 3; ++k) {
            const float y = src.verts[static_cast<std::size_t>(src.tris[static_cast<std::size_t>(r.triangle) * 3 + static_cast<std::size_t>(k)]) * 3 + 1];
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
    }
    // Starts at least one metre below the lowest triangle, bar rounding. With origin height -1,
    // cell height 0.2 and lowest 0.5 the quotient is 2.5, giving 2 steps and a floor at -0.6. The
    // 1e-4 keeps a quotient just under a whole number from losing a step.
    const double steps = std::floor((static_cast<double>(lowest) - 1.0 - origin_[1]) / cfg.ch + 1e-4);
    const float floorY = static_cast<float>(origin_[1] + steps * cfg.ch);

    const float tileMin[3] = {origin_[0] + static_cast<float>(tx) * tileWorld_, floorY,
                              origin_[2] + static_cast<float>(tz) * tileWorld_};
    const float tileMax[3] = {tileMin[0] + tileWorld_, highest + s.agentHeight, tileMin[2] + tileWorld_};
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    // Geometry within the border is rasterized too, so that erosion and regions near the edge take
    // the neighbouring ground into account; the finished polygons stop at the tile's edge.
    cfg.bmin[0] = tileMin[0] - border;
    cfg.bmin[1] = tileMin[1];
    cfg.bmin[2] = tileMin[2] - border;
    cfg.bmax[0] = tileMax[0] + border;
    cfg.bmax[1] = tileMax[1];
    cfg.bmax[2] = tileMax[2] + border;

    rcContext* ctx = &context_;
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return false;
    // One pass per run of triangles of the same source, which owns the vertices they index.
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    for (std::size_t i = 0; i < tile.triangles.size();) {
        const int slot = tile.triangles[i].source;
        const Source& src = sources_[static_cast<std::size_t>(slot)];
        tris.clear();
        areas.clear();
        for (; i < tile.triangles.size() && tile.triangles[i].source == slot; ++i) {
            const std::size_t t = static_cast<std::size_t>(tile.triangles[i].triangle);
            tris.insert(tris.end(), &src.tris[t * 3], &src.tris[t * 3] + 3);
            areas.push_back(src.areas[t]);
        }
        // The last argument is Recast's merge threshold: where spans merge with tops at most this
        // many cells apart, the larger area id wins.
        if (!rcRasterizeTriangles(ctx, src.verts.data(), static_cast<int>(src.verts.size() / 3), tris.data(), areas.data(),
                                  static_cast<int>(areas.size()), *solid, cfg.walkableClimb)) {
            return false;
        }
    }
    // This filter can make spans walkable again, so it runs before the ledge filter, which may
    // take that back.
    rcFilterLowHangingWalkableObstacles(ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return false;
    // The compact heightfield stands on its own, so this memory can go early.
    solid.reset();

    // Carving precedes erosion, so the agent's radius is kept clear around carved shapes as it is
    // around walls. A hull needs three xyz points, hence at least 9 floats; smaller ones are
    // skipped.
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
    // Regions are grown from the distance field, so it is computed after the last change to the
    // walkable area and before them.
    if (!rcBuildDistanceField(ctx, *chf)) return false;
    if (!rcBuildRegions(ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return false;

    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours, RC_CONTOUR_TESS_WALL_EDGES)) {
        return false;
    }
    // No contours means no walkable ground, an ordinary result that is not logged.
    if (contours->nconts == 0) return false;
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(ctx, *contours, cfg.maxVertsPerPoly, *pmesh)) return false;
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        return false;
    }
    if (pmesh->npolys == 0) return false;
    // The limit comes from the bits a reference has left for polygons; a polygon past it could not
    // be addressed.
    if (pmesh->npolys > maxPolysPerTile_) {
        log::error("Nav mesh build: tile " + std::to_string(tx) + "," + std::to_string(tz) + " has " +
                   std::to_string(pmesh->npolys) + " polygons, more than the " + std::to_string(maxPolysPerTile_) +
                   " a tile may hold; it is left out (a smaller tile size helps).");
        return false;
    }

    // Recast areas are area type + 1 (0 means not walkable); Detour gets the area type itself.
    std::vector<unsigned char> polyAreas(static_cast<std::size_t>(pmesh->npolys));
    std::vector<unsigned short> polyFlags(static_cast<std::size_t>(pmesh->npolys));
    for (int i = 0; i < pmesh->npolys; ++i) {
        // Recast area 1 becomes 0 (Walkable) and 4 becomes 3; a 0 would become 1, the area that
        // addSource treats as not walkable.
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
    // The bounds are half open, so with 8 m tiles from origin 0 a start at x = 8 belongs to tile 1
    // only. tileAt floors to the same choice, which makes setLinks rebuild the tile that will take
    // the link.
    for (const LinkShape& l : links_) {
        // Each link lives in the tile holding its start.
        if (l.start.x < tileMin[0] || l.start.x >= tileMax[0] || l.start.z < tileMin[2] || l.start.z >= tileMax[2]) continue;
        // Detour drops a link whose start lies below the tile's (uncorrected, higher) mesh less the
        // climb, so the ends go in a cell above the surface; they are snapped to the mesh on adding.
        linkVerts.insert(linkVerts.end(),
                         {l.start.x, l.start.y + cfg.ch, l.start.z, l.end.x, l.end.y + cfg.ch, l.end.z});
        // Each of these lists has one entry per link, and linkVerts six floats; Detour matches
        // them by index.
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
    // These three are in world units, unlike the cell counts given to Recast.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    params.tileX = tx;
    // Detour's tile y is the grid's z.
    params.tileY = tz;
    params.tileLayer = 0;
    // Recast has already taken the border off these bounds.
    std::memcpy(params.bmin, pmesh->bmin, sizeof(params.bmin));
    std::memcpy(params.bmax, pmesh->bmax, sizeof(params.bmax));
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    // The arrays are copied into a new buffer, so the Recast meshes may be freed on return.
    if (!dtCreateNavMeshData(&params, data, dataSize)) {
        log::error("Nav mesh build: could not create the data of tile " + std::to_string(tx) + "," + std::to_string(tz) + ".");
        return false;
    }
    return true;
}

// Takes over data: Detour frees it with the tile if it was added, otherwise it is freed here.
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
    // The tree stores heights in steps of one over bvQuantFactor, which is one over the cell size.
    // With a band of 0.587 m and a factor of 6, delta is ceil(3.52) = 4. Stopping at 0 keeps the
    // unsigned value from wrapping round.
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
    // Can run again on the same tile: a vertex already on its surface finds that surface again. A
    // vertex with no surface in reach keeps its height.
    auto* tile = const_cast<dtMeshTile*>(mesh_->getTileAt(tx, tz, 0));
    if (!tile || !tile->header) return;
    auto fix = [&](float* v) {
        float h = 0.0f;
        if (surfaceNear(v[0], v[1], v[2], h)) v[1] = h;
    };
    // verts also holds the ends of off-mesh links, so those are lowered too; detailVerts holds the
    // extra points that give a polygon its height detail.
    for (int i = 0; i < tile->header->vertCount; ++i) fix(&tile->verts[i * 3]);
    for (int i = 0; i < tile->header->detailVertCount; ++i) fix(&tile->detailVerts[i * 3]);
}

// Finds the highest walkable source surface at x, z that lies within reach of y. Only triangles
// listed for that point's tile are tried, and height is written only on success.
bool TiledNavMesh::surfaceNear(float x, float y, float z, float& height) const {
    const auto it = tiles_.find(tileAt(x, z));
    if (it == tiles_.end()) return false;
    bool found = false;
    float best = -mathf::kInfinity;
    for (const TriangleRef& r : it->second.triangles) {
        const Source& src = sources_[static_cast<std::size_t>(r.source)];
        const std::size_t t = static_cast<std::size_t>(r.triangle);
        if (src.areas[t] == RC_NULL_AREA) continue;
        const float* a = &src.verts[static_cast<std::size_t>(src.tris[t * 3 + 0]) * 3];
        const float* b = &src.verts[static_cast<std::size_t>(src.tris[t * 3 + 1]) * 3];
        const float* c = &src.verts[static_cast<std::size_t>(src.tris[t * 3 + 2]) * 3];
        // det is twice the triangle's signed area seen from above; near zero the triangle is
        // upright or degenerate and has no single height here.
        const float det = (b[2] - c[2]) * (a[0] - c[0]) + (c[0] - b[0]) * (a[2] - c[2]);
        if (std::fabs(det) < 1e-9f) continue;
        // l1, l2 and l3 are the weights of the corners, none of them negative inside the triangle.
        // Weights 0.5, 0.25 and 0.25 on heights 1, 2 and 2 give 1.5.
        const float l1 = ((b[2] - c[2]) * (x - c[0]) + (c[0] - b[0]) * (z - c[2])) / det;
        const float l2 = ((c[2] - a[2]) * (x - c[0]) + (a[0] - c[0]) * (z - c[2])) / det;
        const float l3 = 1.0f - l1 - l2;
        // Slightly negative weights pass, so a point on a shared edge does not fall between two
        // triangles.
        constexpr float kEdge = -1e-4f;
        if (l1 < kEdge || l2 < kEdge || l3 < kEdge) continue;
        const float h = l1 * a[1] + l2 * b[1] + l3 * c[1];
        // The surface may lie 2 cm above the vertex, which allows for rounding, or heightBand_
        // below it. With a band of 0.587, a vertex at 1.2 takes heights from 0.613 to 1.22.
        if (h > y + 0.02f || h < y - heightBand_) continue;
        // The highest fit wins, so a floor close beneath another surface is not taken in its
        // place.
        if (h > best) {
            best = h;
            found = true;
        }
    }
    if (found) height = best;
    return found;
}

}  // namespace engine::nav

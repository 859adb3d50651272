/*
 * Keeps one tiled nav mesh in step with the world's colliders, obstacles and links, and answers
 * position, path, ray and edge queries on it. A full build replaces the mesh; between builds,
 * changes collect as changed colliders, dirty tiles and a dirty flag for links. navigate and
 * applyPendingChanges drain them in a fixed order: colliders, obstacles, links, then the tiles
 * touched. After a change to the mesh the stamp goes up and the agents are told. Queries go
 * through ensureMesh, so the first one may start a build from the loaded scenes.
 */
#include "engine/navigation/navigation_system.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/navigation/detour_convert.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/navigation/nav_mesh_settings.hpp"
#include "engine/navigation/nav_mesh_sources.hpp"
#include "engine/navigation/nav_mesh_tiles.hpp"
#include "engine/navigation/nav_query.hpp"
#include "engine/navigation/off_mesh_link.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_system.hpp"

namespace engine {

// Holds two shapes on purpose: carvedShape is the hole the mesh is given, lastShape the pose at
// the last refresh. The first decides whether the obstacle has moved far enough to carve again,
// the second whether it is at rest.
struct NavigationSystem::ObstacleRecord {
    NavMeshObstacle* obstacle = nullptr;
    bool carved = false;
    nav::CarveShape carvedShape;
    nav::CarveShape lastShape;
    bool haveLast = false;
    // Set when a carved obstacle that carves only while stationary moves away from its hole. A new
    // record has it false, so such an obstacle carves at once the first time.
    bool waitingForRest = false;
    bool warnedFar = false;
    // Grows by dt with each refresh in which the shape stands still, and falls back to 0 when it
    // moves.
    float restTime = 0.0f;
};

// start and end are the positions last taken from the transforms, not the live ones, so movement
// can be measured against what the mesh was given. dirty begins true so that the first refresh
// takes the link in.
struct NavigationSystem::LinkRecord {
    OffMeshLink* link = nullptr;
    unsigned int id = 0;
    bool included = false;  // in the mesh as built
    bool dirty = true;
    Vector3 start;
    Vector3 end;
    int costArea = -1;  // Detour area carrying costOverride, or -1
};

namespace {

// Detour's search estimates the remaining cost as nearly the plain distance. A cost below 1 would
// make that estimate too high, and the path found might not be the cheapest.
constexpr float kMinAreaCost = 1.0f;

// Twice the signed area of the triangle o, a, b in xz: positive for a left turn with z drawn
// upwards, 0 when the points are in line. For o (0, 0), a (1, 0), b (0, 1) it is 1.
float cross2(const Vector3& o, const Vector3& a, const Vector3& b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

/// Convex hull in xz (monotone chain), counter-clockwise.
std::vector<Vector3> hullXZ(std::vector<Vector3> pts) {
    // The chain needs the points ordered by x, then z; equal points end up side by side, where the
    // zero cross product removes them.
    std::sort(pts.begin(), pts.end(), [](const Vector3& a, const Vector3& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    std::vector<Vector3> h(pts.size() * 2);
    std::size_t k = 0;
    // First chain, from the lowest x to the highest. Popping on 0 as well as on right turns drops
    // points in line and duplicates, so the eight corners of an upright box leave four.
    for (std::size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross2(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    // Second chain, back from the highest x. t marks where it starts, so its pops cannot eat into
    // the first chain.
    for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross2(h[k - 2], h[k - 1], pts[i - 1]) <= 0) --k;
        h[k++] = pts[i - 1];
    }
    // The second chain ends on the point the first began with; the last entry is dropped so that
    // it is not listed twice.
    h.resize(k > 0 ? k - 1 : 0);
    return h;
}

// Gives the hole in world space. A box becomes an upright prism over the outline of its eight
// transformed corners, so a tilted box blocks its whole shadow between its lowest and highest
// corner. The other shape becomes an upright cylinder, whatever the rotation.
nav::CarveShape carveShapeOf(const NavMeshObstacle& o, const NavMeshBuildSettings& s) {
    nav::CarveShape c;
    const Transform& t = o.transform();
    // Spans up to an agent's height below the obstacle are blocked too: an agent could not stand there.
    if (o.shape() == NavMeshObstacleShape::Box) {
        std::vector<Vector3> corners;
        const Vector3 half = o.size() * 0.5f;
        float minY = mathf::kInfinity, maxY = -mathf::kInfinity;
        for (int i = 0; i < 8; ++i) {
            // Bits 0, 1 and 2 of i pick the side in x, y and z: i = 5 is +x, -y, +z.
            const Vector3 local = o.center() + Vector3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
            const Vector3 w = t.transformPoint(local);
            corners.push_back(w);
            minY = std::min(minY, w.y);
            maxY = std::max(maxY, w.y);
        }
        const std::vector<Vector3> hull = hullXZ(corners);
        c.cylinder = false;
        c.minX = c.minZ = mathf::kInfinity;
        c.maxX = c.maxZ = -mathf::kInfinity;
        for (const Vector3& p : hull) {
            c.hull.insert(c.hull.end(), {p.x, minY, p.z});
            c.minX = std::min(c.minX, p.x);
            c.maxX = std::max(c.maxX, p.x);
            c.minZ = std::min(c.minZ, p.z);
            c.maxZ = std::max(c.maxZ, p.z);
        }
        c.minY = minY - s.agentHeight;
        c.maxY = maxY;
    } else {
        const Vector3 scale = t.lossyScale();
        const Vector3 centre = t.transformPoint(o.center());
        c.cylinder = true;
        // The larger of the two horizontal scales is taken, so that the circle covers an unevenly
        // scaled shape.
        c.radius = o.radius() * std::max(std::fabs(scale.x), std::fabs(scale.z));
        // The height is at least the diameter: radius 0.5 and height 0.6 at scale 1 give 1.0.
        const float height = std::max(o.height() * std::fabs(scale.y), 2.0f * c.radius);
        // The base goes down by an agent's height and the height grows by as much, so the top
        // stays put. Centre at y 1, height 2 and agent height 2 give a base at -2, a height of 4
        // and a top at 2.
        c.base = centre - Vector3(0.0f, height * 0.5f + s.agentHeight, 0.0f);
        c.height = height + s.agentHeight;
        c.minY = c.base.y;
        c.maxY = c.base.y + c.height;
        c.minX = centre.x - c.radius;
        c.maxX = centre.x + c.radius;
        c.minZ = centre.z - c.radius;
        c.maxZ = centre.z + c.radius;
    }
    return c;
}

/// Largest movement of the shape's outline between two poses.
float shapeDistance(const nav::CarveShape& a, const nav::CarveShape& b) {
    // Another kind of shape or number of outline points cannot be compared point by point;
    // infinity makes it count as moved whatever the threshold.
    if (a.cylinder != b.cylinder || a.hull.size() != b.hull.size()) return mathf::kInfinity;
    // The largest change on a single axis, not a length: a shift of 3 in x and 4 in z gives 4, not
    // 5. Cylinders have an empty hull, so for them the bounds and the radius decide.
    float d = std::max({std::fabs(a.minY - b.minY), std::fabs(a.maxY - b.maxY), std::fabs(a.radius - b.radius),
                        std::fabs(a.minX - b.minX), std::fabs(a.maxX - b.maxX), std::fabs(a.minZ - b.minZ),
                        std::fabs(a.maxZ - b.maxZ)});
    for (std::size_t i = 0; i < a.hull.size(); ++i) d = std::max(d, std::fabs(a.hull[i] - b.hull[i]));
    return d;
}

bool validArea(int area, const char* what) {
    if (area >= 0 && area < NavMesh::kAreaCount) return true;
    log::warning(std::string(what) + ": area " + std::to_string(area) + " is outside 0..31.");
    return false;
}

}  // namespace

// An enabled component in a dormant scene counts as absent, so its link or obstacle stays out of
// the mesh.
bool inPlay(const Behaviour& component) {
    return component.isActiveAndEnabled() && !component.gameObject().scene().isDormant();
}

/// Forwards collider changes from the physics world; held weakly there, so it may go first.
class NavigationSystem::Watcher : public ColliderWatcher {
public:
    explicit Watcher(NavigationSystem& system) : system_(system) {}
    void colliderChanged(Collider& collider) override { system_.colliderChanged(collider); }
    void colliderRemoved(Collider& collider) override { system_.colliderRemoved(collider); }

private:
    NavigationSystem& system_;
};

// Areas 0 to 2 get their names here and keep them, since applyAreas and setAreaName start at 3.
// Costs start at 1 except for jumps, and those of all areas may be changed later.
NavigationSystem::NavigationSystem(World& world) : world_(world), watcher_(std::make_shared<Watcher>(*this)) {
    areaCosts_.fill(1.0f);
    areaCosts_[NavMesh::kJumpArea] = 2.0f;
    areaNames_[0] = "Walkable";
    areaNames_[1] = "Not Walkable";
    areaNames_[2] = "Jump";
    world.system<PhysicsSystem>().watchColliders(watcher_);
}

NavigationSystem::~NavigationSystem() {
    // Agents still registered are told while the system's members exist.
    for (NavMeshAgent* a : agents_) a->systemGone();
}

// -- building ---------------------------------------------------------------------------------------

template <class F>
bool NavigationSystem::buildGuarded(const char* what, F&& step) {
    try {
        // The step's own result passes through, so a plain false keeps the mesh; an exception
        // leads to the reset below.
        return step();
    } catch (const std::exception& e) {
        log::error(std::string("Nav mesh ") + what + " failed: " + e.what() + "; there is no nav mesh now.");
    } catch (...) {
        log::error(std::string("Nav mesh ") + what + " failed; there is no nav mesh now.");
    }
    // After an exception the tiles may be half built, so the mesh goes together with the source
    // ids and tile lists that refer to it. building_ is cleared here because the step may have
    // thrown before doing so. builtOnce_ is left alone: once buildWith has set it, queries do not
    // repeat a failing build.
    mesh_.reset();
    colliderSources_.clear();
    changedColliders_.clear();
    dirtyTiles_.clear();
    linksDirty_ = false;
    building_ = false;
    ++stamp_;
    placeAgents();
    return false;
}

void NavigationSystem::sceneLoaded(Scene& scene) {
    // A dormant scene changes nothing; any other starts a full build over all loaded scenes, which
    // also replaces a mesh made by build().
    if (scene.isDormant()) return;
    buildFromScenes(&scene);
}

bool NavigationSystem::buildFromScenes(Scene* settingsScene) {
    return buildGuarded("build", [&] {
        std::vector<Scene*> scenes = world_.loadedScenes();
        scenes.push_back(&world_.survivorScene());
        // The loaded scene decides first: its component, else its file's settings; then any other scene.
        std::vector<Scene*> order;
        // The settings scene may come up again among the others, which does no harm because the
        // search stops at the first settings found. If no scene has settings, the defaults stand.
        if (settingsScene) order.push_back(settingsScene);
        order.insert(order.end(), scenes.begin(), scenes.end());
        NavMeshBuildSettings settings;
        for (Scene* s : order) {
            if (NavMeshSettings* found = findNavMeshSettings(*s)) {
                settings = found->buildSettings();
                applyAreas(found->areaNames, found->areaCosts);
                break;
            }
            if (const SceneSettings* fromFile = sceneSettingsOf(*s)) {
                settings = fromFile->settings;
                applyAreas(fromFile->areaNames, fromFile->areaCosts);
                break;
            }
        }
        // Colliders are gathered from scenes and not from order, where the settings scene may be
        // listed twice and its geometry would be added twice.
        std::vector<ColliderSource> colliders;
        for (Scene* s : scenes) {
            for (ColliderSource& src : collectSources(*s)) colliders.push_back(std::move(src));
        }
        // Must be set before buildWith, which reads settings_ for the tile size, the obstacle
        // shapes and the link radius.
        settings_ = settings;
        return buildWith({}, colliders);
    });
}

void NavigationSystem::applyAreas(const std::vector<std::string>& names, const std::vector<float>& costs) {
    // Starts at 3 to leave the fixed names alone. An empty name keeps the one already there.
    for (std::size_t i = 3; i < names.size() && i < areaNames_.size(); ++i) {
        if (!names[i].empty()) areaNames_[i] = names[i];
    }
    for (std::size_t i = 0; i < costs.size() && i < areaCosts_.size(); ++i) {
        // A negative cost means the area is not set: {1, -1, 4} changes areas 0 and 2 and leaves
        // 1. The others go through setAreaCost, so they are raised to 1 if lower and clear the
        // agents' own costs.
        if (costs[i] >= 0.0f) setAreaCost(static_cast<int>(i), costs[i]);
    }
}

void NavigationSystem::setSceneSettings(const Scene& scene, const NavMeshBuildSettings& settings,
                                        std::vector<std::string> areaNames, std::vector<float> areaCosts) {
    // Drops the scene's earlier entry first, so there is one entry per scene handle and
    // sceneSettingsOf can stop at the first match.
    std::erase_if(sceneSettings_, [&](const SceneSettings& s) { return s.sceneHandle == scene.handle(); });
    sceneSettings_.push_back({scene.handle(), settings, std::move(areaNames), std::move(areaCosts)});
}

// The pointer leads into sceneSettings_ and holds until setSceneSettings next changes the list.
// Null when the scene has no entry.
const NavigationSystem::SceneSettings* NavigationSystem::sceneSettingsOf(const Scene& scene) const {
    for (const SceneSettings& s : sceneSettings_) {
        if (s.sceneHandle == scene.handle()) return &s;
    }
    return nullptr;
}

bool NavigationSystem::build(std::vector<NavMeshBuildSource> sources, const NavMeshBuildSettings& settings) {
    return buildGuarded("build", [&] {
        settings_ = settings;
        // No colliders are passed, so those already in the scenes stay out; one reported as
        // changed later can still join through applyColliderChanges.
        return buildWith(sources, {});
    });
}

bool NavigationSystem::buildWith(const std::vector<NavMeshBuildSource>& sources,
                                 const std::vector<ColliderSource>& colliders) {
    // Set before any work, so that a query made from here on, or after a failure, does not start a
    // build of its own through ensureMesh.
    builtOnce_ = true;
    building_ = true;
    // Both refreshes run without marking, since the whole mesh is made anew, and with a dt of 0,
    // so that a build does not count as resting time. They must come before collectDynamic, which
    // reads the records they update.
    refreshObstacles(0.0f, false);
    refreshLinks(false);
    dirtyTiles_.clear();
    linksDirty_ = false;
    // what changed before this build is in it already
    changedColliders_.clear();
    colliderSources_.clear();
    std::vector<nav::CarveShape> carves;
    std::vector<nav::LinkShape> links;
    collectDynamic(carves, links);
    // Holds pointers into the two argument vectors, which stay unchanged while it is in use.
    std::vector<const NavMeshBuildSource*> all;
    for (const NavMeshBuildSource& s : sources) all.push_back(&s);
    for (const ColliderSource& c : colliders) all.push_back(&c.source);
    // The old mesh is released before the new one is made, so the two do not take up memory
    // together and mesh_ stays null if setting up fails.
    mesh_.reset();
    auto mesh = std::make_unique<nav::TiledNavMesh>();
    // Edge of a tile in world units: 256 cells of 0.25 make 64.
    const float tileWorld = static_cast<float>(settings_.tileSize) * settings_.cellSize;
    if (!mesh->init(settings_, nav::TiledNavMesh::originOf(all, links, tileWorld))) {
        throw std::runtime_error("Detour could not be set up");
    }
    std::vector<nav::TileCoord> touched;
    for (const NavMeshBuildSource& s : sources) {
        std::string refusal;
        // An id of 0 with no refusal text is a source without triangles, which is passed over
        // silently.
        if (!mesh->addSource(s, touched, refusal) && !refusal.empty()) {
            log::error("Nav mesh build: a source is left out: " + refusal + ".");
        }
    }
    for (const ColliderSource& c : colliders) addColliderSource(*mesh, *c.collider, c.source);
    // addColliderSource has queued tiles that buildAll is about to build anyway; left in, they
    // would be built a second time on the next update.
    dirtyTiles_.clear();
    mesh->buildAll(carves, links);
    // without geometry there is no mesh: agents wait unplaced, as before any build
    if (mesh->hasGeometry()) mesh_ = std::move(mesh);
    // calculatePath copies the stamp into each path, so a path can be matched to the state of the
    // mesh. It goes up before the agents are told, so that they see the new value.
    ++stamp_;
    building_ = false;
    placeAgents();
    return mesh_ != nullptr;
}

// Adds the triangles and queues the tiles that read them, but builds nothing itself. The id is
// filed under the collider's address, so the entry has to go before the collider does;
// colliderRemoved sees to that.
bool NavigationSystem::addColliderSource(nav::TiledNavMesh& mesh, const Collider& collider,
                                         const NavMeshBuildSource& source) {
    std::vector<nav::TileCoord> touched;
    std::string refusal;
    const int id = mesh.addSource(source, touched, refusal);
    if (id == 0) {
        if (!refusal.empty()) {
            log::error("Nav mesh build: the collider of \"" + collider.gameObject().name() + "\" is left out: " + refusal + ".");
        }
        return false;
    }
    colliderSources_[&collider] = id;
    dirtyTiles_.insert(dirtyTiles_.end(), touched.begin(), touched.end());
    return true;
}

bool NavigationSystem::rebuild() {
    if (!builtOnce_) return buildFromScenes();
    // Built before but without a mesh, as after clear() or a build that found no geometry: there
    // is nothing to build again.
    if (!mesh_) return false;
    return buildGuarded("rebuild", [&] {
        building_ = true;
        refreshObstacles(0.0f, false);
        refreshLinks(false);
        // Comes before the dirty tiles are cleared, because it queues the tiles of colliders that
        // join or leave, and buildAll covers those.
        applyColliderChanges();
        dirtyTiles_.clear();
        linksDirty_ = false;
        std::vector<nav::CarveShape> carves;
        std::vector<nav::LinkShape> links;
        collectDynamic(carves, links);
        // Works from the triangles stored in the mesh's sources; the shapes of colliders already
        // taken in are not read again.
        mesh_->buildAll(carves, links);
        ++stamp_;
        building_ = false;
        placeAgents();
        return mesh_->hasGeometry();
    });
}

void NavigationSystem::clear() {
    // Counts as a build, so that the next query does not bring the mesh back from the scenes.
    builtOnce_ = true;
    mesh_.reset();
    colliderSources_.clear();
    changedColliders_.clear();
    dirtyTiles_.clear();
    ++stamp_;
    placeAgents();
}

// Both tests are needed: the mesh object stays when its last source is removed, but then holds no
// geometry.
bool NavigationSystem::hasMesh() const { return mesh_ != nullptr && mesh_->hasGeometry(); }

void NavigationSystem::placeAgents() {
    // Goes by index, which stays usable if a callback registers an agent and the vector
    // reallocates.
    for (std::size_t i = 0; i < agents_.size(); ++i) agents_[i]->meshChanged();
}

bool NavigationSystem::ensureMesh() {
    // Tests builtOnce_ and not mesh_, so that a build which found no geometry is not repeated with
    // each query.
    if (!builtOnce_ && !building_) buildFromScenes();
    return mesh_ != nullptr;
}

// -- colliders that join or leave -------------------------------------------------------------------

void NavigationSystem::colliderChanged(Collider& collider) {
    // before the first build the lazy build collects everything there is
    if (!builtOnce_) return;
    // a scene's colliders are enabled just after the build that took them in: nothing to look at again
    if (collider.isActiveAndEnabled() && !collider.isTrigger() && colliderSources_.count(&collider)) return;
    // Only noted here and judged in applyColliderChanges, by which time the collider may have
    // changed again or be gone. It may be listed more than once.
    changedColliders_.emplace_back(collider);
}

// Acts at once instead of queueing, since the map key is a bare address that must not outlive the
// collider. The hole it leaves is built later through dirtyTiles_.
void NavigationSystem::colliderRemoved(Collider& collider) {
    auto it = colliderSources_.find(&collider);
    if (it == colliderSources_.end()) return;
    if (mesh_) mesh_->removeSource(it->second, dirtyTiles_);
    colliderSources_.erase(it);
}

void NavigationSystem::applyColliderChanges() {
    if (changedColliders_.empty()) return;
    // The list is taken out first, so a change reported while the loop runs lands in the emptied
    // member and not in the vector being walked.
    std::vector<Ref<Collider>> changed = std::move(changedColliders_);
    changedColliders_.clear();
    for (const Ref<Collider>& ref : changed) {
        Collider* c = ref.get();
        if (!c) continue;
        const int area = bakedArea(*c);
        auto it = colliderSources_.find(c);
        // Compares what the collider should be with what the mesh holds: a baked area without a
        // source adds it, a source without a baked area (negative) removes it. When the two agree
        // nothing happens, so a collider listed twice is handled once.
        if (area >= 0 && it == colliderSources_.end()) {
            if (!mesh_) {
                // the first geometry after a build that found none, or after clear()
                auto mesh = std::make_unique<nav::TiledNavMesh>();
                // No bounds have been gathered here, so the grid starts at the world origin, with
                // the settings at hand.
                if (!mesh->init(settings_, Vector3::zero())) throw std::runtime_error("Detour could not be set up");
                mesh_ = std::move(mesh);
            }
            addColliderSource(*mesh_, *c, sourceOf(*c, area));
        } else if (area < 0 && it != colliderSources_.end()) {
            if (mesh_) mesh_->removeSource(it->second, dirtyTiles_);
            colliderSources_.erase(it);
        }
    }
}

// -- per frame --------------------------------------------------------------------------------------

void NavigationSystem::navigate(float dt) {
    buildGuarded("update", [&] {
        // Comes first because it may create the mesh that the other steps need. Obstacles and
        // links then mark what changed, and the tiles are built once at the end for all of it.
        applyColliderChanges();
        if (mesh_) {
            refreshObstacles(dt, true);
            refreshLinks(true);
            rebuildDirtyTiles();
        }
        return true;
    });
    // Agents move after the mesh is up to date. This runs outside buildGuarded, so trouble in an
    // agent does not cost the world its mesh.
    for (std::size_t i = 0; i < agents_.size(); ++i) {
        NavMeshAgent* agent = agents_[i];
        world_.guarded(agent, "navigate", [&] { agent->simulate(dt); });
    }
}

// The mesh half of navigate, without moving agents. The dt of 0 lets no resting time pass, so an
// obstacle waiting for rest gets no closer to carving.
void NavigationSystem::applyPendingChanges() {
    buildGuarded("update", [&] {
        applyColliderChanges();
        if (mesh_) {
            refreshObstacles(0.0f, true);
            refreshLinks(true);
            rebuildDirtyTiles();
        }
        return true;
    });
}

// Decides for each obstacle whether it carves and with which shape; the tiles are built later.
// markChanges is false in full builds, where no tile needs to be queued.
void NavigationSystem::refreshObstacles(float dt, bool markChanges) {
    for (auto& rec : obstacles_) {
        NavMeshObstacle& o = *rec->obstacle;
        const bool wanted = o.carving() && inPlay(o);
        if (!wanted) {
            // The tiles under the old hole are queued so that it closes. Clearing the state lets
            // the obstacle carve at once when it comes back.
            if (rec->carved && markChanges) markDirty(rec->carvedShape.minX, rec->carvedShape.minZ, rec->carvedShape.maxX, rec->carvedShape.maxZ);
            rec->carved = false;
            rec->haveLast = false;
            rec->waitingForRest = false;
            continue;
        }
        nav::CarveShape shape = carveShapeOf(o, settings_);
        if (!nav::withinWorld({shape.minX, shape.minY, shape.minZ}) || !nav::withinWorld({shape.maxX, shape.maxY, shape.maxZ})) {
            // Recast's marking would overflow its cell numbers
            if (!rec->warnedFar) {
                log::warning("NavMeshObstacle on \"" + o.gameObject().name() + "\" lies beyond the world limit; it does not carve.");
                // Stays set, so an obstacle is reported once however often it leaves the limit.
                rec->warnedFar = true;
            }
            if (rec->carved && markChanges) markDirty(rec->carvedShape.minX, rec->carvedShape.minZ, rec->carvedShape.maxX, rec->carvedShape.maxZ);
            rec->carved = false;
            rec->haveLast = false;
            continue;
        }
        // The first sight of an obstacle has no earlier pose and counts as standing still; the
        // small margin ignores float noise in the transform.
        const bool moving = rec->haveLast && shapeDistance(shape, rec->lastShape) > 1e-4f;
        rec->restTime = moving ? 0.0f : rec->restTime + dt;
        rec->lastShape = shape;
        rec->haveLast = true;
        if (rec->carved) {
            // Measured from the hole and not from the last frame, so slow drift adds up: with a
            // threshold of 0.1 and steps of 0.03 the first three steps are ignored and the fourth,
            // at 0.12, acts.
            if (shapeDistance(shape, rec->carvedShape) <= o.carvingMoveThreshold()) continue;
            // The old hole's tiles must be queued before carvedShape is overwritten below; the new
            // hole's tiles are queued after that.
            if (markChanges) markDirty(rec->carvedShape.minX, rec->carvedShape.minZ, rec->carvedShape.maxX, rec->carvedShape.maxZ);
            if (o.carveOnlyStationary()) {
                // The hole is closed while the obstacle moves, and a new one waits until it has
                // come to rest.
                rec->carved = false;
                rec->waitingForRest = true;
                continue;
            }
        } else if (o.carveOnlyStationary() && rec->waitingForRest && rec->restTime < o.carvingTimeToStationary()) {
            // With a limit of 0.5 and a dt of 0.25, the frame of the last movement sets the time
            // to 0 and the second still frame after it carves.
            continue;
        }
        rec->carvedShape = std::move(shape);
        rec->carved = true;
        rec->waitingForRest = false;
        if (markChanges) markDirty(rec->carvedShape.minX, rec->carvedShape.minZ, rec->carvedShape.maxX, rec->carvedShape.maxZ);
    }
}

void NavigationSystem::refreshLinks(bool markChanges) {
    for (auto& rec : links_) {
        OffMeshLink& l = *rec->link;
        Transform* s = l.startTransform();
        Transform* e = l.endTransform();
        // A link without both end transforms is treated like a disabled one.
        const bool wanted = inPlay(l) && s && e;
        if (wanted && rec->included && l.autoUpdatePositions() &&
            (Vector3::distance(s->position(), rec->start) > 1e-3f || Vector3::distance(e->position(), rec->end) > 1e-3f)) {
            // Movement is checked just for links already in the mesh; one that is joining reads
            // its positions below anyway.
            rec->dirty = true;
        }
        if (wanted != rec->included) rec->dirty = true;
        if (!rec->dirty) continue;
        rec->dirty = false;
        // A full build passes all links itself, so the flag is raised for updates only.
        if (markChanges) linksDirty_ = true;
        rec->included = wanted;
        if (!wanted) continue;
        // These copies are what collectDynamic hands to the mesh, and what later movement is
        // measured against.
        rec->start = s->position();
        rec->end = e->position();
        if (l.costOverride() < 0.0f) {
            // A negative override means none, which also frees the area number for another link.
            rec->costArea = -1;
        } else if (rec->costArea < 0) {
            // Detour prices areas, not single connections, so a link with its own cost needs an
            // area number to itself. The first one no record holds is taken, and the link keeps it
            // while it is out of the mesh.
            for (int a = nav::kFirstLinkCostArea; a < nav::kDetourAreaCount && rec->costArea < 0; ++a) {
                const bool used = std::any_of(links_.begin(), links_.end(), [&](const auto& r) { return r->costArea == a; });
                if (!used) rec->costArea = a;
            }
            if (rec->costArea < 0) {
                log::warning("OffMeshLink on \"" + l.gameObject().name() +
                             "\": too many links with a cost override; the area's cost is used.");
            }
        }
    }
}

void NavigationSystem::markDirty(float minX, float minZ, float maxX, float maxZ) {
    // Without a mesh there are no tiles to queue; a later full build reads the records afresh.
    if (!mesh_) return;
    for (const nav::TileCoord& t : mesh_->tilesReading(minX, minZ, maxX, maxZ)) dirtyTiles_.push_back(t);
}

void NavigationSystem::rebuildDirtyTiles() {
    if ((dirtyTiles_.empty() && !linksDirty_) || !mesh_) return;
    // Holes close together queue the same tile several times; sorting and removing repeats builds
    // it once.
    std::sort(dirtyTiles_.begin(), dirtyTiles_.end());
    dirtyTiles_.erase(std::unique(dirtyTiles_.begin(), dirtyTiles_.end()), dirtyTiles_.end());
    std::vector<nav::CarveShape> carves;
    std::vector<nav::LinkShape> links;
    // Gathers all holes, not just the changed ones, because a tile is built again from its bare
    // triangles and needs each hole that falls in it.
    collectDynamic(carves, links);
    if (!dirtyTiles_.empty()) mesh_->rebuildTiles(dirtyTiles_, carves);
    // Links come after the tiles, since their ends are moved onto the mesh and should meet the new
    // surface.
    if (linksDirty_) mesh_->setLinks(links, carves);
    dirtyTiles_.clear();
    linksDirty_ = false;
    ++stamp_;
    placeAgents();
}

// Reads the records as the last refresh left them and not the live components' poses, so
// refreshObstacles and refreshLinks have to run first.
void NavigationSystem::collectDynamic(std::vector<nav::CarveShape>& carves, std::vector<nav::LinkShape>& links) const {
    for (const auto& rec : obstacles_) {
        if (rec->carved) carves.push_back(rec->carvedShape);
    }
    for (const auto& rec : links_) {
        if (!rec->included) continue;
        const OffMeshLink& l = *rec->link;
        nav::LinkShape shape;
        shape.start = rec->start;
        shape.end = rec->end;
        shape.radius = settings_.agentRadius + 0.5f;
        shape.bidirectional = l.biDirectional();
        const int area = std::clamp(l.area(), 0, NavMesh::kAreaCount - 1);
        // The private cost area replaces the link's own area here, while the flags below still
        // come from the own area, so area masks go on working for links with an override.
        shape.area = static_cast<unsigned char>(rec->costArea >= 0 ? rec->costArea : area);
        // With no flags the connection stays in the mesh but matches no include mask, so searches
        // pass it by.
        shape.flags = l.activated() ? nav::flagsForArea(area) : 0;
        shape.userId = rec->id;
        links.push_back(shape);
    }
}

// -- registration -----------------------------------------------------------------------------------

void NavigationSystem::addAgent(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void NavigationSystem::removeAgent(NavMeshAgent& agent) { std::erase(agents_, &agent); }

void NavigationSystem::addObstacle(NavMeshObstacle& obstacle) {
    if (findObstacle(obstacle)) return;
    auto rec = std::make_unique<ObstacleRecord>();
    rec->obstacle = &obstacle;
    obstacles_.push_back(std::move(rec));
}

void NavigationSystem::removeObstacle(NavMeshObstacle& obstacle) {
    if (ObstacleRecord* rec = findObstacle(obstacle); rec && rec->carved) {
        // The tiles have to be queued while the record still says where the hole is.
        markDirty(rec->carvedShape.minX, rec->carvedShape.minZ, rec->carvedShape.maxX, rec->carvedShape.maxZ);
    }
    std::erase_if(obstacles_, [&](const auto& r) { return r->obstacle == &obstacle; });
}

void NavigationSystem::addLink(OffMeshLink& link) {
    if (findLink(link)) return;
    auto rec = std::make_unique<LinkRecord>();
    rec->link = &link;
    rec->id = nextLinkId_++;
    links_.push_back(std::move(rec));
}

void NavigationSystem::removeLink(OffMeshLink& link) {
    // Raised before the record goes, and just for a link the mesh holds; setLinks then drops it
    // because collectDynamic no longer lists it.
    if (LinkRecord* rec = findLink(link); rec && rec->included) linksDirty_ = true;
    std::erase_if(links_, [&](const auto& r) { return r->link == &link; });
}

void NavigationSystem::linkChanged(OffMeshLink& link) {
    // Takes effect at the next refreshLinks, which reads the positions and cost again.
    if (LinkRecord* rec = findLink(link)) rec->dirty = true;
}

bool NavigationSystem::linkInMesh(const OffMeshLink& link) const {
    for (const auto& rec : links_) {
        // included says the link was handed over; hasLink says whether its start then found the
        // mesh.
        if (rec->link == &link) return rec->included && mesh_ && mesh_->hasLink(rec->id);
    }
    return false;
}

// Records are held by unique_ptr, so the pointer survives growth of the vector and ends with the
// record.
NavigationSystem::ObstacleRecord* NavigationSystem::findObstacle(const NavMeshObstacle& obstacle) {
    for (auto& r : obstacles_) {
        if (r->obstacle == &obstacle) return r.get();
    }
    return nullptr;
}

NavigationSystem::LinkRecord* NavigationSystem::findLink(const OffMeshLink& link) {
    for (auto& r : links_) {
        if (r->link == &link) return r.get();
    }
    return nullptr;
}

// Leads from the user id stored in a Detour connection back to the component; null once the link
// has been removed.
OffMeshLink* NavigationSystem::linkWithId(unsigned int id) const {
    for (const auto& r : links_) {
        if (r->id == id) return r->link;
    }
    return nullptr;
}

// Reverses the substitution made in collectDynamic: a link's private cost area gives back the
// link's own area. A number no link holds any more gives 0.
int NavigationSystem::userArea(unsigned char detourArea) const {
    if (detourArea < NavMesh::kAreaCount) return detourArea;
    for (const auto& r : links_) {
        if (r->costArea == detourArea) return std::clamp(r->link->area(), 0, NavMesh::kAreaCount - 1);
    }
    return 0;
}

// -- areas ------------------------------------------------------------------------------------------

void NavigationSystem::setAreaCost(int area, float cost) {
    if (!validArea(area, "NavMesh.setAreaCost")) return;
    if (cost < kMinAreaCost) {
        log::warning("NavMesh.setAreaCost: cost " + std::to_string(cost) + " of area " + std::to_string(area) +
                     " is below 1; using 1.");
        cost = kMinAreaCost;
    }
    areaCosts_[static_cast<std::size_t>(area)] = cost;
    // -1 means no cost of its own in fillFilter, so the new cost reaches agents that had set one.
    for (NavMeshAgent* a : agents_) a->areaCosts_[static_cast<std::size_t>(area)] = -1.0f;
}

float NavigationSystem::areaCost(int area) const {
    if (area < 0 || area >= NavMesh::kAreaCount) return 0.0f;
    return areaCosts_[static_cast<std::size_t>(area)];
}

int NavigationSystem::areaFromName(std::string_view name) const {
    for (std::size_t i = 0; i < areaNames_.size(); ++i) {
        // Unnamed areas are skipped, so an empty name finds nothing.
        if (!areaNames_[i].empty() && areaNames_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

void NavigationSystem::setAreaName(int area, std::string name) {
    if (area < 3 || area >= NavMesh::kAreaCount) {
        log::warning("NavMesh.setAreaName: only areas 3..31 can be named.");
        return;
    }
    areaNames_[static_cast<std::size_t>(area)] = std::move(name);
}

std::string NavigationSystem::areaName(int area) const {
    if (area < 0 || area >= NavMesh::kAreaCount) return {};
    return areaNames_[static_cast<std::size_t>(area)];
}

void NavigationSystem::fillFilter(dtQueryFilter& filter, int areaMask, const NavMeshAgent* agent) const {
    filter.setIncludeFlags(nav::includeFlagsForMask(areaMask));
    filter.setExcludeFlags(0);
    for (int a = 0; a < NavMesh::kAreaCount; ++a) {
        // An agent's own cost wins when it is 0 or more; without an agent, or with a negative
        // value, the shared cost applies.
        const float own = agent ? agent->areaCosts_[static_cast<std::size_t>(a)] : -1.0f;
        filter.setAreaCost(a, own >= 0.0f ? own : areaCosts_[static_cast<std::size_t>(a)]);
    }
    for (const auto& r : links_) {
        // The override is read from the link at query time, so a new price counts without building
        // tiles. The minimum of 1 for areas is not applied here.
        if (r->costArea >= 0) filter.setAreaCost(r->costArea, std::max(0.0f, r->link->costOverride()));
    }
}

Vector3 NavigationSystem::placementExtents() const {
    // Half sizes of the search box around a start: an agent radius of 0.5 gives 1.5, and a radius
    // of 0.1 gives 0.7, which is raised to 1.
    const float h = std::max(1.0f, settings_.agentRadius * 2.0f + 0.5f);
    return {h, std::max(1.0f, settings_.agentHeight), h};
}

// Half sizes again, so a target up to 4 off the mesh on each axis still finds a polygon; planPath
// then marks the path partial if the gap exceeds the tolerance.
Vector3 NavigationSystem::destinationExtents() const { return {4.0f, 4.0f, 4.0f}; }

// -- queries ----------------------------------------------------------------------------------------

bool NavigationSystem::samplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit{};
    // Written as a negated comparison so that NaN is refused along with 0 and negative distances.
    if (!ensureMesh() || !(maxDistance > 0.0f)) return false;
    dtQueryFilter filter;
    fillFilter(filter, areaMask, nullptr);
    dtPolyRef ref = 0;
    Vector3 nearest;
    // Capped so that a huge or infinite distance still gives a box findNearest accepts.
    const float reach = std::min(maxDistance, 1e4f);
    if (!nav::findNearest(mesh_->query(), source, Vector3(reach, reach, reach), filter, ref, nearest)) return false;
    const float d = Vector3::distance(nearest, source);
    // The search box is a cube and reaches past the sphere: with a distance of 1, a point 0.9 off
    // in both x and z is about 1.27 away and is refused.
    if (d > maxDistance) return false;
    unsigned char area = 0;
    mesh_->detour().getPolyArea(ref, &area);
    hit.position = nearest;
    // Straight up on slopes too; the polygon's own tilt is not worked out.
    hit.normal = Vector3::up();
    hit.distance = d;
    hit.mask = nav::maskForArea(userArea(area));
    hit.hit = true;
    return true;
}

bool NavigationSystem::calculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path,
                                     const NavMeshAgent* costsOf) {
    // The path is emptied and marked invalid first, so each early return leaves no corners of an
    // older path behind.
    path.corners_.clear();
    path.polys_.clear();
    path.status_ = NavMeshPathStatus::PathInvalid;
    path.meshStamp_ = stamp_;
    if (!ensureMesh()) return false;
    dtQueryFilter filter;
    fillFilter(filter, areaMask, costsOf);
    const dtNavMeshQuery& q = mesh_->query();
    dtPolyRef startRef = 0;
    Vector3 start;
    if (!nav::findNearest(q, source, placementExtents(), filter, startRef, start)) return false;
    nav::PlannedPath plan;
    // The path counts as complete when the mesh point lies within about an agent's radius sideways
    // and an agent's height vertically of the target.
    nav::ReachTolerance tolerance{settings_.agentRadius + 0.1f, settings_.agentHeight};
    if (!nav::planPath(q, startRef, start, target, destinationExtents(), tolerance, filter, plan)) return false;
    // The line starts at the snapped start and ends at plan.end, which for a partial path is short
    // of the target.
    nav::straightPath(q, start, plan.end, plan.polys.data(), static_cast<int>(plan.polys.size()), path.corners_);
    path.polys_.assign(plan.polys.begin(), plan.polys.end());
    path.status_ = plan.partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

bool NavigationSystem::raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) {
    hit = NavMeshHit{};
    if (!ensureMesh()) return false;
    dtQueryFilter filter;
    fillFilter(filter, areaMask, nullptr);
    const dtNavMeshQuery& q = mesh_->query();
    dtPolyRef startRef = 0;
    Vector3 start;
    if (!nav::findNearest(q, source, placementExtents(), filter, startRef, start) || !nav::withinWorld(target)) {
        // Off the mesh (or aimed beyond the world): blocked where it starts.
        hit.position = source;
        hit.distance = 0.0f;
        hit.hit = true;
        return true;
    }
    float s[3], e[3], normal[3] = {0, 0, 0};
    nav::toFloats(start, s);
    nav::toFloats(target, e);
    float t = 0.0f;
    dtPolyRef polys[nav::kMaxPathPolys];
    int count = 0;
    q.raycast(startRef, s, e, &filter, &t, normal, polys, &count, nav::kMaxPathPolys);
    // Detour reports a value far above 1 when the ray reaches its end, so 1 or less means a wall
    // or a polygon the filter rejects. From x 0 to x 10, a t of 0.25 stops at 2.5.
    const bool blocked = t <= 1.0f;
    const float f = blocked ? t : 1.0f;
    float point[3] = {s[0] + (e[0] - s[0]) * f, s[1], s[2] + (e[2] - s[2]) * f};
    const dtPolyRef last = count > 0 ? polys[count - 1] : startRef;
    float h = point[1];
    // The ray runs in xz and says nothing about height, so y is looked up on the last polygon
    // crossed; if that fails the start's height stays.
    if (dtStatusSucceed(q.getPolyHeight(last, point, &h))) point[1] = h;
    unsigned char area = 0;
    mesh_->detour().getPolyArea(last, &area);
    hit.position = nav::toVector(point);
    hit.normal = blocked ? nav::toVector(normal) : Vector3::zero();
    // Measured from the snapped start, not from source, and including the difference in height.
    hit.distance = Vector3::distance(start, hit.position);
    hit.mask = nav::maskForArea(userArea(area));
    hit.hit = blocked;
    return blocked;
}

bool NavigationSystem::findClosestEdge(const Vector3& source, NavMeshHit& hit, int areaMask) {
    hit = NavMeshHit{};
    if (!ensureMesh()) return false;
    dtQueryFilter filter;
    fillFilter(filter, areaMask, nullptr);
    const dtNavMeshQuery& q = mesh_->query();
    dtPolyRef startRef = 0;
    Vector3 start;
    if (!nav::findNearest(q, source, placementExtents(), filter, startRef, start)) return false;
    float s[3], point[3], normal[3];
    nav::toFloats(start, s);
    float d = 0.0f;
    // Looks for an edge within 1000 units; polygons the filter rejects count as walls, so the mask
    // decides what an edge is.
    if (dtStatusFailed(q.findDistanceToWall(startRef, s, 1e3f, &filter, &d, point, normal))) return false;
    unsigned char area = 0;
    // The area reported is that of the polygon under the start, not the one beside the edge.
    mesh_->detour().getPolyArea(startRef, &area);
    hit.position = nav::toVector(point);
    hit.normal = nav::toVector(normal);
    hit.distance = d;
    hit.mask = nav::maskForArea(userArea(area));
    hit.hit = true;
    return true;
}

}  // namespace engine

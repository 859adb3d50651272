// Path queries through the engine's nav-mesh layer and an agent, against Detour on the same mesh; and a maze
// level made of colliders: a full rebuild against one maze tile added while the level runs. And 100 agents
// walking about the default content's navigation test level: the frame's cost per agent.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include <DetourNavMeshQuery.h>

#include "bench/ratio_reporter.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/navigation/nav_mesh_tiles.hpp"
#include "engine/navigation/navigation_system.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/navigation/navigation_types.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_types.hpp"

using namespace engine;

namespace {

// The triangles run 0, 2, 1 and 0, 3, 2 so that (v2 - v0) x (v1 - v0) points up the y axis. The
// opposite order would turn the floor's face down.
NavMeshBuildSource floorQuad(float x0, float z0, float x1, float z1) {
    NavMeshBuildSource s;
    s.vertices = {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}};
    s.indices = {0, 2, 1, 0, 3, 2};
    return s;
}

NavMeshBuildSource box(const Vector3& lo, const Vector3& hi) {
    NavMeshBuildSource s;
    // The bits of i choose the corner: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 (binary
    // 101) is high x, low y, high z. The index list below relies on this numbering.
    for (int i = 0; i < 8; ++i) s.vertices.push_back({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
    s.indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    return s;
}

/// A 60 m square of 6 m rooms, each wall with a 1.5 m doorway: paths wind through many polygons.
struct Fixture {
    // Declared before `system`, which refers to an object this world hands out; members are
    // initialised in the order they are declared.
    World world;
    NavigationSystem& system;
    std::vector<std::pair<Vector3, Vector3>> pairs;
    NavMeshAgent* agent = nullptr;

    Fixture() : system(world.system<NavigationSystem>()) {
        std::vector<NavMeshBuildSource> sources{floorQuad(0, 0, 60, 60)};
        // Only the nine inner lines at 6, 12 ... 54 m get walls, in both directions, and the outer
        // edge has none. With ten rooms along a line and two pieces beside each doorway, that is 9
        // * 10 * 4 = 360 boxes and the floor.
        for (int i = 1; i < 10; ++i) {
            const float c = static_cast<float>(i) * 6.0f;
            for (int j = 0; j < 10; ++j) {
                const float a = static_cast<float>(j) * 6.0f;
                // The doorway starts 2, 3 or 4 m into the room's side. For i = 1, j = 0 the
                // remainder is 1, so it runs from 3 to 4.5 m. The largest shift ends at 5.5 m,
                // which still leaves half a metre of wall before the corner at 6 m.
                const float door = a + 2.0f + static_cast<float>((i * 7 + j * 3) % 3);
                // The first two pieces stand on the line x = c, the next two on z = c, with the
                // same doorway offset.
                sources.push_back(box({c - 0.15f, 0, a}, {c + 0.15f, 2.5f, door}));
                sources.push_back(box({c - 0.15f, 0, door + 1.5f}, {c + 0.15f, 2.5f, a + 6.0f}));
                sources.push_back(box({a, 0, c - 0.15f}, {door, 2.5f, c + 0.15f}));
                sources.push_back(box({door + 1.5f, 0, c - 0.15f}, {a + 6.0f, 2.5f, c + 0.15f}));
            }
        }
        system.build(sources, {});
        // A fixed seed, so that repeated runs of one build time the same pairs.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> d(1.0f, 59.0f);
        // Draws again until 256 pairs are kept, so it needs the mesh built above. Both ends are
        // moved onto the mesh here; whether a path joins them is not checked.
        while (pairs.size() < 256) {
            NavMeshHit a, b;
            if (!system.samplePosition({d(rng), 0, d(rng)}, a, 1.0f, NavMesh::AllAreas)) continue;
            if (!system.samplePosition({d(rng), 0, d(rng)}, b, 1.0f, NavMesh::AllAreas)) continue;
            pairs.emplace_back(a.position, b.position);
        }
        GameObject& g = world.createObject("Agent");
        // Placed on a known mesh point before the agent component is added, so the agent starts
        // out on the mesh.
        g.transform().setPosition(pairs[0].first);
        agent = &g.addComponent<NavMeshAgent>();
    }
};

// Built on the first call and shared, so the three path benchmarks use the same mesh and pairs.
// They call it before their timed loops, which keeps the build out of the results.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_NavMeshCalculatePath(benchmark::State& state) {
    Fixture& f = fixture();
    NavMeshPath path;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [a, b] = f.pairs[i++ % f.pairs.size()];
        // The results are handed to DoNotOptimize so that the compiler cannot drop the query as
        // unused.
        benchmark::DoNotOptimize(f.system.calculatePath(a, b, NavMesh::AllAreas, path));
        benchmark::DoNotOptimize(path.corners().size());
    }
}
BENCHMARK(BM_NavMeshCalculatePath);

void BM_AgentWarpSetDestinationRemaining(benchmark::State& state) {
    Fixture& f = fixture();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [a, b] = f.pairs[i++ % f.pairs.size()];
        // Puts the agent back at the pair's start, so the query does not depend on where the last
        // iteration left it. The world is not stepped in this loop, so no walking is timed.
        f.agent->warp(a);
        benchmark::DoNotOptimize(f.agent->setDestination(b));
        benchmark::DoNotOptimize(f.agent->remainingDistance());
    }
}
BENCHMARK(BM_AgentWarpSetDestinationRemaining);

/// The same work done on Detour directly: both ends found on the mesh, A*, then the corners.
void BM_DetourFindPathStraightPath(benchmark::State& state) {
    Fixture& f = fixture();
    const dtNavMeshQuery& q = f.system.mesh()->query();
    dtQueryFilter filter;
    // The start is looked up with the placement extents and the end with the destination extents.
    // Detour treats them as half sizes of the search box, so they affect both the cost and the
    // polygon found.
    const Vector3 near = f.system.placementExtents();
    const Vector3 far = f.system.destinationExtents();
    const float nearExt[3] = {near.x, near.y, near.z};
    const float farExt[3] = {far.x, far.y, far.z};
    // Allocated once, outside the timing. The sizes must agree with the limits passed below: 1024
    // polygons, and 256 corners of three floats.
    std::vector<dtPolyRef> polys(1024);
    std::vector<float> corners(256 * 3);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [a, b] = f.pairs[i++ % f.pairs.size()];
        const float pa[3] = {a.x, a.y, a.z};
        const float pb[3] = {b.x, b.y, b.z};
        dtPolyRef ra = 0, rb = 0;
        float sa[3], sb[3];
        q.findNearestPoly(pa, nearExt, &filter, &ra, sa);
        q.findNearestPoly(pb, farExt, &filter, &rb, sb);
        int n = 0;
        q.findPath(ra, rb, sa, sb, &filter, polys.data(), &n, 1024);
        int nc = 0;
        // Takes the n polygons findPath has just written. The null pointers leave out the
        // per-corner flags and polygon references, which Detour permits.
        q.findStraightPath(sa, sb, polys.data(), n, corners.data(), nullptr, nullptr, &nc, 256, 0);
        benchmark::DoNotOptimize(nc);
    }
}
BENCHMARK(BM_DetourFindPathStraightPath);

/// 40 x 40 maze tiles of 4 m (a floor and two walls with a doorway each), instantiated from a template as a
/// level made at run time is, then built the way a scene load builds.
struct Maze {
    static constexpr int kSide = 40;
    static constexpr float kTile = 4.0f;
    World world;
    NavigationSystem& system;
    GameObject* tile = nullptr;
    int added = 0;

    // The comma expression registers the physics types before the system is fetched. It has to
    // happen here, as a reference member must be bound before the constructor's body runs.
    Maze() : system((registerPhysicsTypes(), world.system<NavigationSystem>())) {
        // The template tile gets a scene of its own, apart from the active scene whose load is
        // announced below.
        Scene& templates = world.createScene("Templates", -1, true);
        tile = &world.createObject("MazeTile", &templates);
        // The floor's top lies at y = -0.1 + 0.2 / 2 = 0. The wall pieces cover 0 to 1.4 m and 2.6
        // to 4 m of a side, which leaves a doorway of 1.2 m.
        box("Floor", {2.0f, -0.1f, 2.0f}, {4.0f, 0.2f, 4.0f});
        box("NorthWallWest", {0.7f, 1.25f, 3.9f}, {1.4f, 2.5f, 0.2f});
        box("NorthWallEast", {3.3f, 1.25f, 3.9f}, {1.4f, 2.5f, 0.2f});
        box("EastWallSouth", {3.9f, 1.25f, 0.7f}, {0.2f, 2.5f, 1.4f});
        box("EastWallNorth", {3.9f, 1.25f, 3.3f}, {0.2f, 2.5f, 1.4f});
        for (int z = 0; z < kSide; ++z) {
            for (int x = 0; x < kSide; ++x) {
                world.instantiate(*tile, {static_cast<float>(x) * kTile, 0.0f, static_cast<float>(z) * kTile},
                                  Quaternion::identity());
            }
        }
        // Announced once the 1,600 copies stand, so that the build sees the whole level.
        world.notifySceneLoaded(world.activeScene());
    }

    // Needs `tile` to be set. The part becomes a child of the tile, so it is copied along with it,
    // and `centre` is measured from the tile's origin.
    void box(const char* name, const Vector3& centre, const Vector3& size) {
        GameObject& g = world.createObject(name, &tile->scene());
        g.transform().setParent(&tile->transform(), false);
        g.transform().setLocalPosition(centre);
        g.addComponent<BoxCollider>().setSize(size);
    }
};

Maze& maze() {
    static Maze m;
    return m;
}

void BM_MazeFullRebuild(benchmark::State& state) {
    Maze& m = maze();
    for (auto _ : state) benchmark::DoNotOptimize(m.system.rebuild());
    // Counts the nav mesh's own tiles, not the maze tiles the level is made of.
    state.counters["tiles"] = static_cast<double>(m.system.mesh()->tileCount());
}
BENCHMARK(BM_MazeFullRebuild)->Unit(benchmark::kMillisecond)->Iterations(3);

/// One more maze tile along the east side of the level, outside its first bounds; taken away untimed.
void BM_MazeAddOneTile(benchmark::State& state) {
    Maze& m = maze();
    for (auto _ : state) {
        // The count lives in the fixture, so it carries on between runs of the benchmark: the 42nd
        // tile has 41 % 40 = 1 and goes to z = 4. The x of 40 * 4 = 160 m is exactly where the
        // level ends.
        const float z = static_cast<float>(m.added++ % Maze::kSide) * Maze::kTile;
        GameObject& made = m.world.instantiate(*m.tile, {Maze::kSide * Maze::kTile, 0.0f, z}, Quaternion::identity());
        // The timed part is making the copy and bringing the mesh up to date, together.
        m.system.applyPendingChanges();
        state.PauseTiming();
        // The removal is applied to the mesh while the clock is paused; otherwise the next
        // iteration would pay for it as well.
        m.world.destroyImmediate(made);
        m.system.applyPendingChanges();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MazeAddOneTile)->Unit(benchmark::kMillisecond);

/// The navigation test level with its walker and 99 copies of it, placed about the level; each agent
/// takes a new place to walk to when it gets to the last.
struct Walkers {
    static constexpr int kAgents = 100;
    World world;
    std::vector<NavMeshAgent*> agents;
    std::vector<Vector3> places;
    std::mt19937 rng{11};

    // An early return leaves `agents` empty, which the benchmark takes as its sign that the level
    // is unusable.
    Walkers() {
        registerSceneTypes();
        registerPhysicsTypes();
        registerNavigationTypes();
        if (!SceneManager::setContentRoot(NAREI_DEFAULT_CONTENT) || !SceneManager::loadScene("scenes/nav_test.json")) return;
        world.step(1.0f / 60.0f);
        GameObject* walker = GameObject::find("Walker");
        if (!walker) return;
        // the door stops carving, so every room is open
        if (GameObject* door = GameObject::find("door")) {
            if (auto* o = door->getComponent<NavMeshObstacle>()) o->setCarving(false);
        }
        std::uniform_real_distribution<float> d(-9.0f, 9.0f);
        while (places.size() < 64) {
            NavMeshHit hit;
            if (NavMesh::samplePosition({d(rng), 0, d(rng)}, hit, 0.5f, NavMesh::AllAreas)) places.push_back(hit.position);
        }
        agents.push_back(walker->getComponent<NavMeshAgent>());
        for (int i = 1; i < kAgents; ++i) {
            // The index wraps at 64 places, so copy 65 starts where copy 1 does.
            GameObject& copy = world.instantiate(*walker, places[static_cast<std::size_t>(i) % places.size()],
                                                 Quaternion::identity());
            agents.push_back(copy.getComponent<NavMeshAgent>());
        }
        world.step(1.0f / 60.0f);
        for (NavMeshAgent* a : agents) a->setDestination(places[rng() % places.size()]);
    }

    void frame() {
        world.step(1.0f / 60.0f);
        for (NavMeshAgent* a : agents) {
            // The pending test comes first, so the distance is not judged while the new path is
            // still being worked out. The draw may pick the place just reached; the agent then
            // simply draws again in a later frame.
            if (!a->pathPending() && a->remainingDistance() < 0.3f) a->setDestination(places[rng() % places.size()]);
        }
    }
};

Walkers& walkers() {
    static Walkers w;
    return w;
}

// The time covers the world's step and the choice of new destinations. The inverted counter
// divides it by iterations and agents: a frame of 2 ms shows as 20 microseconds per agent.
void BM_FrameOf100WalkingAgents(benchmark::State& state) {
    Walkers& w = walkers();
    if (w.agents.size() != Walkers::kAgents) {
        state.SkipWithError("the navigation test level did not load");
        return;
    }
    for (auto _ : state) w.frame();
    // seconds per agent and frame
    state.counters["per_agent"] =
        benchmark::Counter(Walkers::kAgents, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOf100WalkingAgents)->Unit(benchmark::kMicrosecond);

}  // namespace


int main(int argc, char** argv) {
    // The benchmarks are paired by name, so a renamed function must be renamed here too. At the
    // goal of 0.05, a rebuild of 400 ms allows 20 ms for one tile.
    return bench::runWithRatios(argc, argv, {{"one maze tile against a full rebuild", "BM_MazeAddOneTile", "BM_MazeFullRebuild", 0.05}});
}

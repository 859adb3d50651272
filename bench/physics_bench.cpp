// Rays and sphere casts through the engine's physics queries against the same world queried with Bullet
// directly: the cost of our layer (filters, start-overlap rules, result building) over the raw library.
// And at 5,000 colliders, a ray after one unrelated move against a ray with nothing moved: the sync before
// a query looks only at what changed. And a step of 1,000 boxes stacked in fives, through the engine and
// through Bullet alone on the same shapes.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "bench/ratio_reporter.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"

using namespace engine;

namespace {

/// A level-sized room: a mesh floor, 400 boxes (pillars and crates) and 100 spheres, on a few layers.
struct BenchWorld {
    // Held by pointer so that the constructor can register the physics types before the world is
    // made.
    std::unique_ptr<World> world;
    std::vector<std::pair<Vector3, Vector3>> rays;  // origin, unit direction
    PhysicsSystem* physics = nullptr;

    BenchWorld() {
        registerPhysicsTypes();
        world = std::make_unique<World>();
        // A fixed seed gives one build the same room at every run. C++ leaves the order in which
        // constructor arguments are evaluated open, so another compiler may lay the room out
        // differently.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> u(-40.0f, 40.0f), h(0.2f, 3.0f), s(0.3f, 2.0f);
        GameObject& floor = world->createObject("Floor");
        floor.addComponent<MeshCollider>().setSharedMesh(Mesh::makePlane(100, 100));
        for (int i = 0; i < 400; ++i) {
            GameObject& g = world->createObject("Box");
            g.transform().setPosition(Vector3(u(rng), h(rng), u(rng)));
            g.transform().setEulerAngles(Vector3(0, u(rng) * 4.0f, 0));
            // Spreads the boxes evenly over layers 0 to 3. The floor and the balls keep the layer
            // they are created with.
            g.setLayer(i % 4);
            g.addComponent<BoxCollider>().setSize(Vector3(s(rng), s(rng) * 2.0f, s(rng)));
        }
        for (int i = 0; i < 100; ++i) {
            GameObject& g = world->createObject("Ball");
            g.transform().setPosition(Vector3(u(rng), h(rng), u(rng)));
            g.addComponent<SphereCollider>().setRadius(s(rng) * 0.5f);
        }
        std::uniform_real_distribution<float> d(-1.0f, 1.0f);
        // The count must stay 1024: the benchmarks wrap their index with `& 1023`, which works as
        // a remainder only for a power of two.
        for (int i = 0; i < 1024; ++i) {
            // The vertical part is scaled down so that the rays run mostly level through the room,
            // where the boxes and balls are.
            Vector3 dir(d(rng), d(rng) * 0.3f, d(rng));
            // A vector shorter than 0.01 (squared, 1e-4) has no dependable direction to normalise,
            // so a fixed one takes its place.
            if (dir.sqrMagnitude() < 1e-4f) dir = Vector3::forward();
            rays.emplace_back(Vector3(u(rng), 1.5f, u(rng)), dir.normalized());
        }
        physics = &world->system<PhysicsSystem>();
        // The Bullet benchmarks query the Bullet world directly, without the engine's queries, so
        // the colliders have to be in it already. It also keeps the first sync out of the timed
        // loops.
        physics->sync();
    }
};

// One world for the engine's and Bullet's benchmarks, made on first use and before the timed loop,
// so that both sides meet the same shapes and rays.
BenchWorld& bench() {
    static BenchWorld w;
    return w;
}

constexpr float kLength = 30.0f;
constexpr float kRadius = 0.3f;

void BM_RaycastEngine(benchmark::State& state) {
    BenchWorld& w = bench();
    std::size_t i = 0;
    RaycastHit hit;
    for (auto _ : state) {
        const auto& [o, d] = w.rays[i++ & 1023];
        benchmark::DoNotOptimize(Physics::raycast(o, d, hit, kLength, Physics::kAllLayers));
    }
}
BENCHMARK(BM_RaycastEngine);

void BM_RaycastBullet(benchmark::State& state) {
    BenchWorld& w = bench();
    btDiscreteDynamicsWorld& bw = w.physics->bulletWorld();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [o, d] = w.rays[i++ & 1023];
        const btVector3 from(o.x, o.y, o.z);
        // Bullet takes two end points, not a direction and a length. As the direction is a unit
        // vector, the segment is 30 m long, the same as the engine's ray.
        const btVector3 to = from + btVector3(d.x, d.y, d.z) * kLength;
        // Made anew for each ray, because it remembers the closest hit so far; a reused one would
        // ignore hits farther away than an earlier ray's.
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        bw.rayTest(from, to, cb);
        benchmark::DoNotOptimize(cb.hasHit());
    }
}
BENCHMARK(BM_RaycastBullet);

void BM_RaycastAllEngine(benchmark::State& state) {
    BenchWorld& w = bench();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [o, d] = w.rays[i++ & 1023];
        // The list of hits is built and thrown away in each iteration, and that is part of what is
        // timed.
        benchmark::DoNotOptimize(Physics::raycastAll(o, d, kLength, Physics::kAllLayers).size());
    }
}
BENCHMARK(BM_RaycastAllEngine);

void BM_RaycastAllBullet(benchmark::State& state) {
    BenchWorld& w = bench();
    btDiscreteDynamicsWorld& bw = w.physics->bulletWorld();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [o, d] = w.rays[i++ & 1023];
        const btVector3 from(o.x, o.y, o.z);
        const btVector3 to = from + btVector3(d.x, d.y, d.z) * kLength;
        // Gathers the hits in arrays of its own, so this side pays for storing results as well.
        btCollisionWorld::AllHitsRayResultCallback cb(from, to);
        bw.rayTest(from, to, cb);
        benchmark::DoNotOptimize(cb.m_collisionObjects.size());
    }
}
BENCHMARK(BM_RaycastAllBullet);

void BM_SphereCastEngine(benchmark::State& state) {
    BenchWorld& w = bench();
    std::size_t i = 0;
    RaycastHit hit;
    for (auto _ : state) {
        const auto& [o, d] = w.rays[i++ & 1023];
        benchmark::DoNotOptimize(Physics::sphereCast(o, kRadius, d, hit, kLength, Physics::kAllLayers));
    }
}
BENCHMARK(BM_SphereCastEngine);

void BM_SphereCastBullet(benchmark::State& state) {
    BenchWorld& w = bench();
    btDiscreteDynamicsWorld& bw = w.physics->bulletWorld();
    // The shape is made once, outside the timing, so the loop measures the sweep alone.
    btSphereShape sphere(kRadius);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [o, d] = w.rays[i++ & 1023];
        const btVector3 from(o.x, o.y, o.z);
        const btVector3 to = from + btVector3(d.x, d.y, d.z) * kLength;
        btCollisionWorld::ClosestConvexResultCallback cb(from, to);
        // Both transforms have no rotation, as turning makes no difference to a sphere. The final
        // zero is the penetration Bullet allows before it counts a hit.
        bw.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                           btTransform(btQuaternion::getIdentity(), to), cb, 0.0f);
        benchmark::DoNotOptimize(cb.hasHit());
    }
}
BENCHMARK(BM_SphereCastBullet);

// Uses just the rays' origins, with a radius of 2 m. It has no Bullet counterpart here, so it
// gives a plain time and no comparison.
void BM_OverlapSphereEngine(benchmark::State& state) {
    BenchWorld& w = bench();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [o, d] = w.rays[i++ & 1023];
        benchmark::DoNotOptimize(Physics::overlapSphere(o, 2.0f).size());
    }
}
BENCHMARK(BM_OverlapSphereEngine);

/// 5,000 static boxes over a 200 m square, a crate far from every ray that moves, and a camera-like object
/// with no collider that moves too.
struct CrowdedWorld {
    std::unique_ptr<World> world;
    std::vector<std::pair<Vector3, Vector3>> rays;
    Transform* crate = nullptr;
    Transform* camera = nullptr;
    // Shared by the crate and the camera. Its lowest bit picks the x position, so successive calls
    // give 1001, 1000, 1001.
    int moves = 0;

    CrowdedWorld() {
        registerPhysicsTypes();
        world = std::make_unique<World>();
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> u(-100.0f, 100.0f), h(0.2f, 3.0f), s(0.3f, 2.0f);
        for (int i = 0; i < 5000; ++i) {
            GameObject& g = world->createObject("Box");
            g.transform().setPosition(Vector3(u(rng), h(rng), u(rng)));
            g.setLayer(i % 4);
            g.addComponent<BoxCollider>().setSize(Vector3(s(rng), s(rng), s(rng)));
        }
        GameObject& c = world->createObject("Crate");
        // Box centres and ray origins stay within 100 m of the middle and rays are 30 m long, so
        // the crate can never be hit. Moving it changes the sync's work but not the ray's result.
        c.transform().setPosition(Vector3(1000, 0, 1000));
        c.addComponent<BoxCollider>();
        crate = &c.transform();
        // Has a transform and no collider, so moving it changes nothing that a ray could hit.
        camera = &world->createObject("Camera").transform();
        std::uniform_real_distribution<float> d(-1.0f, 1.0f);
        for (int i = 0; i < 1024; ++i) {
            Vector3 dir(d(rng), d(rng) * 0.3f, d(rng));
            if (dir.sqrMagnitude() < 1e-4f) dir = Vector3::forward();
            rays.emplace_back(Vector3(u(rng), 1.5f, u(rng)), dir.normalized());
        }
        // Brings the 5,000 boxes into the physics world now; the first timed ray would otherwise
        // carry that cost.
        world->system<PhysicsSystem>().sync();
    }

    /// Back and forth by a metre, so each call is a real move.
    void nudge(Transform& t) { t.setPosition(Vector3(1000.0f + static_cast<float>(++moves & 1), 0, 1000)); }
};

CrowdedWorld& crowded() {
    static CrowdedWorld w;
    return w;
}

/// Rays through the crowded world, each after moving `moved` (nothing when null).
void raysAfterMoving(benchmark::State& state, Transform* moved) {
    // Fetched before the loop, so building the world is not timed, even when this is the first
    // benchmark to ask for it.
    CrowdedWorld& w = crowded();
    std::size_t i = 0;
    RaycastHit hit;
    for (auto _ : state) {
        // The move is timed together with the ray that follows. Set against the run that moves
        // nothing, the ratio shows what one change adds to a query.
        if (moved) w.nudge(*moved);
        const auto& [o, d] = w.rays[i++ & 1023];
        benchmark::DoNotOptimize(Physics::raycast(o, d, hit, kLength, Physics::kAllLayers));
    }
}

// The baseline that both of the runs below are divided by.
void BM_Raycast5000NothingMoved(benchmark::State& state) { raysAfterMoving(state, nullptr); }
// repeated, and compared by their medians: a busy machine moves single runs by more than the goal's margin
BENCHMARK(BM_Raycast5000NothingMoved)->Repetitions(5)->ReportAggregatesOnly(true);

// Measures the sync when one collider out of 5,001 has changed.
void BM_Raycast5000AfterAColliderMoved(benchmark::State& state) { raysAfterMoving(state, crowded().crate); }
BENCHMARK(BM_Raycast5000AfterAColliderMoved)->Repetitions(5)->ReportAggregatesOnly(true);

// Measures whether a move that does not concern physics still costs the next query something.
void BM_Raycast5000AfterAnObjectMoved(benchmark::State& state) { raysAfterMoving(state, crowded().camera); }
BENCHMARK(BM_Raycast5000AfterAnObjectMoved)->Repetitions(5)->ReportAggregatesOnly(true);

/// 200 stacks of five 1 m boxes on a floor, every box a body that never sleeps (so every step does the
/// whole work); and a plain Bullet world made of the same shapes, bodies and settings, stepped alone.
struct StackWorld {
    static constexpr float kStep = 0.02f;
    // Declared first and so destroyed last: the bodies in the raw world use the collision shapes
    // of this world's bodies, which must outlive them.
    std::unique_ptr<World> world;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Keeps pointers to the four objects declared above it. They must stay before it, so that they
    // are built earlier and destroyed later.
    btDiscreteDynamicsWorld raw{&dispatcher, &broadphase, &solver, &config};
    // Owns the copies; the raw Bullet world only holds plain pointers to them.
    std::vector<std::unique_ptr<btCollisionObject>> rawObjects;

    StackWorld() {
        registerPhysicsTypes();
        world = std::make_unique<World>();
        // The same length as the step the benchmark asks for, so that one call amounts to one
        // physics step, like Bullet's side.
        world->timeState().fixedDeltaTime = kStep;
        GameObject& floor = world->createObject("Floor");
        // Half of the 1 m thickness below zero, which puts the floor's top at y = 0.
        floor.transform().setPosition(Vector3(0, -0.5f, 0));
        floor.addComponent<BoxCollider>().setSize(Vector3(80, 1, 40));
        for (int x = 0; x < 20; ++x) {
            for (int z = 0; z < 10; ++z) {
                for (int level = 0; level < 5; ++level) {
                    GameObject& g = world->createObject("Box");
                    // The centres start at 0.5 m and rise by 1 m, so the boxes of a stack just
                    // touch. Stacks are 4 m apart, which leaves 3 m between them, so they do not
                    // push each other. 20 * 10 * 5 gives the 1,000 boxes.
                    g.transform().setPosition(Vector3(-38.0f + 4.0f * x, 0.5f + level, -18.0f + 4.0f * z));
                    g.addComponent<BoxCollider>().setSize(Vector3(1, 1, 1));
                    g.addComponent<Rigidbody>();
                }
            }
        }
        btDiscreteDynamicsWorld& engineWorld = world->system<PhysicsSystem>().bulletWorld();
        // one step first: the first step sets every body's properties for the step length
        world->step(kStep);
        // Set before the bodies are added, because Bullet hands the world's gravity to a body as
        // it joins.
        raw.setGravity(engineWorld.getGravity());
        // Leaves the bounding boxes of inactive objects, such as the floor, out of each step's
        // update.
        raw.setForceUpdateAllAabbs(false);
        const btCollisionObjectArray& objects = engineWorld.getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i) {
            btCollisionObject* o = objects[i];
            // Applied to the engine's own objects as well, so that neither side can save time by
            // letting settled stacks sleep.
            o->forceActivationState(DISABLE_DEACTIVATION);
            // An inverse mass of zero is Bullet's mark for a body that does not move. Testing it
            // here also keeps the divisions by it below from dividing by zero.
            if (btRigidBody* body = btRigidBody::upcast(o); body && body->getInvMass() > 0) {
                btRigidBody::btRigidBodyConstructionInfo info(1.0f / body->getInvMass(), nullptr, body->getCollisionShape(),
                                                              btVector3(0, 0, 0));
                auto copy = std::make_unique<btRigidBody>(info);
                // Bullet stores the inverse inertia while this call wants the inertia itself, so
                // each part is inverted back. The construction info above carried zeros, which
                // would have left the copy unable to turn.
                copy->setMassProps(1.0f / body->getInvMass(), btVector3(1.0f / body->getInvInertiaDiagLocal().x(),
                                                                         1.0f / body->getInvInertiaDiagLocal().y(),
                                                                         1.0f / body->getInvInertiaDiagLocal().z()));
                copy->updateInertiaTensor();
                // The copy has no motion state, so its pose is set directly. Taken after the
                // engine's first step, it starts both worlds from the same positions.
                copy->setWorldTransform(body->getWorldTransform());
                copy->setDamping(body->getLinearDamping(), body->getAngularDamping());
                copy->setFriction(body->getFriction());
                copy->setRestitution(body->getRestitution());
                copy->setSleepingThresholds(body->getLinearSleepingThreshold(), body->getAngularSleepingThreshold());
                copy->forceActivationState(DISABLE_DEACTIVATION);
                // Added once the pose is set, since Bullet works out the object's bounds for the
                // broadphase at this moment.
                raw.addRigidBody(copy.get());
                rawObjects.push_back(std::move(copy));
            } else {
                // A bare collision object is static by default in Bullet, which is what the floor
                // needs: a shape and surface values, but no mass.
                auto copy = std::make_unique<btCollisionObject>();
                copy->setCollisionShape(o->getCollisionShape());
                copy->setWorldTransform(o->getWorldTransform());
                copy->setFriction(o->getFriction());
                copy->setRestitution(o->getRestitution());
                raw.addCollisionObject(copy.get());
                rawObjects.push_back(std::move(copy));
            }
        }
    }
    // `rawObjects` is destroyed before `raw`, as it is declared later. Without this loop the
    // Bullet world would still point at freed objects when its own destructor goes through them.
    ~StackWorld() {
        for (auto& o : rawObjects) raw.removeCollisionObject(o.get());
    }
};

StackWorld& stacks() {
    static StackWorld w;
    return w;
}

/// Bodies awake at the end: both sides must still be doing the whole work.
int awake(const btDiscreteDynamicsWorld& world) {
    int n = 0;
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    // With sleeping switched off this should come to 1,000 on both sides; a lower count would mean
    // that the two times no longer compare equal work.
    for (int i = 0; i < objects.size(); ++i) n += objects[i]->isActive() && !objects[i]->isStaticObject() ? 1 : 0;
    return n;
}

void BM_StackedBoxesStepEngine(benchmark::State& state) {
    StackWorld& w = stacks();
    for (auto _ : state) w.world->step(StackWorld::kStep);
    state.counters["awake"] = awake(w.world->system<PhysicsSystem>().bulletWorld());
}
BENCHMARK(BM_StackedBoxesStepEngine)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_StackedBoxesStepBullet(benchmark::State& state) {
    StackWorld& w = stacks();
    // With zero substeps Bullet advances once by exactly the time given, without gathering time or
    // interpolating, which matches the engine's single fixed step.
    for (auto _ : state) w.raw.stepSimulation(StackWorld::kStep, 0, StackWorld::kStep);
    state.counters["awake"] = awake(w.raw);
}
BENCHMARK(BM_StackedBoxesStepBullet)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace


int main(int argc, char** argv) {
    // Pairs are found by benchmark name, so these strings must follow any renaming above. The last
    // number is the goal for the first time over the second: at 1.2, a Bullet step of 1,000
    // microseconds allows the engine 1,200.
    return bench::runWithRatios(
        argc, argv,
        {{"ray after a far collider moved, 5000 colliders", "BM_Raycast5000AfterAColliderMoved", "BM_Raycast5000NothingMoved", 1.5},
         {"ray after an object without collider moved, 5000 colliders", "BM_Raycast5000AfterAnObjectMoved",
          "BM_Raycast5000NothingMoved", 1.5},
         {"step of 1000 stacked boxes, engine against Bullet alone", "BM_StackedBoxesStepEngine", "BM_StackedBoxesStepBullet",
          1.2}});
}

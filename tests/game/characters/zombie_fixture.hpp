// A small yard for the zombie's tests: a nav-mesh floor, the player with a camera, and a zombie with
// agent, animator, capsule, health and one ragdoll part.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_build_settings.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/testing/test_world.hpp"
#include "game/antagonist/mind/waypoint_group.hpp"
#include "game/characters/npc_health.hpp"
#include "game/characters/zombie_behaviour.hpp"
#include "game/player/health_manager.hpp"

namespace zombie_test {

/// The zombie's stand-in rig: the four bools, the turn trigger and angle, a turn state, an attack state.
inline constexpr const char* kZombieAnimator = R"({
  "kind": "AnimatorController", "name": "ZombieTest",
  "parameters": [{"name": "Patrol", "type": "Bool"}, {"name": "isWalking", "type": "Bool"},
                 {"name": "isRunning", "type": "Bool"}, {"name": "isAttacking", "type": "Bool"},
                 {"name": "Angle", "type": "Float"}, {"name": "Turn", "type": "Trigger"}],
  "layers": [{"states": [{"name": "Idle", "length": 1.0, "loop": true},
                         {"name": "Turn180", "length": 1.5},
                         {"name": "Attack", "length": 1.0, "loop": true}],
              "transitions": [{"from": "AnyState", "to": "Turn180", "conditions": [{"parameter": "Turn"}]},
                              {"from": "Turn180", "to": "Idle", "hasExitTime": true, "exitTime": 1.0},
                              {"from": "AnyState", "to": "Attack", "conditions": [{"parameter": "isAttacking"}]}]}]
})";

// Builds the yard in its constructor, ready to step. Members are initialised in the order they are
// declared, not in the order of the initialiser list, and each depends on earlier ones: the world
// comes first, then the mesh, then an object before the components added to it. Moving a
// declaration can bind a reference through an object that does not exist yet.
struct ZombieWorld {
    // Steps of 0.02 s, so 50 make a second; the tests' frame counts and timings rely on this.
    engine::testing::TestWorld tw{0.02f};
    // Its initialiser registers the physics types and holds the lifecycle before building the
    // mesh; the comma operator keeps only the build's result. It has to stay between the world and
    // the first object, so that nothing is created before the hold is in place.
    bool meshBuilt;
    engine::GameObject& player;
    HealthManager& playerHealth;
    engine::GameObject& zombieObject;
    ZombieBehaviour& zombie;
    NPCHealth& health;
    engine::NavMeshAgent& agent;
    engine::Animator& animator;
    engine::GameObject& part;
    WaypointGroup& route;

    /// The zombie stands at the origin facing +z; the player at `playerAt`.
    explicit ZombieWorld(engine::Vector3 playerAt = {-15.0f, 0.0f, -15.0f})
        : meshBuilt((engine::registerPhysicsTypes(), tw.world().holdLifecycle(), engine::NavMesh::build({floor()}, {}))),
          player(tw.create("Player")),
          playerHealth(player.addComponent<HealthManager>()),
          zombieObject(tw.create("Zombie")),
          zombie(zombieObject.addComponent<ZombieBehaviour>()),
          health(zombieObject.addComponent<NPCHealth>()),
          agent(zombieObject.addComponent<engine::NavMeshAgent>()),
          animator(zombieObject.addComponent<engine::Animator>()),
          part(tw.create("Spine")),
          route(tw.create("Route").addComponent<WaypointGroup>()) {
        player.setTag("Player");
        player.transform().setPosition(playerAt);
        engine::CapsuleCollider& body = player.addComponent<engine::CapsuleCollider>();
        body.setHeight(1.8f);
        body.setRadius(0.4f);
        // Half of the 1.8 height, so the capsule stands on the floor with the object's origin at
        // its feet.
        body.setCenter({0.0f, 0.9f, 0.0f});
        engine::GameObject& camera = tw.create("PlayerCamera");
        camera.setTag("MainCamera");
        camera.transform().setParent(&player.transform(), false);
        camera.transform().setLocalPosition({0.0f, 1.6f, 0.0f});
        camera.addComponent<engine::Camera>();

        engine::CapsuleCollider& capsule = zombieObject.addComponent<engine::CapsuleCollider>();
        capsule.setHeight(1.7f);
        capsule.setRadius(0.3f);
        capsule.setCenter({0.0f, 0.85f, 0.0f});
        std::string error;
        animator.setController(engine::AnimatorController::fromJson(engine::Json::parse(kZombieAnimator), error));
        EXPECT_TRUE(error.empty()) << error;
        engine::GameObject& hips = tw.create("Hips");
        hips.transform().setParent(&zombieObject.transform(), false);
        // The chain runs from Spine over Hips to Zombie, so a message sent upwards from the part's
        // collider reaches the components on the zombie itself.
        part.transform().setParent(&hips.transform(), false);
        part.transform().setLocalPosition({0.0f, 1.2f, 0.0f});
        part.setLayer(2);  // body parts stay out of the sight line, as in the game's prefab
        part.addComponent<engine::BoxCollider>().setSize({0.3f, 0.5f, 0.2f});
        part.addComponent<engine::Rigidbody>();
        health.Hips = &hips.transform();
        // The tests count on this number: 3 damage leaves the zombie alive and 15 kills it.
        health.Health = 10;
        // The zombie's capsule ends at 0.85 + 0.85 = 1.7, so the eyes at 1.75 are just above it
        // and a sight line does not begin inside its own body.
        zombie.NPCHead = {0.0f, 1.75f, 0.0f};
        zombie.Waypoints = &route;
        // The tests fill the route themselves through addWaypoint, and those points are not
        // children of the route object.
        route.autoAddwayPoints = false;
        // Comes after the rig, hips, health, head and route are set, so the components do not
        // start with half of their references missing.
        tw.world().releaseLifecycle();
        // The camera may come on after the zombie's creation; the game finds it the same way.
        if (zombie.playerObject.get() == nullptr) zombie.playerObject = &player;
    }

    // A flat square of 40 by 40 m around the origin, cut into two triangles. Their index order
    // makes the cross product of the first two edges from vertex 0 point up; swapping two indices
    // would turn a triangle face down.
    static engine::NavMeshBuildSource floor() {
        engine::NavMeshBuildSource s;
        s.vertices = {{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}};
        s.indices = {0, 2, 1, 0, 3, 2};
        return s;
    }

    // The name takes the route's size before the point is added, so the first is Waypoint0 and
    // each number equals the index that the zombie's waypoint field uses.
    void addWaypoint(const engine::Vector3& at) {
        engine::GameObject& point = tw.create("Waypoint" + std::to_string(route.Waypoints.size()));
        point.transform().setPosition(at);
        route.Waypoints.emplace_back(&point.transform());
    }

    // Moves the camera too, since it is a child of the player.
    void placePlayer(const engine::Vector3& at) { player.transform().setPosition(at); }
};

}  // namespace zombie_test

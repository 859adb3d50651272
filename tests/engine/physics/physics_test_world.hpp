// Small physics worlds for the physics tests: one physics step per frame and helpers to place shapes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/testing/test_world.hpp"

namespace physics_test {

/// Frames of one fixed step each (0.02 s), so frame n runs physics step n.
struct PhysicsWorld {
    // The member tw is constructed before this body runs, so the types are registered after the
    // world exists and before a helper adds the first component.
    PhysicsWorld() { engine::registerPhysicsTypes(); }

    engine::testing::TestWorld tw{0.02f};

    // Position is the centre of the box and size its full edge lengths. The box has no Rigidbody,
    // so it is static until a test adds one. The world owns the object, and the returned reference
    // is valid while that object lives.
    engine::GameObject& box(const std::string& name, const engine::Vector3& position, const engine::Vector3& size,
                            int layer = 0, bool trigger = false) {
        engine::GameObject& g = tw.create(name);
        g.transform().setPosition(position);
        g.setLayer(layer);
        auto& c = g.addComponent<engine::BoxCollider>();
        c.setSize(size);
        c.setIsTrigger(trigger);
        return g;
    }

    // Takes the height of the walking surface: the slab is 1 thick, so its centre goes 0.5 below.
    // With top = 0 it spans y from -1 to 0.
    engine::GameObject& floor(float top = 0.0f) {
        return box("Floor", engine::Vector3(0.0f, top - 0.5f, 0.0f), engine::Vector3(40.0f, 1.0f, 40.0f));
    }

    engine::CharacterController& controller(const engine::Vector3& position) {
        engine::GameObject& g = tw.create("Player");
        g.transform().setPosition(position);
        return g.addComponent<engine::CharacterController>();
    }
};

/// Writes every contact callback it receives, with the frame it came in.
struct ContactLog : engine::Behaviour {
    // Borrowed, not owned, so it must outlive the callbacks. Several logs may share one vector to
    // record their events in a common order. While it is null no text is written, but collisions
    // and hits are still stored.
    std::vector<std::string>* events = nullptr;
    std::vector<engine::Collision> collisions;
    std::vector<engine::ControllerHit> hits;

    // Builds entries of the form what:name@frame, for example "enter:Floor@3" for a trigger
    // entered in frame 3.
    void note(const char* what, const engine::Collider& other) {
        if (events) events->push_back(std::string(what) + ":" + other.gameObject().name() + "@" + std::to_string(frame()));
    }
    static int frame() { return engine::Time::frameCount(); }
    void onTriggerEnter(engine::Collider& other) override { note("enter", other); }
    void onTriggerStay(engine::Collider& other) override { note("stay", other); }
    void onTriggerExit(engine::Collider& other) override { note("exit", other); }
    void onCollisionEnter(const engine::Collision& c) override {
        // Stores a copy, so a test can inspect the collision after the callback has returned.
        collisions.push_back(c);
        note("collisionEnter", *c.collider);
    }
    void onCollisionExit(const engine::Collision& c) override { note("collisionExit", *c.collider); }
    void onControllerHit(const engine::ControllerHit& hit) override { hits.push_back(hit); }
};

}  // namespace physics_test

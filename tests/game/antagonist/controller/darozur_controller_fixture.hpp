// A small world for her controller's tests: a floor with a nav mesh, the player and her with an agent and a path tester.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../mind/characters_fixture.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/core/json.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_build_settings.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"

namespace controller_test {

/// A horizontal quad at height 0 over [x0, x1] x [z0, z1].
inline engine::NavMeshBuildSource floorQuad(float x0, float z0, float x1, float z1, int area = 0) {
    engine::NavMeshBuildSource s;
    s.vertices = {{x0, 0.0f, z0}, {x1, 0.0f, z0}, {x1, 0.0f, z1}, {x0, 0.0f, z1}};
    s.indices = {0, 2, 1, 0, 3, 2};
    s.area = area;
    return s;
}

/// An animator controller from its JSON text; a text that does not load fails the test.
inline std::shared_ptr<engine::AnimatorController> controllerFrom(const char* text) {
    std::string error;
    auto controller = engine::AnimatorController::fromJson(engine::Json::parse(text), error);
    EXPECT_NE(controller, nullptr) << error;
    return controller;
}

struct ControllerWorld : mind_test::CharacterWorld {
    /// Built before any agent exists so that enabling places them on it.
    bool meshBuilt;
    mind_test::PlayerBody you;
    mind_test::HerBody narei;
    DarozurMoodController& mood;
    engine::NavMeshAgent* agent = nullptr;
    engine::NavMeshAgent* tester = nullptr;

    /// `floors` is the walkable ground; by default one 40 m square.
    explicit ControllerWorld(std::vector<engine::NavMeshBuildSource> floors = {floorQuad(-20, -20, 20, 20)})
        : meshBuilt(engine::NavMesh::build(floors, {})),
          you(player({0.0f, 0.0f, 10.0f}, 180.0f)),
          narei(her()),
          mood(narei.root.addComponent<DarozurMoodController>()) {
        narei.controller.mood = &mood;
        mood.controller = &narei.controller;
        agent = &narei.root.addComponent<engine::NavMeshAgent>();
        narei.controller.playerAgent = agent;
        engine::GameObject& testerObject = tw.create("PathTester");
        testerObject.transform().setParent(&narei.root.transform(), false);
        tester = &testerObject.addComponent<engine::NavMeshAgent>();
        testerObject.setActive(false);
        narei.controller.pathTester = tester;
        narei.controller.playerChar = &you.controller;
        narei.controller.currentTarget = &you.tag;
    }

    /// Makes her run her physics step: active, with a target and a live player.
    void activate(AIState state) {
        narei.controller.isActive = true;
        narei.controller.hasCountedDown = true;
        narei.controller.currentTarget = &you.tag;
        narei.mind.currentState = state;
    }

    void physicsStep() { narei.controller.onPhysicsStep(); }

    /// Frames of 0.02 s until `done` holds, at most `seconds` of play.
    template <typename Pred>
    bool runUntil(Pred done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            tw.step(1);
            if (done()) return true;
        }
        return done();
    }

};

}  // namespace controller_test

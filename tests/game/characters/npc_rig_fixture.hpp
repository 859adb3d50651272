// The NPC of the controller tests with the body its state branches drive: an agent on a flat floor, an
// animator with the parameters the branches set, and a face with numbered lines.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/animator_controller.hpp"
#include "engine/core/json.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_build_settings.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "tests/game/antagonist/mind/face_fixture.hpp"
#include "tests/game/characters/npc_fixture.hpp"

namespace npc_test {

inline constexpr const char* kRigAnimator = R"({
  "kind": "AnimatorController", "name": "NPCRigTest",
  "parameters": [{"name": "LookingLocker", "type": "Bool"}, {"name": "AngryBashDoor", "type": "Bool"},
                 {"name": "DontHurt", "type": "Bool"}, {"name": "TakeOutMobile", "type": "Bool"},
                 {"name": "GunAttacking", "type": "Bool"}, {"name": "Scared", "type": "Bool"},
                 {"name": "LookingToEscape", "type": "Bool"}, {"name": "ThinkingType", "type": "Float"},
                 {"name": "speed", "type": "Float"}, {"name": "turn", "type": "Float"},
                 {"name": "attacktype", "type": "Float"},
                 {"name": "BellPress", "type": "Trigger"}, {"name": "BellPressThrice", "type": "Trigger"},
                 {"name": "DoorBanging", "type": "Trigger"}, {"name": "Interact", "type": "Trigger"},
                 {"name": "ElevatorInteract", "type": "Trigger"}, {"name": "GoThroughPortal", "type": "Trigger"},
                 {"name": "GotOutOfPortal", "type": "Trigger"}, {"name": "Talking", "type": "Trigger"},
                 {"name": "Thinking", "type": "Trigger"}, {"name": "LookingAround", "type": "Trigger"}],
  "layers": [{"states": [{"name": "Idle", "length": 1.0, "loop": true}]}]
})";

struct NpcRig {
    NpcWorld w;
    engine::NavMeshAgent* agent = nullptr;
    engine::Animator* animator = nullptr;
    engine::LipSync* lips = nullptr;
    NPCFacialController* face = nullptr;

    NpcRig() {
        engine::registerAudioTypes();
        engine::registerUiTypes();
        engine::NavMeshBuildSource floor;
        floor.vertices = {{-30, 0, -30}, {30, 0, -30}, {30, 0, 30}, {-30, 0, 30}};
        floor.indices = {0, 2, 1, 0, 3, 2};
        EXPECT_TRUE(engine::NavMesh::build({floor}, {}));
        engine::GameObject& body = w.npc.root;
        agent = &body.addComponent<engine::NavMeshAgent>();
        animator = &body.addComponent<engine::Animator>();
        std::string error;
        animator->setController(engine::AnimatorController::fromJson(engine::Json::parse(kRigAnimator), error));
        EXPECT_TRUE(error.empty()) << error;
        engine::AudioSource& source = body.addComponent<engine::AudioSource>();
        source.playOnAwake = false;
        lips = &body.addComponent<engine::LipSync>();
        face = &body.addComponent<NPCFacialController>();
        face->aI = &w.brain();
        face->controller_ = &w.controller();
        face->lipSync = lips;
        face->voices = mind_test::lines("voice", 40, 0.1f);
        face->friendlyVoices = mind_test::lines("friendly", 40, 0.1f);
        face->searching = mind_test::lines("search", 40, 0.1f);
        NPCController& npc = w.controller();
        npc.playerAgent = agent;
        npc.anim = animator;
        npc.facial = face;
    }

    NPCController& npc() { return w.controller(); }
    NPCAI& brain() { return w.brain(); }

    /// Starts the world and puts the NPC in `state` with the player as its target.
    void start(NPCAIState state) {
        w.start(state);
        npc().currentTarget = &w.you.tag;
    }

    void step() { w.physicsStep(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }

    /// The line the face is saying, or "" when silent.
    std::string saying() const { return lips->isPlaying() && lips->clip ? lips->clip->name() : std::string(); }
    /// Ends the line being said, as its clip would.
    void silence() { lips->stop(); }
    /// True when the trigger was set since the last call; the call clears it.
    bool fired(const char* trigger) {
        const bool set = animator->getBool(trigger);
        animator->resetTrigger(trigger);
        return set;
    }
    /// Puts the NPC's feet at `at`, agent included.
    void place(const engine::Vector3& at) {
        agent->warp(at);
        w.npc.root.transform().setPosition(at);
    }
};

}  // namespace npc_test

// A small world for the NPC controller's tests: the player and one NPC with its brain, on a fixed step of
// 1/64 s so that timers reach their bounds exactly.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../antagonist/mind/characters_fixture.hpp"
#include "engine/core/time.hpp"
#include "game/antagonist/mind/npc_tag_manager.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/framework/game_data.hpp"

namespace npc_test {

constexpr float kStep = 1.0f / 64.0f;

inline std::shared_ptr<NPCTask> task(const std::string& name, TaskPriority priority, NPCAIState state,
                                     bool activated = true) {
    auto made = std::make_shared<NPCTask>(name, priority, state);
    made->activated = activated;
    return made;
}

struct NpcWorld {
    mind_test::CharacterWorld cw;
    mind_test::PlayerBody you = cw.player({0.0f, 0.0f, 0.0f});
    mind_test::NPCBody npc = cw.npc("Zazive", NPCCharacter::Zazive, {0.0f, 0.0f, 5.0f}, 180.0f);
    GameData& data = cw.tw.create("GameData").addComponent<GameData>();

    NpcWorld() {
        cw.tw.setFrameTime(kStep);
        engine::Time::setFixedDeltaTime(kStep);
        cw.tw.create("NPCTagManager").addComponent<NPCTagManager>();
    }

    NPCController& controller() { return npc.controller; }
    NPCAI& brain() { return npc.brain; }

    /// Runs the start and one frame, then puts the NPC in `state` with nobody to perceive and no task.
    void start(NPCAIState state) {
        cw.tw.step();
        controller().npcDetected.clear();
        controller().currentTask.reset();
        brain().npcTasks.clear();
        brain().currentState = state;
        brain().prevState = NPCAIState::Idle;
    }

    /// One physics step of the controller alone.
    void physicsStep() { controller().onPhysicsStep(); }
};

}  // namespace npc_test

// The school played for 60 s of game time with 0, 2, 10 and 40 NPCs awake and searching (Zazive, Duz and
// copies of them on the hall tiles). Prints from one run: the cost of one NPC's physics step at 40 NPCs
// against at 10 (goal at most 1.5: the step's scans must not grow with the crowd), and how many times
// real time the school plays with 2 NPCs awake against without them (goal at least 0.8).
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_types.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/engine.hpp"
#include "engine/navigation/navigation_system.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/testing/test_world.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kGameSeconds = 60.0f;

/// Drives the awake NPCs' physics steps itself, timing only them.
class NPCStepTimer : public engine::Behaviour {
public:
    std::vector<NPCController*> npcs;
    double seconds = 0.0;
    long steps = 0;
    void onPhysicsStep() override {
        const Clock::time_point start = Clock::now();
        for (NPCController* npc : npcs) npc->onPhysicsStep();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        ++steps;
    }
};

void wake(NPCController& npc) {
    npc.isActive = true;
    if (NPCDetectionTag* tag = npc.myDetectionTag.get()) tag->isActive = true;
    npc.ToggleCollision(true);
    npc.currentTask = npc.npcAI->GetTheTopMostImportantTask();
    npc.currentTask->npcStateTrigger = NPCAIState::Searching;
    npc.StartTask();
}

struct Run {
    double wall = 0.0;
    double npcSeconds = 0.0;
    long npcSteps = 0;
};

/// One play of the school with `count` NPCs awake; `timed`: their steps run under the timer instead of
/// the engine's own call.
Run play(int count, bool timed) {
    engine::testing::TestWorld tw(1.0f / 60.0f);
    engine::registerEngineTypes();
    narei::registerGameTypes();
    tw.world().system<engine::NavigationSystem>();
    engine::Application::setStreamingAssetsPath(NAREI_DEFAULT_CONTENT "/StreamingAssets");
    engine::SceneManager::setContentRoot(NAREI_DEFAULT_CONTENT);
    engine::log::setMinimumLevel(engine::LogLevel::Warning);
    if (!engine::SceneManager::loadScene("School")) {
        std::fprintf(stderr, "the school does not load\n");
        return {};
    }
    tw.step(1);
    std::vector<NPCController*> awake;
    engine::GameObject* zazive = engine::GameObject::find("Zazive");
    engine::GameObject* duz = engine::GameObject::find("Duz");
    if (count > 0 && zazive != nullptr && duz != nullptr) {
        awake.push_back(zazive->getComponent<NPCController>());
        awake.push_back(duz->getComponent<NPCController>());
        // The copies stand along the main hall, alternately Zazive's and Duz's.
        for (int i = 2; i < count; ++i) {
            const engine::GameObject& original = i % 2 == 0 ? *zazive : *duz;
            const float x = -28.0f + 56.0f * static_cast<float>(i - 2) / static_cast<float>(std::max(1, count - 3));
            engine::GameObject& copy = tw.world().instantiate(original, {x, 0.0f, 0.0f}, original.transform().rotation());
            awake.push_back(copy.getComponent<NPCController>());
        }
        tw.step(1);
        for (NPCController* npc : awake) wake(*npc);
    }
    NPCStepTimer* timer = nullptr;
    if (timed) {
        timer = &tw.create("NPCStepTimer").addComponent<NPCStepTimer>();
        for (NPCController* npc : awake) {
            npc->setEnabled(false);
            timer->npcs.push_back(npc);
        }
    }
    const Clock::time_point start = Clock::now();
    tw.stepSeconds(kGameSeconds);
    Run run;
    run.wall = std::chrono::duration<double>(Clock::now() - start).count();
    if (timer != nullptr) {
        run.npcSeconds = timer->seconds;
        run.npcSteps = timer->steps;
    }
    engine::log::setMinimumLevel(engine::LogLevel::Info);
    return run;
}

}  // namespace

int main() {
    const Run ten = play(10, true);
    const Run forty = play(40, true);
    const Run none = play(0, false);
    const Run two = play(2, false);
    if (ten.npcSteps == 0 || forty.npcSteps == 0 || none.wall <= 0.0 || two.wall <= 0.0) {
        std::fprintf(stderr, "a run did not play\n");
        return 1;
    }
    const double perNpc10 = ten.npcSeconds / (10.0 * static_cast<double>(ten.npcSteps));
    const double perNpc40 = forty.npcSeconds / (40.0 * static_cast<double>(forty.npcSteps));
    const double costRatio = perNpc40 / perNpc10;
    const double realNone = kGameSeconds / none.wall;
    const double realTwo = kGameSeconds / two.wall;
    const double speedRatio = realTwo / realNone;
    std::printf("one NPC's physics step: %.2f us at 10 NPCs, %.2f us at 40\n", perNpc10 * 1e6, perNpc40 * 1e6);
    std::printf("cost per NPC per step, 40 against 10: %.2f (goal at most 1.5) %s\n", costRatio,
                costRatio <= 1.5 ? "ok" : "MISSED");
    std::printf("school: %.0fx real time without NPCs, %.0fx with 2 awake\n", realNone, realTwo);
    std::printf("real-time factor, 2 NPCs against none: %.2f (goal at least 0.8) %s\n", speedRatio,
                speedRatio >= 0.8 ? "ok" : "MISSED");
    return 0;
}

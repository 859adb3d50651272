// The engine's own cost per frame for a scene of 1,000 objects with three components each.
#include <benchmark/benchmark.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

using namespace engine;

namespace {

struct PerFrame : Behaviour {
    float value = 0;
    void onFrame() override { value += 1.0f; }
};

struct PerStep : Behaviour {
    float value = 0;
    void onPhysicsStep() override { value += 1.0f; }
};

struct Sequenced : Behaviour {
    int ticks = 0;
    Sequence run() {
        for (;;) {
            ++ticks;
            co_await nextFrame();
        }
    }
    void onFirstFrame() override { startSequence(run()); }
};

void FrameOf1000Objects(benchmark::State& state) {
    log::setMinimumLevel(LogLevel::Error);
    World world;
    for (int i = 0; i < 1000; ++i) {
        GameObject& g = world.createObject("object");
        g.addComponent<PerFrame>();
        g.addComponent<PerStep>();
        g.addComponent<Sequenced>();
    }
    world.step(1.0f / 60.0f);
    for (auto _ : state) world.step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FrameOf1000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

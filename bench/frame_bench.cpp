// The engine's own cost per frame for a scene of 1,000 objects with three components each, against a
// plain loop that makes the same calls on the same kind of objects: what the frame adds over the work.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

using namespace engine;

namespace {

constexpr int kObjects = 1000;
constexpr float kFrame = 1.0f / 60.0f;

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
    for (int i = 0; i < kObjects; ++i) {
        GameObject& g = world.createObject("object");
        g.addComponent<PerFrame>();
        g.addComponent<PerStep>();
        g.addComponent<Sequenced>();
    }
    world.step(kFrame);
    for (auto _ : state) world.step(kFrame);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FrameOf1000Objects)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

/// The least a coroutine that goes on once a frame can be: resumed by hand, nothing scheduled.
struct Bare {
    struct promise_type {
        Bare get_return_object() { return Bare{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

Bare bareTicks(int& ticks) {
    for (;;) {
        ++ticks;
        co_await std::suspend_always{};
    }
}

/// The same calls as the frame above, made by a loop over the behaviours: onFrame and the physics steps
/// the frame's time makes, through the same virtual hooks, and one resume of each coroutine.
void PlainLoopOf1000Objects(benchmark::State& state) {
    std::vector<std::unique_ptr<Behaviour>> frames, steps;
    std::vector<int> ticks(kObjects);
    std::vector<Bare> sequences;
    for (int i = 0; i < kObjects; ++i) {
        frames.push_back(std::make_unique<PerFrame>());
        steps.push_back(std::make_unique<PerStep>());
        sequences.push_back(bareTicks(ticks[static_cast<std::size_t>(i)]));
    }
    double accumulator = 0.0;
    const double fixed = TimeState{}.fixedDeltaTime;
    for (auto _ : state) {
        accumulator += kFrame;
        while (accumulator + 1e-9 >= fixed) {
            accumulator -= fixed;
            for (auto& b : steps) b->onPhysicsStep();
        }
        for (auto& b : frames) b->onFrame();
        for (Bare& s : sequences) s.handle.resume();
        benchmark::ClobberMemory();
    }
    for (Bare& s : sequences) s.handle.destroy();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PlainLoopOf1000Objects)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithRatios(
        argc, argv, {{"frame of 1000 objects against a plain loop of its calls", "FrameOf1000Objects", "PlainLoopOf1000Objects", 8.0}},
        {{"frame of 1000 objects, microseconds", "FrameOf1000Objects", 30.0}});
}

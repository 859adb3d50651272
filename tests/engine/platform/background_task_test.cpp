/*
 * Runs work through BackgroundTask on a worker thread or inline, and checks when completion,
 * progress and errors become visible. The timing tests add a World whose behaviour awaits a task
 * in a sequence, and pin the frame in which it resumes. Atomics hold the worker at a known point
 * where a check depends on it still running.
 */
#include "engine/platform/background_task.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace {

using engine::BackgroundTask;

struct BackgroundTaskTest : ::testing::Test {
    // Inline mode is a static setting, so it is switched off here even when a test fails;
    // otherwise later tests would run their work on the calling thread.
    void TearDown() override { BackgroundTask::setRunInline(false); }
};

TEST_F(BackgroundTaskTest, WorkRunsOnAWorkerAndCompletes) {
    // Holds the worker in its loop, so the not-done and zero-progress checks cannot race with
    // completion.
    std::atomic<bool> release{false};
    std::thread::id worker;
    auto task = BackgroundTask::run([&] {
        worker = std::this_thread::get_id();
        while (!release) std::this_thread::yield();
    });
    EXPECT_FALSE(task->isDone());
    EXPECT_EQ(task->progress(), 0.0f);
    release = true;
    task->wait();

    EXPECT_TRUE(task->isDone());
    EXPECT_EQ(task->progress(), 1.0f);
    EXPECT_FALSE(task->failed());
    EXPECT_EQ(task->error(), "");
    // worker is a plain variable written by the other thread; reading it is sound only after
    // wait().
    EXPECT_NE(worker, std::this_thread::get_id());
}

TEST_F(BackgroundTaskTest, ThrownExceptionIsReportedAsFailure) {
    auto task = BackgroundTask::run([] { throw std::runtime_error("disk full"); });
    task->wait();
    EXPECT_TRUE(task->isDone());
    EXPECT_TRUE(task->failed());
    EXPECT_EQ(task->error(), "disk full");

    // An int carries no what() text, so only a non-empty error is required.
    auto odd = BackgroundTask::run([] { throw 42; });
    odd->wait();
    EXPECT_TRUE(odd->failed());
    EXPECT_FALSE(odd->error().empty());
}

TEST_F(BackgroundTaskTest, InlineModeFinishesInsideRun) {
    BackgroundTask::setRunInline(true);
    std::thread::id worker;
    auto task = BackgroundTask::run([&] { worker = std::this_thread::get_id(); });
    EXPECT_TRUE(task->isDone());
    EXPECT_EQ(worker, std::this_thread::get_id());

    auto failing = BackgroundTask::run([] { throw std::runtime_error("inline failure"); });
    EXPECT_TRUE(failing->isDone());
    EXPECT_EQ(failing->error(), "inline failure");
}

TEST_F(BackgroundTaskTest, DroppingTheLastReferenceWaitsForTheWork) {
    std::atomic<bool> finished{false};
    auto task = BackgroundTask::run([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        finished = true;
    });
    // The work writes to a local by reference, so the destructor has to block until the 20 ms
    // sleep and the write are over.
    task.reset();
    EXPECT_TRUE(finished);
}

struct WorkCase {
    const char* name;
    int workMilliseconds;
};
void PrintTo(const WorkCase& c, std::ostream* os) { *os << c.name; }

/// Awaits a task the way a save does, and notes the frame it resumed in.
struct TaskWaiter : engine::Behaviour {
    std::shared_ptr<BackgroundTask> task;
    // Stays -1 until the sequence gets past its co_await.
    int resumedFrame = -1;
    engine::Sequence await() {
        co_await task;
        resumedFrame = gameObject().world().timeState().frameCount;
    }
};

class BackgroundTaskTimingTest : public ::testing::TestWithParam<WorkCase> {};

TEST_P(BackgroundTaskTimingTest, CompletionIsSeenInTheFrameAfterTheStartHoweverLongTheWorkTakes) {
    engine::World world;
    auto& waiter = world.createObject("saver").addComponent<TaskWaiter>();
    world.step(0.02f);
    std::atomic<bool> finished{false};
    const int ms = GetParam().workMilliseconds;
    waiter.task = BackgroundTask::run([&finished, ms] {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        finished = true;
    });
    waiter.startSequence("await", waiter.await());
    // In the zero case, spin until the work body has run, so the next check meets finished work
    // that must still read as not done.
    if (ms == 0) {
        while (!finished) std::this_thread::yield();
    }
    EXPECT_FALSE(waiter.task->isDone()) << "finished or not, the work is not seen done in the frame it started";

    // In the 40 ms case the work is normally still sleeping here, so this step has to wait for it
    // to resume the sequence in frame 2.
    world.step(0.02f);
    EXPECT_EQ(waiter.resumedFrame, 2);
    EXPECT_TRUE(waiter.task->isDone());
    EXPECT_TRUE(finished) << "seen done means the work is over: the worker was joined";
    EXPECT_FALSE(waiter.task->failed());
}

INSTANTIATE_TEST_SUITE_P(Work, BackgroundTaskTimingTest,
                         ::testing::Values(WorkCase{"AlreadyFinished", 0}, WorkCase{"StillRunning", 40}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#include "engine/platform/background_task.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

using engine::BackgroundTask;

struct BackgroundTaskTest : ::testing::Test {
    void TearDown() override { BackgroundTask::setRunInline(false); }
};

TEST_F(BackgroundTaskTest, WorkRunsOnAWorkerAndCompletes) {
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
    EXPECT_NE(worker, std::this_thread::get_id());
}

TEST_F(BackgroundTaskTest, ThrownExceptionIsReportedAsFailure) {
    auto task = BackgroundTask::run([] { throw std::runtime_error("disk full"); });
    task->wait();
    EXPECT_TRUE(task->isDone());
    EXPECT_TRUE(task->failed());
    EXPECT_EQ(task->error(), "disk full");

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
    task.reset();
    EXPECT_TRUE(finished);
}

}  // namespace

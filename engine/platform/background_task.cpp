/*
 * Hands a callable to a worker thread and lets the main thread collect the outcome. run() notes
 * the current world and a due frame, then gives the worker a share of State alone. The worker
 * writes its outcome there and raises done. isDone() weighs the frame count, joins the thread and
 * latches observed_, after which the answer stays true.
 */
#include "engine/platform/background_task.hpp"

#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>

#include "engine/core/world.hpp"

namespace engine {
namespace {
std::atomic<bool> gRunInline{false};
}  // namespace

struct BackgroundTask::State {
    std::atomic<bool> done{false};
    mutable std::mutex mutex;
    bool failed = false;
    std::string error;

    // The outcome is written before the release store, so a thread that reads done as true with
    // acquire also sees it.
    void finish(bool didFail, std::string message) {
        {
            std::lock_guard lock(mutex);
            failed = didFail;
            error = std::move(message);
        }
        done.store(true, std::memory_order_release);
    }

    // Catches whatever the work throws, since an exception leaving a thread's function ends the
    // process. Empty work counts as success.
    void execute(const std::function<void()>& work) {
        try {
            if (work) work();
            finish(false, {});
        } catch (const std::exception& e) {
            finish(true, e.what());
        } catch (...) {
            finish(true, "unknown exception");
        }
    }
};

BackgroundTask::BackgroundTask() : state_(std::make_shared<State>()) {}

std::shared_ptr<BackgroundTask> BackgroundTask::run(std::function<void()> work) {
    std::shared_ptr<BackgroundTask> task(new BackgroundTask());
    if (const World* world = World::current()) {
        task->world_ = world;
        // Started in frame 41, the task is due in frame 42.
        task->dueFrame_ = static_cast<long long>(world->timeState().frameCount) + kFramesUntilDone;
    }
    if (runInline()) {
        task->state_->execute(work);
        // Reads as done at once, without waiting for the due frame.
        task->observed_ = true;
        return task;
    }
    try {
        task->thread_ = std::thread([state = task->state_, work = std::move(work)] { state->execute(work); });
    } catch (const std::system_error& e) {
        // There is no thread to join then; the task still becomes done by the usual rules and
        // reports this failure.
        task->state_->finish(true, std::string("could not start a worker thread: ") + e.what());
    }
    return task;
}

void BackgroundTask::setRunInline(bool runInline) { gRunInline.store(runInline); }
bool BackgroundTask::runInline() { return gRunInline.load(); }

BackgroundTask::~BackgroundTask() {
    if (!thread_.joinable()) return;
    // Only reachable if the work itself kept the last reference to its own task.
    if (thread_.get_id() == std::this_thread::get_id()) {
        // The thread's lambda owns a share of State, so State outlives this task.
        thread_.detach();
        return;
    }
    thread_.join();
}

bool BackgroundTask::isDone() const {
    if (observed_) return true;
    const World* now = World::current();
    if (world_ == nullptr && now == nullptr) {
        // no game time to fix the point by
        if (!state_->done.load(std::memory_order_acquire)) return false;
    } else if (now != nullptr && now == world_ && now->timeState().frameCount < dueFrame_) {
        // Even a worker that has already finished stays unreported until the due frame.
        return false;
    }
    // due (or its world is gone): the result is there now, however long the worker takes
    join();
    observed_ = true;
    return true;
}

void BackgroundTask::join() const {
    // Joining a second time or from the thread itself would be an error, hence both checks.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

bool BackgroundTask::failed() const {
    std::lock_guard lock(state_->mutex);
    return state_->failed;
}

std::string BackgroundTask::error() const {
    std::lock_guard lock(state_->mutex);
    return state_->error;
}

void BackgroundTask::wait() {
    join();
    observed_ = true;
}

}  // namespace engine

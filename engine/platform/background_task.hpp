// Work run on a worker thread and awaited on the main thread as an asynchronous operation.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/async_operation.hpp"

namespace engine {

/// The engine's only way to run work off the main thread. The work must not touch engine or game
/// state that the main thread changes; nothing here logs from the worker, the main thread reads
/// failed() and error() once isDone() and reports them.
///
/// When the work is seen to finish is fixed by game time, never by thread timing, so runs repeat
/// exactly: a task started in frame F of the current world reads as not done until frame F + 1,
/// and from then on reads as done, joining the worker (waiting for it) the first time it is asked.
/// A task started with no world running reads the worker's own state.
class BackgroundTask : public AsyncOperation {
public:
    /// Frames after the start at which the task is seen done.
    static constexpr int kFramesUntilDone = 1;

    /// Starts `work` on a new worker thread (or runs it before returning in inline mode). An
    /// exception thrown by the work is caught and kept; so is a failure to start the thread.
    static std::shared_ptr<BackgroundTask> run(std::function<void()> work);

    /// Inline mode runs every later task inside run(), for deterministic tests. Off by default.
    static void setRunInline(bool runInline);
    static bool runInline();

    ~BackgroundTask() override;  // waits for the work to finish
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

    /// Main thread only. May wait for the worker, at the frame fixed above.
    bool isDone() const override;
    /// True once done when the work threw. Meaningful only after isDone().
    bool failed() const;
    /// The exception's message, or empty. Meaningful only after isDone().
    std::string error() const;
    /// Blocks until the work has finished (shutdown, tests); the task reads as done from then on.
    void wait();

private:
    struct State;
    BackgroundTask();
    void join() const;

    // Shared with the worker, which never holds the task itself: the last owner of the task is
    // therefore never the worker, and the destructor can always join.
    std::shared_ptr<State> state_;
    mutable std::thread thread_;
    const void* world_ = nullptr;  // the world it was started in, compared and never read
    long long dueFrame_ = 0;
    mutable bool observed_ = false;
};

}  // namespace engine

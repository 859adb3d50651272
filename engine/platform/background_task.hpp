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
class BackgroundTask : public AsyncOperation {
public:
    /// Starts `work` on a new worker thread (or runs it before returning in inline mode). An
    /// exception thrown by the work is caught and kept; so is a failure to start the thread.
    static std::shared_ptr<BackgroundTask> run(std::function<void()> work);

    /// Inline mode runs every later task inside run(), for deterministic tests. Off by default.
    static void setRunInline(bool runInline);
    static bool runInline();

    ~BackgroundTask() override;  // waits for the work to finish
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

    bool isDone() const override;
    /// True once done when the work threw. Meaningful only after isDone().
    bool failed() const;
    /// The exception's message, or empty. Meaningful only after isDone().
    std::string error() const;
    /// Blocks until the work has finished (shutdown, tests).
    void wait();

private:
    struct State;
    BackgroundTask();

    // Shared with the worker, which never holds the task itself: the last owner of the task is
    // therefore never the worker, and the destructor can always join.
    std::shared_ptr<State> state_;
    std::thread thread_;
};

}  // namespace engine

// Work that finishes on a later frame (scene load, bundle load, background task), awaited by sequences.
#pragma once

#include <memory>

namespace engine {

/// Polled on the main thread once per frame by a sequence that awaits it.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;
    /// 0 to 1.
    virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine

// An asynchronous scene load: progress over later frames, activation that can be held at 0.9.
#pragma once

#include <string>

#include "engine/core/async_operation.hpp"

namespace engine {

/// Progress rises in steps, one per frame, to exactly 0.9 and stays there until scene activation is
/// allowed (the default); the scene then replaces the current ones at the end of a frame, progress
/// becomes 1 and isDone true. A load that cannot start (no such scene, unreadable file) is done at
/// once with failed() true and progress 0; its error was logged.
class SceneLoadOperation : public AsyncOperation {
public:
    static constexpr float kHeldProgress = 0.9f;

    bool isDone() const override { return done_; }
    float progress() const override { return progress_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void setAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    bool failed() const { return failed_; }
    /// The scene being loaded; empty when none was found.
    const std::string& sceneName() const { return sceneName_; }

private:
    friend class SceneSystem;
    std::string sceneName_;
    float progress_ = 0.0f;
    int steps_ = 0;
    bool allowActivation_ = true;
    bool activationQueued_ = false;
    bool done_ = false;
    bool failed_ = false;
};

}  // namespace engine

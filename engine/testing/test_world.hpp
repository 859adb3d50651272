// A small engine world for tests: boots an empty engine, steps frames, captures the log.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine::testing {

struct LogRecord {
    LogLevel level;
    std::string text;
};

class TestWorld {
public:
    explicit TestWorld(float frameSeconds = 1.0f / 60.0f);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    World& world() { return *world_; }
    GameObject& create(std::string name = "Object") { return world_->createObject(std::move(name)); }

    void setFrameTime(float seconds) { frameSeconds_ = seconds; }
    float frameTime() const { return frameSeconds_; }
    /// Runs whole frames.
    void step(int frames = 1);
    /// Runs frames until at least this much real time has passed.
    void stepSeconds(float seconds);
    void advanceRealTime(float seconds) { world_->advanceRealTime(seconds); }

    const std::vector<LogRecord>& log() const { return log_; }
    bool logContains(std::string_view text) const;
    int logCount(LogLevel level) const;
    void clearLog() { log_.clear(); }
    /// Every captured line, one per row, for failure messages.
    std::string logText() const;

private:
    std::unique_ptr<World> world_;
    std::vector<LogRecord> log_;
    float frameSeconds_;
};

}  // namespace engine::testing

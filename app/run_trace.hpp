// The runner's --trace file: one JSON object a line for each event of a run.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/json_fwd.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {
struct ScriptStep;
struct StepResult;
}  // namespace engine

namespace narei {

/// Every line has "event", "time" (seconds of unscaled game time, the script's clock) and "frame":
///   {"event": "start", "content", "scene", "script", "seed", "frameTime"}
///   {"event": "log", "level": "info" | "warning" | "error", "text"}
///   {"event": "sceneLoaded", "scene", "buildIndex", "path"}
///   {"event": "step", "step", "action", "at", "ok", "reason"?}
///   {"event": "save", "what": "game" | "preferences", "ok", "error"?}
///   {"event": "end", "frames", "scene", "status"}
/// Lines are flushed as they are written, so a run that dies leaves its trace up to that point.
class RunTrace {
public:
    /// False, with the reason, when the file cannot be created.
    bool open(const std::string& file, std::string& error);
    bool isOpen() const { return out_.is_open(); }
    /// The world whose clock stamps the lines; before it exists they read time 0, frame 0.
    void setClock(const engine::World* world) { clock_ = world; }

    void start(const std::string& content, const std::string& scene, const std::string& script, std::uint32_t seed,
               float frameTime);
    void log(engine::LogLevel level, std::string_view text);
    void sceneLoaded(const engine::Scene& scene, const std::string& path);
    void step(const engine::ScriptStep& step, const engine::StepResult& result);
    void save(std::string_view what, bool ok, const std::string& error);
    void end(long long frames, const std::string& scene, int status);

private:
    void write(std::string_view event, engine::Json fields);

    std::ofstream out_;
    const engine::World* clock_ = nullptr;
};

/// Tells the trace of every scene that finishes loading.
class SceneLoadTracer : public engine::WorldSystem {
public:
    explicit SceneLoadTracer(engine::World& world) : world_(world) {}
    void sceneLoaded(engine::Scene& scene) override;
    RunTrace* trace = nullptr;

private:
    engine::World& world_;
};

}  // namespace narei

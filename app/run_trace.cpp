/*
 * Turns the events of a run into lines of JSON. The event methods only gather their fields and
 * hand them to write(), which adds the stamp from the world's clock and puts the line in the file.
 * With no file open write() drops the event, so callers report without asking first.
 * SceneLoadTracer passes on the scene loads that the world tells it of.
 */
#include "app/run_trace.hpp"

#include <charconv>
#include <system_error>

#include "engine/core/json.hpp"
#include "engine/scene/scene_system.hpp"
#include "engine/scene/script_runner.hpp"

namespace narei {
namespace {

/// A float clock value as the shortest decimal that reads back to it (1.5000001, not 1.5000001192092896).
double shortest(float value) {
    char buf[32];
    // The overload for float gives the short digits; reading them back as a double keeps them
    // short when the JSON is printed.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    double out = value;
    if (ec == std::errc()) std::from_chars(buf, end, out);
    return out;
}

}  // namespace

bool RunTrace::open(const std::string& file, std::string& error) {
    out_.open(file, std::ios::out | std::ios::trunc);
    if (!out_) {
        error = "cannot create the trace file '" + file + "'";
        return false;
    }
    return true;
}

void RunTrace::write(std::string_view event, engine::Json fields) {
    if (!out_.is_open()) return;
    engine::Json line = engine::Json::object();
    line["event"] = event;
    // Narrowed to float first, because shortest() would otherwise have the digits of a double to
    // keep.
    line["time"] = clock_ ? shortest(static_cast<float>(clock_->timeState().unscaledTime)) : 0.0;
    line["frame"] = clock_ ? clock_->timeState().frameCount : 0;
    // Merged after the stamp, so a field named "event", "time" or "frame" would replace it.
    for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = std::move(it.value());
    // log lines may hold any bytes; the trace stays valid JSON
    out_ << line.dump(-1, ' ', false, engine::Json::error_handler_t::replace) << '\n';
    out_.flush();
}

void RunTrace::start(const std::string& content, const std::string& scene, const std::string& script,
                     std::uint32_t seed, float frameTime) {
    // A frame time of 1/60 held as a float is written 0.016666668, not 0.01666666753590107.
    write("start", {{"content", content}, {"scene", scene}, {"script", script}, {"seed", seed},
                    {"frameTime", shortest(frameTime)}});
}

void RunTrace::log(engine::LogLevel level, std::string_view text) {
    write("log", {{"level", engine::log::levelName(level)}, {"text", std::string(text)}});
}

void RunTrace::sceneLoaded(const engine::Scene& scene, const std::string& path) {
    write("sceneLoaded", {{"scene", scene.name()}, {"buildIndex", scene.buildIndex()}, {"path", path}});
}

void RunTrace::step(const engine::ScriptStep& step, const engine::StepResult& result) {
    engine::Json fields = {{"step", step.index}, {"action", engine::scriptActionName(step.action)}, {"at", step.at},
                           {"ok", result.ok}};
    if (!result.ok) fields["reason"] = result.reason;
    write("step", std::move(fields));
}

void RunTrace::save(std::string_view what, bool ok, const std::string& error) {
    engine::Json fields = {{"what", what}, {"ok", ok}};
    if (!ok) fields["error"] = error;
    write("save", std::move(fields));
}

void RunTrace::end(long long frames, const std::string& scene, int status) {
    write("end", {{"frames", frames}, {"scene", scene}, {"status", status}});
}

void SceneLoadTracer::sceneLoaded(engine::Scene& scene) {
    // The pointer is null until the runner sets it; loads before that go unrecorded.
    if (!trace) return;
    const engine::SceneSystem* scenes = world_.findSystem<engine::SceneSystem>();
    trace->sceneLoaded(scene, scenes ? scenes->scenePath(scene) : std::string());
}

}  // namespace narei

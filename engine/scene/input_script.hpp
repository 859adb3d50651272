// Timed input scripts of the runner: steps at seconds since the start, one action each.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.hpp"

namespace engine {

enum class ScriptAction {
    Key, KeyDown, KeyUp, Press, Release, Tap, Axis, Click, Call, Set, LoadScene, Dump,
    PointerDown, PointerMove, PointerUp,
};

struct ScriptStep {
    /// Seconds of unscaled game time since the start of the run.
    double at = 0.0;
    ScriptAction action = ScriptAction::Key;
    /// The step object as written (the action's value and its companions, such as "value").
    Json json;
    /// Position in the file, for error lines.
    int index = 0;
};

/// {"steps": [{"at": 1.5, "key": "E"}, {"at": 2, "axis": "Vertical", "value": 1}, ...]}; steps are
/// kept in time order (file order among equal times). Parsing checks the shape of every step;
/// names of keys, objects and methods are checked when a step runs.
class InputScript {
public:
    /// None, with the reason, for a malformed script.
    static std::optional<InputScript> parse(const Json& document, std::string& error);
    static std::optional<InputScript> load(const std::string& file, std::string& error);

    const std::vector<ScriptStep>& steps() const { return steps_; }
    bool empty() const { return steps_.empty(); }
    /// Time of the last step; 0 for an empty script.
    double endTime() const { return steps_.empty() ? 0.0 : steps_.back().at; }

private:
    std::vector<ScriptStep> steps_;
};

const char* scriptActionName(ScriptAction action);

}  // namespace engine

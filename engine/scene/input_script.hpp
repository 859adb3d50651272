// Timed input scripts of the runner: steps at seconds since the start, one action each.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.hpp"  // each step keeps its object

namespace engine {

enum class ScriptAction {
    Key,
    KeyDown,
    KeyUp,
    Press,
    Release,
    Tap,
    Axis,
    Click,
    Call,
    Set,
    LoadScene,
    Dump,
    Expect,
    ExpectLog,
    PointerDown,
    PointerMove,
    PointerUp,
};

struct ScriptStep {
    /// Seconds of unscaled game time since the start of the run.
    double at = 0.0;
    ScriptAction action = ScriptAction::Key;
    /// The step object as written (the action's value and its companions, such as "value").
    Json json;
    /// Position in the file (from 1), for error lines.
    int index = 0;
};

/// {"scene": "TestLevel", "seed": 3, "frameTime": 0.1, "steps": [{"at": 1.5, "key": "E"},
/// {"at": 2, "axis": "Vertical", "value": 1}, ...]}; steps are kept in time order (file order among equal times). Parsing checks the shape of
/// every step (and of every expectation); names of objects, methods and fields are checked when a
/// step runs, against the scenes loaded then.
class InputScript {
public:
    /// None, with the reason, for a malformed script.
    static std::optional<InputScript> parse(const Json& document, std::string& error);
    static std::optional<InputScript> load(const std::string& file, std::string& error);

    const std::vector<ScriptStep>& steps() const { return steps_; }
    bool empty() const { return steps_.empty(); }
    /// Time of the last step; 0 for an empty script.
    double endTime() const { return steps_.empty() ? 0.0 : steps_.back().at; }
    /// The scene the script is written for (a name, content path or build index), when it names one.
    const std::optional<std::string>& scene() const { return scene_; }
    /// The random seed and the frame length the script is written for, when it names them.
    const std::optional<std::uint32_t>& seed() const { return seed_; }
    const std::optional<float>& frameTime() const { return frameTime_; }

    /// The longest frame a script or the command line may ask for, in seconds.
    static constexpr double kMaxFrameTime = 10.0;

private:
    std::vector<ScriptStep> steps_;
    std::optional<std::string> scene_;
    std::optional<std::uint32_t> seed_;
    std::optional<float> frameTime_;
};

const char* scriptActionName(ScriptAction action);

/// One part of a field path: a member name, or an index into a list.
struct FieldPathPart {
    std::string member;
    int index = -1;  // >= 0 for "[n]"
};

/// "position.z", "Bulletmarks[0].Tag": a name, then ".name" or "[n]" parts. None for anything else.
std::optional<std::vector<FieldPathPart>> parseFieldPath(const std::string& path);

}  // namespace engine

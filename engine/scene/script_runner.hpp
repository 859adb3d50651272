// Plays an input script against a world: feeds input, clicks, calls, sets, loads scenes, dumps
// state and checks expectations.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.hpp"
#include "engine/scene/input_script.hpp"

namespace engine {

class World;

/// What became of one step.
struct StepResult {
    bool ok = true;
    /// Why the step failed; empty when it did not.
    std::string reason;
};

/// Steps run between frames, so fed input is latched by the next frame. A step that cannot be done
/// (an unknown key, button or axis, no such object, component, method or field, a bad argument, a
/// scene or dump that fails) or an expectation that does not hold is one error line
/// "Script step N (action at T s): why", counted in failedSteps(); the script goes on.
class ScriptRunner {
public:
    using StepObserver = std::function<void(const ScriptStep& step, const StepResult& result)>;

    explicit ScriptRunner(InputScript script) : script_(std::move(script)) {}

    /// Runs, in order, every step whose time has come on the world's unscaled clock.
    void runDue(World& world);
    bool finished() const { return next_ >= script_.steps().size(); }
    /// When the next step is due; the script's end time once finished.
    double nextStepTime() const { return finished() ? script_.endTime() : script_.steps()[next_].at; }
    const InputScript& script() const { return script_; }

    /// Fails every step not run yet, one line each ending in `why` ("the run ended at 5 s"); for the
    /// end of a run that stopped before the script did.
    void failUnrun(std::string_view why);
    int failedSteps() const { return failed_; }

    /// A log line of the run, for expectLog steps (the runner's log sink feeds them).
    void recordLogLine(std::string_view line) { log_.emplace_back(line); }
    /// Told of every step once it has run or failed (the runner's trace).
    void setObserver(StepObserver observer) { observer_ = std::move(observer); }

    /// Runs one step now, and reports it as runDue does.
    StepResult perform(World& world, const ScriptStep& step);

private:
    StepResult execute(World& world, const ScriptStep& step);
    void report(const ScriptStep& step, const StepResult& result);

    InputScript script_;
    std::size_t next_ = 0;
    int failed_ = 0;
    std::vector<std::string> log_;
    StepObserver observer_;
};

/// A script value as a method argument: an integral number is an int, another number a float;
/// booleans, strings, [x, y, z] vectors and {"object": "name"} handles as themselves; null is none.
/// False (with an error) for anything else.
bool scriptValue(const Json& json, Value& out, std::string& error);

/// "Script step 3 (call at 1.5 s)".
std::string scriptStepLabel(const ScriptStep& step);

}  // namespace engine

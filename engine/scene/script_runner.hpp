// Plays an input script against a world: feeds input, clicks, calls, sets, loads scenes, dumps state.
#pragma once

#include <cstddef>

#include "engine/core/value.hpp"
#include "engine/scene/input_script.hpp"

namespace engine {

class World;

/// Steps run between frames, so fed input is latched by the next frame. A step that cannot be done
/// (an unknown key, no such object, component, method or field) is one error line, and the script
/// goes on.
class ScriptRunner {
public:
    explicit ScriptRunner(InputScript script) : script_(std::move(script)) {}

    /// Runs, in order, every step whose time has come on the world's unscaled clock.
    void runDue(World& world);
    bool finished() const { return next_ >= script_.steps().size(); }
    const InputScript& script() const { return script_; }

    /// Runs one step now.
    static void perform(World& world, const ScriptStep& step);

private:
    InputScript script_;
    std::size_t next_ = 0;
};

/// A script value as a method argument: an integral number is an int, another number a float;
/// booleans, strings, [x, y, z] vectors and {"object": "name"} handles as themselves; null is none.
/// False (with an error) for anything else.
bool scriptValue(const Json& json, Value& out, std::string& error);

}  // namespace engine

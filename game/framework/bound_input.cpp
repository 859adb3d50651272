/*
 * Merges touch controls with bound keys so that callers see one button or one axis per action.
 * Each call reads the current input afresh and keeps nothing between frames, working out the
 * previous frame from the held, down and up flags.
 */
#include "game/framework/bound_input.hpp"

#include <algorithm>

#include "engine/input/input.hpp"
#include "engine/input/touch_controls.hpp"
#include "game/framework/input_controller.hpp"

namespace bound_input {
namespace {

struct Source {
    bool held = false;
    bool down = false;
    bool up = false;
    /// Held in the previous frame: still held without going down now, or let go now without a
    /// press in the same frame (a press and release within one latch was not held before).
    bool wasHeld() const { return !down && (held || up); }
};

bool keysCount() { return engine::TouchControls::canvasEnabled(); }

Source keySource(engine::KeyCode key) {
    if (key == engine::KeyCode::None || !keysCount()) return {};
    return {engine::Input::getKey(key), engine::Input::getKeyDown(key), engine::Input::getKeyUp(key)};
}

}  // namespace

Button button(std::string_view touchName, engine::KeyCode key) {
    using engine::TouchControls;
    const Source finger{TouchControls::getButton(touchName), TouchControls::getButtonDown(touchName),
                        TouchControls::getButtonUp(touchName)};
    const Source keyboard = keySource(key);
    const bool held = finger.held || keyboard.held;
    const bool wasHeld = finger.wasHeld() || keyboard.wasHeld();
    // With the key already held, a finger press gives no second down. A tap within one frame has
    // held false but down and up both true, so it reports both edges.
    const bool down = (finger.down || keyboard.down) && !wasHeld;
    const bool up = (finger.up || keyboard.up) && !held;
    return {held, down, up};
}

float axis(std::string_view touchAxis, engine::KeyCode negative, engine::KeyCode positive) {
    float value = engine::TouchControls::getAxis(touchAxis);
    if (keysCount()) {
        if (positive != engine::KeyCode::None && engine::Input::getKey(positive)) value += 1.0f;
        if (negative != engine::KeyCode::None && engine::Input::getKey(negative)) value -= 1.0f;
    }
    // A touch value of 0.6 plus the positive key makes 1.6 and is cut to 1; both keys together
    // cancel out.
    return std::clamp(value, -1.0f, 1.0f);
}

engine::KeyCode boundKey(InputController* map, const std::string& input) {
    // An empty map counts as no binding, which keySource turns into no input.
    return map != nullptr && map->HasInputs() ? map->GetInput(input) : engine::KeyCode::None;
}

}  // namespace bound_input

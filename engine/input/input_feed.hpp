// What tests and the runner's input scripts drive: keys, mouse, touch buttons and axes.
#pragma once

#include <string>
#include <string_view>

#include "engine/input/key_code.hpp"
#include "engine/math/vector2.hpp"

namespace engine {

/// Feeds the current world's input. Every change is queued and takes effect when the next frame
/// latches input, in call order; so a key fed between frames reads as down for exactly the next frame.
/// A key or button may go down and up within one latch (both are reported). Bad names or codes, or
/// no running world, are logged as warnings and ignored.
class InputFeed {
public:
    /// Goes down and stays down (also keeps a tapped key down).
    static void keyDown(KeyCode key);
    static void keyUp(KeyCode key);
    /// Down for exactly one frame, up the next; nothing for a key held by keyDown.
    static void tapKey(KeyCode key);
    /// Buttons 0..6 (the keys Mouse0..Mouse6).
    static void mouseButtonDown(int button);
    static void mouseButtonUp(int button);
    /// Screen pixels.
    static void setMousePosition(Vector2 position);
    /// Held until changed; read by Input::getAxis and TouchControls::getAxis.
    static void setAxis(std::string name, float value);
    /// Touch-control buttons, by name.
    static void pressButton(std::string_view name);
    static void releaseButton(std::string_view name);
    static void tapButton(std::string_view name);
    /// Releases every key, mouse button and touch button and returns every fed axis to 0.
    static void releaseAll();
};

}  // namespace engine

// A touch-rig button or axis read together with the keys the input map binds to the same action.
#pragma once

#include <string>
#include <string_view>

#include "engine/input/key_code.hpp"

class InputController;

namespace bound_input {

/// One frame of a button pressed by finger or key. Held while either holds it; down in the frame
/// the first of them goes down, up in the frame the last of them lets go. A key counts only while
/// the rig's canvas is on, so whatever switches the touch controls off switches the keys off too.
struct Button {
    bool held = false;
    bool down = false;
    bool up = false;
};

/// The touch button `touchName` and the key `key` (None: the finger alone).
Button button(std::string_view touchName, engine::KeyCode key);

/// The touch axis plus 1 while `positive` is held and minus 1 while `negative` is, in [-1, 1];
/// like the keys of `button`, the two keys count only while the rig's canvas is on.
float axis(std::string_view touchAxis, engine::KeyCode negative, engine::KeyCode positive);

/// The key the input map binds to `input`; None without a map or before its rows are built.
engine::KeyCode boundKey(InputController* map, const std::string& input);

}  // namespace bound_input

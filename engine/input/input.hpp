// Keyboard and mouse state of the current frame, as game code reads it.
#pragma once

#include <string_view>

#include "engine/core/component.hpp"  // type_info.hpp needs Component complete
#include "engine/core/type_info.hpp"
#include "engine/input/key_code.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

enum class CursorLockMode { None, Locked, Confined };

/// Reads the current world's latched input; with no world running every read is "nothing pressed".
/// Down and up states last exactly the frame in which the change was latched.
class Input {
public:
    static bool getKey(KeyCode key);
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);
    /// Any key or mouse button held.
    static bool anyKey();
    /// Any key or mouse button went down this frame.
    static bool anyKeyDown();

    /// Buttons 0..6, the same state as the keys Mouse0..Mouse6; other numbers read false.
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    /// Screen pixels, z = 0.
    static Vector3 mousePosition();

    /// "Horizontal" (D/RightArrow minus A/LeftArrow) and "Vertical" (W/UpArrow minus S/DownArrow)
    /// add the fed value and clamp to [-1, 1]; "Mouse X", "Mouse Y", "Mouse ScrollWheel" and any
    /// other fed name read the fed value. An axis never fed, or an unknown name, reads 0.
    /// Headless input is exact, so there is no smoothing: both forms read the same.
    static float getAxis(std::string_view name);
    static float getAxisRaw(std::string_view name);

    static bool cursorVisible();
    static void setCursorVisible(bool visible);
    static CursorLockMode lockState();
    static void setLockState(CursorLockMode mode);
};

}  // namespace engine

NAREI_ENUM(engine::CursorLockMode, {"None", 0}, {"Locked", 1}, {"Confined", 2});

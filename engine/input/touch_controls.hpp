// The on-screen touch-control rig: named buttons and axes, switched off with its canvas.
#pragma once

#include <array>
#include <string_view>

namespace engine {

/// Reads the current world's touch rig. While the canvas is disabled every button reads not held,
/// with no down or up, and every axis reads 0; re-enabling it does not replay presses made meanwhile
/// (a button still held then reads held, with no down). Unknown names read false or 0.
class TouchControls {
public:
    static constexpr std::array<std::string_view, 13> kButtonNames = {
        "Pause", "QuickLeft", "QuickRight", "Use", "Fire1", "Sprint",
        "Crouch", "Jump", "RpsRock", "RpsPaper", "RpsScissor", "SlowMouse", "Pickup"};
    static constexpr std::array<std::string_view, 4> kAxisNames = {"Horizontal", "Vertical", "Mouse X", "Mouse Y"};

    static bool getButton(std::string_view name);
    static bool getButtonDown(std::string_view name);
    static bool getButtonUp(std::string_view name);
    /// The fed value of "Horizontal", "Vertical", "Mouse X" or "Mouse Y".
    static float getAxis(std::string_view name);
    static bool canvasEnabled();
    static void setCanvasEnabled(bool enabled);
};

}  // namespace engine

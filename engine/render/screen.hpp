// The display: size, supported resolutions, full-screen state, density and sleep timeout.
#pragma once

#include <vector>

#include "engine/core/json_fwd.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;

    friend bool operator==(const Resolution&, const Resolution&) = default;
};

enum class FullScreenMode { ExclusiveFullScreen = 0, FullScreenWindow = 1, MaximizedWindow = 2, Windowed = 3 };
enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

/// Static access to the current world's display state (a process-wide fallback when no world runs).
/// A new world starts at 1920x1080, 60 Hz, full-screen window, 96 dpi, with the fixed list of
/// resolutions below (ascending by width, height, then refresh rate; some sizes at two rates).
class Screen {
public:
    /// Pixels of the game's view.
    static int width();
    static int height();
    static std::vector<Resolution> resolutions();
    /// The mode the game runs in: its size and refresh rate.
    static Resolution currentResolution();
    /// Sizes below 1 are refused with a warning. A refresh rate of 0 keeps the current one.
    static void setResolution(int width, int height, bool fullScreen, int refreshRate = 0);
    static void setResolution(int width, int height, FullScreenMode mode, int refreshRate = 0);
    static bool fullScreen();
    /// On switches a windowed game to a full-screen window; off to a window.
    static void setFullScreen(bool on);
    static FullScreenMode fullScreenMode();
    static void setFullScreenMode(FullScreenMode mode);
    static float dpi();
    static void setDpi(float dpi);
    /// Seconds, or kNeverSleep / kSystemSetting.
    static int sleepTimeout();
    static void setSleepTimeout(int timeout);
    static ScreenOrientation orientation();
    static void setOrientation(ScreenOrientation orientation);

    /// For tests and runner options: replaces the supported list (sorted ascending on the way in).
    static void setResolutions(std::vector<Resolution> list);
    static std::vector<Resolution> defaultResolutions();
    static Json toJson();
    static void resetForTests();

    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
};

}  // namespace engine

NAREI_ENUM(engine::FullScreenMode, {"ExclusiveFullScreen", 0}, {"FullScreenWindow", 1}, {"MaximizedWindow", 2},
           {"Windowed", 3});
NAREI_ENUM(engine::ScreenOrientation, {"Portrait", 1}, {"PortraitUpsideDown", 2}, {"LandscapeLeft", 3},
           {"LandscapeRight", 4}, {"AutoRotation", 5});

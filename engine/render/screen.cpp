/*
 * Implements the static Screen functions as reads and writes of one ScreenState, fetched anew on
 * each call so that they follow whichever world is current. The setters change stored values only.
 * Both setResolution overloads end in the one taking a mode, which holds the size check.
 */
#include "engine/render/screen.hpp"

#include <algorithm>
#include <string>

#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/render/render_system.hpp"

namespace engine {
namespace {

ScreenState& state() { return detail::screenState(); }

// Only Windowed counts as not full screen, so MaximizedWindow is treated as full screen by every
// caller.
bool isFullScreen(FullScreenMode mode) { return mode != FullScreenMode::Windowed; }

void sortResolutions(std::vector<Resolution>& list) {
    std::stable_sort(list.begin(), list.end(), [](const Resolution& a, const Resolution& b) {
        if (a.width != b.width) return a.width < b.width;
        if (a.height != b.height) return a.height < b.height;
        return a.refreshRate < b.refreshRate;
    });
}

}  // namespace

// Nothing sorts this list, so a new entry must be placed by hand in the order sortResolutions
// gives: 1280x720 at 60, then at 75, then 1280x1024.
std::vector<Resolution> Screen::defaultResolutions() {
    return {{640, 480, 60},   {800, 600, 60},    {1024, 768, 60},   {1280, 720, 60},  {1280, 720, 75},
            {1280, 1024, 60}, {1366, 768, 60},   {1600, 900, 60},   {1920, 1080, 60}, {1920, 1080, 144},
            {2560, 1440, 60}, {2560, 1440, 144}};
}

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
std::vector<Resolution> Screen::resolutions() { return state().resolutions; }

Resolution Screen::currentResolution() {
    const ScreenState& s = state();
    return {s.width, s.height, s.refreshRate};
}

void Screen::setResolution(int width, int height, bool fullScreen, int refreshRate) {
    FullScreenMode mode = state().mode;
    // A mode that already counts as full screen is kept: ExclusiveFullScreen stays as it is, while
    // Windowed becomes FullScreenWindow.
    if (fullScreen && !isFullScreen(mode)) mode = FullScreenMode::FullScreenWindow;
    if (!fullScreen) mode = FullScreenMode::Windowed;
    setResolution(width, height, mode, refreshRate);
}

void Screen::setResolution(int width, int height, FullScreenMode mode, int refreshRate) {
    // Checked before any write, so a refused size leaves the mode and refresh rate untouched too.
    // The size is not compared with the supported list.
    if (width < 1 || height < 1) {
        log::warning("Screen resolution " + std::to_string(width) + "x" + std::to_string(height) + " refused.");
        return;
    }
    ScreenState& s = state();
    s.width = width;
    s.height = height;
    s.mode = mode;
    // Negative rates keep the current one, just as 0 does.
    if (refreshRate > 0) s.refreshRate = refreshRate;
}

bool Screen::fullScreen() { return isFullScreen(state().mode); }

void Screen::setFullScreen(bool on) {
    ScreenState& s = state();
    // Without this return, switching on while in ExclusiveFullScreen would turn it into
    // FullScreenWindow.
    if (on == isFullScreen(s.mode)) return;
    s.mode = on ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed;
}

FullScreenMode Screen::fullScreenMode() { return state().mode; }
void Screen::setFullScreenMode(FullScreenMode mode) { state().mode = mode; }
float Screen::dpi() { return state().dpi; }
void Screen::setDpi(float dpi) { state().dpi = dpi; }
int Screen::sleepTimeout() { return state().sleepTimeout; }
void Screen::setSleepTimeout(int timeout) { state().sleepTimeout = timeout; }
ScreenOrientation Screen::orientation() { return state().orientation; }
void Screen::setOrientation(ScreenOrientation orientation) { state().orientation = orientation; }

void Screen::setResolutions(std::vector<Resolution> list) {
    sortResolutions(list);
    state().resolutions = std::move(list);
}

// The mode is written by its enum name; orientation and the resolution list are left out.
Json Screen::toJson() {
    const ScreenState& s = state();
    Json j = Json::object();
    j["width"] = s.width;
    j["height"] = s.height;
    j["refreshRate"] = s.refreshRate;
    j["fullScreen"] = fullScreen();
    j["fullScreenMode"] = std::string(enumName(s.mode));
    j["dpi"] = s.dpi;
    j["sleepTimeout"] = s.sleepTimeout;
    return j;
}

// Resets the state current at the time of the call: the running world's, or the fallback when
// there is none.
void Screen::resetForTests() { state() = ScreenState{}; }

}  // namespace engine

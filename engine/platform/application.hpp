// Process-wide application settings: folders, product name, frame-rate hints, quit, URL and focus.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Every value is a setting: the runner and the test world point the folders at their own places.
/// Main thread only. Folders are stored as given, without an added trailing '/'.
class Application {
public:
    using FocusListener = std::function<void(bool focused)>;
    using ListenerId = std::uint64_t;

    /// The application data folder (saves and configuration live under it + "/Data/").
    /// Default: <temp>/narei/data.
    static std::string dataPath();
    static void setDataPath(std::string path);
    /// Default: <temp>/narei/persistent; the preference store lives here.
    static std::string persistentDataPath();
    static void setPersistentDataPath(std::string path);
    /// Default: <temp>/narei/streaming-assets; data bundles are read from here.
    static std::string streamingAssetsPath();
    static void setStreamingAssetsPath(std::string path);
    /// The user's documents folder. Default: <temp>/narei/documents.
    static std::string documentsPath();
    static void setDocumentsPath(std::string path);

    /// Default "Narei".
    static std::string productName();
    static void setProductName(std::string name);

    /// Default false.
    static bool isMobilePlatform();
    static void setMobilePlatform(bool mobile);

    /// Frames per second the game asks for; -1 (default) leaves it to the platform.
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    /// Vertical blanks to wait per frame; 0 (default) means none.
    static int vSyncCount();
    static void setVSyncCount(int count);

    /// Records the request and logs it; the runner ends the run after the current frame.
    static void quit();
    static bool quitRequested();

    /// Logs "Open URL: <url>" and nothing else: a headless run never launches anything.
    static void openURL(std::string_view url);

    /// True by default.
    static bool isFocused();
    /// Records the state and notifies every listener, also when the state is unchanged, so a
    /// runner can replay the focus event a platform sends at start-up.
    static void setFocused(bool focused);
    /// Listeners are called in the order they were added; one may remove itself while called.
    static ListenerId addFocusListener(FocusListener listener);
    /// False when no listener has that id.
    static bool removeFocusListener(ListenerId id);

    /// Restores every default, clears the quit request and drops every listener.
    static void resetForTests();
};

}  // namespace engine

/*
 * Keeps the process-wide values in one Settings object, built on the first call that needs it.
 * Getters hand back copies, and setters overwrite a field without checking the value. Quit and
 * focus are stored state too; setting the focus also calls the registered listeners on the
 * caller's stack. Nothing here takes a lock, so callers have to share one thread.
 */
#include "engine/platform/application.hpp"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"

namespace engine {
namespace {

// Only builds the path and creates no folder. The error_code overload reports a failure instead of
// throwing, which leads to the fallback; a temp folder of /tmp and the leaf "data" give
// /tmp/narei/data.
std::string defaultFolder(const char* leaf) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    return (base / "narei" / leaf).string();
}

// The member initializers are the defaults, so resetForTests gets them all back by assigning a
// fresh object.
struct Settings {
    std::string dataPath = defaultFolder("data");
    std::string persistentDataPath = defaultFolder("persistent");
    std::string streamingAssetsPath = defaultFolder("streaming-assets");
    std::string documentsPath = defaultFolder("documents");
    std::string productName = "Narei";
    bool mobile = false;
    int targetFrameRate = -1;
    int vSyncCount = 0;
    bool quitRequested = false;
    bool focused = true;
    Application::ListenerId nextListenerId = 1;
    std::vector<std::pair<Application::ListenerId, Application::FocusListener>> listeners;
};

Settings& settings() {
    static Settings s;
    return s;
}

}  // namespace

std::string Application::dataPath() { return settings().dataPath; }
void Application::setDataPath(std::string path) { settings().dataPath = std::move(path); }
std::string Application::persistentDataPath() { return settings().persistentDataPath; }
void Application::setPersistentDataPath(std::string path) { settings().persistentDataPath = std::move(path); }
std::string Application::streamingAssetsPath() { return settings().streamingAssetsPath; }
void Application::setStreamingAssetsPath(std::string path) { settings().streamingAssetsPath = std::move(path); }
std::string Application::documentsPath() { return settings().documentsPath; }
void Application::setDocumentsPath(std::string path) { settings().documentsPath = std::move(path); }

std::string Application::productName() { return settings().productName; }
void Application::setProductName(std::string name) { settings().productName = std::move(name); }

bool Application::isMobilePlatform() { return settings().mobile; }
void Application::setMobilePlatform(bool mobile) { settings().mobile = mobile; }

int Application::targetFrameRate() { return settings().targetFrameRate; }
void Application::setTargetFrameRate(int fps) { settings().targetFrameRate = fps; }
int Application::vSyncCount() { return settings().vSyncCount; }
void Application::setVSyncCount(int count) { settings().vSyncCount = count; }

void Application::quit() {
    settings().quitRequested = true;
    log::info("Quit requested");
}

bool Application::quitRequested() { return settings().quitRequested; }

void Application::openURL(std::string_view url) {
    std::string line = "Open URL: ";
    line += url;
    log::info(line);
}

bool Application::isFocused() { return settings().focused; }

void Application::setFocused(bool focused) {
    // Stored before the walk, so a listener that asks isFocused() sees the new state.
    settings().focused = focused;
    // Walk a snapshot of the ids so a listener may add or remove listeners while being called; one
    // removed during this walk is not called, one added is called from the next event on.
    std::vector<ListenerId> ids;
    for (const auto& entry : settings().listeners) ids.push_back(entry.first);
    for (ListenerId id : ids) {
        // A copy, so the callable being run stays alive when it removes itself or when an added
        // listener makes the vector reallocate. It stays empty if the id is gone by now.
        FocusListener listener;
        for (const auto& entry : settings().listeners) {
            if (entry.first == id) listener = entry.second;
        }
        if (listener) listener(focused);
    }
}

Application::ListenerId Application::addFocusListener(FocusListener listener) {
    // Ids count up from 1 and are not reused when a listener is removed; only a reset starts them
    // over.
    const ListenerId id = settings().nextListenerId++;
    settings().listeners.emplace_back(id, std::move(listener));
    return id;
}

bool Application::removeFocusListener(ListenerId id) {
    auto& listeners = settings().listeners;
    for (auto it = listeners.begin(); it != listeners.end(); ++it) {
        if (it->first == id) {
            // The erase invalidates the iterator, so the loop must end here; the remaining
            // listeners keep their order.
            listeners.erase(it);
            return true;
        }
    }
    return false;
}

void Application::resetForTests() { settings() = Settings{}; }

}  // namespace engine

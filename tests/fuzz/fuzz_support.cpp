/*
 * Gives each fuzz input a process state and folder tree of its own, so that one input cannot
 * influence the next. A harness calls setUpProcess, constructs a FreshRun, writes its input below
 * that run's folders and then calls prepareWorld on a world it owns. The run's content folder
 * starts as links to the shipped entries, and writeContent turns just the folders on the path of a
 * written file into real ones. The stores reset here are process-wide, which is why FreshRun
 * resets them on entry and again on exit.
 */
#include "tests/fuzz/fuzz_support.hpp"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "app/game_types.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/engine.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/input/input_system.hpp"
#include "engine/navigation/navigation_system.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/background_task.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/framework/config_manager.hpp"
#include "game/framework/json_manager.hpp"

namespace fs = std::filesystem;

namespace fuzz {
namespace {

// The error_code overload makes a missing /dev/shm read as false instead of throwing, and the
// access check covers one that exists but cannot be written.
fs::path temporaryBase() {
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return fs::temp_directory_path();
}

/// Replaces a linked folder of the run's content by a real one whose entries link to the shipped
/// ones, so writing into it never reaches the shipped content.
void materialise(const fs::path& folder) {
    std::error_code ec;
    // A folder that is already real is left alone, so a second file written into it keeps the
    // first.
    if (!fs::is_symlink(folder, ec)) return;
    // The target has to be read before the link is removed. Removing the link leaves the shipped
    // folder itself in place.
    const fs::path shipped = fs::read_symlink(folder, ec);
    fs::remove(folder, ec);
    fs::create_directory(folder, ec);
    for (const auto& entry : fs::directory_iterator(shipped, ec)) {
        fs::create_symlink(entry.path(), folder / entry.path().filename(), ec);
    }
}

}  // namespace

void fail(std::string_view what) {
    // A string_view need not end in NUL, so the length is passed as the precision.
    std::fprintf(stderr, "fuzz finding: %.*s\n", static_cast<int>(what.size()), what.data());
    std::fflush(stderr);
    std::abort();
}

void useQuietLog() {
    const char* show = std::getenv("NAREI_FUZZ_LOG");
    if (show && show[0] == '1') engine::log::setSink({});
    else engine::log::setSink([](engine::LogLevel, std::string_view) {});
}

void setUpProcess() {
    // The static initialiser runs on the first call alone; later inputs in the same process skip
    // the registration.
    static const bool done = [] {
        useQuietLog();
        engine::registerEngineTypes();
        narei::registerGameTypes();
        return true;
    }();
    (void)done;
}

std::string defaultContent() { return NAREI_DEFAULT_CONTENT; }

void writeFile(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    // An error here is not checked by itself, because the stream then fails to open and the test
    // below reports it.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) fail("the harness cannot write " + path.string());
}

FreshRun::FreshRun() {
    static std::atomic<unsigned> counter{0};
    // The process id separates harnesses running in parallel, and the counter separates the inputs
    // within one process.
    root_ = temporaryBase() / ("narei-fuzz-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    // An earlier process with the same id may have aborted in fail, which skips the destructor,
    // and left its folder behind.
    fs::remove_all(root_, ec);
    fs::create_directories(root_ / "data", ec);
    fs::create_directories(root_ / "persistent", ec);
    fs::create_directories(root_ / "documents", ec);
    fs::create_directories(content(), ec);
    for (const auto& entry : fs::directory_iterator(defaultContent(), ec)) {
        fs::create_symlink(entry.path(), content() / entry.path().filename(), ec);
    }
    if (ec) fail("the harness cannot prepare " + root_.string() + ": " + ec.message());

    engine::Application::resetForTests();
    engine::Application::setDataPath((root_ / "data").string());
    engine::Application::setPersistentDataPath(persistent().string());
    engine::Application::setDocumentsPath((root_ / "documents").string());
    engine::Application::setStreamingAssetsPath((content() / "StreamingAssets").string());
    engine::Preferences::resetForTests();
    Orvanthe::JsonManager::JsonManager::resetForTests();
    Orvanthe::Configuration::ConfigManager::resetForTests();
    engine::InputFeed::releaseAll();
    engine::Screen::resetForTests();
    engine::QualitySettings::resetForTests();
    engine::BackgroundTask::setRunInline(true);
    // A fixed seed lets a saved input replay with the same draws.
    engine::Random::initState(1);
}

FreshRun::~FreshRun() {
    Orvanthe::JsonManager::JsonManager::resetForTests();
    Orvanthe::Configuration::ConfigManager::resetForTests();
    engine::Preferences::resetForTests();
    engine::InputFeed::releaseAll();
    engine::Application::resetForTests();
    std::error_code ec;
    // remove_all deletes links without following them, so the shipped content stays.
    fs::remove_all(root_, ec);
}

void FreshRun::writeContent(std::string_view relative, std::string_view bytes) const {
    fs::path folder = content();
    const fs::path file = fs::path(relative);
    // Outer folders come first: for "a/b/c.json", "a" becomes real, which makes "a/b" a link of
    // its own that the next turn replaces.
    for (const auto& part : file.parent_path()) {
        folder /= part;
        materialise(folder);
    }
    std::error_code ec;
    fs::remove(content() / file, ec);  // a link to a shipped file is replaced, never written through
    writeFile(content() / file, bytes);
}

void prepareWorld(engine::World& world, const fs::path& content, bool navigation) {
    world.system<engine::InputSystem>();
    if (navigation) world.system<engine::NavigationSystem>();
    if (!engine::SceneManager::setContentRoot(content.string())) fail("the content folder cannot be used");
}

}  // namespace fuzz

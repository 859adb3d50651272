// What every fuzz harness shares: a fresh set of application folders per input, a content folder of
// its own, the types registered once, and a loud failure for a broken round trip.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace fuzz {

/// A finding that is not a crash (a round trip that lost or changed data): printed, then abort(),
/// which libFuzzer reports like any crash and keeps the input of.
[[noreturn]] void fail(std::string_view what);

/// Once per process: every engine and game type registered and the log made quiet.
void setUpProcess();
/// Log lines are still made and escaped, but dropped (NAREI_FUZZ_LOG=1 prints them, for looking at
/// one input).
void useQuietLog();

/// The input as text (the readers take text; embedded NULs stay).
inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The run of one input: its own data, persistent and documents folders in a fresh temporary folder
/// (in memory where the system has /dev/shm), every store of the game emptied, background writes run
/// inline and the random state seeded, as a new run of the game starts. Everything is removed and
/// put back afterwards.
class FreshRun {
public:
    FreshRun();
    ~FreshRun();
    FreshRun(const FreshRun&) = delete;
    FreshRun& operator=(const FreshRun&) = delete;

    const std::filesystem::path& root() const { return root_; }
    /// Where the game keeps saves ("Data/SavedGame") and its configuration ("Data").
    std::filesystem::path saves() const { return root_ / "data" / "Data" / "SavedGame"; }
    std::filesystem::path dataFolder() const { return root_ / "data" / "Data"; }
    std::filesystem::path persistent() const { return root_ / "persistent"; }

    /// A content folder of this run: every entry of the default content linked in, so an input
    /// written here sits beside the shipped files without touching them.
    std::filesystem::path content() const { return root_ / "content"; }
    /// Writes bytes to a file of this run's content folder (its folder made when missing).
    void writeContent(std::string_view relative, std::string_view bytes) const;

private:
    std::filesystem::path root_;
};

/// Writes a whole file, making its folder; aborts when it cannot (the harness's own fault).
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// The default content folder of this build.
std::string defaultContent();

/// A world as the runner sets it up (input and, when asked, navigation), pointed at `content`.
/// Aborts when the content cannot be used: the shipped content is not what is fuzzed.
void prepareWorld(engine::World& world, const std::filesystem::path& content, bool navigation);

}  // namespace fuzz

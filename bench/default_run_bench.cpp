// The default run (the main job, as `narei --seconds 1200` plays it) timed on the wall clock: how many
// times faster than real time the game plays headless. Its data folder is a fresh temporary one.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/runner.hpp"
#include "app/runner_options.hpp"

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::stod(argv[1]) : 1200.0;
    // one folder per process: runs from several checkouts on one machine must not clear each other's
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("narei-default-run-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::string error;
    auto options = narei::parseRunnerOptions({"--seconds", std::to_string(seconds), "--data", data.string(), "--quiet"}, error);
    if (!options) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const int status = narei::runGame(*options);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove_all(data);
    const double factor = seconds / wall;
    std::printf("default run: %.0f s of game time in %.3f s: %.0fx real time (goal at least 1500x) %s\n", seconds, wall,
                factor, factor >= 1500.0 ? "ok" : "MISSED");
    return status;
}

// The headless runner: boots the engine and runs frames.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace {

void printHelp() {
    std::puts(
        "narei [--seconds S] [--frame-time S]\n"
        "  Runs the game headless.\n"
        "  --seconds S      seconds of game time to run (default 60)\n"
        "  --frame-time S   length of one frame in seconds (default 1/60)\n");
}

bool parseFloat(std::string_view text, float& out) {
    char* end = nullptr;
    const std::string s(text);
    out = std::strtof(s.c_str(), &end);
    return end && *end == '\0' && !s.empty();
}

}  // namespace

int main(int argc, char** argv) {
    float seconds = 60.0f;
    float frameTime = 1.0f / 60.0f;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](float& out) {
            if (i + 1 >= argc || !parseFloat(argv[i + 1], out)) return false;
            ++i;
            return true;
        };
        if (a == "--help" || a == "-h") {
            printHelp();
            return 0;
        } else if (a == "--seconds") {
            if (!value(seconds) || seconds < 0) return engine::log::error("bad --seconds"), 2;
        } else if (a == "--frame-time") {
            if (!value(frameTime) || frameTime <= 0) return engine::log::error("bad --frame-time"), 2;
        } else {
            engine::log::error("unknown option " + std::string(a));
            printHelp();
            return 2;
        }
    }
    engine::World world;
    const int frames = static_cast<int>(seconds / frameTime + 0.5f);
    for (int f = 0; f < frames; ++f) world.step(frameTime);
    engine::log::info("Ran " + std::to_string(frames) + " frames.");
    return 0;
}

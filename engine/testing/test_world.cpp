/*
 * Runs a world with a set frame length for a test, while a log sink collects lines for the test to
 * search.
 */
#include "engine/testing/test_world.hpp"

#include "engine/input/input_system.hpp"

namespace engine::testing {

TestWorld::TestWorld(float frameSeconds) : frameSeconds_(frameSeconds) {
    // Set before the world exists, so lines logged while it starts are captured too.
    log::setSink([this](LogLevel level, std::string_view text) { log_.push_back({level, std::string(text)}); });
    world_ = std::make_unique<World>();
    world_->system<InputSystem>();  // present from the first frame, as in the runner
}

TestWorld::~TestWorld() {
    // The world goes first, while the sink can still store its shutdown lines; the sink is then
    // cleared because it points at this object.
    world_.reset();
    log::setSink({});
}

void TestWorld::step(int frames) {
    for (int i = 0; i < frames; ++i) world_->step(frameSeconds_);
}

void TestWorld::stepSeconds(float seconds) {
    // Rounds up: 0.1 s at 0.04 s a frame is 2.5, plus 0.999 is 3.499, so 3 frames run.
    const int frames = static_cast<int>(seconds / frameSeconds_ + 0.999f);
    step(frames < 1 ? 1 : frames);
}

bool TestWorld::logContains(std::string_view text) const {
    for (const auto& r : log_) {
        if (r.text.find(text) != std::string::npos) return true;
    }
    return false;
}

int TestWorld::logCount(LogLevel level) const {
    int n = 0;
    for (const auto& r : log_) n += r.level == level ? 1 : 0;
    return n;
}

std::string TestWorld::logText() const {
    std::string s;
    for (const auto& r : log_) s += std::string(log::levelName(r.level)) + ": " + r.text + "\n";
    return s;
}

}  // namespace engine::testing

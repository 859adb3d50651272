/*
 * Answers time queries from the TimeState of the world that World::require() returns. Nothing is
 * stored here: each call fetches that state anew, and the setters clamp what they write into it.
 */
#include "engine/core/time.hpp"

#include <algorithm>

#include "engine/core/world.hpp"

namespace engine {
namespace {
TimeState& state() { return World::require().timeState(); }
}  // namespace

float Time::time() {
    const TimeState& t = state();
    return static_cast<float>(t.inPhysicsStep ? t.fixedTime : t.time);
}
float Time::deltaTime() {
    const TimeState& t = state();
    return t.inPhysicsStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::fixedDeltaTime() { return state().fixedDeltaTime; }
// The floor keeps the physics step above zero: 0 or a negative value becomes 0.0001. A NaN
// compares false inside std::max, so it ends up as the floor too.
void Time::setFixedDeltaTime(float s) { state().fixedDeltaTime = std::max(1e-4f, s); }
float Time::fixedTime() { return static_cast<float>(state().fixedTime); }
float Time::timeScale() { return state().timeScale; }
void Time::setTimeScale(float s) { state().timeScale = std::max(0.0f, s); }
float Time::unscaledTime() { return static_cast<float>(state().unscaledTime); }
float Time::unscaledDeltaTime() { return state().unscaledDeltaTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(state().realTime); }
int Time::frameCount() { return state().frameCount; }
float Time::maximumDeltaTime() { return state().maximumDeltaTime; }
void Time::setMaximumDeltaTime(float s) { state().maximumDeltaTime = std::max(0.0f, s); }
bool Time::inPhysicsStep() { return state().inPhysicsStep; }

}  // namespace engine

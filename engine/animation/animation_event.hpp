// Animation events: a method called by name on the animated object when playback crosses a time.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/json_fwd.hpp"
#include "engine/core/value.hpp"

namespace engine {

class Component;

struct AnimationEvent {
    /// Normalised time for animator states, seconds for legacy clips.
    float time = 0.0f;
    std::string method;
    /// None when the event carries no argument; a receiver taking one then gets its kind's zero.
    Value argument;
};

/// Reads `[{"time": t, "method": "Name", "argument": v}, ...]`; false with a reason for a malformed
/// list. Arguments: booleans, integers, numbers, strings and [x, y, z] vectors.
bool animationEventsFromJson(const Json& list, std::vector<AnimationEvent>& out, std::string& error);

/// Calls the event's method on every component of the source's object that has it. When none has it,
/// logs one error line per method name (remembered in `reported`). False when nothing was reached.
bool fireAnimationEvent(Component& source, const AnimationEvent& event, std::set<std::string>& reported);

namespace animation_detail {
/// Appends the points `at + k * period` (k >= 0; only k = 0 when period <= 0) inside (from, to], or
/// [from, to] when `includeFrom` (a state just entered fires its events at its start), in ascending
/// order. Capped so a huge step cannot flood the frame with calls. Returns how many were appended.
int crossings(double from, double to, double at, double period, std::vector<double>& out, bool includeFrom = false);
inline constexpr int kMaxCrossingsPerStep = 64;
}  // namespace animation_detail

}  // namespace engine

/*
 * Reads animation events from JSON, works out which points of a playback step an event falls on,
 * and calls the event's method on the components that have it. Animator::collectEvents asks
 * crossings about each event of a state, and the events hit go to fireAnimationEvent once the step
 * is over. The argument passed is the event's own or, when it has none, a zero of the kind the
 * receiver's method declares.
 */
#include "engine/animation/animation_event.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_info.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

// Integers are tested before numbers in general because a JSON integer is both: 3 becomes an Int,
// 3.0 a Float. Null counts as no argument, and an array passes only with exactly three numbers.
bool valueFromJson(const Json& j, Value& out) {
    if (j.is_null()) {
        out = Value{};
    } else if (j.is_boolean()) {
        out = Value(j.get<bool>());
    } else if (j.is_number_integer()) {
        out = Value(static_cast<int>(j.get<long long>()));
    } else if (j.is_number()) {
        out = Value(static_cast<float>(j.get<double>()));
    } else if (j.is_string()) {
        out = Value(j.get<std::string>());
    } else if (j.is_array() && j.size() == 3 && std::all_of(j.begin(), j.end(), [](const Json& e) { return e.is_number(); })) {
        out = Value(Vector3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>()));
    } else {
        return false;
    }
    return true;
}

Value zeroOf(ValueKind kind) {
    switch (kind) {
        case ValueKind::None: return Value{};
        case ValueKind::Bool: return Value(false);
        case ValueKind::Int: return Value(0);
        case ValueKind::Float: return Value(0.0f);
        case ValueKind::String: return Value(std::string());
        case ValueKind::Vector: return Value(Vector3::zero());
        case ValueKind::Object: return Value(Ref<Object>());
    }
    return Value{};
}

}  // namespace

// `out` is emptied first, and a null list is a valid empty one. On failure it still holds the
// entries read before the bad one, so use it only when true comes back.
bool animationEventsFromJson(const Json& list, std::vector<AnimationEvent>& out, std::string& error) {
    out.clear();
    if (list.is_null()) return true;
    if (!list.is_array()) {
        error = "events must be an array";
        return false;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& e = list[i];
        const std::string where = "event " + std::to_string(i) + ": ";
        if (!e.is_object()) {
            error = where + "expected an object";
            return false;
        }
        AnimationEvent ev;
        const auto time = e.find("time");
        if (time == e.end() || !time->is_number() || !std::isfinite(time->get<double>())) {
            error = where + "\"time\" must be a number";
            return false;
        }
        ev.time = time->get<float>();
        const auto method = e.find("method");
        if (method == e.end() || !method->is_string() || method->get<std::string>().empty()) {
            error = where + "\"method\" must be a non-empty string";
            return false;
        }
        ev.method = method->get<std::string>();
        if (const auto arg = e.find("argument"); arg != e.end() && !valueFromJson(*arg, ev.argument)) {
            error = where + "\"argument\" must be a boolean, number, string or [x, y, z]";
            return false;
        }
        out.push_back(std::move(ev));
    }
    // Stable, so events at the same time keep their document order.
    std::stable_sort(out.begin(), out.end(), [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return true;
}

bool fireAnimationEvent(Component& source, const AnimationEvent& event, std::set<std::string>& reported) {
    GameObject& object = source.gameObject();
    std::vector<Ref<Component>> receivers;
    // Handles are collected before the first call, because a called method may add, remove or
    // destroy components of the object; each handle is checked again just before its turn.
    for (const auto& c : object.components()) {
        if (c->type().method(event.method)) receivers.emplace_back(c.get());
    }
    if (receivers.empty()) {
        if (reported.insert(event.method).second) {
            log::error("'" + source.typeName() + "' on '" + object.name() + "' has no receiver for the animation event '" +
                       event.method + "'");
        }
        return false;
    }
    World& world = object.world();
    for (const Ref<Component>& r : receivers) {
        Component* c = r.get();
        if (!c) continue;
        const MethodInfo* m = c->type().method(event.method);
        if (!m) continue;
        world.invoke(*c, event.method, event.argument.isNone() ? zeroOf(m->argument) : event.argument, false);
    }
    return true;
}

namespace animation_detail {

// With from 0.9, to 2.3, at 0.25 and period 1, k starts at floor(0.65) = 0; 0.25 lies before the
// step and is skipped, 1.25 and 2.25 are appended, 3.25 ends the loop and 2 is returned. A
// backward step gives nothing; an empty one can only hit a point exactly at `from`, and only with
// includeFrom.
int crossings(double from, double to, double at, double period, std::vector<double>& out, bool includeFrom) {
    if (to < from || (to == from && !includeFrom)) return 0;
    auto inside = [&](double x) { return (includeFrom ? x >= from : x > from) && x <= to; };
    if (period <= 0.0) {
        if (!inside(at)) return 0;
        out.push_back(at);
        return 1;
    }
    int n = 0;
    for (double k = std::max(0.0, std::floor((from - at) / period)); n < kMaxCrossingsPerStep; k += 1.0) {
        const double x = at + k * period;
        if (x > to) break;
        if (!inside(x)) continue;
        out.push_back(x);
        ++n;
    }
    return n;
}

}  // namespace animation_detail
}  // namespace engine

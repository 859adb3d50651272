/*
 * Plays the steps of an input script against a world, one after another. runDue takes the steps
 * whose time has come, perform runs one, and execute picks the run function for its action, which
 * answers with a StepResult. Each result goes through report, which counts and logs failures and
 * then tells the observer, so a failed step does not stop those after it. The position in the
 * script moves only in runDue and failUnrun; a direct call of perform leaves it alone. Lines
 * handed to recordLogLine are what expectLog steps search.
 */
#include "engine/scene/script_runner.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <sstream>

#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_info.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/input/key_code.hpp"
#include "engine/input/touch_controls.hpp"
#include "engine/scene/content_reference_reader.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/script_expect.hpp"
#include "engine/scene/state_dump.hpp"
#include "engine/ui/execute_events.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {
namespace {

// In seconds. Lets a step run on the intended frame when the clock falls short by rounding: at
// 1.4999999 s a step due at 1.5 s runs, since 1.4999999 + 0.000001 passes it.
constexpr double kTimeTolerance = 1e-6;

StepResult failure(std::string reason) { return StepResult{false, std::move(reason)}; }

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

template <std::size_t N>
std::string joined(const std::array<std::string_view, N>& names) {
    std::string out;
    for (std::string_view n : names) out += (out.empty() ? "" : ", ") + std::string(n);
    return out;
}

/// The components a call or set reaches: on the named object (of the named type, or every one that
/// has the member), or without an object the first active component of the type in the loaded scenes.
std::vector<Component*> findTargets(const Json& request, const std::function<bool(const Component&)>& hasMember,
                                    const std::string& member, std::string& error) {
    std::vector<Component*> out;
    // Empty means that no component was named, and the code below uses that as its switch: targets
    // are then chosen by whether they have the member.
    const std::string type = request.contains("component") ? request["component"].get<std::string>() : std::string();
    if (request.contains("object")) {
        const std::string name = request["object"].get<std::string>();
        GameObject* g = GameObject::find(name);
        if (!g) {
            error = "no active object named '" + name + "'";
            return out;
        }
        for (const auto& c : g->components()) {
            // All components that fit are collected, so an object carrying two of them has both
            // called or set.
            if (type.empty() ? hasMember(*c) : c->typeName() == type) out.push_back(c.get());
        }
        if (out.empty()) {
            error = type.empty() ? "no component of '" + name + "' has " + member
                                 : "object '" + name + "' has no component " + type;
        }
    } else {
        // Without an object only the first match is taken, unlike the search on a named object
        // above.
        for (Component* c : detail::allComponents(false)) {
            if (c->typeName() == type) {
                out.push_back(c);
                break;
            }
        }
        if (out.empty()) error = "no active component " + type + " in the loaded scenes";
    }
    // Testing the first target is enough, as all share the named type. From here on each returned
    // component has the member, which is why callOn and runSet use the looked-up method or field
    // without a null test.
    if (!type.empty() && !out.empty() && !hasMember(*out.front())) {
        error = type + " has no " + member;
        out.clear();
    }
    return out;
}

/// Calls a registered method with the step's values on each target; the first failure is the
/// step's. A method that throws is reported by the world's guard, and the step fails with it.
StepResult callOn(World& world, const std::vector<Component*>& targets, const std::string& method,
                  const std::vector<Value>& values) {
    StepResult result;
    // A call may destroy a later target, so the pointers become Refs before the first call, and
    // one that has gone null is skipped.
    const std::vector<Ref<Component>> refs(targets.begin(), targets.end());
    for (const Ref<Component>& r : refs) {
        Component* c = r.get();
        if (!c) continue;
        const MethodInfo* m = c->type().method(method);
        // Put together before the call, because the component may no longer exist when the message
        // is needed.
        const std::string who = c->typeName() + "." + method + " of '" + c->gameObject().name() + "'";
        std::string error;
        // Two-argument methods need exactly two values. For the others only a surplus is refused
        // here: a one-argument method called without a value receives the empty Value below, and
        // invoke decides whether that will do.
        if (m->arity == 2 && values.size() != 2) {
            error = "takes two arguments (\"args\": [a, b])";
        } else if (m->arity < 2 && values.size() > 1) {
            error = "takes " + std::string(m->arity == 0 ? "no argument" : "one argument") + ", the step gives " +
                    std::to_string(values.size());
        }
        bool ok = error.empty();
        if (ok) {
            const Value none;
            const Value& first = values.empty() ? none : values[0];
            void* self = c->type().self(c);
            const bool returned = world.guarded(c, method, [&] {
                ok = m->arity == 2 ? m->invokeTwo(self, first, values[1], error) : m->invoke(self, first, error);
            });
            // When the method throws, ok still holds the true it had before the call, so it has to
            // be cleared here.
            if (!returned) {
                ok = false;
                error = "raised an error (the line above)";
            }
        }
        // Only the first failure is kept as the result, but the remaining targets are still
        // called.
        if (!ok && result.ok) result = failure(who + ": " + (error.empty() ? "the call was refused" : error));
    }
    return result;
}

StepResult runKey(const ScriptStep& step) {
    // A step keeps its argument under its action's name, so this lookup serves all three key
    // actions.
    const std::string name = step.json[scriptActionName(step.action)].get<std::string>();
    std::optional<KeyCode> key = keyCodeFromName(name);
    if (!key) return failure("unknown key '" + name + "'");
    if (step.action == ScriptAction::Key) InputFeed::tapKey(*key);
    else if (step.action == ScriptAction::KeyDown) InputFeed::keyDown(*key);
    else InputFeed::keyUp(*key);
    return {};
}

StepResult runButton(const ScriptStep& step) {
    const std::string name = step.json[scriptActionName(step.action)].get<std::string>();
    // Names are checked against the list before anything is fed, so a misspelt button fails with
    // the valid names in its message.
    if (!listed(TouchControls::kButtonNames, name)) {
        return failure("unknown touch button '" + name + "' (the buttons are " + joined(TouchControls::kButtonNames) + ")");
    }
    if (step.action == ScriptAction::Press) InputFeed::pressButton(name);
    else if (step.action == ScriptAction::Release) InputFeed::releaseButton(name);
    else InputFeed::tapButton(name);
    return {};
}

StepResult runAxis(const ScriptStep& step) {
    const std::string name = step.json["axis"].get<std::string>();
    if (!listed(TouchControls::kAxisNames, name)) {
        return failure("unknown axis '" + name + "' (the axes are " + joined(TouchControls::kAxisNames) + ")");
    }
    InputFeed::setAxis(name, step.json["value"].get<float>());
    return {};
}

StepResult runClick(World& world, const ScriptStep& step) {
    const std::string name = step.json["click"].get<std::string>();
    GameObject* g = GameObject::find(name);
    if (!g) return failure("no active object named '" + name + "' to click");
    std::vector<Component*> buttons;
    // Any component whose type registers a "click" method counts as a button, and each one found
    // is called, without arguments.
    for (const auto& c : g->components()) {
        if (c->type().method("click")) buttons.push_back(c.get());
    }
    if (buttons.empty()) {
        // Widgets without a click method (an inventory slot) take a pointer click, as a tap would give.
        if (ui::handlerInParents<IPointerClickHandler>(*g) != nullptr) {
            ui::click(*g);
            return {};
        }
        return failure("object '" + name + "' has nothing to click (no component with a \"click\" method and no "
                       "pointer-click handler)");
    }
    return callOn(world, buttons, "click", {});
}

StepResult runCall(World& world, const ScriptStep& step) {
    const Json& request = step.json["call"];
    const std::string method = request["method"].get<std::string>();
    std::vector<Value> values;
    std::string error;
    // Both "arg" and "args" fill the same list, which callOn measures against the method's arity.
    // Values are converted before targets are looked up, so a bad argument fails the step with
    // nothing called.
    if (request.contains("arg")) {
        Value v;
        if (!scriptValue(request["arg"], v, error)) return failure("\"arg\" " + error);
        values.push_back(std::move(v));
    }
    if (request.contains("args")) {
        for (std::size_t i = 0; i < request["args"].size(); ++i) {
            Value v;
            // Positions are counted from 1 in the message: a bad second entry reads "args" 2.
            if (!scriptValue(request["args"][i], v, error)) return failure("\"args\" " + std::to_string(i + 1) + " " + error);
            values.push_back(std::move(v));
        }
    }
    std::vector<Component*> targets = findTargets(
        request, [&](const Component& c) { return c.type().method(method) != nullptr; }, "method " + method, error);
    if (targets.empty()) return failure(error);
    return callOn(world, targets, method, values);
}

StepResult runSet(World& world, const ScriptStep& step) {
    const Json& request = step.json["set"];
    const std::string field = request["field"].get<std::string>();
    std::string error;
    std::vector<Component*> targets = findTargets(
        request, [&](const Component& c) { return c.type().field(field) != nullptr; }, "field " + field, error);
    if (targets.empty()) return failure(error);
    StepResult result;
    ContentReferenceReader reader(nullptr, &SceneManager::assets());
    for (Component* c : targets) {
        const FieldInfo* f = c->type().field(field);
        std::string setError;
        bool ok = false;
        // An exception from the setter becomes the reason for this target, and the loop goes on to
        // the next one. As in callOn, the first failure is the step's.
        try {
            ok = f->set(c->type().self(c), request["value"], reader, setError);
        } catch (const std::exception& e) {
            setError = e.what();
        }
        if (!ok) {
            if (result.ok) {
                result = failure(c->typeName() + "." + field + " of '" + c->gameObject().name() +
                                 "': " + (setError.empty() ? "value not accepted" : setError));
            }
            continue;
        }
        // Reached only when the field took its value, so a component is not told of a change that
        // was refused.
        world.guarded(c, "onFieldsChanged", [&] { c->onFieldsChanged(); });
    }
    return result;
}

StepResult runLoadScene(const ScriptStep& step) {
    const Json& v = step.json["loadScene"];
    // A whole number selects the overload that takes an int; otherwise the value is read as a
    // string. A value of another kind makes get throw, which perform turns into a failed step.
    const bool started = v.is_number_integer() ? SceneManager::loadScene(v.get<int>())
                                               : SceneManager::loadScene(v.get<std::string>());
    return started ? StepResult{} : failure("scene " + v.dump() + " could not be loaded (the line above)");
}

StepResult runDump(World& world, const ScriptStep& step) {
    std::string error;
    if (writeStateDump(world, step.json["dump"].get<std::string>(), &error)) return {};
    return failure("the dump was not written: " + error);
}

StepResult runExpectLog(const ScriptStep& step, const std::vector<std::string>& log) {
    const std::string text = step.json["expectLog"].get<std::string>();
    // A case-sensitive substring search over the lines recorded so far. Lines are not used up by a
    // match, so one line can satisfy several expectLog steps.
    const bool seen = std::any_of(log.begin(), log.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
    return seen ? StepResult{} : failure("no log line so far contains \"" + text + "\"");
}

/// Moves the UI pointer to a screen position or over the middle of a named widget, then presses,
/// moves or releases it there.
StepResult runPointer(World& world, const ScriptStep& step) {
    const Json& v = step.json[scriptActionName(step.action)];
    Vector2 position;
    if (v.is_string()) {
        const std::string name = v.get<std::string>();
        GameObject* g = GameObject::find(name);
        // A missing object and an object without a RectTransform both end as null here and share
        // one message.
        const RectTransform* rect = g ? g->getComponent<RectTransform>() : nullptr;
        if (!rect) return failure("no active widget named '" + name + "' (an object with a RectTransform) to point at");
        position = rect->worldRect().center();
    } else {
        // Anything but a string is read as a pair, x first.
        position = Vector2(v[0].get<float>(), v[1].get<float>());
    }
    // The pointer belongs to the world's UI system, so a down, a move and an up given as separate
    // steps act on the same pointer.
    PointerInput& pointer = world.system<UiSystem>().pointer();
    if (step.action == ScriptAction::PointerDown) pointer.down(position);
    else if (step.action == ScriptAction::PointerMove) pointer.move(position);
    else pointer.up(position);
    return {};
}

}  // namespace

std::string scriptStepLabel(const ScriptStep& step) {
    std::ostringstream s;
    // The stream's default format gives six significant digits: 1.5 prints as 1.5 and 12.3456789
    // as 12.3457.
    s << "Script step " << step.index << " (" << scriptActionName(step.action) << " at " << step.at << " s)";
    return s.str();
}

// The order of the tests matters: whole numbers are handled before floats. When it returns false,
// out is left as it was and error completes a sentence begun by the caller, such as "arg" followed
// by "is out of the range of an int".
bool scriptValue(const Json& json, Value& out, std::string& error) {
    if (json.is_null()) {
        out = Value{};
    } else if (json.is_boolean()) {
        out = Value(json.get<bool>());
    } else if (json.is_number_integer()) {
        // Large unsigned numbers are compared as unsigned, since 18446744073709551615 read as a
        // signed 64-bit number would be -1 and pass the check.
        const bool outOfRange = json.is_number_unsigned()
                                    ? json.get<std::uint64_t>() > 2147483647u
                                    : (json.get<std::int64_t>() < -2147483648LL || json.get<std::int64_t>() > 2147483647LL);
        if (outOfRange) {
            error = "is out of the range of an int: " + json.dump();
            return false;
        }
        out = Value(static_cast<int>(json.get<std::int64_t>()));
    } else if (json.is_number_float()) {
        const double d = json.get<double>();
        // A float with no fraction becomes an int, so 2.0 is passed as 2 while 2.5 stays a float.
        // The size limit keeps the cast within an int's range: 1e10 is integral but stays a float.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 2147483647.0) out = Value(static_cast<int>(d));
        else out = Value(static_cast<float>(d));
    } else if (json.is_string()) {
        out = Value(json.get<std::string>());
    } else if (json.is_array() && json.size() == 3 && json[0].is_number() && json[1].is_number() && json[2].is_number()) {
        out = Value(Vector3(json[0].get<float>(), json[1].get<float>(), json[2].get<float>()));
    } else if (json.is_object() && json.size() == 1 && json.contains("object") && json["object"].is_string()) {
        // The lookup happens when the step runs, so the object may have been created by earlier
        // steps, but it must be active by then.
        GameObject* g = GameObject::find(json["object"].get<std::string>());
        if (!g) {
            error = "names no active object: " + json.dump();
            return false;
        }
        // The cast to Object* has the handle stored under the base type, not as a GameObject*.
        out = Value(static_cast<Object*>(g));
    } else {
        error = "must be a number, boolean, string, [x, y, z] or {\"object\": \"name\"}, got " + json.dump();
        return false;
    }
    return true;
}

// Catches up on all overdue steps in one call: with the clock at 0.7 s, steps at 0.5 and 0.6 both
// run now. It stops at the first step not yet due, so steps must be in time order for none to be
// held back.
void ScriptRunner::runDue(World& world) {
    const double now = world.timeState().unscaledTime;
    while (next_ < script_.steps().size() && script_.steps()[next_].at <= now + kTimeTolerance) {
        perform(world, script_.steps()[next_]);
        // Advanced after the step, so while the last step runs, and while the observer hears of
        // it, finished() is still false.
        ++next_;
    }
}

// Leaves the position at the end, so finished() is true afterwards and a second call reports
// nothing.
void ScriptRunner::failUnrun(std::string_view why) {
    for (; next_ < script_.steps().size(); ++next_) {
        report(script_.steps()[next_], failure("not run: " + std::string(why)));
    }
}

StepResult ScriptRunner::perform(World& world, const ScriptStep& step) {
    StepResult result;
    // Anything derived from std::exception, such as a JSON type error, fails this step alone;
    // other thrown types pass through to the caller.
    try {
        result = execute(world, step);
    } catch (const std::exception& e) {
        result = failure(e.what());
    }
    report(step, result);
    return result;
}

// The observer is called last, for successes as well, so failedSteps() already includes this step
// when it is told.
void ScriptRunner::report(const ScriptStep& step, const StepResult& result) {
    if (!result.ok) {
        ++failed_;
        log::error(scriptStepLabel(step) + ": " + result.reason);
    }
    if (observer_) observer_(step, result);
}

StepResult ScriptRunner::execute(World& world, const ScriptStep& step) {
    switch (step.action) {
        case ScriptAction::Key:
        case ScriptAction::KeyDown:
        case ScriptAction::KeyUp: return runKey(step);
        case ScriptAction::Press:
        case ScriptAction::Release:
        case ScriptAction::Tap: return runButton(step);
        case ScriptAction::Axis: return runAxis(step);
        case ScriptAction::Click: return runClick(world, step);
        case ScriptAction::Call: return runCall(world, step);
        case ScriptAction::Set: return runSet(world, step);
        case ScriptAction::LoadScene: return runLoadScene(step);
        case ScriptAction::Dump: return runDump(world, step);
        case ScriptAction::Expect: {
            // An empty answer means that the expectation holds; other text is the reason as it
            // stands.
            std::string why = checkExpectation(world, step.json["expect"]);
            return why.empty() ? StepResult{} : failure(std::move(why));
        }
        case ScriptAction::ExpectLog: return runExpectLog(step, log_);
        case ScriptAction::PointerDown:
        case ScriptAction::PointerMove:
        case ScriptAction::PointerUp: return runPointer(world, step);
    }
    // Reached only by an action value that none of the cases lists.
    return failure("unknown action");
}

}  // namespace engine

#include "engine/scene/script_runner.hpp"

#include <cmath>
#include <exception>
#include <functional>
#include <sstream>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_info.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/input/key_code.hpp"
#include "engine/scene/content_reference_reader.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/state_dump.hpp"
#include "engine/ui/execute_events.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {
namespace {

constexpr double kTimeTolerance = 1e-6;

std::string stepLabel(const ScriptStep& step) {
    std::ostringstream s;
    s << "Script step " << step.index << " (" << scriptActionName(step.action) << " at " << step.at << " s)";
    return s.str();
}

/// The components a call or set reaches: on the named object (of the named type, or every one that
/// has the member), or without an object the first active component of the type in the loaded scenes.
std::vector<Component*> findTargets(const Json& request, const std::function<bool(const Component&)>& hasMember,
                                    const std::string& member, std::string& error) {
    std::vector<Component*> out;
    const std::string type = request.contains("component") ? request["component"].get<std::string>() : std::string();
    if (request.contains("object")) {
        const std::string name = request["object"].get<std::string>();
        GameObject* g = GameObject::find(name);
        if (!g) {
            error = "no active object named '" + name + "'";
            return out;
        }
        for (const auto& c : g->components()) {
            if (type.empty() ? hasMember(*c) : c->typeName() == type) out.push_back(c.get());
        }
        if (out.empty()) {
            error = type.empty() ? "no component of '" + name + "' has " + member
                                 : "object '" + name + "' has no component " + type;
        }
    } else {
        for (Component* c : detail::allComponents(false)) {
            if (c->typeName() == type) {
                out.push_back(c);
                break;
            }
        }
        if (out.empty()) error = "no active component " + type + " in the loaded scenes";
    }
    if (!type.empty() && !out.empty() && !hasMember(*out.front())) {
        error = type + " has no " + member;
        out.clear();
    }
    return out;
}

void runKey(const ScriptStep& step, const std::string& label) {
    const std::string name = step.json[scriptActionName(step.action)].get<std::string>();
    std::optional<KeyCode> key = keyCodeFromName(name);
    if (!key) {
        log::error(label + ": unknown key '" + name + "'");
        return;
    }
    if (step.action == ScriptAction::Key) InputFeed::tapKey(*key);
    else if (step.action == ScriptAction::KeyDown) InputFeed::keyDown(*key);
    else InputFeed::keyUp(*key);
}

void runClick(World& world, const ScriptStep& step, const std::string& label) {
    const std::string name = step.json["click"].get<std::string>();
    GameObject* g = GameObject::find(name);
    if (!g) {
        log::error(label + ": no active object named '" + name + "' to click");
        return;
    }
    std::vector<Ref<Component>> buttons;
    for (const auto& c : g->components()) {
        if (c->type().method("click")) buttons.emplace_back(c.get());
    }
    if (buttons.empty()) {
        // Widgets without a click method (an inventory slot) take a pointer click, as a tap would give.
        if (ui::handlerInParents<IPointerClickHandler>(*g) != nullptr) {
            ui::click(*g);
            return;
        }
        log::error(label + ": object '" + name + "' has nothing to click (no component with a \"click\" method " +
                   "and no pointer-click handler)");
        return;
    }
    for (const Ref<Component>& b : buttons) {
        if (Component* c = b.get()) world.invoke(*c, "click", Value{}, true);
    }
}

void runCall(World& world, const ScriptStep& step, const std::string& label) {
    const Json& request = step.json["call"];
    const std::string method = request["method"].get<std::string>();
    Value arg;
    std::string error;
    if (request.contains("arg") && !scriptValue(request["arg"], arg, error)) {
        log::error(label + ": \"arg\" " + error);
        return;
    }
    std::vector<Component*> targets = findTargets(
        request, [&](const Component& c) { return c.type().method(method) != nullptr; }, "method " + method, error);
    if (targets.empty()) {
        log::error(label + ": " + error);
        return;
    }
    std::vector<Ref<Component>> refs(targets.begin(), targets.end());
    for (const Ref<Component>& r : refs) {
        if (Component* c = r.get()) world.invoke(*c, method, arg, true);
    }
}

void runSet(World& world, const ScriptStep& step, const std::string& label) {
    const Json& request = step.json["set"];
    const std::string field = request["field"].get<std::string>();
    std::string error;
    std::vector<Component*> targets = findTargets(
        request, [&](const Component& c) { return c.type().field(field) != nullptr; }, "field " + field, error);
    if (targets.empty()) {
        log::error(label + ": " + error);
        return;
    }
    ContentReferenceReader reader(nullptr, &SceneManager::assets());
    for (Component* c : targets) {
        const FieldInfo* f = c->type().field(field);
        std::string setError;
        bool ok = false;
        try {
            ok = f->set(c->type().self(c), request["value"], reader, setError);
        } catch (const std::exception& e) {
            setError = e.what();
        }
        if (!ok) {
            log::error(label + ": " + c->typeName() + "." + field + " of '" + c->gameObject().name() + "': " +
                       (setError.empty() ? "value not accepted" : setError));
            continue;
        }
        world.guarded(c, "onFieldsChanged", [&] { c->onFieldsChanged(); });
    }
}

/// Moves the UI pointer to a screen position or over the middle of a named widget, then presses,
/// moves or releases it there.
void runPointer(World& world, const ScriptStep& step, const std::string& label) {
    const Json& v = step.json[scriptActionName(step.action)];
    Vector2 position;
    if (v.is_string()) {
        const std::string name = v.get<std::string>();
        GameObject* g = GameObject::find(name);
        const RectTransform* rect = g ? g->getComponent<RectTransform>() : nullptr;
        if (!rect) {
            log::error(label + ": no active widget named '" + name + "' (an object with a RectTransform) to point at");
            return;
        }
        position = rect->worldRect().center();
    } else {
        position = Vector2(v[0].get<float>(), v[1].get<float>());
    }
    PointerInput& pointer = world.system<UiSystem>().pointer();
    if (step.action == ScriptAction::PointerDown) pointer.down(position);
    else if (step.action == ScriptAction::PointerMove) pointer.move(position);
    else pointer.up(position);
}

}  // namespace

bool scriptValue(const Json& json, Value& out, std::string& error) {
    if (json.is_null()) {
        out = Value{};
    } else if (json.is_boolean()) {
        out = Value(json.get<bool>());
    } else if (json.is_number_integer()) {
        out = Value(json.get<int>());
    } else if (json.is_number_float()) {
        const double d = json.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 2147483647.0) out = Value(static_cast<int>(d));
        else out = Value(static_cast<float>(d));
    } else if (json.is_string()) {
        out = Value(json.get<std::string>());
    } else if (json.is_array() && json.size() == 3 && json[0].is_number() && json[1].is_number() && json[2].is_number()) {
        out = Value(Vector3(json[0].get<float>(), json[1].get<float>(), json[2].get<float>()));
    } else if (json.is_object() && json.size() == 1 && json.contains("object") && json["object"].is_string()) {
        GameObject* g = GameObject::find(json["object"].get<std::string>());
        if (!g) {
            error = "names no active object: " + json.dump();
            return false;
        }
        out = Value(static_cast<Object*>(g));
    } else {
        error = "must be a number, boolean, string, [x, y, z] or {\"object\": \"name\"}, got " + json.dump();
        return false;
    }
    return true;
}

void ScriptRunner::runDue(World& world) {
    const double now = world.timeState().unscaledTime;
    while (next_ < script_.steps().size() && script_.steps()[next_].at <= now + kTimeTolerance) {
        perform(world, script_.steps()[next_]);
        ++next_;
    }
}

void ScriptRunner::perform(World& world, const ScriptStep& step) {
    const std::string label = stepLabel(step);
    const Json& v = step.json[scriptActionName(step.action)];
    try {
        switch (step.action) {
            case ScriptAction::Key:
            case ScriptAction::KeyDown:
            case ScriptAction::KeyUp: runKey(step, label); break;
            case ScriptAction::Press: InputFeed::pressButton(v.get<std::string>()); break;
            case ScriptAction::Release: InputFeed::releaseButton(v.get<std::string>()); break;
            case ScriptAction::Tap: InputFeed::tapButton(v.get<std::string>()); break;
            case ScriptAction::Axis: InputFeed::setAxis(v.get<std::string>(), step.json["value"].get<float>()); break;
            case ScriptAction::Click: runClick(world, step, label); break;
            case ScriptAction::Call: runCall(world, step, label); break;
            case ScriptAction::Set: runSet(world, step, label); break;
            case ScriptAction::LoadScene:
                if (v.is_number_integer()) SceneManager::loadScene(v.get<int>());
                else SceneManager::loadScene(v.get<std::string>());
                break;
            case ScriptAction::Dump: writeStateDump(world, v.get<std::string>()); break;
            case ScriptAction::PointerDown:
            case ScriptAction::PointerMove:
            case ScriptAction::PointerUp: runPointer(world, step, label); break;
        }
    } catch (const std::exception& e) {
        log::error(label + ": " + e.what());
    }
}

}  // namespace engine

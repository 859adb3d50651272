/*
 * Reads input scripts from JSON and checks them completely before any step is handed out. Loading
 * reads and parses the file; parsing then checks the top-level members, finds the single action of
 * each step, validates its arguments and sorts the steps by time. The first problem ends the work
 * with a message that names the step. Field paths used by expectations are split by a parser of
 * their own.
 */
#include "engine/scene/input_script.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/json.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/json.hpp"

namespace engine {
namespace {

struct ActionName {
    const char* name;
    ScriptAction action;
};

// Used in both directions: parse finds the action for a member name here, and scriptActionName
// finds the name for an action. A new action needs a row, because checkAction fetches the step's
// value by that name.
constexpr ActionName kActions[] = {
    {"key", ScriptAction::Key},         {"keyDown", ScriptAction::KeyDown}, {"keyUp", ScriptAction::KeyUp},
    {"press", ScriptAction::Press},     {"release", ScriptAction::Release}, {"tap", ScriptAction::Tap},
    {"axis", ScriptAction::Axis},       {"click", ScriptAction::Click},     {"call", ScriptAction::Call},
    {"set", ScriptAction::Set},         {"loadScene", ScriptAction::LoadScene}, {"dump", ScriptAction::Dump},
    {"pointerDown", ScriptAction::PointerDown}, {"pointerMove", ScriptAction::PointerMove},
    {"pointerUp", ScriptAction::PointerUp},
    {"expect", ScriptAction::Expect},   {"expectLog", ScriptAction::ExpectLog},
};

// The message in checkExpect for a missing comparison lists these names again, so change both
// together.
constexpr const char* kComparisons[] = {"equals", "near", "atLeast", "atMost", "contains"};

bool isComparison(const std::string& key) {
    return std::any_of(std::begin(kComparisons), std::end(kComparisons), [&](const char* c) { return key == c; });
}

bool isNumberList(const Json& v) {
    // The test for an empty list is needed because all_of is true for an empty range.
    return v.is_array() && !v.empty() && std::all_of(v.begin(), v.end(), [](const Json& e) { return e.is_number(); });
}

// Returns an empty string when all is well, otherwise a phrase that parse puts after the step
// number and the action name. Members are scanned first, so that later checks know there is
// exactly one comparison: {"field": "hp", "atLeast": 3} leaves "atLeast" in comparison, and adding
// "equals" would be refused.
std::string checkExpect(const Json& v) {
    if (!v.is_object()) return "expects an object";
    std::string comparison;
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& k = it.key();
        if (isComparison(k)) {
            if (!comparison.empty()) return "has more than one comparison (\"" + comparison + "\" and \"" + k + "\")";
            comparison = k;
        } else if (k != "object" && k != "component" && k != "field" && k != "count" && k != "tolerance") {
            return "has an unknown member \"" + k + "\"";
        }
    }
    if (comparison.empty()) return "needs one of \"equals\", \"near\", \"atLeast\", \"atMost\" or \"contains\"";
    // These must be known to be strings before "field" is read as one for parseFieldPath below.
    for (const char* name : {"object", "component", "field", "count"}) {
        if (v.contains(name) && (!v[name].is_string() || v[name].get<std::string>().empty())) {
            return std::string("\"") + name + "\" must be a name";
        }
    }
    if (v.contains("count")) {
        if (v.contains("object") || v.contains("component") || v.contains("field")) {
            return "\"count\" names the objects to count by itself; it takes no \"object\", \"component\" or \"field\"";
        }
    } else if (!v.contains("field")) {
        return "needs a \"field\" (or a \"count\" of objects)";
    } else if (!parseFieldPath(v["field"].get<std::string>())) {
        return "\"field\" must be a name followed by \".name\" or \"[index]\" parts, got \"" +
               v["field"].get<std::string>() + "\"";
    }
    // The scan found this key, so it exists; indexing a const JSON object with a missing key is
    // undefined. "equals" and "contains" take any value, since neither is checked further.
    const Json& expected = v[comparison];
    if (comparison == "near" && !expected.is_number() && !isNumberList(expected)) {
        return "\"near\" needs a number or a list of numbers";
    }
    if ((comparison == "atLeast" || comparison == "atMost") && !expected.is_number()) {
        return "\"" + comparison + "\" needs a number";
    }
    if (v.contains("tolerance")) {
        if (comparison != "near") return "\"tolerance\" goes with \"near\" only";
        const Json& t = v["tolerance"];
        if (!t.is_number() || !std::isfinite(t.get<double>()) || t.get<double>() < 0) {
            return "\"tolerance\" must be a number, 0 or more";
        }
    }
    return "";
}

/// A screen position [x, y] in pixels, or the name of a widget to point at.
bool isPointerTarget(const Json& v) {
    if (v.is_string()) return !v.get<std::string>().empty();
    // The size is tested before the elements are indexed.
    return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number() &&
           std::isfinite(v[0].get<double>()) && std::isfinite(v[1].get<double>());
}

// Requires that the step has the action's member, which parse has established by finding the
// action through it. The result follows the convention of checkExpect: empty means no problem.
std::string checkAction(ScriptAction action, const Json& step) {
    const Json& v = step[scriptActionName(action)];
    switch (action) {
        case ScriptAction::Key:
        case ScriptAction::KeyDown:
        case ScriptAction::KeyUp:
        case ScriptAction::Press:
        case ScriptAction::Release:
        case ScriptAction::Tap:
        case ScriptAction::Click:
        case ScriptAction::Dump:
            return v.is_string() && !v.get<std::string>().empty() ? "" : "expects a name";
        case ScriptAction::Axis:
            if (!v.is_string()) return "expects an axis name";
            // The value of an axis stands beside "axis" in the step itself, whereas "set" keeps
            // its value inside its own object.
            if (!step.contains("value") || !step["value"].is_number()) return "needs a numeric \"value\"";
            return "";
        case ScriptAction::LoadScene:
            return v.is_string() || v.is_number_integer() ? "" : "expects a scene name or build index";
        case ScriptAction::PointerDown:
        case ScriptAction::PointerMove:
        case ScriptAction::PointerUp:
            return isPointerTarget(v) ? "" : "expects a screen position [x, y] or a widget's name";
        case ScriptAction::ExpectLog:
            return v.is_string() && !v.get<std::string>().empty() ? "" : "expects the text of a log line";
        case ScriptAction::Expect: return checkExpect(v);
        case ScriptAction::Call:
        case ScriptAction::Set: {
            if (!v.is_object()) return "expects an object";
            const char* member = action == ScriptAction::Call ? "method" : "field";
            if (!v.contains(member) || !v[member].is_string()) return std::string("needs a \"") + member + "\" name";
            // Either one is enough, and both may be given.
            if (!v.contains("object") && !v.contains("component")) return "needs an \"object\" or a \"component\"";
            if (v.contains("object") && !v["object"].is_string()) return "\"object\" must be a name";
            if (v.contains("component") && !v["component"].is_string()) return "\"component\" must be a type name";
            if (action == ScriptAction::Set && !v.contains("value")) return "needs a \"value\"";
            for (auto it = v.begin(); it != v.end(); ++it) {
                const std::string& k = it.key();
                // The allowed members depend on the action: "arg" and "args" belong to "call",
                // "value" to "set". A "set" with "arg" is therefore refused by name.
                const bool known = k == "object" || k == "component" || k == member ||
                                   (action == ScriptAction::Call ? k == "arg" || k == "args" : k == "value");
                if (!known) return "has an unknown member \"" + k + "\"";
            }
            // Only "call" gets here with "args", as the loop above has refused it for "set". A
            // call with neither "arg" nor "args" is accepted.
            if (v.contains("args")) {
                if (v.contains("arg")) return "takes \"arg\" or \"args\", not both";
                if (!v["args"].is_array() || v["args"].size() > 2) return "\"args\" must be a list of at most two values";
            }
            return "";
        }
    }
    return "";
}

}  // namespace

const char* scriptActionName(ScriptAction action) {
    for (const ActionName& a : kActions) {
        if (a.action == action) return a.name;
    }
    return "?";
}

// Nothing partial gets out: each failure returns no script, whatever has been read by then.
// Optional members that are absent leave the script's defaults in place.
std::optional<InputScript> InputScript::parse(const Json& document, std::string& error) {
    if (!document.is_object() || !document.contains("steps") || !document["steps"].is_array()) {
        error = "an input script is an object with a \"steps\" list";
        return std::nullopt;
    }
    InputScript script;
    // Unknown members are errors, so a misspelt "frametime" is reported and not silently ignored.
    for (auto it = document.begin(); it != document.end(); ++it) {
        const std::string& key = it.key();
        if (key != "steps" && key != "scene" && key != "seed" && key != "frameTime" && key != "comment") {
            error = "unknown member \"" + key +
                    "\" (a script has \"scene\", \"seed\", \"frameTime\", \"steps\" and \"comment\")";
            return std::nullopt;
        }
    }
    if (document.contains("seed")) {
        const Json& seed = document["seed"];
        // The range is checked on the wide type before the cast to 32 bits, which would turn
        // 4294967296 into 0.
        if (!seed.is_number_integer() || seed.get<long long>() < 0 || seed.get<long long>() > 4294967295LL) {
            error = "\"seed\" must be a whole number from 0 to 4294967295";
            return std::nullopt;
        }
        script.seed_ = static_cast<std::uint32_t>(seed.get<long long>());
    }
    if (document.contains("frameTime")) {
        const Json& frameTime = document["frameTime"];
        // Anything but a number becomes 0 and fails the same range test. The test is written as a
        // negated "in range" so that a NaN, for which every comparison is false, is refused too.
        const double seconds = frameTime.is_number() ? frameTime.get<double>() : 0.0;
        if (!(seconds > 0.0 && seconds <= kMaxFrameTime)) {
            error = "\"frameTime\" must be seconds above 0 (at most 10)";
            return std::nullopt;
        }
        script.frameTime_ = static_cast<float>(seconds);
    }
    if (document.contains("scene")) {
        const Json& scene = document["scene"];
        // A build index is kept as text, so 2 becomes "2" and the script stores one string for all
        // forms.
        if (scene.is_string() && !scene.get<std::string>().empty()) script.scene_ = scene.get<std::string>();
        else if (scene.is_number_integer() && scene.get<long long>() >= 0) script.scene_ = std::to_string(scene.get<long long>());
        else {
            error = "\"scene\" must be a scene name, content path or build index";
            return std::nullopt;
        }
    }
    const Json& steps = document["steps"];
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Json& s = steps[i];
        // Steps are counted from 1 in messages, and the same number is stored with the step, so it
        // still tells the place in the file after sorting.
        const std::string where = "step " + std::to_string(i + 1);
        if (!s.is_object()) {
            error = where + " is not an object";
            return std::nullopt;
        }
        if (!s.contains("at") || !s["at"].is_number() || !std::isfinite(s["at"].get<double>()) || s["at"].get<double>() < 0) {
            error = where + " needs \"at\", seconds from the start (0 or more)";
            return std::nullopt;
        }
        std::optional<ScriptAction> action;
        for (auto it = s.begin(); it != s.end(); ++it) {
            const std::string& key = it.key();
            // "value" is skipped only in a step that has "axis". Beside "tap", for example, it
            // falls through to the lookup and is reported as an unknown member.
            if (key == "at" || key == "comment" || (key == "value" && s.contains("axis"))) continue;
            auto found = std::find_if(std::begin(kActions), std::end(kActions), [&](const ActionName& a) { return key == a.name; });
            if (found == std::end(kActions)) {
                error = where + " has an unknown member \"" + key + "\"";
                return std::nullopt;
            }
            if (action) {
                error = where + " has more than one action";
                return std::nullopt;
            }
            action = found->action;
        }
        if (!action) {
            error = where + " has no action";
            return std::nullopt;
        }
        if (std::string problem = checkAction(*action, s); !problem.empty()) {
            // The phrase completes a sentence, for example: step 3: "axis" needs a numeric
            // "value".
            error = where + ": \"" + scriptActionName(*action) + "\" " + problem;
            return std::nullopt;
        }
        script.steps_.push_back(ScriptStep{s["at"].get<double>(), *action, s, static_cast<int>(i + 1)});
    }
    // The sort must be stable, so that steps with the same time keep their order in the file, such
    // as a press followed by an expectation. Times 2, 1, 1 come out as steps 2, 3, 1.
    std::stable_sort(script.steps_.begin(), script.steps_.end(),
                     [](const ScriptStep& a, const ScriptStep& b) { return a.at < b.at; });
    return script;
}

// Splits a path into names and indices. A name has index -1 and an index has an empty name:
// "items[2].name" gives ("items", -1), ("", 2), ("name", -1). A path must begin with a name, so
// "[0]" is refused, as is an empty string.
std::optional<std::vector<FieldPathPart>> parseFieldPath(const std::string& path) {
    std::vector<FieldPathPart> parts;
    std::size_t i = 0;
    auto isNameChar = [](char c) { return c != '.' && c != '[' && c != ']'; };
    // Advances the shared position i past the name. An empty name fails, which refuses "a..b" and
    // a trailing dot as in "a.".
    auto readName = [&]() -> std::optional<std::string> {
        const std::size_t start = i;
        while (i < path.size() && isNameChar(path[i])) ++i;
        if (i == start) return std::nullopt;
        return path.substr(start, i - start);
    };
    std::optional<std::string> first = readName();
    if (!first) return std::nullopt;
    parts.push_back(FieldPathPart{*first, -1});
    while (i < path.size()) {
        if (path[i] == '.') {
            ++i;
            std::optional<std::string> name = readName();
            if (!name) return std::nullopt;
            parts.push_back(FieldPathPart{*name, -1});
        } else if (path[i] == '[') {
            const std::size_t start = ++i;
            while (i < path.size() && path[i] >= '0' && path[i] <= '9') ++i;
            // Refuses "[]", an unclosed "[3" and anything but digits, signs included. The end of
            // the string is tested before path[i] is read. The limit of nine digits keeps the
            // largest index at 999999999, which fits a 32-bit int, so stoi cannot throw.
            if (i == start || i >= path.size() || path[i] != ']' || i - start > 9) return std::nullopt;
            parts.push_back(FieldPathPart{{}, std::stoi(path.substr(start, i - start))});
            ++i;
        } else {
            // Reached for a stray ']' or for text directly after an index, as in "a[0]b".
            return std::nullopt;
        }
    }
    return parts;
}

std::optional<InputScript> InputScript::load(const std::string& file, std::string& error) {
    std::optional<std::string> text = files::readText(file);
    if (!text) {
        error = "input script '" + file + "' is missing or unreadable";
        return std::nullopt;
    }
    std::string parseError;
    std::optional<Json> doc = parseJson(*text, &parseError);
    if (!doc) {
        error = "input script '" + file + "' is not valid JSON: " + parseError;
        return std::nullopt;
    }
    std::optional<InputScript> script = parse(*doc, error);
    // parse knows nothing of the file, so its name is put in front here: input script 'jump.json':
    // step 2 has no action.
    if (!script) error = "input script '" + file + "': " + error;
    return script;
}

}  // namespace engine

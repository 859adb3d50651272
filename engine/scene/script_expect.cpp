/*
 * Evaluates one expect step: a value is taken from the loaded world as JSON, compared with what
 * the step asks for, and answered with empty text or a sentence that says what differed.
 * checkExpectation either counts matching objects or calls observeField, which picks a root value
 * and lets follow walk the rest of the field path. The value then meets the first relation present
 * among equals, near, atLeast and atMost, with contains as what remains. Members of the step are
 * read without checks of their own, so the step must have passed InputScript::parse first.
 */
#include "engine/scene/script_expect.hpp"

#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/input_script.hpp"
#include "engine/scene/state_dump.hpp"

namespace engine {
namespace {

// Used when a near step gives no tolerance. The limit is inclusive and absolute.
constexpr double kDefaultTolerance = 0.01;
// In bytes, the ellipsis included: a longer value keeps its first 157 and gains three dots.
constexpr std::size_t kShownLength = 160;

// A text without a slash is compared with the object's own name at any depth; one with a slash
// must equal the whole path. A single leading slash is dropped, so "/Player" asks for the path
// "Player" and skips a child of that name. An empty text returns at the first test, which keeps
// front() off an empty view.
bool matches(const GameObject& g, std::string_view nameOrPath) {
    if (nameOrPath.find('/') == std::string_view::npos) return g.name() == nameOrPath;
    if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    return g.transform().path() == nameOrPath;
}

std::string shown(const Json& v) {
    // The replace handler substitutes invalid UTF-8; the default one would throw while a failure
    // message is being built.
    std::string s = v.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (s.size() > kShownLength) s = s.substr(0, kShownLength - 3) + "...";
    return s;
}

bool sameNumber(const Json& a, const Json& b) {
    // fields hold 32-bit floats: 0.1 in a script is the field's 0.1f
    if (a.is_number_float() || b.is_number_float()) {
        return static_cast<float>(a.get<double>()) == static_cast<float>(b.get<double>());
    }
    // The JSON parser stores 3 as unsigned, while a C++ int becomes a signed number, so equal
    // values can differ in kind. Only the same kind can be compared directly.
    if (a.is_number_unsigned() == b.is_number_unsigned()) {
        return a.is_number_unsigned() ? a.get<std::uint64_t>() == b.get<std::uint64_t>()
                                      : a.get<std::int64_t>() == b.get<std::int64_t>();
    }
    const Json& s = a.is_number_unsigned() ? b : a;
    const Json& u = a.is_number_unsigned() ? a : b;
    // The sign is tested before the cast, because -1 would wrap to 18446744073709551615 and equal
    // that unsigned value.
    return s.get<std::int64_t>() >= 0 && static_cast<std::uint64_t>(s.get<std::int64_t>()) == u.get<std::uint64_t>();
}

// Recurses so that numbers nested in lists and objects also get sameNumber's float rule, which a
// plain == on the outer value would bypass. List order matters, object key order does not.
bool sameValue(const Json& a, const Json& b) {
    if (a.is_number() && b.is_number()) return sameNumber(a, b);
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!sameValue(a[i], b[i])) return false;
        }
        return true;
    }
    if (a.is_object() && b.is_object()) {
        // With equal sizes, finding every key of a in b proves the key sets are the same, so b
        // needs no pass of its own.
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(); it != a.end(); ++it) {
            auto other = b.find(it.key());
            if (other == b.end() || !sameValue(it.value(), *other)) return false;
        }
        return true;
    }
    // Left here are strings, booleans, null and pairs of different kinds; true and 1 are not
    // equal.
    return a == b;
}

// Lists are compared element by element, not by distance: with 0.01, [1, 2] is near [1.005, 1.995]
// because each element is off by 0.005. Lists of different length and values other than numbers or
// lists are never near.
bool near(const Json& actual, const Json& expected, double tolerance) {
    if (actual.is_number() && expected.is_number()) {
        return std::fabs(actual.get<double>() - expected.get<double>()) <= tolerance;
    }
    if (!actual.is_array() || !expected.is_array() || actual.size() != expected.size()) return false;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (!near(actual[i], expected[i], tolerance)) return false;
    }
    return true;
}

/// Follows the parts after the first into a dumped value; vectors also answer .x .y .z .w.
std::optional<Json> follow(Json value, const std::vector<FieldPathPart>& parts, std::string& error) {
    // Grows with each part followed, so an error names the prefix that was reached and the value
    // found there.
    std::string at = parts.front().member;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const FieldPathPart& p = parts[i];
        int index = p.index;
        // A negative index marks a member part. On a list [1, 2, 3], "y" is found at 1 and yields
        // 2; on a two-element list "z" stays a member name and ends in the error below.
        if (index < 0 && value.is_array() && value.size() >= 2 && value.size() <= 4 && p.member.size() == 1) {
            const std::size_t axis = std::string_view("xyzw").find(p.member[0]);
            if (axis != std::string_view::npos && axis < value.size()) index = static_cast<int>(axis);
        }
        if (index >= 0) {
            if (!value.is_array() || static_cast<std::size_t>(index) >= value.size()) {
                error = at + " is " + shown(value) + ", which has no element " + std::to_string(index);
                return std::nullopt;
            }
            // The element lives inside value, so it is copied out before value is replaced.
            Json next = value[static_cast<std::size_t>(index)];
            value = std::move(next);
            at += p.index >= 0 ? "[" + std::to_string(index) + "]" : "." + p.member;
        } else {
            if (!value.is_object() || !value.contains(p.member)) {
                error = at + " is " + shown(value) + ", which has no member '" + p.member + "'";
                return std::nullopt;
            }
            Json next = value[p.member];
            value = std::move(next);
            at += "." + p.member;
        }
    }
    return value;
}

Component* firstComponent(const GameObject& g, const std::string& type) {
    for (const auto& c : g.components()) {
        if (c->typeName() == type) return c.get();
    }
    return nullptr;
}

/// The first active component of the type in the loaded scenes, else the first inactive one.
Component* findComponentForCheck(const std::string& type) {
    // The second pass is reached only when no active component matched.
    for (bool includeInactive : {false, true}) {
        for (Component* c : detail::allComponents(includeInactive)) {
            if (c->typeName() == type) return c;
        }
    }
    return nullptr;
}

std::string joinedKeys(const Json& object) {
    std::string out;
    for (auto it = object.begin(); it != object.end(); ++it) out += (out.empty() ? "" : ", ") + it.key();
    return out;
}

/// The observed value and the words that name it in a failure.
struct Observed {
    // Empty when the read failed, and then error holds the reason.
    std::optional<Json> value;
    std::string subject;
    std::string error;
};

Observed observeField(World& world, const Json& e) {
    Observed o;
    const std::string field = e["field"].get<std::string>();
    // Dereferenced without a test: the path must already have been accepted when the script was
    // parsed.
    const std::vector<FieldPathPart> parts = *parseFieldPath(field);
    const std::string& first = parts.front().member;
    Component* component = nullptr;
    std::optional<Json> root;
    if (e.contains("object")) {
        const std::string name = e["object"].get<std::string>();
        GameObject* g = findObjectForCheck(world, name);
        if (!g) {
            o.error = "no object named '" + name + "' in the loaded scenes";
            return o;
        }
        if (e.contains("component")) {
            component = firstComponent(*g, e["component"].get<std::string>());
            if (!component) {
                o.error = "object '" + name + "' has no component " + e["component"].get<std::string>();
                return o;
            }
        } else {
            // Without a component, the path starts at the object's own members, as objectMembers
            // lists them.
            Json members = objectMembers(*g);
            o.subject = "'" + name + "' " + field;
            if (!members.contains(first)) {
                o.error = "objects have no member '" + first + "' (they have " + joinedKeys(members) + ")";
                return o;
            }
            root = members[first];
        }
    } else if (e.contains("component")) {
        const std::string type = e["component"].get<std::string>();
        component = findComponentForCheck(type);
        if (!component) {
            o.error = "no component " + type + " in the loaded scenes";
            return o;
        }
    } else {
        Json header = dumpHeader(world);
        o.subject = "the " + field;
        if (!header.contains(first)) {
            o.error = "without an object or a component, a check reads " + joinedKeys(header) + ", not '" + first + "'";
            return o;
        }
        root = header[first];
    }
    if (component) {
        o.subject = component->typeName() + "." + field + " of '" + component->gameObject().name() + "'";
        // A registered field called "enabled" wins over the built-in reading below, which reports
        // true for components that are not Behaviours.
        if (const FieldInfo* f = component->type().field(first)) {
            try {
                root = fieldDump(*component, *f);
            } catch (const std::exception& ex) {
                o.error = o.subject + " could not be read: " + ex.what();
                return o;
            }
        } else if (first == "enabled") {
            const auto* b = dynamic_cast<const Behaviour*>(component);
            root = b ? b->enabled() : true;
        } else {
            o.error = component->typeName() + " has no field " + first;
            return o;
        }
    }
    // Each branch that gets this far has set root from the first part, so follow starts at the
    // second.
    o.value = follow(std::move(*root), parts, o.error);
    if (!o.value) o.error = o.subject + ": " + o.error;
    return o;
}

}  // namespace

GameObject* findObjectForCheck(World& world, std::string_view nameOrPath) {
    GameObject* inactive = nullptr;
    for (const auto& owned : world.objects()) {
        GameObject& g = *owned;
        // Objects of dormant scenes do not count as loaded, here and in the count check.
        if (g.scene().isDormant() || !matches(g, nameOrPath)) continue;
        if (g.activeInHierarchy()) return &g;
        // The scan goes on, since a later active object outranks this one; only the first inactive
        // match is kept.
        if (!inactive) inactive = &g;
    }
    return inactive;
}

std::string checkExpectation(World& world, const Json& e) {
    Observed o;
    if (e.contains("count")) {
        const std::string name = e["count"].get<std::string>();
        // Inactive objects are counted too. Zero is an ordinary result, so a count that equals 0
        // checks that an object is absent.
        int n = 0;
        for (const auto& owned : world.objects()) {
            if (!owned->scene().isDormant() && matches(*owned, name)) ++n;
        }
        o.value = n;
        o.subject = "the number of objects named '" + name + "'";
    } else {
        o = observeField(world, e);
        if (!o.value) return o.error;
    }
    const Json& actual = *o.value;
    auto failed = [&](const std::string& expected) { return o.subject + " is " + shown(actual) + ", expected " + expected; };
    if (e.contains("equals")) {
        return sameValue(actual, e["equals"]) ? "" : failed(shown(e["equals"]));
    }
    if (e.contains("near")) {
        const double tolerance = e.contains("tolerance") ? e["tolerance"].get<double>() : kDefaultTolerance;
        return near(actual, e["near"], tolerance) ? "" : failed("within " + shown(Json(tolerance)) + " of " + shown(e["near"]));
    }
    // Both bounds are inclusive, and the first one present decides the result. A value that is not
    // a number fails instead of being converted.
    for (const char* bound : {"atLeast", "atMost"}) {
        if (!e.contains(bound)) continue;
        const bool lower = std::string_view(bound) == "atLeast";
        const std::string expected = std::string(lower ? "at least " : "at most ") + shown(e[bound]);
        if (!actual.is_number()) return failed(expected);
        const double a = actual.get<double>();
        const double b = e[bound].get<double>();
        return (lower ? a >= b : a <= b) ? "" : failed(expected);
    }
    // Text is searched for a substring, a list for one element equal under sameValue, so a 0.1f in
    // a list matches 0.1 in the script.
    const Json& part = e["contains"];
    const std::string expected = "it to contain " + shown(part);
    if (actual.is_string()) {
        return part.is_string() && actual.get<std::string>().find(part.get<std::string>()) != std::string::npos ? ""
                                                                                                               : failed(expected);
    }
    if (actual.is_array()) {
        for (const Json& element : actual) {
            if (sameValue(element, part)) return "";
        }
        return failed(expected);
    }
    return failed(expected + ", but it is neither text nor a list");
}

}  // namespace engine

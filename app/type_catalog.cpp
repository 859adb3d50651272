/*
 * Turns the type registry into text: a sorted list of component names, or one type's fields,
 * methods and sequences. The registry is only read, so what is registered before the call decides
 * what can be found. For a component's default values, one instance is also built in a throwaway
 * world, which lives until describeType returns. A name the registry does not find leads to a
 * case-blind search for suggestions instead.
 */
#include "app/type_catalog.hpp"

#include <algorithm>
#include <cctype>
#include <exception>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/state_dump.hpp"

namespace narei {
namespace {

// Counts bytes of JSON, the closing dots included.
constexpr std::size_t kShownDefault = 100;
constexpr std::size_t kSuggestions = 12;

// std::tolower is undefined for negative values, and a plain char holding a non-ASCII byte can be
// one; hence the unsigned char.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string arguments(const engine::MethodInfo& m) {
    if (m.arity == 0) return "()";
    std::string out = "(" + std::string(engine::valueKindName(m.argument));
    if (m.arity == 2) out += ", " + std::string(engine::valueKindName(m.secondArgument));
    return out + ")";
}

std::string shown(const engine::Json& value) {
    // Indent -1 keeps the value on one line. The replace handler swaps invalid UTF-8 for a
    // substitute character, where the default handler would throw.
    std::string s = value.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
    // A text of 100 bytes stays whole; one of 101 is cut to 97 plus three dots, 100 again.
    if (s.size() > kShownDefault) s = s.substr(0, kShownDefault - 3) + "...";
    return s;
}

/// A fresh component of the type on an object of a scratch world, whose lifecycle is held so that
/// no hook of the component runs; its fields then read their defaults.
struct DefaultInstance {
    engine::World world;
    engine::Component* component = nullptr;

    explicit DefaultInstance(const engine::TypeDescriptor& type) {
        // Comes before anything is created: a hold set later could miss hooks that adding a
        // component sets off.
        world.holdLifecycle();
        engine::GameObject& g = world.createObject("Defaults");
        // An object already has its Transform, so that one is used and no second is added. A type
        // without a create function leaves the pointer null, and its fields are then listed
        // without defaults.
        if (type.type() == std::type_index(typeid(engine::Transform))) component = &g.transform();
        else if (type.create()) component = g.addComponent(type);
    }
};

}  // namespace

std::string listComponentTypes() {
    std::vector<std::string> names;
    for (const engine::TypeDescriptor* d : engine::TypeRegistry::all()) {
        if (d->isComponent()) names.push_back(d->name());
    }
    // std::unique drops only neighbours that are equal, so the sort has to come first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::string out;
    for (const std::string& n : names) out += n + "\n";
    return out;
}

bool describeType(const std::string& name, std::string& text) {
    const engine::TypeDescriptor* type = engine::TypeRegistry::find(name);
    if (!type) {
        text = "No registered type is named '" + name + "'.";
        std::vector<std::string> close;
        for (const engine::TypeDescriptor* d : engine::TypeRegistry::all()) {
            // Records are searched too, not just components. With both sides lowered, "FORM" would
            // match a type named Transform.
            if (lower(d->name()).find(lower(name)) != std::string::npos) close.push_back(d->name());
        }
        // Sorted before the cut, so the names kept are the first alphabetically, not the first
        // registered.
        std::sort(close.begin(), close.end());
        if (close.size() > kSuggestions) close.resize(kSuggestions);
        if (!close.empty()) {
            text += " Close names:";
            for (const std::string& c : close) text += " " + c;
            text += ".";
        }
        text += " (narei --list-types lists every component type.)\n";
        return false;
    }

    // Stays empty for a record. It is declared out here because the field loop below still reads
    // from the component.
    std::optional<DefaultInstance> instance;
    if (type->isComponent()) {
        // the scratch world's own lines (a component that complains without its scene) are not the answer
        engine::log::setMinimumLevel(engine::LogLevel::Error);
        instance.emplace(*type);
        engine::log::setMinimumLevel(engine::LogLevel::Info);
    }

    text = type->name() + (type->isComponent() ? " (component)" : " (record)") + "\n";
    text += "fields (name: type = default; \"saved\": saves store it by name):\n";
    if (type->fields().empty()) text += "  none\n";
    for (const engine::FieldInfo& f : type->fields()) {
        text += "  " + f.name + ": " + (f.typeName ? f.typeName() : std::string("?"));
        if (instance && instance->component) {
            try {
                // A field whose reading throws loses only its default; the listing goes on with
                // the next one.
                text += " = " + shown(engine::fieldDump(*instance->component, f));
            } catch (const std::exception&) {
                text += " = (unreadable without a scene)";
            }
        }
        if (f.saveable) text += " (saved)";
        text += "\n";
    }
    text += "methods (call with \"arg\", or \"args\": [a, b] for two):\n";
    if (type->methods().empty()) text += "  none\n";
    for (const engine::MethodInfo& m : type->methods()) text += "  " + m.name + arguments(m) + "\n";
    text += "sequences (started by name):\n";
    if (type->sequences().empty()) text += "  none\n";
    for (const engine::SequenceInfo& s : type->sequences()) {
        text += "  " + s.name + (s.argument == engine::ValueKind::None ? "()" : "(" + std::string(engine::valueKindName(s.argument)) + ")") + "\n";
    }
    return true;
}

}  // namespace narei

/*
 * Keeps the process-wide registry of type descriptors, which insert fills and which is searched by
 * name or by C++ type. Around it are the readable type names used when a type is not registered,
 * the plain ways of writing object and asset references as text, and the conversion between JSON
 * and float groups. The field codec templates are instantiated at the end for the common field
 * types.
 */
#include "engine/core/type_info.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>

#include "engine/core/asset.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

// Both maps point into the deque, which leaves existing elements in place when it grows at the
// end; a vector would move them and leave the pointers dangling.
struct Registry {
    std::deque<TypeDescriptor> descriptors;  // stable addresses
    std::unordered_map<std::string, TypeDescriptor*> byName;
    std::unordered_map<std::type_index, TypeDescriptor*> byType;
};

Registry& registry() {
    // Built on first use, so types can be registered from static initialisers in any order.
    static Registry r;
    return r;
}

// A linear search that returns a pointer into the list itself, so the result lasts only as long as
// that element stays in place.
template <class List>
auto findNamed(const List& list, std::string_view name) -> decltype(&list.front()) {
    for (const auto& e : list) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

}  // namespace

std::string detail::demangle(const char* mangled) {
    int status = 0;
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string s = (status == 0 && out) ? out : mangled;
    // The demangler allocates its result with malloc, so it is freed here after the copy; free
    // accepts the null left by a failure, in which case the mangled name is returned.
    std::free(out);
    return s;
}

std::string detail::typeNameOf(std::type_index type, const char* mangled) {
    if (const TypeDescriptor* d = TypeRegistry::find(type)) return d->name();
    std::string n = demangle(mangled);
    // drop the namespaces of the type itself, not of its template arguments
    const std::size_t angle = n.find('<');
    // Searching backwards from the bracket turns "a::Box<b::Item>" into "Box<b::Item>"; a search
    // from the end would stop inside the argument.
    const std::size_t scope = n.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    return scope == std::string::npos ? n : n.substr(scope + 2);
}

const FieldInfo* TypeDescriptor::field(std::string_view name) const { return findNamed(fields_, name); }
const MethodInfo* TypeDescriptor::method(std::string_view name) const { return findNamed(methods_, name); }
const SequenceInfo* TypeDescriptor::sequence(std::string_view name) const { return findNamed(sequences_, name); }

const TypeDescriptor* TypeRegistry::find(std::string_view name) {
    auto& r = registry();
    auto it = r.byName.find(std::string(name));
    return it == r.byName.end() ? nullptr : it->second;
}

const TypeDescriptor* TypeRegistry::find(std::type_index type) {
    auto& r = registry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

// Lists descriptors in order of registration, including those whose name was already taken.
std::vector<const TypeDescriptor*> TypeRegistry::all() {
    std::vector<const TypeDescriptor*> out;
    for (const TypeDescriptor& d : registry().descriptors) out.push_back(&d);
    return out;
}

TypeDescriptor& TypeRegistry::insert(std::string name, std::type_index type) {
    auto& r = registry();
    r.descriptors.emplace_back();
    TypeDescriptor& d = r.descriptors.back();
    // The index is the position in the deque, starting at 0, so it matches the order of all().
    d.index_ = static_cast<std::uint32_t>(r.descriptors.size() - 1);
    d.name_ = name;
    d.type_ = type;
    // Inserting a type again points this entry at the newest descriptor, whereas a name stays with
    // its first. A descriptor refused its name is still found by type.
    r.byType[type] = &d;
    // the first type registered under a name keeps it: scene files and saves already mean that one
    auto [it, added] = r.byName.emplace(name, &d);
    if (!added) {
        log::error("Type name '" + name + "' is already registered for " + detail::demangle(it->second->type().name()) +
                   "; " + detail::demangle(type.name()) + " is not registered under it.");
    }
    return d;
}

Json PathReferenceWriter::writeObject(const Object* object) const {
    if (!object) return nullptr;
    if (auto* g = dynamic_cast<const GameObject*>(object)) return g->transform().path();
    // A component is written as the path of its game object, so two components on one object give
    // the same text.
    if (auto* c = dynamic_cast<const Component*>(object)) return c->gameObject().transform().path();
    if (auto* a = dynamic_cast<const Asset*>(object)) return a->assetPath().empty() ? a->name() : a->assetPath();
    return object->name();
}

Json PathReferenceWriter::writeAsset(const Asset* asset) const {
    if (!asset) return nullptr;
    return asset->assetPath().empty() ? asset->name() : asset->assetPath();
}

// The result is null either way; only the error text tells a refused reference from a valid JSON
// null, which leaves it untouched.
Object* NullReferenceReader::readObject(const Json& value, std::string& error) {
    if (!value.is_null()) error = "object references cannot be read here";
    return nullptr;
}

std::shared_ptr<Asset> NullReferenceReader::readAsset(const Json& value, std::string& error) {
    if (!value.is_null()) error = "asset references cannot be read here";
    return nullptr;
}

// Takes an array of exactly count numbers or an object with some of the names. Everything is
// checked before the first write, so out is unchanged on failure. With names x, y and z, {"y": 2}
// sets only out[1], and an empty object succeeds without changing anything.
bool detail::floatsFromJson(const Json& json, float* out, int count, const char* const* names, std::string& error) {
    if (json.is_array()) {
        if (static_cast<int>(json.size()) != count) {
            error = "expected " + std::to_string(count) + " numbers";
            return false;
        }
        for (int i = 0; i < count; ++i) {
            if (!json[static_cast<std::size_t>(i)].is_number()) {
                error = "expected numbers";
                return false;
            }
        }
        for (int i = 0; i < count; ++i) out[i] = json[static_cast<std::size_t>(i)].get<float>();
        return true;
    }
    if (json.is_object()) {
        for (auto it = json.begin(); it != json.end(); ++it) {
            bool known = false;
            for (int i = 0; i < count; ++i) known = known || it.key() == names[i];
            if (!known || !it.value().is_number()) {
                error = "unexpected member \"" + it.key() + "\"";
                return false;
            }
        }
        for (int i = 0; i < count; ++i) {
            if (json.contains(names[i])) out[i] = json[names[i]].get<float>();
        }
        return true;
    }
    error = "expected an array of " + std::to_string(count) + " numbers";
    return false;
}

Json detail::floatsToJson(const float* values, int count) {
    Json arr = Json::array();
    for (int i = 0; i < count; ++i) arr.push_back(values[i]);
    return arr;
}

// The macro is variadic so that a type containing a comma, such as a map with two arguments, is
// passed on whole.
#define NAREI_FIELD_CODECS(...)                                                       \
    template Json fieldToJson<__VA_ARGS__>(const __VA_ARGS__&, const ReferenceWriter&); \
    template bool fieldFromJson<__VA_ARGS__>(__VA_ARGS__&, const Json&, ReferenceReader&, std::string&);
NAREI_COMMON_FIELD_TYPES(NAREI_FIELD_CODECS)
#undef NAREI_FIELD_CODECS
template bool detail::integerFromJson<int>(int&, const Json&, std::string&);
template bool detail::integerFromJson<unsigned>(unsigned&, const Json&, std::string&);

}  // namespace engine

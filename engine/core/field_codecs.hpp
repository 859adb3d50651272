// How a type table's fields turn into JSON and back: include in the sources that define describe().
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

namespace detail {
template <class T>
struct FieldCodecs {};

// `out` goes both ways: callers fill it with the field's current numbers first and copy it back
// only on success, so a failed read leaves the field unchanged.
bool floatsFromJson(const Json& json, float* out, int count, const char* const* names, std::string& error);
Json floatsToJson(const float* values, int count);

/// A whole JSON number (or a float with no fraction) into an integer type. The range is checked
/// before any cast: an out-of-range float-to-integer cast is undefined, and a narrowing integer cast
/// would quietly give another value.
template <class I>
bool integerFromJson(I& value, const Json& json, std::string& error) {
    using Limits = std::numeric_limits<I>;
    bool inRange = false;
    // Tested first because is_number_integer() is also true for unsigned numbers, and one above
    // the int64 maximum would not survive the int64 read in the next branch.
    if (json.is_number_unsigned()) {
        const std::uint64_t v = json.get<std::uint64_t>();
        inRange = v <= static_cast<std::uint64_t>(Limits::max());
        if (inRange) value = static_cast<I>(v);
    } else if (json.is_number_integer()) {
        const std::int64_t v = json.get<std::int64_t>();
        // The unsigned case compares as uint64 once v is known to be 0 or more. Casting the
        // maximum of a 64-bit unsigned type to int64 would give -1 and refuse every value.
        if constexpr (Limits::is_signed) inRange = v >= static_cast<std::int64_t>(Limits::min()) && v <= static_cast<std::int64_t>(Limits::max());
        else inRange = v >= 0 && static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(Limits::max());
        if (inRange) value = static_cast<I>(v);
    } else if (json.is_number_float()) {
        const double d = json.get<double>();
        // 3.0 passes and 3.5 does not. An infinity equals its own trunc, so it gets through here
        // and is turned away by the range test below.
        if (!(d == std::trunc(d))) {  // also NaN
            error = "expected an integer";
            return false;
        }
        // [-2^digits, 2^digits) for signed types, [0, 2^digits) for unsigned ones: both ends are exact doubles.
        const double end = std::ldexp(1.0, Limits::digits);
        // For int, digits is 31 and end is 2147483648.0, so 2147483647.0 is accepted and
        // 2147483648.0 is not. The upper test is strict because the maximum of a 64-bit type has
        // no exact double, while the power of two just above it does.
        inRange = d < end && d >= (Limits::is_signed ? -end : 0.0);
        if (inRange) value = static_cast<I>(d);
    } else {
        error = "expected an integer";
        return false;
    }
    // `value` is written only when in range, so after a failure it still holds what it had.
    if (!inRange) {
        error = json.dump() + " is out of range (" + std::to_string(Limits::min()) + " to " + std::to_string(Limits::max()) + ")";
    }
    return inRange;
}
}  // namespace detail

// Picks the encoding from the field's type at compile time and calls itself for the elements of
// vectors and arrays. The writer travels along unchanged, as references and assets may sit at any
// depth.
template <class T>
Json fieldToJson(const T& value, const ReferenceWriter& writer) {
    if constexpr (std::is_same_v<T, bool>) return value;
    else if constexpr (std::is_enum_v<T>) {
        std::string_view n = enumName(value);
        // A value without a registered name is written as its number, which fieldFromJson accepts
        // back for enumerations.
        if (!n.empty()) return std::string(n);
        return static_cast<long long>(value);
    } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) return value;
    else if constexpr (std::is_same_v<T, std::string>) return value;
    else if constexpr (std::is_same_v<T, Vector2>) { const float v[] = {value.x, value.y}; return detail::floatsToJson(v, 2); }
    else if constexpr (std::is_same_v<T, Vector3>) { const float v[] = {value.x, value.y, value.z}; return detail::floatsToJson(v, 3); }
    else if constexpr (std::is_same_v<T, Vector4>) { const float v[] = {value.x, value.y, value.z, value.w}; return detail::floatsToJson(v, 4); }
    else if constexpr (std::is_same_v<T, Quaternion>) { const float v[] = {value.x, value.y, value.z, value.w}; return detail::floatsToJson(v, 4); }
    else if constexpr (std::is_same_v<T, Color>) { const float v[] = {value.r, value.g, value.b, value.a}; return detail::floatsToJson(v, 4); }
    else if constexpr (IsRef<T>::value) return writer.writeObject(value.get());
    else if constexpr (IsSharedPtr<T>::value) {
        using U = typename IsSharedPtr<T>::Element;
        static_assert(std::is_base_of_v<Asset, U>, "shared fields must hold assets");
        return writer.writeAsset(value.get());
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
        Json arr = Json::array();
        for (const auto& e : value) arr.push_back(fieldToJson(e, writer));
        return arr;
    } else if constexpr (Describable<T>) {
        const TypeDescriptor& d = TypeRegistry::get<T>();
        Json obj = Json::object();
        // Keys are the names the type's table gives its fields, the same ones fieldFromJson looks
        // up with d.field().
        for (const FieldInfo& f : d.fields()) obj[f.name] = f.get(&value, writer);
        return obj;
    } else {
        // The condition depends on T, so it fails only when this branch is instantiated for an
        // unsupported type, not when the header is parsed.
        static_assert(sizeof(T) == 0, "unsupported field type");
    }
}

// Returns true when the whole JSON value was taken. `error` should be empty on entry: the
// reference and asset branches tell "none" from "failed" by it, and the container branches keep
// the first text they find in it. Plain values are left alone on failure, but containers and
// described types keep the parts that could be read, so false does not mean that nothing changed.
template <class T>
bool fieldFromJson(T& value, const Json& json, ReferenceReader& reader, std::string& error) {
    if constexpr (std::is_same_v<T, bool>) {
        if (json.is_boolean()) { value = json.get<bool>(); return true; }
        // Any whole number other than 0 is true; 1.0 is a float in JSON terms and is refused.
        if (json.is_number_integer()) { value = json.get<long long>() != 0; return true; }
        error = "expected a boolean";
        return false;
    } else if constexpr (std::is_enum_v<T>) {
        if (json.is_string()) {
            if (enumFromName(json.get<std::string>(), value)) return true;
            error = "unknown value name \"" + json.get<std::string>() + "\"";
            return false;
        }
        if (json.is_number_integer()) {
            std::underlying_type_t<T> number{};
            // Read as the underlying type so that its range is checked before the cast. Any number
            // in that range is taken, whether or not a name exists for it.
            if (!detail::integerFromJson(number, json, error)) return false;
            value = static_cast<T>(number);
            return true;
        }
        error = "expected a value name or number";
        return false;
    } else if constexpr (std::is_integral_v<T>) {
        // true and false are read as 1 and 0, the reverse of what the bool branch allows.
        if (json.is_boolean()) { value = json.get<bool>() ? 1 : 0; return true; }
        return detail::integerFromJson(value, json, error);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (json.is_number()) { value = static_cast<T>(json.get<double>()); return true; }
        error = "expected a number";
        return false;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_string()) { value = json.get<std::string>(); return true; }
        // null empties the string, whereas a null for a boolean or a number is an error.
        if (json.is_null()) { value.clear(); return true; }
        error = "expected a string";
        return false;
    } else if constexpr (std::is_same_v<T, Vector2>) {
        static const char* const n[] = {"x", "y"};
        float f[2] = {value.x, value.y};
        if (!detail::floatsFromJson(json, f, 2, n, error)) return false;
        value = Vector2(f[0], f[1]);
        return true;
    } else if constexpr (std::is_same_v<T, Vector3>) {
        static const char* const n[] = {"x", "y", "z"};
        float f[3] = {value.x, value.y, value.z};
        if (!detail::floatsFromJson(json, f, 3, n, error)) return false;
        value = Vector3(f[0], f[1], f[2]);
        return true;
    } else if constexpr (std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion>) {
        static const char* const n[] = {"x", "y", "z", "w"};
        float f[4] = {value.x, value.y, value.z, value.w};
        if (!detail::floatsFromJson(json, f, 4, n, error)) return false;
        value.x = f[0]; value.y = f[1]; value.z = f[2]; value.w = f[3];
        return true;
    } else if constexpr (std::is_same_v<T, Color>) {
        if (json.is_string()) {
            // Parsed into a local so that a bad string leaves the field's colour as it was.
            Color c;
            if (Color::tryParseHtml(json.get<std::string>(), c)) { value = c; return true; }
            error = "not a colour: " + json.get<std::string>();
            return false;
        }
        static const char* const n[] = {"r", "g", "b", "a"};
        // Alpha starts at 1 rather than at the field's present alpha. The array [1, 0.5, 0] fills
        // only the first three floats and so gives an opaque colour, even if the field was
        // transparent before.
        float f[4] = {value.r, value.g, value.b, 1.0f};
        if (json.is_array() && json.size() == 3) {
            if (!detail::floatsFromJson(json, f, 3, n, error)) return false;
        } else if (!detail::floatsFromJson(json, f, 4, n, error)) {
            return false;
        }
        value = Color(f[0], f[1], f[2], f[3]);
        return true;
    } else if constexpr (IsRef<T>::value) {
        using U = typename IsRef<T>::Target;
        Object* o = reader.readObject(json, error);
        // No object has two meanings: with an empty error the JSON stands for "no reference" and
        // the read succeeds, with a text it failed. The field is cleared in both cases.
        if (!o) {
            value.reset();
            return error.empty();
        }
        U* u = dynamic_cast<U*>(o);
        // The object itself may not be a U while something beside it is. A reference to a
        // GameObject can thus fill a field that wants one of its components, and the first
        // component that matches is taken.
        if (!u) u = dynamic_cast<U*>(detail::componentOrSelf(o, [](Object* x) { return dynamic_cast<U*>(x) != nullptr; }));
        if (!u) {
            error = "reference to \"" + o->name() + "\" is not a " + TypeRegistry::get<U>().name();
            value.reset();
            return false;
        }
        value = Ref<U>(u);
        return true;
    } else if constexpr (IsSharedPtr<T>::value) {
        using U = typename IsSharedPtr<T>::Element;
        std::shared_ptr<Asset> a = reader.readAsset(json, error);
        if (!a) {
            value.reset();
            return error.empty();
        }
        auto u = std::dynamic_pointer_cast<U>(a);
        if (!u) {
            // Unlike a reference of the wrong type, an asset of the wrong type leaves the field's
            // present asset in place.
            error = "asset is not of the field's type";
            return false;
        }
        value = std::move(u);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) { error = "expected an array"; return false; }
        // Filled apart from `value` and moved in at the end, so old elements never show through
        // and the length follows the JSON. Reading [1, "x", 3] into a vector of int stores 1, 0, 3
        // and returns false with "element 1: expected an integer".
        T out;
        out.resize(json.size());
        bool ok = true;
        for (std::size_t i = 0; i < json.size(); ++i) {
            std::string e;
            if (!fieldFromJson(out[i], json[i], reader, e)) {
                ok = false;
                if (error.empty()) error = "element " + std::to_string(i) + ": " + e;
            }
        }
        value = std::move(out);
        return ok;
    } else if constexpr (IsStdArray<T>::value) {
        // A fixed array is read in place. A longer JSON array is refused before anything is
        // written; a shorter one leaves the tail alone, so [5] read into three elements changes
        // only the first.
        if (!json.is_array() || json.size() > value.size()) { error = "expected an array of at most " + std::to_string(value.size()); return false; }
        bool ok = true;
        for (std::size_t i = 0; i < json.size(); ++i) {
            std::string e;
            if (!fieldFromJson(value[i], json[i], reader, e)) { ok = false; if (error.empty()) error = e; }
        }
        return ok;
    } else if constexpr (Describable<T>) {
        if (!json.is_object()) { error = "expected an object"; return false; }
        const TypeDescriptor& d = TypeRegistry::get<T>();
        bool ok = true;
        // Merges into the existing value: fields the JSON does not mention keep what they have. An
        // unknown key or a bad field does not stop the loop, so the rest is still applied, and
        // only the first error is kept. Nested errors gain a prefix per level, as in "speed:
        // expected a number".
        for (auto it = json.begin(); it != json.end(); ++it) {
            const FieldInfo* f = d.field(it.key());
            if (!f) { ok = false; if (error.empty()) error = "unknown field \"" + it.key() + "\""; continue; }
            std::string e;
            if (!f->set(&value, it.value(), reader, e)) { ok = false; if (error.empty()) error = it.key() + ": " + e; }
        }
        return ok;
    } else {
        static_assert(sizeof(T) == 0, "unsupported field type");
    }
}

// The codecs of the field types most tables hold are compiled once, in type_info.cpp, instead of in
// every source that defines a table (with them the JSON library's conversions, number parsing and
// text output).
#define NAREI_COMMON_FIELD_TYPES(X)                                                                  \
    X(bool) X(int) X(unsigned) X(float) X(std::string) X(Vector2) X(Vector3) X(Vector4) X(Quaternion) \
    X(Color) X(std::vector<int>) X(std::vector<float>) X(std::vector<std::string>) X(std::vector<Vector3>)
#define NAREI_EXTERN_FIELD_CODECS(...)                                                       \
    extern template Json fieldToJson<__VA_ARGS__>(const __VA_ARGS__&, const ReferenceWriter&); \
    extern template bool fieldFromJson<__VA_ARGS__>(__VA_ARGS__&, const Json&, ReferenceReader&, std::string&);
// These declarations keep including sources from instantiating the codecs themselves. Each type in
// the list therefore needs an explicit instantiation in one source, or linking fails.
NAREI_COMMON_FIELD_TYPES(NAREI_EXTERN_FIELD_CODECS)
#undef NAREI_EXTERN_FIELD_CODECS
namespace detail {
// Enumerations read their numbers through these (int or unsigned underneath).
extern template bool integerFromJson<int>(int&, const Json&, std::string&);
extern template bool integerFromJson<unsigned>(unsigned&, const Json&, std::string&);
}  // namespace detail

}  // namespace engine

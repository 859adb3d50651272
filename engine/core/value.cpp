/*
 * Converts a stored value to the type a caller asks for, and words it for error texts. Each
 * conversion tests which alternative is held and returns false, leaving the output untouched, when
 * none fits. Bool, int and float convert into one another, while strings and vectors are taken
 * only as themselves. convertArgument relies on that false to build its message from valueKindName
 * and describe.
 */
#include "engine/core/value.hpp"

#include <cmath>

namespace engine {

const char* valueKindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::None: return "none";
        case ValueKind::Bool: return "bool";
        case ValueKind::Int: return "int";
        case ValueKind::Float: return "float";
        case ValueKind::String: return "string";
        case ValueKind::Vector: return "vector";
        case ValueKind::Object: return "object";
    }
    return "none";
}

bool Value::toBool(bool& out) const {
    if (auto* b = std::get_if<bool>(&v_)) { out = *b; return true; }
    if (auto* i = std::get_if<int>(&v_)) { out = *i != 0; return true; }
    if (auto* f = std::get_if<float>(&v_)) { out = *f != 0.0f; return true; }
    return false;
}

bool Value::toInt(int& out) const {
    if (auto* i = std::get_if<int>(&v_)) { out = *i; return true; }
    if (auto* b = std::get_if<bool>(&v_)) { out = *b ? 1 : 0; return true; }
    // The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2. NaN fails both comparisons, so
    // it is refused too. The upper bound is strict because 2147483648 is one past the largest int.
    if (auto* f = std::get_if<float>(&v_)) {
        // Values come from scripts and content: one beyond the int range is refused, not cast.
        if (!(*f >= -2147483648.0f && *f < 2147483648.0f)) return false;
        out = static_cast<int>(*f);
        return true;
    }
    return false;
}

bool Value::toFloat(float& out) const {
    if (auto* f = std::get_if<float>(&v_)) { out = *f; return true; }
    // Large ints may round, as a float holds 24 significant bits: 16777217 becomes 16777216.
    if (auto* i = std::get_if<int>(&v_)) { out = static_cast<float>(*i); return true; }
    if (auto* b = std::get_if<bool>(&v_)) { out = *b ? 1.0f : 0.0f; return true; }
    return false;
}

bool Value::toString(std::string& out) const {
    if (auto* s = std::get_if<std::string>(&v_)) { out = *s; return true; }
    return false;
}

bool Value::toVector(Vector3& out) const {
    if (auto* v = std::get_if<Vector3>(&v_)) { out = *v; return true; }
    return false;
}

bool Value::toObject(Ref<Object>& out) const {
    if (auto* r = std::get_if<Ref<Object>>(&v_)) { out = *r; return true; }
    // An empty value counts as a null reference, so a script can pass none where an object is
    // expected.
    if (std::holds_alternative<std::monostate>(v_)) { out.reset(); return true; }
    return false;
}

std::string Value::describe() const {
    switch (kind()) {
        case ValueKind::None: return "none";
        case ValueKind::Bool: return std::get<bool>(v_) ? "true" : "false";
        case ValueKind::Int: return std::to_string(std::get<int>(v_));
        case ValueKind::Float: return std::to_string(std::get<float>(v_));
        case ValueKind::String: return "\"" + std::get<std::string>(v_) + "\"";
        case ValueKind::Vector: {
            const Vector3& v = std::get<Vector3>(v_);
            return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
        }
        case ValueKind::Object: {
            // The handle can yield null, so it is tested before the name is read.
            Object* o = std::get<Ref<Object>>(v_).get();
            return o ? o->name() : "null";
        }
    }
    return "none";
}

}  // namespace engine

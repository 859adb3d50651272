// The small argument variant of methods reached by name (messages, delayed calls, events, scripts).
#pragma once

#include <string>
#include <variant>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

enum class ValueKind { None, Bool, Int, Float, String, Vector, Object };

/// None, bool, int, float, string, vector, object handle; enumerations travel as int.
class Value {
public:
    Value() = default;
    Value(bool v) : v_(v) {}
    Value(int v) : v_(v) {}
    Value(float v) : v_(v) {}
    Value(double v) : v_(static_cast<float>(v)) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(const Vector3& v) : v_(v) {}
    Value(Ref<Object> v) : v_(v) {}
    Value(Object* v) : v_(Ref<Object>(v)) {}
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    Value(E e) : v_(static_cast<int>(e)) {}

    ValueKind kind() const { return static_cast<ValueKind>(v_.index()); }
    bool isNone() const { return kind() == ValueKind::None; }

    /// Converting reads: numbers and booleans convert among themselves; false is returned (and the
    /// output untouched) when the kinds cannot convert.
    bool toBool(bool& out) const;
    bool toInt(int& out) const;
    bool toFloat(float& out) const;
    bool toString(std::string& out) const;
    bool toVector(Vector3& out) const;
    bool toObject(Ref<Object>& out) const;

    std::string describe() const;

private:
    std::variant<std::monostate, bool, int, float, std::string, Vector3, Ref<Object>> v_;
};

const char* valueKindName(ValueKind kind);

}  // namespace engine

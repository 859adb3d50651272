// Converters from stored text (saves, the configuration file, key names) to typed values.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>

#include "engine/input/key_code.hpp"
#include "engine/math/color.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"

namespace Orvanthe::Helper::Parser {

/// Numbers are read in the invariant format whatever the device's: '.' is the decimal point, and a
/// lone ',' (text written by an older, localised build) is read as one. Integers accept a decimal
/// text and round it to the nearest value. Text that does not parse gives nothing and a log line.
class Parser {
public:
    /// Every type ConvertType handles, in the order it tests them.
    using Value = std::variant<std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double, bool, char,
                               std::int16_t, std::uint8_t, engine::Color, engine::KeyCode>;

    template <class T>
    static constexpr bool kConvertible = std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t> ||
                                         std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t> ||
                                         std::is_same_v<T, float> || std::is_same_v<T, double> ||
                                         std::is_same_v<T, bool> || std::is_same_v<T, char> ||
                                         std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint8_t> ||
                                         std::is_same_v<T, engine::Color> || std::is_same_v<T, engine::KeyCode>;

    /// ConvertType for T, as a T; nothing when the text does not parse.
    template <class T>
    static std::optional<T> Convert(std::string_view value) {
        static_assert(kConvertible<T>, "Parser::Convert has no conversion for this type");
        std::optional<Value> v = ConvertType(std::type_index(typeid(T)), value);
        if (!v) return std::nullopt;
        return std::get<T>(*v);
    }

    /// Nothing for a type it does not handle, and for text that does not parse for the type (logged).
    static std::optional<Value> ConvertType(std::type_index type, std::string_view value);

    /// HTML colour text ("#RRGGBBAA" as saves write it, the other "#" forms, colour names); anything
    /// else gives (0, 0, 0, 0).
    static engine::Color ParseColor(std::string_view color);

    /// Nothing (logged) when any component does not parse.
    static std::optional<engine::Vector2> ParseVector2(std::string_view x, std::string_view y);
    static std::optional<engine::Vector3> ParseVector3(std::string_view x, std::string_view y, std::string_view z);
    static std::optional<engine::Vector4> ParseVector4(std::string_view x, std::string_view y, std::string_view z,
                                                       std::string_view w);
    static std::optional<engine::Quaternion> ParseQuaternion(std::string_view x, std::string_view y,
                                                             std::string_view z, std::string_view w);
    static std::optional<engine::Vector2> Convert(std::string_view x, std::string_view y);
    static std::optional<engine::Vector3> Convert(std::string_view x, std::string_view y, std::string_view z);
};

}  // namespace Orvanthe::Helper::Parser

/*
 * Turns stored text into typed values. ConvertType compares the requested type with a fixed chain
 * of types and hands the text to convert along with a matching parse function. The result travels
 * in a Value whose active alternative is that same type, which is what lets the header's Convert
 * template take it out with std::get. Numbers pass through numberText before std::from_chars sees
 * them, while vectors and quaternions are built from component and do not go through ConvertType.
 */
#include "game/framework/parser.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.hpp"

namespace Orvanthe::Helper::Parser {
namespace {

// Returns a view into the caller's text, not a copy, so it is valid only as long as that text;
// blank text gives an empty view.
std::string_view trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

void reportBadText(std::string_view text, std::string_view kind) {
    engine::log::warning("Parser: cannot read \"" + std::string(text) + "\" as " + std::string(kind));
}

/// The number text without surrounding spaces and a leading '+', with a lone ',' read as the decimal
/// point; empty when there is nothing left.
std::string numberText(std::string_view text) {
    std::string_view t = trim(text);
    // std::from_chars accepts a leading '-' but no '+', so one '+' is dropped here. A second sign
    // makes the text unreadable; without that test "+-5" would be read as -5.
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        if (!t.empty() && (t.front() == '+' || t.front() == '-')) return {};
    }
    std::string s(t);
    // "1,5" becomes "1.5", while "1,234,567" and "1,234.5" keep their commas and are refused
    // later, because the parsers must consume the whole text.
    if (s.find('.') == std::string::npos) {
        const auto comma = s.find(',');
        if (comma != std::string::npos && s.find(',', comma + 1) == std::string::npos) s[comma] = '.';
    }
    return s;
}

template <class F>
std::optional<F> parseReal(std::string_view text) {
    const std::string s = numberText(text);
    if (s.empty()) return std::nullopt;
    F value{};
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, value, std::chars_format::general);
    // Parsing stops at the first character that does not fit, so without the end test "12abc"
    // would pass as 12. from_chars also reads "inf" and "nan", which isfinite turns away.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class I>
std::optional<I> parseInteger(std::string_view text) {
    const std::string s = numberText(text);
    if (s.empty()) return std::nullopt;
    I value{};
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, value, 10);
    // The exact path comes first so that large 64-bit values do not lose digits in a double.
    // Failing here is not final: fractions, exponents such as "1e3" and out-of-range numbers go on
    // to the rounding below.
    if (ec == std::errc() && ptr == end) return value;
    // A slider may have written a fraction for a whole-number setting: take the nearest value.
    std::optional<long double> real = parseReal<double>(text);
    if (!real) return std::nullopt;
    // Halves round away from zero: "2.5" gives 3 and "-2.5" gives -3.
    const long double rounded = std::round(*real);
    // The range is tested after rounding and before the cast, since casting an out-of-range value
    // is undefined. For std::uint8_t, "255.4" rounds to 255 and passes, while "255.5" rounds to
    // 256 and gives nothing.
    if (rounded < static_cast<long double>(std::numeric_limits<I>::min()) ||
        rounded > static_cast<long double>(std::numeric_limits<I>::max())) {
        return std::nullopt;
    }
    return static_cast<I>(rounded);
}

std::optional<bool> parseBool(std::string_view text) {
    const std::string_view t = trim(text);
    // Folds only the ASCII capitals of the text, so the word passed in must be lower case.
    const auto equalsIgnoringCase = [t](std::string_view word) {
        if (t.size() != word.size()) return false;
        for (std::size_t i = 0; i < t.size(); ++i) {
            const char c = t[i] >= 'A' && t[i] <= 'Z' ? static_cast<char>(t[i] - 'A' + 'a') : t[i];
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    return std::nullopt;
}

// The parse functions stay silent on bad text; the warning is written once, here, with the text as
// it came in.
template <class T, class Parse>
std::optional<Parser::Value> convert(std::string_view text, std::string_view kind, Parse parse) {
    std::optional<T> v = parse(text);
    if (!v) {
        reportBadText(text, kind);
        return std::nullopt;
    }
    // Naming the alternative keeps the arithmetic types apart, so an int16 is not stored as some
    // other number type.
    return Parser::Value(std::in_place_type<T>, *v);
}

std::optional<float> component(std::string_view text) {
    std::optional<float> v = parseReal<float>(text);
    if (!v) reportBadText(text, "a vector component");
    return v;
}

}  // namespace

std::optional<Parser::Value> Parser::ConvertType(std::type_index type, std::string_view value) {
    if (type == typeid(std::int32_t)) return convert<std::int32_t>(value, "a 32-bit integer", parseInteger<std::int32_t>);
    if (type == typeid(std::uint32_t)) {
        return convert<std::uint32_t>(value, "an unsigned 32-bit integer", parseInteger<std::uint32_t>);
    }
    if (type == typeid(std::int64_t)) return convert<std::int64_t>(value, "a 64-bit integer", parseInteger<std::int64_t>);
    if (type == typeid(std::uint64_t)) {
        return convert<std::uint64_t>(value, "an unsigned 64-bit integer", parseInteger<std::uint64_t>);
    }
    if (type == typeid(float)) return convert<float>(value, "a float", parseReal<float>);
    if (type == typeid(double)) return convert<double>(value, "a double", parseReal<double>);
    if (type == typeid(bool)) return convert<bool>(value, "a bool", parseBool);
    if (type == typeid(char)) {
        // The text is not trimmed, so a single space is a valid character.
        return convert<char>(value, "a character", [](std::string_view t) -> std::optional<char> {
            if (t.size() != 1) return std::nullopt;
            return t.front();
        });
    }
    if (type == typeid(std::int16_t)) return convert<std::int16_t>(value, "a 16-bit integer", parseInteger<std::int16_t>);
    if (type == typeid(std::uint8_t)) return convert<std::uint8_t>(value, "a byte", parseInteger<std::uint8_t>);
    // Does not go through convert because ParseColor has a result for every text: a bad colour
    // gives a Value holding (0, 0, 0, 0) and no warning from here.
    if (type == typeid(engine::Color)) return Value(std::in_place_type<engine::Color>, ParseColor(value));
    if (type == typeid(engine::KeyCode)) {
        return convert<engine::KeyCode>(value, "a key name", [](std::string_view t) { return engine::keyCodeFromName(trim(t)); });
    }
    return std::nullopt;
}

engine::Color Parser::ParseColor(std::string_view color) {
    engine::Color c;
    if (engine::Color::tryParseHtml(trim(color), c)) return c;
    return engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
}

std::optional<engine::Vector2> Parser::ParseVector2(std::string_view x, std::string_view y) {
    // Both components are converted before either is tested, so two bad ones give two warnings.
    const auto fx = component(x), fy = component(y);
    if (!fx || !fy) return std::nullopt;
    return engine::Vector2(*fx, *fy);
}

std::optional<engine::Vector3> Parser::ParseVector3(std::string_view x, std::string_view y, std::string_view z) {
    const auto fx = component(x), fy = component(y), fz = component(z);
    if (!fx || !fy || !fz) return std::nullopt;
    return engine::Vector3(*fx, *fy, *fz);
}

std::optional<engine::Vector4> Parser::ParseVector4(std::string_view x, std::string_view y, std::string_view z,
                                                    std::string_view w) {
    const auto fx = component(x), fy = component(y), fz = component(z), fw = component(w);
    if (!fx || !fy || !fz || !fw) return std::nullopt;
    return engine::Vector4(*fx, *fy, *fz, *fw);
}

std::optional<engine::Quaternion> Parser::ParseQuaternion(std::string_view x, std::string_view y, std::string_view z,
                                                          std::string_view w) {
    const auto fx = component(x), fy = component(y), fz = component(z), fw = component(w);
    if (!fx || !fy || !fz || !fw) return std::nullopt;
    // The four numbers are used as read; no normalising is done here.
    return engine::Quaternion(*fx, *fy, *fz, *fw);
}

std::optional<engine::Vector2> Parser::Convert(std::string_view x, std::string_view y) { return ParseVector2(x, y); }

std::optional<engine::Vector3> Parser::Convert(std::string_view x, std::string_view y, std::string_view z) {
    return ParseVector3(x, y, z);
}

}  // namespace Orvanthe::Helper::Parser

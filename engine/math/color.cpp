/*
 * Turns colours into bytes and text and back. Parsing goes through Color32: a leading '#' selects
 * the hex path, other text is looked up in a name table, and the bytes are then scaled to floats.
 * The HTML writers run the other way, rounding each channel to a byte before printing it, so
 * parsing their output with '#' put back in front gives the same bytes.
 */
#include "engine/math/color.hpp"

#include <array>
#include <cstdio>
#include <optional>
#include <ostream>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    Color32 value;
};

// These values are separate from the Color constants and can differ from them: "green" is 00,80,00
// here, while Color::green() has full green, which the table calls "lime".
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"red", {0xff, 0x00, 0x00}},       {"cyan", {0x00, 0xff, 0xff}},     {"blue", {0x00, 0x00, 0xff}},
    {"darkblue", {0x00, 0x00, 0xa0}},  {"lightblue", {0xad, 0xd8, 0xe6}}, {"purple", {0x80, 0x00, 0x80}},
    {"yellow", {0xff, 0xff, 0x00}},    {"lime", {0x00, 0xff, 0x00}},     {"fuchsia", {0xff, 0x00, 0xff}},
    {"white", {0xff, 0xff, 0xff}},     {"silver", {0xc0, 0xc0, 0xc0}},   {"grey", {0x80, 0x80, 0x80}},
    {"gray", {0x80, 0x80, 0x80}},      {"black", {0x00, 0x00, 0x00}},    {"orange", {0xff, 0xa5, 0x00}},
    {"brown", {0xa5, 0x2a, 0x2a}},     {"maroon", {0x80, 0x00, 0x00}},   {"green", {0x00, 0x80, 0x00}},
    {"olive", {0x80, 0x80, 0x00}},     {"navy", {0x00, 0x00, 0x80}},     {"teal", {0x00, 0x80, 0x80}},
    {"aqua", {0x00, 0xff, 0xff}},      {"magenta", {0xff, 0x00, 0xff}},
}};

std::optional<int> hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

char toLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Only ASCII letters are folded, whatever the locale. The size check comes first because the loop
// indexes b by a's length.
bool equalsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (toLower(a[i]) != toLower(b[i]))
            return false;
    }
    return true;
}

// Hex digits after '#': 3 or 4 short digits (each doubled) or 6 or 8 full ones; alpha defaults to opaque.
std::optional<Color32> parseHexCode(std::string_view digits)
{
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    const bool longForm = digits.size() == 6 || digits.size() == 8;
    if (!shortForm && !longForm)
        return std::nullopt;

    // Alpha starts at 255 and is overwritten only when a fourth channel is present.
    std::array<int, 4> channels{0, 0, 0, 255};
    const std::size_t width = shortForm ? 1 : 2;
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        int value = 0;
        for (std::size_t k = 0; k < width; ++k) {
            const std::optional<int> d = hexDigit(digits[i * width + k]);
            if (!d)
                return std::nullopt;
            value = value * 16 + *d;
        }
        // Multiplying by 17 doubles a short digit: 8 becomes 136, which is 0x88. So "f80" yields
        // 255, 136, 0 and the default alpha of 255.
        channels[i] = shortForm ? value * 17 : value;
    }
    return Color32(static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                   static_cast<std::uint8_t>(channels[2]), static_cast<std::uint8_t>(channels[3]));
}

// Clamping first keeps the product in 0..255, so the cast can't wrap. A tie goes to the even byte:
// 0.5 gives 127.5 and then 128. NaN passes through the clamp and ends as 0 in roundToInt.
std::uint8_t toByte(float channel)
{
    return static_cast<std::uint8_t>(mathf::roundToInt(mathf::clamp01(channel) * 255.0f));
}

}  // namespace

Color32 Color::toColor32() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }

bool Color::tryParseHtml(std::string_view text, Color& out)
{
    std::optional<Color32> parsed;
    if (!text.empty() && text.front() == '#') {
        parsed = parseHexCode(text.substr(1));
    } else {
        for (const NamedColor& named : kNamedColors) {
            if (equalsIgnoreCase(text, named.name)) {
                parsed = named.value;
                break;
            }
        }
    }
    if (!parsed)
        return false;
    // Reached only after a successful parse, which is what leaves out unchanged on failure.
    out = fromColor32(*parsed);
    return true;
}

std::string Color::toHtmlRGB() const
{
    const Color32 c = toColor32();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", unsigned{c.r}, unsigned{c.g}, unsigned{c.b});
    return buffer;
}

std::string Color::toHtmlRGBA() const
{
    const Color32 c = toColor32();
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", unsigned{c.r}, unsigned{c.g}, unsigned{c.b},
                  unsigned{c.a});
    return buffer;
}

std::string Color::toString() const
{
    // Large enough for extreme channels: the longest float takes 44 characters in this format, so
    // four of them plus the fixed text need 188 and the terminator.
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(r),
                  static_cast<double>(g), static_cast<double>(b), static_cast<double>(a));
    return buffer;
}

std::ostream& operator<<(std::ostream& os, Color c) { return os << c.toString(); }

}  // namespace engine

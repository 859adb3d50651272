// Linear float RGBA colour with named colours, blending, 8-bit conversion and HTML colour codes.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/math/color32.hpp"
#include "engine/math/mathf.hpp"
#include "engine/math/vector4.hpp"

namespace engine {

/// RGBA with channels nominally in [0, 1] (arithmetic may leave that range). Equality is within
/// float tolerance (squared channel distance below 1e-10).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float rIn, float gIn, float bIn, float aIn = 1.0f) : r(rIn), g(gIn), b(bIn), a(aIn) {}

    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color yellow() { return {1.0f, 0.92f, 0.016f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    /// Interpolates every channel with t clamped to [0, 1].
    static constexpr Color lerp(Color a, Color b, float t) { return lerpUnclamped(a, b, mathf::clamp01(t)); }
    static constexpr Color lerpUnclamped(Color a, Color b, float t)
    {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }

    /// Perceived brightness (alpha ignored).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float maxColorComponent() const { return mathf::max(r, mathf::max(g, b)); }

    constexpr Vector4 toVector4() const { return {r, g, b, a}; }
    static constexpr Color fromVector4(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

    /// Channels clamped to [0, 1] and rounded to the nearest of 0..255.
    Color32 toColor32() const;
    static constexpr Color fromColor32(Color32 c)
    {
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }

    /// Parses "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex, any case) or a colour name (red, cyan,
    /// blue, darkblue, lightblue, purple, yellow, lime, fuchsia, white, silver, grey, gray, black,
    /// orange, brown, maroon, green, olive, navy, teal, aqua, magenta; any case). Returns false and
    /// leaves out untouched for anything else.
    static bool tryParseHtml(std::string_view text, Color& out);
    /// "RRGGBB", upper-case hex without '#'.
    std::string toHtmlRGB() const;
    /// "RRGGBBAA", upper-case hex without '#'.
    std::string toHtmlRGBA() const;

    constexpr Color& operator+=(Color o) { r += o.r; g += o.g; b += o.b; a += o.a; return *this; }
    constexpr Color& operator-=(Color o) { r -= o.r; g -= o.g; b -= o.b; a -= o.a; return *this; }
    constexpr Color& operator*=(float s) { r *= s; g *= s; b *= s; a *= s; return *this; }
    constexpr Color& operator/=(float s) { r /= s; g /= s; b /= s; a /= s; return *this; }

    /// "RGBA(r.rrr, g.ggg, b.bbb, a.aaa)" for logs.
    std::string toString() const;
};

constexpr Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
constexpr Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
/// Channel-wise product (tinting).
constexpr Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator*(float s, Color c) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator/(Color c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
constexpr bool operator==(Color a, Color b) { return a.toVector4() == b.toVector4(); }
constexpr bool operator!=(Color a, Color b) { return !(a == b); }
std::ostream& operator<<(std::ostream& os, Color c);

}  // namespace engine

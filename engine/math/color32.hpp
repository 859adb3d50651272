// Colour stored as four 8-bit channels, as textures and HTML codes hold it.
#pragma once

#include <cstdint>

namespace engine {

/// RGBA with 0..255 channels; converts to and from Color (see Color::toColor32 / fromColor32).
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t rIn, std::uint8_t gIn, std::uint8_t bIn, std::uint8_t aIn = 255)
        : r(rIn), g(gIn), b(bIn), a(aIn)
    {
    }

    friend constexpr bool operator==(Color32, Color32) = default;
};

}  // namespace engine

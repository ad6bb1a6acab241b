#pragma once

#include <cstdint>

namespace vantry {

/// Red, green and blue, 0 to 255 each.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    static constexpr Color black() { return {0, 0, 0}; }
    static constexpr Color white() { return {255, 255, 255}; }

    constexpr bool operator==(const Color&) const = default;
};

/// Red, green, blue and alpha, 0 to 1 each; not premultiplied.
struct ColorF {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static constexpr ColorF from(Color color, std::uint8_t opacity = 255) {
        return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, opacity / 255.0f};
    }

    constexpr ColorF operator*(const ColorF& other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr bool operator==(const ColorF&) const = default;
};

}  // namespace vantry

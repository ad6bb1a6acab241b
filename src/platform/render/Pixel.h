#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/base/Color.h"

namespace vantry {

/// A colour as images and vertices hold it: 0 to 255 each, premultiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr Pixel white() { return {255, 255, 255, 255}; }

    /// Premultiplies; channels outside 0 to 1 are clamped.
    static constexpr Pixel from(const ColorF& color) {
        const float alpha = 255 * std::clamp(color.a, 0.0f, 1.0f);
        const auto scaled = [alpha](float channel) {
            // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and this runs for every particle.
            return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * alpha + 0.5f);
        };
        return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(1)};
    }

    constexpr bool operator==(const Pixel&) const = default;
};

}  // namespace vantry

#pragma once

namespace vantry {

/// The values are OpenGL's, which is how data files give them.
enum class BlendFactor : unsigned {
    zero = 0,
    one = 1,
    sourceColor = 0x300,
    oneMinusSourceColor,
    sourceAlpha,
    oneMinusSourceAlpha,
    destinationAlpha,
    oneMinusDestinationAlpha,
    destinationColor,
    oneMinusDestinationColor,
};

/// How what is drawn combines with what is there. All colours are premultiplied by their alpha.
struct BlendFunc {
    BlendFactor source = BlendFactor::one;
    BlendFactor destination = BlendFactor::oneMinusSourceAlpha;

    static constexpr BlendFunc normal() { return {}; }
    static constexpr BlendFunc additive() { return {BlendFactor::one, BlendFactor::one}; }
    static constexpr BlendFunc erase() { return {BlendFactor::zero, BlendFactor::oneMinusSourceAlpha}; }

    /// Whether drawing something fully transparent changes nothing.
    constexpr bool ignoresTransparent() const {
        return destination == BlendFactor::one || destination == BlendFactor::oneMinusSourceAlpha ||
               destination == BlendFactor::oneMinusSourceColor;
    }
    constexpr bool operator==(const BlendFunc&) const = default;
};

}  // namespace vantry

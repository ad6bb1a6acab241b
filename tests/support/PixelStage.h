#pragma once

#include <gmock/gmock.h>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "support/Stage.h"

namespace vantry {

/// A stage whose frames can be drawn and looked at. Where nothing is drawn it is black.
class PixelStage : public Stage {
public:
    explicit PixelStage(Size screen = {64, 64});

    /// Draws a frame, without stepping, and returns how many draw calls it took.
    int draw();
    /// Draws a frame and returns it.
    Image capture();
    /// Draws a frame and returns the pixel at a design point.
    Pixel pixelAt(Vec2 point);
    /// Draws a frame into a PNG file.
    void savePng(const std::string& path);

private:
    Surface surface;
};

namespace pixels {
constexpr Pixel clear{0, 0, 0, 0};
constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};
}  // namespace pixels

/// An image from rows of letters, top first, each `scale` pixels a side: R, G, B, W (white), K (black) and
/// '.' (transparent). `encodePng` makes a file of it.
Image imageOf(const std::vector<std::string>& rows, int scale = 1);
/// The opposite, read at the middle of each cell; '?' for any other colour.
std::vector<std::string> lettersOf(const Image& image, int scale = 1);

/// A sprite of the image, or of one colour, with its bottom left corner at the given place.
Sprite* spriteOf(Image image, Vec2 corner = {});
Sprite* solidSprite(const Rect& box, Pixel color);

MATCHER_P2(IsColorNear, color, tolerance, "") {
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b),
                     std::abs(arg.a - color.a)}) <= tolerance;
}

/// That colour, but for rounding.
inline auto IsColor(Pixel color) {
    return IsColorNear(color, 3);
}

std::ostream& operator<<(std::ostream& stream, Pixel pixel);

}  // namespace vantry

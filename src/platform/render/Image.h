#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/render/Pixel.h"

namespace vantry {

/// Pixels in memory, top row first. Needs no graphics context and is safe to make on any thread.
class Image {
public:
    static constexpr int largestSide = 8192;

    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// From the bytes of a PNG or JPEG file; nothing when they are damaged or the picture is too large.
    static std::optional<Image> decode(std::string_view bytes);
    /// The size of the picture in a file that begins and ends as a whole one does. Decodes nothing.
    static std::optional<Size> measure(std::string_view bytes);
    /// The bytes of a PNG file.
    std::string encodePng() const;

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    std::span<Pixel> getPixels() { return pixels; }
    std::span<const Pixel> getPixels() const { return pixels; }
    std::span<Pixel> row(int y) { return getPixels().subspan(y * width, width); }
    std::span<const Pixel> row(int y) const { return getPixels().subspan(y * width, width); }

    bool isOpaque() const;
    /// The smallest box, from the top left, around everything that is not fully transparent.
    Rect getInkBox() const;

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace vantry

#pragma once

#include <string_view>

#include "platform/render/Image.h"

namespace vantry {

/// A frame of a running program, looked at in design points. An empty box stands for all of the screen.
class Shot {
public:
    Shot(std::string_view png, Size design);

    Pixel at(Vec2 point) const;
    /// The mean of the three channels, 0 to 255.
    double brightness(const Rect& box = {}) const;
    /// The share of the pixels, 0 to 1, that differ visibly.
    double differenceFrom(const Shot& other, const Rect& box = {}) const;

    const Image& getImage() const { return image; }
    /// As a PNG file, to look at.
    void save(const std::string& path) const;

private:
    /// Counted from the top left, and kept on the screen.
    std::pair<int, int> pixelOf(Vec2 point) const;
    template <class Measure>
    double meanOver(const Rect& box, Measure measure) const;

    Image image;
    Size design;
};

}  // namespace vantry

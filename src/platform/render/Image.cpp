/*
 * An image starts out filled with one pixel value, and two scans tell whether it is opaque
 * throughout and where its ink lies.
 */
#include "platform/render/Image.h"

namespace vantry {

Image::Image(int width, int height, Pixel fill)
    : width(width), height(height), pixels(width * height, fill) {}

bool Image::isOpaque() const {
    // An image without pixels counts as opaque.
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Rect Image::getInkBox() const {
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        const auto line = row(y);
        int first = 0, end = width;
        while (first < end && line[first] == Pixel{}) ++first;
        while (first < end && line[end - 1] == Pixel{}) --end;
        if (first == end) continue;
        left = std::min(left, first);
        // `right` and `bottom` lie one past the ink: columns 2 to 4 give 2 and 5, a width of 3.
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    // Any row with ink sets `bottom` to at least 1, so 0 means there was none.
    if (bottom == 0) return {};
    return {{static_cast<float>(left), static_cast<float>(top)},
            {static_cast<float>(right - left), static_cast<float>(bottom - top)}};
}

}  // namespace vantry

/*
 * Decodes a PNG and answers questions about it in design points, so that tests need not know the
 * frame's size in pixels. pixelOf does the conversion for single points and for the corners of
 * boxes; meanOver samples a box on a grid, and brightness and differenceFrom supply what is
 * averaged.
 */
#include "support/Shot.h"

#include "platform/io/FileUtils.h"

namespace vantry {
namespace {

constexpr int visibleStep = 8;
/// A whole tablet screen is too many pixels for an unoptimised build.
constexpr int mostSamplesASide = 256;

}  // namespace

Shot::Shot(std::string_view png, Size design) : image(Image::decode(png).value()), design(design) {}

std::pair<int, int> Shot::pixelOf(Vec2 point) const {
    const Vec2 size{static_cast<float>(image.getWidth()), static_cast<float>(image.getHeight())};
    // The smaller ratio fits the whole design, centred. For a 100x100 design in a 200x100 image
    // the scale is 1, and point (0, 0) is column 50, row 99.
    const float scale = std::min(size.x / design.width, size.y / design.height);
    const Vec2 pixel = size / 2 + (point - design.center()) * scale;
    return {std::clamp(pixel.x, 0.0f, size.x - 1),
            size.y - 1 - std::floor(std::clamp(pixel.y, 0.0f, size.y - 1))};
}

Pixel Shot::at(Vec2 point) const {
    const auto [x, y] = pixelOf(point);
    return image.row(y)[x];
}

template <class Measure>
double Shot::meanOver(const Rect& box, Measure measure) const {
    const Rect area = box == Rect{} ? Rect{{}, design} : box;
    const auto [left, top] = pixelOf({area.minX(), area.maxY()});
    const auto [right, bottom] = pixelOf({area.maxX(), area.minY()});
    double sum = 0;
    int count = 0;
    // Wide boxes are thinned: 600 pixels give a step of 1 + 600 / 256 = 3. Both ends are included,
    // so a box of one pixel still has a sample.
    for (int y = top; y <= bottom; y += 1 + (bottom - top) / mostSamplesASide) {
        for (int x = left; x <= right; x += 1 + (right - left) / mostSamplesASide, ++count)
            sum += measure(x, y);
    }
    return sum / count;
}

double Shot::brightness(const Rect& box) const {
    return meanOver(box, [this](int x, int y) {
        const Pixel pixel = image.row(y)[x];
        return (pixel.r + pixel.g + pixel.b) / 3.0;
    });
}

double Shot::differenceFrom(const Shot& other, const Rect& box) const {
    return meanOver(box, [&](int x, int y) {
        const Pixel a = image.row(y)[x];
        const Pixel b = other.image.row(y)[x];
        // Counts as 1 or 0, which makes the mean a share. Positions come from this shot, so the
        // other must be at least as large.
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) >= visibleStep;
    });
}

void Shot::save(const std::string& path) const {
    FileUtils::write(path, image.encodePng());
}

}  // namespace vantry

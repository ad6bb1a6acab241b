/*
 * Works out where the points of a turning page go from their distance past a slanted crease. The
 * constructor fixes slant, radius and crease from the progress. `turnAt` makes the distance an
 * angle round the roll, `under` makes it a place on the table, and `seen` adds perspective. `band`
 * cuts out the part between two distances.
 */
#include "platform/transition/PageCurl.h"

#include <algorithm>

namespace vantry {
namespace {

constexpr float halfTurn = toRadians(180);
/// The turn starts at the bottom corner and straightens as it goes.
constexpr float firstSlant = toRadians(32);
constexpr float lastSlant = toRadians(4);
// In page widths.
constexpr float firstRadius = 0.03f;
constexpr float lastRadius = 0.15f;
constexpr float eyeHeight = 4;

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

}  // namespace

PageCurl::PageCurl(Size page, float progress) : page(page) {
    const float slant = std::lerp(firstSlant, lastSlant, progress);
    across = {std::cos(slant), -std::sin(slant)};
    radius = page.width * std::lerp(firstRadius, lastRadius, std::sqrt(progress));
    // Runs from the free bottom corner to a shadow's reach beyond the opposite corner, so `across`
    // and `radius` must be set first.
    crease =
        std::lerp(dot({page.width, 0}, across), dot({0, page.height}, across) - getShadowReach(), progress);
}

float PageCurl::getShadowReach() const {
    return 2.4f * radius;
}

float PageCurl::pastCrease(Vec2 point) const {
    return dot(point, across) - crease;
}

PageCurl::Piece PageCurl::band(const Rect& area, float from, float to) const {
    Piece whole;
    whole.add({area.minX(), area.minY()});
    whole.add({area.maxX(), area.minY()});
    whole.add({area.maxX(), area.maxY()});
    whole.add({area.minX(), area.maxY()});
    // Each cut adds at most one corner to a convex piece, so the four corners become six at most.
    return beyond(beyond(whole, from, 1), to, -1);
}

PageCurl::Piece PageCurl::beyond(const Piece& piece, float distance, float side) const {
    Piece kept;
    for (std::size_t i = 0; i < piece.count; ++i) {
        const Vec2 from = piece.points[i];
        const Vec2 to = piece.points[(i + 1) % piece.count];
        const float fromDepth = (pastCrease(from) - distance) * side;
        const float toDepth = (pastCrease(to) - distance) * side;
        if (fromDepth > 0) kept.add(from);
        // Depths of 3 and -1 put the cut at 3/4 of the edge. Just one of the two is above 0, so
        // the divisor is never 0.
        if ((fromDepth > 0) != (toDepth > 0)) kept.add(lerp(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

float PageCurl::turnAt(Vec2 point) const {
    return std::clamp(pastCrease(point) / radius, 0.0f, halfTurn);
}

Vec2 PageCurl::under(Vec2 point) const {
    const float length = std::max(0.0f, pastCrease(point));
    const float runningBack = std::max(0.0f, length - halfTurn * radius);
    // With radius 10, a point 15.7 past the crease lands 10 past it, and one 41.4 past the crease
    // lands 10 before it.
    return point + across * (radius * std::sin(turnAt(point)) - runningBack - length);
}

Vec2 PageCurl::seen(Vec2 point) const {
    const float height = radius * (1 - std::cos(turnAt(point)));
    const Vec2 spot = under(point);
    // For a page 1000 wide the eye is 4000 up, so a point at height 200 moves about 5.3% farther
    // from the centre.
    return spot + (spot - page.center()) * (height / (eyeHeight * page.width - height));
}

}  // namespace vantry

#pragma once

#include <array>
#include <span>

#include "platform/base/Geometry.h"

namespace vantry {

/// The shape of a page that is being turned to the left: it lies flat up to a slanted crease, wraps half-way
/// round a roll there, and runs back over itself face down.
class PageCurl {
public:
    /// A convex piece of the page.
    struct Piece {
        static constexpr std::size_t mostCorners = 8;

        std::span<const Vec2> corners() const { return {points.data(), count}; }
        void add(Vec2 point) { points[count++] = point; }

        std::array<Vec2, mostCorners> points;
        std::size_t count = 0;
    };

    /// At `progress` 0 the page is whole and flat; at 1 it has left, and so has its shadow.
    PageCurl(Size page, float progress);

    float getRadius() const { return radius; }
    /// How far from the crease the roll's shadow ends.
    float getShadowReach() const;

    /// How far past the crease a point of the page lies; negative where the page is still flat.
    float pastCrease(Vec2 point) const;
    /// The part of `area` that lies between two such distances.
    Piece band(const Rect& area, float from, float to) const;

    /// How far the paper has turned over at a point of the page: 0 to π.
    float turnAt(Vec2 point) const;
    /// The spot on the table under a point of the page.
    Vec2 under(Vec2 point) const;
    /// Where a point of the page is seen, larger for being nearer to the eye.
    Vec2 seen(Vec2 point) const;

private:
    Piece beyond(const Piece& piece, float distance, float side) const;

    Size page;
    float radius = 0;
    /// At right angles to the crease, towards the free corner.
    Vec2 across;
    float crease = 0;
};

}  // namespace vantry

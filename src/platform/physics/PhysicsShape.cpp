/*
 * Builds the library's shape from points and a radius: one point gives a circle, two a thick line,
 * more a polygon. The owning body calls `build` whenever it rebuilds, and the handle stays empty
 * if the stretched shape has no usable area. The filters are not passed to the library; the world
 * asks them when two shapes meet.
 */
#include "platform/physics/PhysicsShape.h"

#include <algorithm>

#include "platform/physics/Chipmunk.h"

namespace vantry {
namespace {

std::vector<cpVect> mapped(const std::vector<Vec2>& points, const Transform& transform) {
    std::vector<cpVect> result;
    result.reserve(points.size());
    for (const Vec2 point : points) result.push_back(toVect(transform.apply(point)));
    return result;
}

double areaOf(const std::vector<cpVect>& points, double radius) {
    switch (points.size()) {
        case 0: return 0;
        case 1: return cpAreaForCircle(0, radius);
        case 2: return cpAreaForSegment(points[0], points[1], radius);
        // Vertices that run clockwise give a negative area.
        default: return std::abs(cpAreaForPoly(static_cast<int>(points.size()), points.data(), radius));
    }
}

cpShape* newShape(cpBody* body, const std::vector<cpVect>& points, double radius) {
    switch (points.size()) {
        case 1: return cpCircleShapeNew(body, radius, points[0]);
        case 2: return cpSegmentShapeNew(body, points[0], points[1], radius);
        default:
            // The library takes the convex hull, so the vertices may run in either direction.
            return cpPolyShapeNew(body, static_cast<int>(points.size()), points.data(), cpTransformIdentity,
                                  radius);
    }
}

}  // namespace

bool PhysicsFilter::collidesWith(const PhysicsFilter& other) const {
    if (group != 0 && group == other.group) return false;
    return (collisionMask & other.category) && (other.collisionMask & category);
}

// One side is enough and the group plays no part, so shapes that pass through each other may still
// be reported.
bool PhysicsFilter::reportsContactWith(const PhysicsFilter& other) const {
    return (contactTestMask & other.category) || (other.contactTestMask & category);
}

PhysicsShape* PhysicsShape::createCircle(float radius, const PhysicsMaterial& material, Vec2 center) {
    return make<PhysicsShape>(std::vector{center}, radius, material);
}

PhysicsShape* PhysicsShape::createPolygon(std::vector<Vec2> vertices, const PhysicsMaterial& material) {
    return make<PhysicsShape>(std::move(vertices), 0.0f, material);
}

PhysicsShape::PhysicsShape(std::vector<Vec2> points, float radius, const PhysicsMaterial& material)
    : points(std::move(points)), radius(std::max(0.0f, radius)), material(material) {}

// Measured without the node's stretch, so scaling a node leaves the mass as it was.
double PhysicsShape::getArea() const {
    const double area = areaOf(mapped(points, {}), radius);
    return std::isfinite(area) ? area : 0;
}

void PhysicsShape::build(cpBody* carrier, const Transform& stretch, double mass) {
    const auto outline = mapped(points, stretch);
    // A radius can only grow evenly, so it takes the mean that scales a circle's area correctly: a
    // stretch of 4 by 1 doubles it.
    const double reach = radius * std::sqrt(std::abs(stretch.determinant()));
    if (!std::isnormal(areaOf(outline, reach))) return;
    handle.reset(newShape(carrier, outline, reach));
    cpShapeSetUserData(handle.get(), this);
    cpShapeSetElasticity(handle.get(), std::max(0.0f, material.restitution));
    cpShapeSetFriction(handle.get(), std::max(0.0f, material.friction));
    cpSpaceAddShape(cpBodyGetSpace(carrier), handle.get());
    if (mass > 0) cpShapeSetMass(handle.get(), mass);
}

bool PhysicsShape::contains(Vec2 worldPoint) const {
    if (!handle) return false;
    // The query reads cached world coordinates, which lag behind if the body was moved since the
    // last step.
    cpShapeCacheBB(handle.get());
    return cpShapePointQuery(handle.get(), toVect(worldPoint), nullptr) <= 0;
}

}  // namespace vantry

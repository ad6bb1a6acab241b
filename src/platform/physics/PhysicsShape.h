#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/physics/PhysicsHandle.h"

namespace vantry {

class PhysicsBody;

constexpr float physicsInfinity = std::numeric_limits<float>::infinity();

/// The restitutions of two shapes that meet are multiplied, and so are their frictions.
struct PhysicsMaterial {
    float density = 1;
    float restitution = 0;
    float friction = 1;
};

/// Which shapes a shape meets.
struct PhysicsFilter {
    /// Shapes that share a group other than 0 do not collide.
    int group = 0;
    std::uint32_t category = ~0u;
    /// Two shapes collide when each one's mask has a bit of the other's category.
    std::uint32_t collisionMask = ~0u;
    /// Their contact is reported when either one's mask has a bit of the other's category.
    std::uint32_t contactTestMask = 0;

    bool collidesWith(const PhysicsFilter& other) const;
    bool reportsContactWith(const PhysicsFilter& other) const;
};

/// A convex part of a body, in the points of the body's node, measured from the middle of its content.
class PhysicsShape : public Ref {
public:
    static PhysicsShape* createCircle(float radius, const PhysicsMaterial& material, Vec2 center = {});
    /// The vertices may run either way round. A polygon without an area touches nothing.
    static PhysicsShape* createPolygon(std::vector<Vec2> vertices, const PhysicsMaterial& material);

    /// Everything within `radius` of a point, of a line between two points, or of a polygon.
    PhysicsShape(std::vector<Vec2> points, float radius, const PhysicsMaterial& material);

    PhysicsBody* getBody() const { return body; }
    int getTag() const { return tag; }
    void setTag(int newTag) { tag = newTag; }
    const PhysicsFilter& getFilter() const { return filter; }
    void setFilter(const PhysicsFilter& newFilter) { filter = newFilter; }

    double getArea() const;
    double getMass() const { return material.density * getArea(); }

private:
    friend class PhysicsBody;
    friend class PhysicsWorld;

    /// Enters the space of `carrier`, stretched as its node is.
    void build(cpBody* carrier, const Transform& stretch, double mass);
    bool contains(Vec2 worldPoint) const;

    std::vector<Vec2> points;
    float radius = 0;
    PhysicsMaterial material;
    PhysicsFilter filter;
    int tag = 0;
    PhysicsBody* body = nullptr;
    PhysicsHandle<cpShape> handle;
};

}  // namespace vantry

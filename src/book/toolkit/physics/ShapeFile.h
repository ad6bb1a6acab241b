#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Value.h"
#include "platform/physics/PhysicsShape.h"

namespace vantry {

/// A circle or some convex polygons, all of one material.
struct FixtureData {
    enum class Type { polygon = 0, circle = 1 };
    using Polygon = std::vector<Vec2>;

    Type fixtureType = Type::polygon;
    PhysicsMaterial material;
    int tag = 0;
    PhysicsFilter filter;
    Vec2 center;
    float radius = 0;
    std::vector<Polygon> polygons;
};

/// What bodies of one name are made from.
struct BodyDef {
    /// Of the sprite that the body belongs to.
    Vec2 anchorPoint;
    std::vector<FixtureData> fixtures;
    bool isDynamic = false;
    bool affectedByGravity = false;
    bool allowsRotation = false;
    float linearDamping = 0;
    float angularDamping = 0;
    float velocityLimit = 0;
    float angularVelocityLimit = 0;
};

/// The bodies of a physics-shape file; see docs/formats/shapes.md.
struct ShapeFile {
    /// Lengths are divided by `scale`. None when the file is missing, or is refused; the log says why.
    static std::optional<ShapeFile> read(const std::string& path, float scale);

    std::map<std::string, BodyDef> bodies;
    /// False when a fixture of an unknown type cut the reading short.
    bool complete = true;
};

}  // namespace vantry

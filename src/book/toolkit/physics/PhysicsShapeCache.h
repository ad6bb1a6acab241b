#pragma once

#include "book/toolkit/physics/ShapeFile.h"
#include "platform/physics/PhysicsBody.h"

namespace vantry {

/// Keeps the body definitions of shape files, and makes bodies from them by name.
class PhysicsShapeCache {
public:
    static PhysicsShapeCache* getInstance();
    ~PhysicsShapeCache() { removeAllShapes(); }

    /// A body takes the place of an earlier one of its name. `scale` is the file's pixels per point; the
    /// book's images have one.
    bool addShapesWithFile(const std::string& path, float scale = 1);
    bool removeShapesWithFile(const std::string& path);
    bool removeAllShapes();
    /// Empties a definition of its fixtures and their polygons.
    static bool safeDeleteBodyDef(BodyDef& def);

    /// "coin.png" also finds "coin". Null when there is none; valid until the cache changes.
    const BodyDef* getBodyDef(const std::string& name) const;
    /// Null when there is none.
    PhysicsBody* createBodyWithName(const std::string& name) const;
    /// Also gives the sprite the definition's anchor point.
    bool setBodyOnSprite(const std::string& name, Node* sprite) const;

    static void setBodyProperties(PhysicsBody* body, const BodyDef& def);
    static void setShapeProperties(PhysicsShape* shape, const FixtureData& fixture);

private:
    static void addShapes(PhysicsBody* body, const FixtureData& fixture);

    std::map<std::string, BodyDef> bodyDefs;
};

}  // namespace vantry

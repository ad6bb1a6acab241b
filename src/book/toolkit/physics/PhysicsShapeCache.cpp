/*
 * Keeps body definitions by name and builds a new physics body from one on request. Files fill the
 * cache through `addShapesWithFile`; `createBodyWithName` then looks up a definition, sets the
 * body's properties and adds its shapes. Lookups return pointers into the cache, which go stale
 * once their entry is removed.
 */
#include "book/toolkit/physics/PhysicsShapeCache.h"

#include "platform/base/Log.h"
#include "platform/scene/Node.h"

namespace vantry {

PhysicsShapeCache* PhysicsShapeCache::getInstance() {
    static PhysicsShapeCache cache;
    return &cache;
}

bool PhysicsShapeCache::addShapesWithFile(const std::string& path, float scale) {
    std::optional<ShapeFile> file = ShapeFile::read(path, scale);
    if (!file) return false;
    // A name that is already cached gets the new definition. Bodies that could be read are added
    // even when the file is incomplete and the result is false.
    for (auto& [name, def] : file->bodies) bodyDefs[name] = std::move(def);
    return file->complete;
}

bool PhysicsShapeCache::removeShapesWithFile(const std::string& path) {
    // Read again just for its names, so the scale does not matter. An entry goes by name, even if
    // another file has since replaced it.
    const std::optional<ShapeFile> file = ShapeFile::read(path, 1);
    if (!file) return false;
    for (const auto& [name, def] : file->bodies) {
        if (const auto entry = bodyDefs.extract(name)) safeDeleteBodyDef(entry.mapped());
    }
    return true;
}

bool PhysicsShapeCache::removeAllShapes() {
    logLine("%s", " PEShapeCache removeAllbodys");
    bodyDefs.clear();
    return true;
}

bool PhysicsShapeCache::safeDeleteBodyDef(BodyDef& def) {
    def.fixtures.clear();
    return true;
}

const BodyDef* PhysicsShapeCache::getBodyDef(const std::string& name) const {
    auto found = bodyDefs.find(name);
    // An exact name wins; failing that, the last extension is dropped, so "crate.png" finds
    // "crate". Without a dot, `substr` returns the whole name and the search fails again.
    if (found == bodyDefs.end()) found = bodyDefs.find(name.substr(0, name.rfind('.')));
    return found == bodyDefs.end() ? nullptr : &found->second;
}

PhysicsBody* PhysicsShapeCache::createBodyWithName(const std::string& name) const {
    const BodyDef* def = getBodyDef(name);
    if (!def) return nullptr;
    PhysicsBody* body = PhysicsBody::create();
    setBodyProperties(body, *def);
    for (const FixtureData& fixture : def->fixtures) addShapes(body, fixture);
    return body;
}

bool PhysicsShapeCache::setBodyOnSprite(const std::string& name, Node* sprite) const {
    PhysicsBody* body = createBodyWithName(name);
    if (!body) return false;
    body->attachTo(sprite);
    // This lookup cannot come back null, since the body was just built from the same entry.
    sprite->setAnchorPoint(getBodyDef(name)->anchorPoint);
    return true;
}

void PhysicsShapeCache::addShapes(PhysicsBody* body, const FixtureData& fixture) {
    const auto add = [&](PhysicsShape* shape) {
        // The filter and tag are set before the shape joins the body.
        setShapeProperties(shape, fixture);
        body->addShape(shape);
    };
    if (fixture.fixtureType == FixtureData::Type::circle) {
        add(PhysicsShape::createCircle(fixture.radius, fixture.material, fixture.center));
    }
    // Each polygon becomes a shape of its own, with the fixture's material, filter and tag.
    for (const auto& polygon : fixture.polygons) add(PhysicsShape::createPolygon(polygon, fixture.material));
}

void PhysicsShapeCache::setBodyProperties(PhysicsBody* body, const BodyDef& def) {
    body->setGravityEnabled(def.affectedByGravity);
    body->setDynamic(def.isDynamic);
    body->setRotationEnabled(def.allowsRotation);
    body->setLinearDamping(def.linearDamping);
    body->setAngularDamping(def.angularDamping);
    body->setVelocityLimit(def.velocityLimit);
    body->setAngularVelocityLimit(def.angularVelocityLimit);
}

void PhysicsShapeCache::setShapeProperties(PhysicsShape* shape, const FixtureData& fixture) {
    shape->setFilter(fixture.filter);
    shape->setTag(fixture.tag);
}

}  // namespace vantry

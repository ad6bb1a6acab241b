/*
 * Turns a property list into body definitions. `read` loads the list, checks its format number and
 * hands the root to a `Parser`, whose methods work down from bodies to fixtures, polygons and
 * points. Their checks go through `expect`, which notes the first bad key and lets the reading go
 * on, so `read` must ask for that key afterwards and drop the whole result if there is one. An
 * unknown fixture type takes another path: it clears `file.complete`, which skips the bodies and
 * fixtures that follow but keeps what came before.
 */
#include "book/toolkit/physics/ShapeFile.h"

#include <cstdio>

#include "platform/base/Log.h"
#include "platform/io/Plist.h"

namespace vantry {
namespace {

constexpr int supportedFormat = 1;

/// Reads on past a missing or mistyped member, and remembers the first.
class Parser {
public:
    explicit Parser(float scale) : scale(scale) {}

    ShapeFile parse(const Value& root) {
        for (const auto& [name, entry] : member(root, "bodies", Value::Type::map).asMap()) {
            if (file.complete) file.bodies[name] = body(entry);
        }
        // `file` is a member, so it would be copied without the move. A parser is therefore good
        // for one call.
        return std::move(file);
    }

    const char* getFaultyKey() const { return faultyKey; }

private:
    BodyDef body(const Value& entry) {
        // Unlike circle centers and polygon vertices, the anchor point is not divided by `scale`.
        BodyDef def{.anchorPoint = point(entry["anchorpoint"], "anchorpoint"),
                    .isDynamic = flag(entry, "is_dynamic"),
                    .affectedByGravity = flag(entry, "affected_by_gravity"),
                    .allowsRotation = flag(entry, "allows_rotation"),
                    .linearDamping = real(entry, "linear_damping"),
                    .angularDamping = real(entry, "angular_damping"),
                    .velocityLimit = real(entry, "velocity_limit"),
                    .angularVelocityLimit = real(entry, "angular_velocity_limit")};
        for (const Value& item : member(entry, "fixtures", Value::Type::vector).asVector()) {
            if (file.complete) def.fixtures.push_back(fixture(item));
        }
        return def;
    }

    FixtureData fixture(const Value& entry) {
        // `tag` and `group` go through `bits` and back to int, so a -1 in the file is -1 again
        // here.
        FixtureData data{
            .material = {real(entry, "density"), real(entry, "restitution"), real(entry, "friction")},
            .tag = static_cast<int>(bits(entry, "tag")),
            .filter = {static_cast<int>(bits(entry, "group")), bits(entry, "category_mask"),
                       bits(entry, "collision_mask"), bits(entry, "contact_test_mask")}};

        const std::string type = member(entry, "fixture_type", Value::Type::string).asString();
        if (type == "POLYGON") {
            for (const Value& item : member(entry, "polygons", Value::Type::vector).asVector()) {
                data.polygons.push_back(polygon(item));
            }
        } else if (type == "CIRCLE") {
            const Value& circle = member(entry, "circle", Value::Type::map);
            data.fixtureType = FixtureData::Type::circle;
            data.radius = real(circle, "radius") / scale;
            data.center = point(circle["position"], "position") / scale;
            // Checked after the division, so that a `scale` of 0 or below is caught too: 30 / 0 is
            // infinite, and 0 / 0 is no number.
            expect(data.radius >= 0 && std::isfinite(data.radius), "radius");
        } else {
            file.complete = false;
        }
        return data;
    }

    // Polygons and vertices are list items without keys, so a fault in either is reported under
    // "polygons".
    FixtureData::Polygon polygon(const Value& points) {
        expect(points.isVector(), "polygons");
        FixtureData::Polygon vertices;
        for (const Value& item : points.asVector()) vertices.push_back(point(item, "polygons") / scale);
        return vertices;
    }

    Vec2 point(const Value& text, const char* key) {
        Vec2 result;
        char closing = 0;
        // "{10, -4}" gives 10, -4 and '}'. Without the brace `closing` stays 0, and the finite
        // length rules out "inf" and "nan", which %f accepts.
        std::sscanf(text.asString().c_str(), " { %f , %f %c", &result.x, &result.y, &closing);
        expect(closing == '}' && std::isfinite(result.length()), key);
        return result;
    }

    bool flag(const Value& map, const char* key) { return member(map, key, Value::Type::boolean).asBool(); }

    float real(const Value& map, const char* key) {
        // Infinity passes, unlike in a point or a radius.
        expect(map[key].isNumber() && !std::isnan(map[key].asDouble()), key);
        return map[key].asFloat();
    }

    /// All 32 of them may be written as -1 or as 4294967295.
    std::uint32_t bits(const Value& map, const char* key) {
        const double number = map[key].asDouble();
        const bool fits = map[key].isNumber() && number >= INT32_MIN && number <= UINT32_MAX;
        expect(fits, key);
        // A negative double may not be cast straight to an unsigned type, so -1 goes through 64
        // bits and wraps to 4294967295.
        return fits ? static_cast<std::uint32_t>(static_cast<std::int64_t>(number)) : 0;
    }

    const Value& member(const Value& map, const char* key, Value::Type type) {
        expect(map[key].getType() == type, key);
        return map[key];
    }

    void expect(bool sound, const char* key) {
        // Callers pass string literals, so keeping the pointer is enough.
        if (!sound && !faultyKey) faultyKey = key;
    }

    float scale;
    ShapeFile file;
    const char* faultyKey = nullptr;
};

}  // namespace

std::optional<ShapeFile> ShapeFile::read(const std::string& path, float scale) {
    const Value root = Plist::read(path);
    if (root.asMap().empty()) return {};
    if (!verify(root["metadata"]["format"].asInt() == supportedFormat, "format not supported!")) return {};

    Parser parser(scale);
    ShapeFile file = parser.parse(root);
    if (const char* key = parser.getFaultyKey()) {
        logLine(R"(%s: "%s" is missing or of the wrong kind)", path.c_str(), key);
        return {};
    }
    return file;
}

}  // namespace vantry

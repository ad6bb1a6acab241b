/*
 * Writes small shape files, loads them into the shared shape cache and checks the bodies that come
 * out or the reason a file is refused. The tests start from the valid pieces in ShapeFixtures and
 * change one thing at a time, so a refusal can be put down to that change. Loading fills the cache
 * with definitions by name, and bodies are made from those later. Since write uses one file name,
 * each call replaces the file before it in the folder, and a file has to be loaded before the next
 * is written.
 */
#include "book/toolkit/physics/PhysicsShapeCache.h"

#include "book/toolkit/physics/ShapeFixtures.h"
#include "support/Matchers.h"

namespace vantry {
namespace {

using namespace shapes;

class ShapeCache : public Test {
protected:
    /// What the log says about a file that is refused.
    std::string refusalOf(const std::string& path) {
        // The log goes to stderr, so it is captured around the call. The refusal itself is checked
        // here too, and callers that care only about that can drop the text.
        internal::CaptureStderr();
        EXPECT_FALSE(cache.addShapesWithFile(path));
        return internal::GetCapturedStderr();
    }

    Stage stage;
    TempFolder folder;
    PhysicsShapeCache& cache = *PhysicsShapeCache::getInstance();
};

TEST_F(ShapeCache, BuildsAScaledShapeForEachPolygonAndCircle) {
    const ValueVector triangle{"{0,0}", "{100, 50}", "{0,50}"};
    const ValueMap triangles = fixture({{"fixture_type", "POLYGON"},
                                        {"tag", 7},
                                        {"group", -2},
                                        {"density", 2.0},
                                        {"polygons", ValueVector{triangle, triangle}}});
    // The last argument divides lengths by 2: the corner {100, 50} becomes {50, 25}, the centre
    // {8, -4} becomes {4, -2} and the radius 30 becomes 15.
    ASSERT_TRUE(
        cache.addShapesWithFile(write(folder, {{"coin", body({triangles, disc(30, "{8, -4}")})}}), 2));

    const BodyDef& def = *cache.getBodyDef("coin");
    EXPECT_THAT(def.fixtures[0].polygons[1][1], IsAt(50, 25));
    EXPECT_THAT(def.fixtures[1].center, IsAt(4, -2));

    Node* sprite = Node::create();
    // The entry is called coin, so the lookup has to do without the file extension.
    ASSERT_TRUE(cache.setBodyOnSprite("coin.png", sprite));
    EXPECT_THAT(sprite->getAnchorPoint(), IsAt(0.25f, 0.75f));
    const PhysicsBody& coin = *PhysicsBody::of(sprite);
    EXPECT_TRUE(coin.isDynamic() && coin.isRotationEnabled() && !coin.isGravityEnabled());
    // The limits and dampings stay as written: they are not divided by the scale.
    EXPECT_THAT((std::array{coin.getLinearDamping(), coin.getAngularDamping(), coin.getVelocityLimit(),
                            coin.getAngularVelocityLimit()}),
                ElementsAre(2, 3, 4000, 50));
    // Each scaled triangle has an area of 50 * 25 / 2 = 625 and there are two at density 2, which
    // gives 2500. The disc adds its area of about 707 at density 1.
    EXPECT_NEAR(coin.getMass(), 2 * 2 * 625 + std::numbers::pi * 15 * 15, 0.1);
    ASSERT_THAT(coin.getShapes(), SizeIs(3));
    EXPECT_EQ(coin.getShapes()[1]->getTag(), 7);
    // The category is written as 4294967295.0 and the collision mask as -1. Both have to arrive as
    // all 32 bits set.
    EXPECT_THAT(coin.getShapes()[1]->getFilter(), FieldsAre(-2, ~0u, ~0u, 1));
    EXPECT_EQ(coin.getShapes()[2]->getTag(), 0);
}

TEST_F(ShapeCache, ReplacesAndRemovesByName) {
    cache.addShapesWithFile(write(folder, {{"coin", body({disc(1)})}, {"sack.png", body({})}}));
    const std::string second = write(folder, {{"coin", body({disc(2)})}});
    cache.addShapesWithFile(second);
    EXPECT_EQ(cache.getBodyDef("coin")->fixtures[0].radius, 2);
    // An entry written with an extension keeps it: sack.png is not found as sack.
    EXPECT_FALSE(cache.createBodyWithName("sack"));

    // Both files had the same path, so removal goes by the names now in the file: coin goes and
    // sack.png stays.
    EXPECT_TRUE(cache.removeShapesWithFile(second));
    EXPECT_FALSE(cache.setBodyOnSprite("coin", Node::create()));
    EXPECT_TRUE(cache.getBodyDef("sack.png"));
}

TEST_F(ShapeCache, RefusesAFileWithAMissingOrMistypedKeyAndSaysWhich) {
    const auto expectRefusal = [&](const std::string& key, const ValueMap& faulty) {
        EXPECT_THAT(refusalOf(write(folder, {{"a", body({})}, {"b", faulty}})), HasSubstr('"' + key + '"'));
        // The valid body a must not be kept either: a bad key refuses the file as a whole.
        EXPECT_FALSE(cache.getBodyDef("a")) << key;
    };
    const auto with = [](ValueMap map, const std::string& key, const Value& value) {
        map[key] = value;
        return map;
    };
    // Null stands for the missing key and the text for a mistyped one. It is no number, and its
    // second part is none either, so it also fails where a point is expected.
    for (const Value& wrong : {Value(), Value("{1, many}")}) {
        for (const auto& [key, value] : body({})) expectRefusal(key, with(body({}), key, wrong));
        for (const auto& [key, value] : disc(1)) {
            // Any text is the right type for fixture_type. A wrong one counts as an unknown
            // fixture, which the next test covers.
            if (key != "fixture_type" || wrong.isNull())
                expectRefusal(key, body({with(disc(1), key, wrong)}));
        }
    }
    // Values of the right type are refused as well if they make no shape: a negative radius, or a
    // polygon of one point.
    expectRefusal("radius", body({disc(-1)}));
    expectRefusal("polygons",
                  body({fixture({{"fixture_type", "POLYGON"}, {"polygons", ValueVector{"{0,0}"}}})}));
}

TEST_F(ShapeCache, RefusesOtherFormatsAndStopsAtAnUnknownFixture) {
    // An absent file is refused without a word in the log.
    EXPECT_THAT(refusalOf(folder.path() / "absent.plist"), IsEmpty());
    EXPECT_THAT(refusalOf(write(folder, {{"a", body({})}}, 2)), HasSubstr("format not supported!"));
    EXPECT_FALSE(cache.getBodyDef("a"));

    refusalOf(write(folder,
                    {{"a", body({})}, {"b", body({fixture({{"fixture_type", "STAR"}})})}, {"c", body({})}}));
    // Unlike a bad key, an unknown fixture type undoes nothing: a and even b remain, and c is not
    // reached.
    EXPECT_TRUE(cache.getBodyDef("a") && cache.getBodyDef("b"));
    EXPECT_FALSE(cache.getBodyDef("c"));
}

}  // namespace
}  // namespace vantry

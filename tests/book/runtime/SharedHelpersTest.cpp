/*
 * Checks the helpers that pages share: loading skeletons and sprite frames, light and filter
 * shaders, pausing a tree of nodes, and small functions for numbers and texts. The fixture writes
 * tiny assets to a temporary folder, and the tests read back pixels, shader uniforms or the
 * journal of missing files. Most numbers follow from those assets, such as the grey of 100 or the
 * skeleton's size of 64 by 32, so changing an asset changes the expectations.
 */
#include "book/runtime/PLXFilters.h"
#include "book/runtime/PLXLight.h"
#include "book/runtime/PLXShaders.h"
#include "book/runtime/PLXSpine.h"
#include "book/runtime/PLXSpriteSheet.h"
#include "book/runtime/PLXUtilities.h"
#include "book/runtime/mstd.h"
#include "book/support/BookStage.h"
#include "platform/action/Actions.h"
#include "platform/io/FileUtils.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ClippingNode.h"
#include "support/Matchers.h"
#include "support/PixelStage.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace vantry {
namespace {

constexpr Pixel grey{100, 100, 100, 255};

/// Assets of a few pixels, beside the sample book's own shaders.
class SharedHelpers : public Test {
protected:
    SharedHelpers() {
        FileUtils::instance().setAssetsFolder(assets.path());
        FileUtils::instance().addSearchPath(buildFolder() / "../../sample/shaders");
        // In a normal map this colour points straight out of the picture, so the default surface
        // is flat and the light depends on distance alone.
        assets.write("default_NRM.png", Image(2, 2, {128, 128, 255, 255}).encodePng());
    }

    /// A grey square of 64 points, from its root up and to the right.
    void writeSkeleton(const std::string& folder, const std::string& name, const std::string& atlasName) {
        // The atlas has a name of its own so that a skeleton can use one that is called
        // differently. The declared size is 64 by 32 although the picture covers 64 by 64; tests
        // of size and of the light's default place see the declared one.
        assets.write(folder + "grey.png", Image(4, 4, grey).encodePng());
        assets.write(folder + atlasName + ".atlas", "image grey.png\nregion 0 0 4 4 a");
        assets.write(folder + name + ".json", R"({
            "size": [64, 32], "bones": [{"name": "root"}],
            "slots": [{"name": "a", "bone": "root", "attachment": "a"}],
            "skins": {"default": {"a": {"a": {"x": 32, "y": 32, "width": 64, "height": 64}}}}})");
    }

    Skeleton* greySkeleton() {
        writeSkeleton("Spines/Common/", "square", "square");
        return PLXSpine::loadSpineNamed("", 1, "", "Common/square");
    }

    static std::vector<float> uniform(const Drawable* node, std::string_view name) {
        const auto values = node->getProgramState()->getUniform(name);
        return {values.begin(), values.end()};
    }

    // Declared before the stage and so destroyed after it: the files outlast whatever the stage
    // still holds.
    TempFolder assets;
    PixelStage stage;
};

TEST_F(SharedHelpers, SkeletonsAreFoundByNameSharedAtlasOrPath) {
    writeSkeleton("Spines/chapter2/p8/", "spine_chapter2_p8", "spine_chapter2_p8");
    writeSkeleton("Spines/chapter1/p15/", "spine_chapter1_p15_farol_izq", "shared");
    writeSkeleton("Spines/Common/", "zoom", "zoom");

    // The folder comes from the name: spine_chapter2_p8 lies in Spines/chapter2/p8. The width is
    // 64 × 0.5 = 32.
    EXPECT_EQ(PLXSpine::loadSpineNamed("spine_chapter2_p8", 0.5f)->getBoundingBox().size.width, 32);
    EXPECT_EQ(PLXSpine::loadSpineNamed("spine_chapter1_p15_farol_izq", 1, "shared")->getFigureSize().width,
              64);
    // A path takes the place of the name, and the scale of 0.5 is not applied to it: the width
    // stays 64.
    EXPECT_EQ(PLXSpine::loadSpineNamed("unused", 0.5f, "", "Common/zoom")->getBoundingBox().size.width, 64);
    EXPECT_THAT(stage.journal("missing"), IsEmpty());
}

TEST_F(SharedHelpers, AMissingSkeletonIsReportedOnceAndAnEmptyOneStandsIn) {
    // The result can be animated and run like another skeleton but draws nothing, and using it
    // adds no second report.
    stage.add(PLXSpine::loadSpineNamed("spine_cover_p2_nobody"))->setAnimation(0, "reposo", true);
    stage.runFrames(1);
    EXPECT_EQ(stage.draw(), 0);
    ASSERT_THAT(stage.journal("missing"), SizeIs(1));
    EXPECT_THAT(stage.journal("missing")[0]["what"].asString(),
                HasSubstr("Spines/cover/p2/spine_cover_p2_nobody.json"));

    // This name has no parts to make a folder from, and must still give a skeleton.
    EXPECT_NE(PLXSpine::loadSpineNamed("shapeless"), nullptr);
}

TEST_F(SharedHelpers, TheLightFallsAlikeOnSpritesAndSkeletons) {
    for (Node* node : std::vector<Node*>{solidSprite({{}, {64, 64}}, grey), greySkeleton()}) {
        // Puts the sprite's lower left corner at its position, where the skeleton has its root, so
        // the same pixels serve for both.
        node->setAnchorPoint({});
        stage.add(node)->setPosition({8, 0});
        ASSERT_TRUE(PLXLight::init(node));
        // The place is relative to the node, which stands at x = 8, so on the stage the light is
        // at (18, 50).
        PLXLight::setLightPos(node, {10, 50}, 400);
        PLXLight::setLightCutoffRadius(node, 40);
        PLXLight::setLightColor(node, {255, 0, 0});
        PLXLight::setAmbientLightColor(node, {0, 0, 255});
        PLXLight::setBrightness(node, 1);

        // Red is 100 √(2 (1 − exp(−light / 2))) for a light of 1, of a half and of 0.
        EXPECT_THAT(stage.pixelAt({18, 50}), IsColor({89, 0, 100, 255}));
        // 20 from the light with a cutoff of 40 gives a light of a half. The next pixel is 45
        // away, beyond the cutoff, and keeps just the ambient blue.
        EXPECT_THAT(stage.pixelAt({18, 30}), IsColor({66, 0, 100, 255}));
        EXPECT_THAT(stage.pixelAt({18, 5}), IsColor({0, 0, 100, 255}));
        node->setOpacity(128);
        EXPECT_THAT(stage.pixelAt({18, 5}), IsColor({0, 0, 50, 255}));
        node->removeFromParent();
    }
}

TEST_F(SharedHelpers, EachLightHasItsOwnValuesWithinLimits) {
    Sprite* sprite = solidSprite({{}, {20, 10}}, grey);
    Sprite* other = solidSprite({{}, {20, 10}}, grey);
    Skeleton* skeleton = greySkeleton();
    for (Node* node : std::vector<Node*>{sprite, other, skeleton}) PLXLight::init(node);

    // Values outside the limits are moved to the nearest one: the cutoff is at least 1, and the
    // half radius stays between 0.01 and 0.99.
    PLXLight::setLightCutoffRadius(other, 0.5f);
    PLXLight::setLightHalfRadius(other, 0);
    PLXLight::setLightHalfRadius(skeleton, 1);
    EXPECT_THAT(uniform(other, "u_cutoffRadius"), ElementsAre(1));
    EXPECT_THAT(uniform(other, "u_halfRadius"), ElementsAre(0.01f));
    EXPECT_THAT(uniform(skeleton, "u_halfRadius"), ElementsAre(0.99f));
    // The sprite had no setter called, so it shows the defaults and that the other's values have
    // not leaked into it. A light starts over the middle of its node: (10, 5) for 20 by 10, and
    // (32, 16) for the skeleton.
    EXPECT_THAT(uniform(sprite, "u_cutoffRadius"), ElementsAre(700));
    EXPECT_THAT(uniform(sprite, "u_lightPos"), ElementsAre(10, 5, 400));
    EXPECT_THAT(uniform(skeleton, "u_lightPos"), ElementsAre(32, 16, 1000));
}

TEST_F(SharedHelpers, TheLightIsToldWhereATrimmedFrameLiesInItsSheet) {
    // The frame lies at (50, 10) in a sheet of 200 by 100, hence 0.25 and 0.1. Its size counts
    // untrimmed, 40 by 50, hence 0.2 and 0.5. The offset is half of what was trimmed, shifted by
    // the frame's own: 5 + 1 = 6 across and 15 − 2 = 13 down. Rotated, the axes change places and
    // the shift its sign: 15 + 2 = 17, then 6.
    SpriteFrame frame{makeRef<Texture>(Image(200, 100)), {{50, 10}, {30, 20}}, {40, 50}, {1, 2}};
    for (const auto& [rotated, offset] : {std::pair{false, Vec2{6, 13}}, {true, {17, 6}}}) {
        frame.rotated = rotated;
        Sprite* sprite = Sprite::createWithSpriteFrame(&frame);
        PLXLight::init(sprite);
        EXPECT_THAT(uniform(sprite, "u_spritePosInSheet"), ElementsAre(0.25f, 0.1f));
        EXPECT_THAT(uniform(sprite, "u_spriteSizeRelToSheet"), ElementsAre(0.2f, 0.5f));
        EXPECT_THAT(uniform(sprite, "u_spriteRotated"), ElementsAre(rotated));
        EXPECT_THAT(uniform(sprite, "u_spriteOffset"), ElementsAre(offset.x, offset.y));
    }
}

TEST_F(SharedHelpers, FiltersChangeThePictureUntilTheyAreRemoved) {
    Sprite* sprite = stage.add(spriteOf(imageOf({"RK"}, 32)));
    PLXBlackAndWhite::init(sprite);
    EXPECT_THAT(stage.pixelAt({8, 16}), IsColor({76, 76, 76, 255}));
    PLXSepia::init(sprite);
    EXPECT_THAT(stage.pixelAt({8, 16}), IsColor({91, 71, 53, 255}));

    PLXBlur::init(sprite);
    // Pure red away from the edge shows that the blur has replaced the sepia and does not work on
    // top of it.
    EXPECT_THAT(stage.pixelAt({8, 16}), IsColor(pixels::red));
    // This pixel is 3 into the black half: the default radius brings some red there, and a radius
    // of 2 does not reach it.
    EXPECT_THAT(stage.pixelAt({35, 16}).r, AllOf(Gt(30), Lt(128)));
    PLXBlur::setBlurRadius(sprite, 2);
    EXPECT_THAT(stage.pixelAt({35, 16}), IsColor(pixels::black));

    PLXSepia::init(sprite);
    // One removal brings back the plain picture, however many filters came before.
    PLXShaders::removeShader(sprite);
    EXPECT_THAT(stage.pixelAt({8, 16}), IsColor(pixels::red));
}

TEST_F(SharedHelpers, AnEffectThatCannotBeAppliedLeavesTheNodeAsItWas) {
    // Neither a plain node nor a null one can take an effect. That is an answer of false and not a
    // missing file, so the journal stays empty.
    for (Node* blank : {Node::create(), static_cast<Node*>(nullptr)}) {
        EXPECT_FALSE(PLXLight::init(blank));
        EXPECT_FALSE(PLXBlur::init(blank));
        PLXLight::setBrightness(blank, 1);
    }
    EXPECT_THAT(stage.journal("missing"), IsEmpty());

    Sprite* sprite = stage.add(solidSprite({{}, {64, 64}}, grey));
    assets.write("example_Sepia.fsh", "not a shader");
    EXPECT_FALSE(PLXSepia::init(sprite));
    EXPECT_FALSE(PLXShaders::apply(sprite, "absent.fsh"));
    EXPECT_FALSE(PLXLight::initWithNormalMap(sprite, "absent.png"));
    // Would blacken the sprite if the failed light had left anything on it. The three reports are
    // the broken shader, the absent shader and the absent normal map.
    PLXLight::setBrightness(sprite, 0);
    EXPECT_EQ(stage.pixelAt({8, 8}), grey);
    EXPECT_THAT(stage.journal("missing"), SizeIs(3));
}

TEST_F(SharedHelpers, FramesAreFoundUnderNamesOfAnyLengthAndGapsAreSkipped) {
    // Long enough to overrun or cut short a name formatted into a small fixed buffer.
    const std::string stem(300, 'x');
    std::string entries;
    // Number 3 is the gap. A frame's x is its number, so minX tells below which one was found.
    for (const std::string number : {"1", "2", "4", "5"}) {
        entries += "<key>" + stem + "0" + number + "</key><dict><key>frame</key><string>{{" + number +
                   ",0},{1,1}}</string></dict>";
    }
    assets.write("sheet.plist", "<plist><dict><key>frames</key><dict>" + entries + "</dict></dict></plist>");
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFrames(
        "sheet.plist", assets.write("sheet.png", Image(8, 1).encodePng())));

    // Asks for three frames from number 2, that is 2, 3 and 4; the absent 3 is left out and 5 is
    // beyond the range.
    const auto frames = PLXSpriteSheet::getFrames((stem + "%02d").c_str(), 3, 2);
    ASSERT_THAT(frames, SizeIs(2));
    EXPECT_EQ(frames[0].rect.minX(), 2);
    EXPECT_EQ(frames[1].rect.minX(), 4);
}

TEST_F(SharedHelpers, PausingReachesGrandchildrenAndStencils) {
    Node* root = stage.add(Node::create());
    auto* clipper = ClippingNode::create();
    Node* stencil = Node::create();
    Node* content = Node::create();
    root->addChild(clipper);
    // The stencil is set and not added as a child, so a walk over children alone would miss it.
    clipper->setStencil(stencil);
    clipper->addChild(content);
    for (Node* node : {root, stencil, content}) node->runAction(moveBy(1, {60, 0}));

    // Pausing has to come first, while the moves of 1 s are still to run; after resuming, 2 s are
    // enough to finish them.
    for (const bool paused : {true, false}) {
        PLXUtilities::pauseChildren(root, paused);
        stage.wait(2);
        for (Node* node : {root, stencil, content})
            EXPECT_THAT(node->getPosition(), IsAt(paused ? 0 : 60, 0));
    }
}

TEST(SharedHelpersInTheBook, PausingPhysicsHoldsTheWorldOfAPageThatHasOne) {
    BookStage book;
    PLXUtilities::pausePhysicsChildren(true);  // No page yet.
    Scene* scene = book.openAt("chapter1", 1).getScene();
    PLXUtilities::pausePhysicsChildren(true);  // No world yet.

    auto* world = make<PhysicsWorld>();
    scene->addComponent(world);
    // Pausing works through the world's speed, so it goes to 0 here and back to 1 on resuming.
    PLXUtilities::pausePhysicsChildren(true);
    EXPECT_EQ(world->getSpeed(), 0);
    PLXUtilities::pausePhysicsChildren(false);
    EXPECT_EQ(world->getSpeed(), 1);
}

TEST_F(SharedHelpers, PreWarmingSurvivesAnEmitterThatRemovesItself) {
    struct Emitter : Node {
        explicit Emitter(float* age) : age(age) {}
        void update(float dt) override {
            *age += dt;
            // Happens on the first step, so the helper has to keep the node alive for the steps
            // that follow.
            removeFromParent();
        }
        // Kept outside the node, because the test reads it when the node may be gone.
        float* age;
    };
    float age = 0;
    Node* emitter = stage.add(make<Emitter>(&age));
    stage.runFrames(1);
    PLXUtilities::updateParticle(emitter, 400, 0.1f);
    // 400 steps of 0.1 s: the ageing goes on to the end although the emitter left its parent at
    // once.
    EXPECT_NEAR(age, 40, 0.01);
}

TEST_F(SharedHelpers, NumbersAndTexts) {
    // Neither function limits its input. 1.5 of the way from 10 to 20 is 25; 7 lies 2.5 spans
    // beyond the start of 2 to 4, which gives 10 − 25 = −15.
    EXPECT_EQ(PLXUtilities::lerp(10, 20, 1.5f), 25);
    EXPECT_EQ(PLXUtilities::mapValue(7, 2, 4, 10, 0), -15);

    Sprite* sprite = solidSprite({{}, {20, 10}}, grey);
    sprite->setScale(2);
    sprite->setAnchorPoint({0.5f, 1});
    // Scaled, the sprite is 40 by 20, and its anchor lies 20 in and 20 up, so its lower left
    // corner is at (80, 80).
    EXPECT_THAT(PLXUtilities::getRelativePositionToAnchorPoint(sprite, {100, 100}), IsAt(80, 80));

    const std::string secret = PLXUtilities::XOREncrypt("abcab", "ab");
    // The key repeats along the text, so c meets a and gives 2, and the next two letters give 3.
    // The length is spelt out because the text begins with zero bytes, at which a C string would
    // end.
    EXPECT_EQ(secret, std::string("\0\0\2\3\3", 5));
    EXPECT_EQ(PLXUtilities::XORDecrypt(secret, "ab"), "abcab");
    EXPECT_EQ(PLXUtilities::XOREncrypt("abc", ""), "abc");

    // Six significant digits and no trailing zeros, where std::to_string would give 0.500000.
    EXPECT_EQ(mstd::to_string(0.5f), "0.5");
    EXPECT_EQ(mstd::to_string(1234.5678f), "1234.57");
}

}  // namespace
}  // namespace vantry

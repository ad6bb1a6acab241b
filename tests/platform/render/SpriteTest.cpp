/*
 * Checks what sprites put on the screen: files, flips, tints, blending, edited textures, and
 * frames cut from a sheet. Small images are written as letters, encoded into a temporary assets
 * folder where a file is needed, and compared with the captured stage. SpriteSheet prepares one
 * sheet with a sound trimmed frame, a sound turned frame and a damaged one for the tests on frames
 * and animation.
 */
#include "platform/render/Sprite.h"

#include "platform/action/Actions.h"
#include "platform/io/FileUtils.h"
#include "platform/io/Plist.h"
#include "support/Matchers.h"
#include "support/PixelStage.h"
#include "support/TempFolder.h"

namespace vantry {
namespace {

TEST(Sprite, ShowsItsFileUprightFlippedAndInPart) {
    PixelStage stage({2, 2});
    const TempFolder assets;
    FileUtils::instance().setAssetsFolder(assets.path());
    assets.write("flag.png", imageOf({"RG", "B."}).encodePng());
    EXPECT_FALSE(Sprite::create("missing.png"));

    Sprite* sprite = stage.add(Sprite::create("flag.png"));
    sprite->setPosition({1, 1});
    // A failed change keeps the old picture and the old file name.
    EXPECT_FALSE(sprite->setFile("missing.png"));
    EXPECT_EQ(sprite->getFile(), "flag.png");
    EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("RG", "BK"));
    sprite->setFlippedY(true);
    EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("BK", "RG"));
    sprite->setFlippedX(true);
    // The rectangle counts from the top of the image, so this is the row "RG", mirrored to "GR".
    // The sprite is now one pixel high, hence the new y, which puts its centre in the bottom row.
    sprite->setTextureRect({{0, 0}, {2, 1}});
    sprite->setPositionY(0.5f);
    EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("KK", "GR"));
}

TEST(Sprite, BlendsTintsAndFades) {
    struct Case {
        Pixel texel;
        Color tint;
        std::uint8_t opacity;
        BlendFunc blend;
        Pixel overBlue;
    };
    PixelStage stage({1, 1});
    for (const auto& [texel, tint, opacity, blend, overBlue] : {
             Case{pixels::white, {255, 128, 0}, 255, {}, {255, 128, 0, 255}},
             Case{pixels::red, Color::white(), 128, {}, {128, 0, 127, 255}},
             Case{{128, 0, 0, 128}, Color::white(), 255, {}, {128, 0, 127, 255}},
             Case{pixels::red, Color::white(), 255, BlendFunc::additive(), {255, 0, 255, 255}},
         }) {
        // An opaque blue sprite covers what the previous case left, so the stage can be reused.
        stage.add(solidSprite({{}, {1, 1}}, pixels::blue));
        Sprite* sprite = stage.add(solidSprite({{}, {1, 1}}, texel));
        sprite->setColor(tint);
        sprite->setOpacity(opacity);
        sprite->setBlendFunc(blend);
        EXPECT_THAT(stage.pixelAt({}), IsColor(overBlue));
    }
}

TEST(Sprite, LooksTheSameWithItsTransparentMarginLeftOut) {
    PixelStage stage({60, 60});
    Sprite* sprite =
        stage.add(spriteOf(imageOf({"......", "......", "..RG..", "...B..", "......", "......"})));
    sprite->setPosition({30, 30});
    sprite->setScale(10);
    const Image trimmed = stage.capture();
    // Nothing but the program changes between the two captures. At ten pixels to a texel, a margin
    // cut in the wrong place would show as a whole strip. The colours are compared through
    // IsColor, not for exact equality.
    sprite->setProgram(Program::builtIn(VertexShader::viewSpace, FragmentShader::tinted));
    const Image whole = stage.capture();
    EXPECT_TRUE(std::ranges::equal(trimmed.getPixels(), whole.getPixels(),
                                   [](Pixel a, Pixel b) { return Matches(IsColor(a))(b); }));
}

TEST(Sprite, ShowsEachEditOfItsTexture) {
    PixelStage stage({1, 1});
    const RefPtr<Texture> video = make<Texture>(1, 1, PixelFormat::rgb888);
    stage.add(Sprite::createWithTexture(video))->setAnchorPoint({});
    for (const Pixel color : {pixels::red, pixels::green}) {
        // The pixels change behind a texture that has already been drawn, so the renderer has to
        // notice and upload them again.
        video->editPixels()[0] = color;
        EXPECT_EQ(stage.pixelAt({}), color);
    }
}

struct SpriteSheet : Test {
    SpriteSheet() {
        FileUtils::instance().setAssetsFolder(assets.path());
        assets.write("sheet.png", imageOf({"RGBWR", "WWWWG", "WWWWB"}).encodePng());
        // The offset moves the trimmed frame's centre within its source size: its left edge is at
        // (4 - 3) / 2 + 0.5 = 1 and its bottom at (3 - 1) / 2 + 1 = 2, the top row. The turned
        // frame gives its upright size, 3 by 2, but takes 2 by 3 pixels in the sheet. The damaged
        // one has no size.
        const ValueMap frames{
            {"trimmed", ValueMap{{"frame", "{{0,0},{3,1}}"}, {"offset", "{0.5,1}"}, {"sourceSize", "{4,3}"}}},
            {"turned", ValueMap{{"frame", "{{3, 0}, {3, 2}}"}, {"rotated", true}}},
            {"damaged", ValueMap{{"frame", "{{0,0}"}}}};
        assets.write("sheet.plist", Plist::toText(ValueMap{{"frames", frames}}));
        // One bad frame does not make the sheet fail; that frame is just not found later.
        EXPECT_TRUE(cache.addSpriteFrames("sheet.plist", "sheet.png"));
    }

    PixelStage stage{{4, 3}};
    TempFolder assets;
    SpriteFrameCache& cache = SpriteFrameCache::instance();
};

TEST_F(SpriteSheet, RestoresTrimmedAndTurnedFrames) {
    Sprite* sprite = stage.add(Sprite::createWithSpriteFrame(cache.getSpriteFrame("trimmed")));
    sprite->setAnchorPoint({});
    EXPECT_EQ(sprite->getContentSize(), (Size{4, 3}));
    EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("KRGB", "KKKK", "KKKK"));
    sprite->setSpriteFrame(*cache.getSpriteFrame("turned"));
    // The sheet's columns "RGB" and "WWW", read downwards, become rows once the frame is turned
    // back counterclockwise.
    EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("KKKK", "RGBK", "WWWK"));

    EXPECT_FALSE(cache.getSpriteFrame("damaged"));
    EXPECT_FALSE(cache.addSpriteFrames("sheet.png", "sheet.png"));
    EXPECT_FALSE(cache.addSpriteFrames("sheet.plist", "missing.png"));
}

TEST_F(SpriteSheet, AnimatesRoundAndRound) {
    Sprite* sprite = stage.add(Sprite::create());
    sprite->runAction(repeatForever(
        animateFrames({*cache.getSpriteFrame("trimmed"), *cache.getSpriteFrame("turned")}, 0.1f)));
    // Starting half a frame in keeps the checks at 0.05, 0.15, 0.25 and 0.35 seconds, well away
    // from the moments of change.
    stage.wait(0.05);
    for (const bool turned : {false, true, false, true}) {
        EXPECT_EQ(sprite->getSpriteFrame().rotated, turned);
        stage.wait(0.1);
    }
}

}  // namespace
}  // namespace vantry

/*
 * Draws clipping nodes on a stage of 5 by 1 pixels and reads the result as one letter a column,
 * with K for black where nothing is drawn. Stencils and contents are small pictures given as
 * letters, in which a dot is transparent. The cases go from a single node to nested ones, a
 * clipping node as stencil and drawing into render textures.
 */
#include "platform/render/ClippingNode.h"

#include "platform/render/RenderTexture.h"
#include "support/Matchers.h"
#include "support/PixelStage.h"

namespace vantry {
namespace {

/// Shows `content` through the letters of `shape`, with a stencil of opacity 0 as the book's have.
ClippingNode* clipTo(const std::string& shape, Node* content) {
    ClippingNode* clip = ClippingNode::create();
    clip->setStencil(spriteOf(imageOf({shape})));
    clip->getStencil()->setOpacity(0);
    clip->setAlphaThreshold(0);
    clip->addChild(content);
    return clip;
}

Sprite* band(Pixel color) {
    return solidSprite({{}, {5, 1}}, color);
}

TEST(ClippingNode, ClipsByTheTexturesAlphaOrByTheWholeShape) {
    PixelStage stage({5, 1});
    ClippingNode* clip = stage.add(clipTo("W.W.", band(pixels::red)));
    EXPECT_TRUE(clip->getStencil()->isRunning());
    // The stencil runs with the scene but is not counted as a child.
    EXPECT_EQ(clip->getChildren().size(), 1u);
    EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("RKRKK"));

    clip->setStencil(spriteOf(imageOf({"W..."})));
    // At a threshold of 1 the texture's alpha no longer matters and the whole sprite clips: four
    // columns, even though only one has a letter.
    clip->setAlphaThreshold(1);
    EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("RRRRK"));
    clip->setStencil(nullptr);
    // Without a stencil the content is hidden, not shown unclipped.
    EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("KKKKK"));
}

TEST(ClippingNode, NestsAndLeavesNothingToItsSiblings) {
    PixelStage stage({5, 1});
    ClippingNode* outer = stage.add(clipTo("WWW.W", band(pixels::red)));
    outer->addChild(clipTo(".W.W.", band(pixels::green)));
    outer->addChild(clipTo("..WW.", band(pixels::blue)));
    outer->addChild(spriteOf(imageOf({"...WW"})));
    // The outer stencil leaves out column 4, so the green, blue and white drawn there are lost.
    // Column 5 shows white, so the inner stencils no longer affect the sibling that follows them.
    EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("RGBKW"));
}

TEST(ClippingNode, ServesAsAnotherOnesStencil) {
    PixelStage stage({5, 1});
    stage.add(clipTo("W", band(pixels::red)))->setStencil(clipTo("WW.W.", spriteOf(imageOf({".WWWW"}))));
    // The stencil shows only where both of its pictures have a letter, which is in columns 2 and
    // 4.
    EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("KRKRK"));
}

TEST(ClippingNode, WorksInsideRenderTexturesOfEveryFormat) {
    PixelStage stage({5, 1});
    for (const PixelFormat format : {PixelFormat::rgba8888, PixelFormat::rgb565}) {
        // Clipping must also work in a texture that was asked for without a stencil buffer.
        for (const auto depthStencil : {DepthStencilFormat::none, DepthStencilFormat::depth24Stencil8}) {
            stage.scene().removeAllChildren();
            RenderTexture* photo = stage.add(RenderTexture::create({5, 1}, format, depthStencil));
            photo->setPosition({2.5f, 0.5f});
            photo->renderNode(*clipTo("W.W.W", band(pixels::green)));
            EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("GKGKG"));
        }
    }
}

}  // namespace
}  // namespace vantry

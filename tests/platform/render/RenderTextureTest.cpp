/*
 * Checks drawing into a texture and showing the result on the stage. Each test renders nodes or
 * fills into a canvas, places the canvas in the scene and compares the captured letters. They
 * cover the orientation of the picture, what stays in it between renders, and a canvas rendered
 * while another is being drawn through a stencil.
 */
#include "platform/render/RenderTexture.h"

#include "support/Matchers.h"
#include "support/PixelStage.h"

namespace vantry {
namespace {

TEST(RenderTexture, IsUprightWhileAPlainSpriteOfItsTextureIsUpsideDown) {
    PixelStage stage({2, 2});
    // The fractional size is cut to 2 whole pixels. Rounded up to 3, the picture centred on (1, 1)
    // would lie half a pixel off.
    RenderTexture* canvas = stage.add(RenderTexture::create({2.9f, 2.9f}));
    canvas->setPosition({1, 1});
    canvas->renderNode(*spriteOf(imageOf({"RG", "BW"})));
    EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("RG", "BW"));

    stage.add(Sprite::createWithTexture(canvas->getTexture()))->setPosition({1, 1});
    // The sprite must go on showing the texture after its canvas has left the scene. Its rows
    // appear reversed because a rendered texture starts with the bottom row.
    canvas->removeFromParent();
    stage.runFrames(1);
    EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("BW", "RG"));
}

TEST(RenderTexture, KeepsItsPictureUntilErasedOrCleared) {
    PixelStage stage({3, 1});
    stage.add(solidSprite({{}, {3, 1}}, pixels::blue));
    RenderTexture* canvas = stage.add(RenderTexture::create({3, 1}));
    canvas->setPosition({1.5f, 0.5f});
    canvas->renderNode(*spriteOf(imageOf({"RR."})));
    EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("RRB"));

    Sprite* brush = spriteOf(imageOf({"W.."}));
    // Erasing takes away where the brush is opaque, so the blue sprite beneath shows through the
    // first pixel, while the brush's clear pixels leave the red one alone.
    brush->setBlendFunc(BlendFunc::erase());
    canvas->renderNode(*brush);
    EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("BRB"));
    canvas->clear();
    EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("BBB"));
}

TEST(RenderTexture, NestsInsideAStencilOfAnother) {
    PixelStage stage({4, 1});
    RenderTexture* outer = stage.add(RenderTexture::create({4, 1}));
    outer->setPosition({2, 0.5f});
    outer->render([](Renderer& renderer) {
        renderer.clipToStencil(
            [&] {
                // The stencil lets pixels 1 to 3 through. The inner picture lies on pixels 0 to 2,
                // so its green is cut off, blue and white stay, and the outer red remains on pixel
                // 3. The inner canvas is filled while the stencil is active: its own drawing must
                // not be clipped, and the stencil must be back in force when it is visited.
                renderer.fillRect({{1, 0}, {3, 1}}, {});
            },
            [&] {
                renderer.fillRect({{}, {4, 1}}, {1, 0, 0, 1});
                RenderTexture* inner = RenderTexture::create({3, 1});
                inner->renderNode(*spriteOf(imageOf({"GBW"})));
                inner->getSprite()->setAnchorPoint({});
                inner->visit(renderer, {});
            });
    });
    EXPECT_THAT(lettersOf(stage.capture()), ElementsAre("KBWR"));
}

}  // namespace
}  // namespace vantry

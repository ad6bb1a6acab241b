/*
 * Makes the blurred backdrop that covers the page while the menu is open. createBlur() renders the
 * page to a full-size target, draws that into a smaller one, blurs the small copy and enlarges it
 * to fill the screen again. The steps hand their results on through fullTarget, smallTarget and
 * blurSprite, so their order is fixed.
 */
#include "book/menu/PLXMenu.h"
#include "book/menu/TextureBlur.h"
#include "book/runtime/PLXManager.h"
#include "platform/action/Actions.h"

namespace vantry {
namespace {

// A 1024 by 768 screen is blurred at 256 by 192, and the sprite is then scaled by 4 to cover it.
constexpr float downscale = 4;

RenderTexture* createTarget(float scale) {
    const Size screen = visibleSize();
    return RenderTexture::create({screen.width * scale, screen.height * scale}, PixelFormat::rgb565,
                                 DepthStencilFormat::depth24Stencil8);
}

}  // namespace

void PLXMenu::createBlur() {
    takeScreenshot();
    processScreenshot();
    makeBlurFromScreenshot();
    normalizeBlurSprite();
    addBlurSprite();
    fullTarget = smallTarget = nullptr;
}

void PLXMenu::takeScreenshot() {
    fullTarget = createTarget(1);
    fullTarget->renderNode(*hub().currentPageNode);
}

void PLXMenu::processScreenshot() {
    Sprite* picture = fullTarget->getSprite();
    picture->setScale(1 / downscale);
    picture->setAnchorPoint({});
    picture->setPosition({});
    smallTarget = createTarget(1 / downscale);
    smallTarget->renderNode(*picture);
}

void PLXMenu::makeBlurFromScreenshot() {
    // Without the shader, the small copy is soft enough once it is enlarged.
    const RenderTexture* blurred = TextureBlur::create(smallTarget->getTexture(), 64, 1);
    blurSprite = Sprite::createWithTexture(blurred ? blurred->getTexture() : smallTarget->getTexture());
    blurSprite->setFlippedY(!blurred);
}

void PLXMenu::normalizeBlurSprite() {
    blurSprite->setScale(downscale);
    blurSprite->setName("blurImage");
    blurSprite->setPosition(visibleSize().center());
    blurSprite->setOpacity(0);
}

void PLXMenu::addBlurSprite() {
    Node* page = hub().currentPageNode;
    const Children& parts = page->getChildren();
    // Takes the z-order of the page's last child, but at least 0: 5 gives 5, -1 gives 0. Being
    // added later, the sprite lies above that child.
    page->addChild(blurSprite, parts.empty() ? 0 : std::max(parts.back()->getLocalZOrder(), 0));
    blurSprite->runAction(fadeIn(showDuration));
}

}  // namespace vantry

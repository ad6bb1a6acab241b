/*
 * Draws the cover into a render texture that lies over the picture, then rubs it out there with
 * the brush. The first entry sorts the children into their parts and builds the canvas, whose
 * presence marks the set-up as done. The touch handlers place the brush, throw crumbs and sound
 * the scratching, while the erasing itself happens in `update` as long as `touching` is set.
 */
#include "book/toolkit/PLXScratch.h"

#include "book/runtime/PLXManager.h"
#include "book/runtime/Require.h"
#include "platform/base/Journal.h"
#include "platform/particle/ParticleSystem.h"

namespace vantry {
namespace {

// Higher values are drawn later, which puts the canvas over the picture.
enum ZOrder { brushZ, backgroundZ, coverZ, canvasZ, particleRectZ };

constexpr const char* usualBrush = "Images/paint.png";
constexpr const char* usualSound = "fx_tellmar_p23_rascar";  // "rascar": to scratch
constexpr const char* crumbsFile = "Particles/particula_scratch.plist";
constexpr int movesPerBurst = 5;
constexpr PerDevice<float> movingBurstScale{.tablet = 1, .phone = 0.5f};

void throwCrumbs(Vec2 point, float scale) {
    ParticleSystem* crumbs = ParticleSystem::create(crumbsFile);
    if (!crumbs) return reportMissing(crumbsFile);
    crumbs->setPosition(point);
    crumbs->setScale(scale);
    crumbs->restart();
    if (Node* page = hub().currentPageNode) page->addChild(crumbs);
}

}  // namespace

bool PLXScratch::init() {
    if (!Node::init()) return false;
    addTouchListener(touchHandlersOf(this));
    return true;
}

void PLXScratch::onEnter() {
    Node::onEnter();
    // Sorting the children again would go wrong: the cover has left the tree and the canvas has
    // joined it.
    if (canvas) return;
    setFX(usualSound);
    findParts();
    prepareBrush();
    prepareCanvas();
}

void PLXScratch::findParts() {
    // The others are known by their order, in which this one has no place.
    const RefPtr<Node> area = getChildByName("particleRect");
    // `area` keeps the node alive until it is added again below.
    removeChild(area, false);

    background = requireChildAt(this, 0);
    cover = requireChildAt(this, 1);
    if (getChildren().size() > 2) brush = requireChildAt<Sprite>(this, 2);

    particleRect = area;
    if (particleRect) addChild(particleRect, particleRectZ);
}

void PLXScratch::prepareBrush() {
    if (!brush) {
        brush = Sprite::create();
        if (!brush->setFile(usualBrush)) reportMissing(usualBrush);
        addChild(brush);
    }
    const float brushScale = Value(customPropertyOf(*this)).asFloat();
    // A property that reads as 0 would make the brush vanish, so it stands for the natural size.
    brush->setScale(brushScale != 0 ? brushScale : 1);
    brush->setBlendFunc(BlendFunc::erase());
    brush->setLocalZOrder(brushZ);
    // On the screen it would rub out the page itself wherever the picture does not hide it.
    brush->setVisible(false);
}

void PLXScratch::prepareCanvas() {
    canvas = RenderTexture::create(background->getContentSize());
    canvas->setPosition(background->getContentSize().center());
    addChild(canvas, canvasZ);
    background->setLocalZOrder(backgroundZ);
    cover->setLocalZOrder(coverZ);
    // `cover` holds a reference, so the node survives this and can be drawn again for a reset.
    cover->removeFromParent();
    resetScratch();
}

void PLXScratch::resetScratch() {
    if (!canvas) return;
    // Without clearing, a translucent cover would grow denser with each reset.
    canvas->clear();
    canvas->renderNode(*cover);
}

void PLXScratch::update(float) {
    if (!touching) return;
    // Shown just for this call, since a hidden node would draw nothing into the canvas.
    brush->setVisible(true);
    canvas->renderNode(*brush);
    brush->setVisible(false);
}

bool PLXScratch::throwsCrumbsAt(Vec2 point) const {
    return particleRect && particleRect->getBoundingBox().contains(point);
}

bool PLXScratch::onTouchBegan(Touch* touch, Event*) {
    touching = true;
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    brush->setPosition(point);
    if (throwsCrumbsAt(point)) {
        throwCrumbs(point, 1);
        scratchSound.hearFor(0.2f);
    }
    return true;
}

void PLXScratch::onTouchMoved(Touch* touch, Event*) {
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    // Only moves inside the area count, as the test on the left decides whether the counter goes
    // up. The count outlasts a touch: three moves in one and two in the next make a burst.
    if (throwsCrumbsAt(point) && ++moveCounter == movesPerBurst) {
        moveCounter = 0;
        throwCrumbs(point, movingBurstScale);
    }
    scratchSound.hearFor(0.1f);
    // `update` stamps at the latest position only, so moves that arrive between two frames leave
    // one mark.
    brush->setPosition(point);
}

void PLXScratch::onTouchEnded(Touch*, Event*) {
    muteFX();
    touching = false;
}

}  // namespace vantry

#include "book/pages/chapter2/chapter2_p3.h"

#include "book/toolkit/PLXScratch.h"

namespace vantry {
namespace {

constexpr PerDevice<Size> areaSize{.tablet = {1009, 806}, .phone = {500, 410}};
constexpr PerDevice<Vec2> areaCenter{.tablet = {769, 1093}, .phone = {320, 800}};

}  // namespace

void chapter2_p3::registerElements() {
    registerReaders<PLXScratchReader>();
}

void chapter2_p3::onEnter() {
    StoryPage::onEnter();
    scratchArea = make<Node>();
    scratchArea->setContentSize(areaSize);
    scratchArea->setAnchorPoint({0.5f, 0.5f});
    background()->addChild(scratchArea);
    scratchArea->setPosition(areaCenter);

    scratch = inBackground<PLXScratch>("scratch");
    scratch->setFX("fx_chapter1_p11_carta");
}

void chapter2_p3::onTouchMoved(Touch* touch, Event*) {
    // The widget has already raised its sound for this move, so the page has the last word.
    if (!scratchArea->getBoundingBox().contains(touch->getLocation())) scratch->muteFX();
}

}  // namespace vantry

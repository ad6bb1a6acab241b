/*
 * Lets a finger scroll the credits on a phone by passing touches and frame updates to a shared
 * scroller. On a tablet onEnter stops early and textHolder stays null, which the other methods
 * test before they scroll.
 */
#include "book/pages/credits/credits_p1.h"

#include "book/toolkit/PLXScroll.h"

namespace vantry {
namespace {

/// How low and how high the top of the text may go.
constexpr float lowestTop = 1000;
constexpr float highestTop = 1370;

PLXScroll& scroller() {
    return *PLXScroll::sharedPLXScroll();
}

}  // namespace

void credits_p1::onEnter() {
    StoryPage::onEnter();
    if (manager->isIpad()) return;
    const Vec2 topRight = visibleSize().toVec2();
    textHolder = make<Node>();
    textHolder->setPosition(topRight);
    background()->addChild(textHolder);
    scrollTextFrom(topRight * Vec2{1, 1.05f}, {});
}

void credits_p1::changeLanguage() {
    // Read before the base class changes the text, so that the new text starts where the old one
    // had been scrolled to.
    const Vec2 corner = textImage->getParent()->convertToWorldSpace(textImage->getPosition());
    StoryPage::changeLanguage();
    if (!textHolder) return;
    textImage->moveToParent(textHolder);
    scrollTextFrom(corner, textHolder->getPosition());
}

void credits_p1::scrollTextFrom(Vec2 corner, Vec2 parentOrigin) {
    textImage->setAnchorPoint({1, 1});
    textImage->setPosition(corner - parentOrigin);
    // The limits are screen heights, made relative to the parent: with the holder at y = 1136 they
    // become -136 and 234.
    scroller().initScroll(0, 0, lowestTop - parentOrigin.y, highestTop - parentOrigin.y, 1.5f,
                          textImage.get());
}

void credits_p1::update(float dt) {
    StoryPage::update(dt);
    if (textHolder) scroller().update(dt);
}

bool credits_p1::onTouchBegan(Touch* touch, Event* event) {
    if (textHolder) scroller().onTouchBegan(touch, event);
    return true;
}

void credits_p1::onTouchMoved(Touch* touch, Event* event) {
    if (textHolder) scroller().onTouchMoved(touch, event);
}

void credits_p1::onTouchEnded(Touch* touch, Event* event) {
    if (textHolder) scroller().onTouchEnded(touch, event);
}

void credits_p1::onTouchCancelled(Touch* touch, Event* event) {
    if (textHolder) scroller().onTouchCancelled(touch, event);
}

}  // namespace vantry

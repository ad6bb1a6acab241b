/*
 * Lights the hearth and ties the opacity of three overlays to how far left the letter has been
 * drawn.
 */
#include <algorithm>

#include "book/pages/chapter1/FiresidePages.h"
#include "book/toolkit/PLXParallax.h"

namespace vantry {

void chapter1_p12::registerElements() {
    registerReaders<PLXParallaxReader>();
}

void chapter1_p12::onEnter() {
    HearthPage::onEnter();
    parallax = require<PLXParallax>(this, "parallaxContainer");
    Node* hearth = require(parallax, "background");
    shadowHands = require(parallax, "letter/shadowHands");
    monogram = require(parallax, "letter/monograma");
    parallax->initWithRatios({{0, 0}, {1, 0.4f}}, 0, -700, 20, -200, false, false, 0.6f, 0.15f, true);
    // Half the leftward range, so it has to be read after initWithRatios.
    overlayStartX = parallax->getMaxLeft() / 2;
    dialog = loadHiddenDialog(1, require(hearth, "dialog"));
    findFire(hearth, {.sizeVariance = 200, .seconds = 0.5f});

    floodRoom(hearth, 180000);
    PLXLight::setLightPos(hearth, fire->getPosition(), fireHeight);
    crackle.setup(0.05f, 0.2f, 1.4f, 2.0f);
    loopFX(chimneySound);
}

void chapter1_p12::update(float dt) {
    HearthPage::update(dt);
    // With a limit of -700 the start is -350: there the result is 0, at -525 it is 0.5 (opacity
    // 127), and at -700 it is 1 (opacity 255).
    const float shown = std::max(parallax->parallaxNode->getPositionX() / overlayStartX - 1, 0.0f);
    for (Node* node : {monogram, dialog, shadowHands})
        node->setOpacity(static_cast<std::uint8_t>(shown * 255));
}

}  // namespace vantry

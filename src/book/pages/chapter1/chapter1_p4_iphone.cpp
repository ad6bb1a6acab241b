/*
 * Pans the layers between three stops and fades the matching texts. The x positions are worked out
 * from the screen's width through screens(), and the turn methods measure the layers' x the same
 * way to choose between leaving the page and panning to the next stop. A pan is refused while
 * stopReady is false.
 */
#include "book/pages/chapter1/chapter1_p4_iphone.h"

#include <cmath>

namespace vantry {
namespace {

constexpr float stopTopY = 150;
constexpr float stopBottomY = -50;

/// The layers' x when so many screens have gone by.
float screens(float count) {
    return -count * visibleSize().width;
}

}  // namespace

RooftopsPage::Stop chapter1_p4_iphone::stopAt(Towards place) {
    // On a screen 1000 wide the left stop allows -500 to 0, the middle one -1250 to -750 and the
    // right one -2000 to -1500.
    if (place == Towards::left) return {{0, stopBottomY}, screens(0.5f), 0};
    if (place == Towards::middle) return {{std::trunc(screens(1)), stopTopY}, screens(1.25f), screens(0.75f)};
    return {{std::trunc(screens(2)), stopTopY}, screens(2), screens(1.5f)};
}

void chapter1_p4_iphone::setUpStops() {
    middleStopText = require(parallax, "textPH2");
    lastStopText = require(parallax, "textPH3");
    loadDialogWithIndex(1, middleStopText);
    loadDialogWithIndex(2, lastStopText);
    makeLayers({{1, 0},
                {1, 0},
                {1.1f, 0.2f},
                {1.1f, 0.2f},
                {1.2f, 0.1f},
                {1.2f, 0.1f},
                {1, 0.1f},
                {1, 0.1f},
                {1, 0.1f}},
               stopAt(Towards::left), stopAt(Towards::right));
    addClockArea({558.44f, 480.44f}, {200, 600});

    if (manager->isComingFromRightPage()) {
        firstStopText->setOpacity(0);
        lastStopShown = true;
        jumpTo(stopAt(Towards::right));
    } else {
        middleStopText->setOpacity(0);
        panTo(stopAt(Towards::left), 2);
    }
}

void chapter1_p4_iphone::moveParallax(Towards direction) {
    if (!stopReady) return;
    panTo(stopAt(direction), 4);
    switch (direction) {
        case Towards::left:
            firstStopText->runAction(fadeIn(2));
            middleStopText->runAction(fadeOut(2));
            break;
        // The middle can be reached from either side, so both outer texts are faded out, whichever
        // was showing.
        case Towards::middle:
            firstStopText->runAction(fadeOut(2));
            middleStopText->runAction(fadeIn(2));
            lastStopText->runAction(fadeOut(2));
            break;
        case Towards::right:
            // The flag waits for the whole fade-in, so a forward request can't leave the page
            // before this text is fully there.
            lastStopText->runAction(sequence(fadeIn(2), call([this] { lastStopShown = true; })));
            middleStopText->runAction(fadeOut(2));
            break;
    }
}

void chapter1_p4_iphone::turnForwardPage() {
    if (layersX() < screens(1.75f) && lastStopShown) {
        StoryPage::turnForwardPage();
    } else {
        // At width 1000, x = 0 leads to the middle and x = -1000 to the right; the page itself
        // turns past -1750.
        moveParallax(layersX() > screens(0.75f) ? Towards::middle : Towards::right);
    }
}

void chapter1_p4_iphone::turnBackPage() {
    if (layersX() > screens(0.5f)) {
        StoryPage::turnBackPage();
    } else {
        moveParallax(layersX() > screens(1.25f) ? Towards::left : Towards::middle);
    }
}

}  // namespace vantry

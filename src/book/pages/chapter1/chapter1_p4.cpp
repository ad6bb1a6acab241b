/*
 * Pans the rooftop layers between two stops and swaps the text that belongs to each. setUpStops
 * starts at the stop on the side the reader came from, and hides the other text. Turn requests
 * leave the page from its outer stop and otherwise become a pan, which moveParallax drops while
 * stopReady is false.
 */
#include "book/pages/chapter1/chapter1_p4.h"

namespace vantry {

void chapter1_p4::setUpStops() {
    secondStopText = require(parallax, "textPH2");
    loadDialogWithIndex(1, secondStopText);
    makeLayers(
        {{1, 0.5f}, {1, 0.5f}, {1.5f, 0.4f}, {1.5f, 0.4f}, {2.1f, 0.2f}, {2.1f, 0.2f}, {1, 0.1f}, {1, 0.1f}},
        firstStop, secondStop);
    addClockArea({732, 805}, {256, 800});

    if (manager->isComingFromRightPage()) {
        firstStopText->setOpacity(0);
        secondStopShown = true;
        jumpTo(secondStop);
    } else {
        secondStopText->setOpacity(0);
        layers()->setPositionX(firstStop.position.x);
        panTo(firstStop, 5);
    }
}

void chapter1_p4::moveParallax(Towards direction) {
    if (!stopReady) return;
    // After a short pan the last fades are still running, and would bring the wrong text in.
    firstStopText->stopAllActions();
    secondStopText->stopAllActions();

    // 200 points a second.
    if (direction == Towards::right) {
        // Starts from 4 because the second stop is at -800: from -11 the 789 points left take 4 -
        // 0.055, about 3.9 seconds.
        panTo(secondStop, 4 + layersX() / 200);
        firstStopText->runAction(sequence(fadeOut(2), call([this] {
                                              secondStopText->runAction(fadeIn(2));
                                              secondStopShown = true;
                                          })));
    } else {
        panTo(firstStop, -layersX() / 200);
        secondStopText->runAction(
            sequence(fadeOut(2), call([this] { firstStopText->runAction(fadeIn(2)); })));
    }
}

void chapter1_p4::turnForwardPage() {
    // Within 100 points of the second stop is near enough, but the flag also holds the turn back
    // until the first text has faded out.
    if (layersX() < -700 && secondStopShown) {
        StoryPage::turnForwardPage();
    } else {
        moveParallax(Towards::right);
    }
}

void chapter1_p4::turnBackPage() {
    if (layersX() > -100) {
        StoryPage::turnBackPage();
    } else {
        moveParallax(Towards::left);
    }
}

}  // namespace vantry

/*
 * Sets up the held zoom and keeps two waving layers of numbers cross-fading by a function that
 * schedules itself again.
 */
#include "book/pages/chapter1/chapter1_p10.h"

#include "book/pages/WaveGrid.h"
#include "book/toolkit/zoom_effect.h"
#include "platform/base/Random.h"

namespace vantry {

void chapter1_p10::registerElements() {
    registerReaders<zoom_effectReader>();
}

void chapter1_p10::onEnter() {
    HeldZoomPage::onEnter();
    numbers = inBackground("numbers");
    numbers2 = inBackground("numbers2");
    zoomed = background();
    // Looked up before addWaveGrid, which moves both number layers out of the background and into
    // the grid.
    overlays = {numbers, numbers2, inBackground("zoom")};
    addWaveGrid(background(), {numbers, numbers2}, 30);
    randomFade();
}

bool chapter1_p10::onTouchBegan(Touch*, Event*) {
    if (manager->isIpad()) touching = true;
    return true;
}

void chapter1_p10::randomFade() {
    // The zoom owns the opacity of each layer, so the cross-fade acts on the picture inside it.
    Node* coming = require(numbers, "numbers");
    Node* going = require(numbers2, "numbers2");
    // The flag starts false, so the first call swaps: numbers2 fades in, numbers out. The next
    // call does the reverse.
    if (!firstLayerNext) std::swap(coming, going);
    firstLayerNext = !firstLayerNext;

    coming->runAction(fadeIn(3));
    going->runAction(fadeOut(3));
    runAction(after(randomBetween(2, 5), [this] { randomFade(); }));
}

}  // namespace vantry

/*
 * Starts a waiting carriage on a touch and, once zooming is enabled, only notes that a finger is
 * down.
 */
#include "book/pages/chapter2/chapter2_p7.h"

#include "book/pages/WaveGrid.h"
#include "book/toolkit/zoom_effect.h"
#include "book/views/chapter2/View_chapter2_P8_carruajes.h"

namespace vantry {

void chapter2_p7::registerElements() {
    registerReaders<View_chapter2_P8_carruajesReader, zoom_effectReader>();
}

void chapter2_p7::onEnter() {
    HeldZoomPage::onEnter();
    Node* arrows = inBackground("arrows");
    overlays = {arrows, inBackground("zoom")};
    addWaveGrid(background(), {arrows}, 10);
    zoomed = inBackground("bg");
    carriage = require<View_chapter2_P8_carruajes>(zoomed, "carruajesPH/carruajes");
}

bool chapter2_p7::onTouchBegan(Touch*, Event*) {
    if (zoomEnabled) {
        touching = true;
    } else if (std::exchange(waitingForCarriage, false)) {
        carriage->startAnimationP7();
    }
    return true;
}

}  // namespace vantry

/*
 * Plays the four steps on one figure and three chair pictures, which `onEnter` looks up for the
 * steps to use. The figure fades in frozen, then moves with its bones drawn, and loses the bones
 * when the colour comes.
 */
#include "book/pages/sketchbook/sketchbook_p7.h"

#include "book/toolkit/PLXScratch.h"

namespace vantry {

void sketchbook_p7::registerElements() {
    registerReaders<PLXScratchReader, View_chapter1_P8_colbryReader>();
}

void sketchbook_p7::onEnter() {
    MakingOfPage::onEnter();
    colbry = inBackground<View_chapter1_P8_colbry>("colbry");
    chairSketch = inBackground("silla_pincel");
    chairPng = inBackground("silla_png");
    chairColour = inBackground("silla_color");
}

void sketchbook_p7::showFrozenFigures() {
    colbry->idleEntry.setTimeScale(0);
    // A blink would stir the figure while its idle stands still.
    colbry->canBlink = false;
    bringIn({chairSketch, colbry});
}

void sketchbook_p7::moveWithBones() {
    colbry->canBlink = true;
    colbry->blink();
    colbry->idleEntry.setTimeScale(1);
    bringIn({chairPng});
    colbry->skeleton->setDrawBones(true);
}

void sketchbook_p7::showColour() {
    colbry->skeleton->setDrawBones(false);
    bringIn({chairColour});
}

}  // namespace vantry

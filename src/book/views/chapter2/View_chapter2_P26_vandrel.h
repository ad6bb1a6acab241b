/*
 * Loops the figure's rest animation as soon as he enters, and chooses the rhythm of his blinking
 * before the blinking is started.
 */
#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// Vandrel, who stands remembering.
class View_chapter2_P26_vandrel : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter2_P26_vandrel)

    void onEnter() override {
        ElementView::onEnter();
        addSkeleton("spine_chapter2_p26_vandrel");
        loop("reposo");
        blinkRhythm = blinkByTimer;
        blink();
    }
};
using View_chapter2_P26_vandrelReader = Reader<View_chapter2_P26_vandrel>;

}  // namespace vantry

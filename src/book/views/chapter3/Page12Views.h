#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// A circle ("círculo") that waits to be drawn.
class View_chapter3_P12_circulo : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter3_P12_circulo)

    void onEnter() override {
        ElementView::onEnter();
        addSkeleton("spine_chapter3_p12_circulo");
        circleEntry = playOnce("circulo").setTimeScale(0);
    }

    /// Frozen until the page gives it a time scale.
    TrackEntry circleEntry;
};
using View_chapter3_P12_circuloReader = Reader<View_chapter3_P12_circulo>;

/// Maelis, whose eye ("ojo") has the last word.
class View_chapter3_P12_maelis : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter3_P12_maelis)

    void onEnter() override {
        ElementView::onEnter();
        addSkeleton("spine_chapter3_p12_maelis");
        loop("reposo");
    }

    void startAnimation() {
        playOnce("final");
        playFX("fx_chapter3_p12_ojo");
    }
};
using View_chapter3_P12_maelisReader = Reader<View_chapter3_P12_maelis>;

}  // namespace vantry

#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// Vandrel at the open door. On his cue he shuts it ("cerrar"), and it stays shut ("cerrado").
class View_chapter1_P26_vandrel : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter1_P26_vandrel)

    void onEnter() override {
        ElementView::onEnter();
        addSkeleton("spine_chapter1_p26_vandrel");
        mix({{"reposo", "cerrar"}, {"cerrar", "cerrado"}});
        loop("reposo");
    }

    void startAnimation() { playOnce("cerrar", "cerrado"); }
};
using View_chapter1_P26_vandrelReader = Reader<View_chapter1_P26_vandrel>;

/// Colbry in the light from the door. On his cue he darkens ("oscurecer"), and he stays dark ("oscuro").
class View_chapter1_P26_colbry : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter1_P26_colbry)

    void onEnter() override {
        ElementView::onEnter();
        addSkeleton("spine_chapter1_p26_colbry");
        mix({{"reposo", "oscurecer"}, {"oscurecer", "oscuro"}});
        loop("reposo");
    }

    void animate() {
        if (std::exchange(armed, false)) playOnce("oscurecer", "oscuro", 1);
    }
};
using View_chapter1_P26_colbryReader = Reader<View_chapter1_P26_colbry>;

}  // namespace vantry

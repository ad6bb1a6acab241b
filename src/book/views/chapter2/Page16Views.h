#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// The priest ("cura"), who waits by the door.
class View_chapter2_P16_cura : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter2_P16_cura)

    void onEnter() override {
        ElementView::onEnter();
        addSkeleton("spine_chapter2_p16_cura");
        loop("reposo");
        blink();
    }
};
using View_chapter2_P16_curaReader = Reader<View_chapter2_P16_cura>;

/// The door ("puerta"): shut ("cerrada") until the first touch anywhere opens it ("abrir", "abierta").
class View_chapter2_P16_puerta : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter2_P16_puerta)

    void onEnter() override {
        ElementView::onEnter();
        addSkeleton("spine_chapter2_p16_puerta");
        loop("cerrada");
        mix({{"cerrada", "abrir"}, {"abrir", "abierta"}});
    }

    bool onTouchBegan(Touch*, Event*) override {
        if (std::exchange(armed, false)) {
            playFX("fx_chapter2_p16_puerta");
            playOnce("abrir", "abierta");
        }
        return true;
    }
};
using View_chapter2_P16_puertaReader = Reader<View_chapter2_P16_puerta>;

}  // namespace vantry

#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// Vandrel with his pipe: a tap makes him dance ("baile").
class View_cover_P2_vandrel : public ElementView {
public:
    PLX_SCENE_CLASS(View_cover_P2_vandrel)

    void onEnter() override {
        ElementView::onEnter();
        addSkeleton("spine_cover_p2_vandrel");
        loop("reposo");
        mixBothWays("reposo", "baile");
    }

    bool onTouchBegan(Touch* touch, Event*) override {
        if (armed && hits(touch)) react("baile");
        return true;
    }
};
using View_cover_P2_vandrelReader = Reader<View_cover_P2_vandrel>;

}  // namespace vantry

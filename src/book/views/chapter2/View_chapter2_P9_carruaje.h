#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// A coach that rolls along for ever, while those aboard blink.
class View_chapter2_P9_carruaje : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter2_P9_carruaje)

    void onEnter() override {
        ElementView::onEnter();
        addSkeleton("spine_chapter2_p9_carruaje");
        loop("animation");
        blink();
    }
};
using View_chapter2_P9_carruajeReader = Reader<View_chapter2_P9_carruaje>;

}  // namespace vantry

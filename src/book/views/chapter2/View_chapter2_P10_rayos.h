#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// The rays ("rayos") through the chapel window: their start ("inicio"), their rise ("nacimiento") and their
/// rest all play at once.
class View_chapter2_P10_rayos : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter2_P10_rayos)

    void onEnter() override {
        ElementView::onEnter();
        addSkeleton("spine_chapter2_p10_rayos");
        loop("inicio", 0);
        loop("nacimiento", 1);
        loop("reposo", 2);
    }
};
using View_chapter2_P10_rayosReader = Reader<View_chapter2_P10_rayos>;

}  // namespace vantry

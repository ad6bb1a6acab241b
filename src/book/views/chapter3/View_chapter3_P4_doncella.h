#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// The maid ("doncella"), waiting in the hall.
class View_chapter3_P4_doncella : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter3_P4_doncella)

    void onEnter() override {
        ElementView::onEnter();
        addSkeleton("spine_chapter3_p4_doncella");
        loop("reposo");
    }
};
using View_chapter3_P4_doncellaReader = Reader<View_chapter3_P4_doncella>;

}  // namespace vantry

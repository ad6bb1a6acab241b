#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// A chimney's smoke ("humo"). Each has a phase and a pace of its own, so that no two rise in step.
class View_chapter1_P4_smoke : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter1_P4_smoke)

    void onEnter() override {
        ElementView::onEnter();
        addSkeleton("spine_chapter1_p4_humo");
        const TrackEntry rising = loop("animation");
        rising.setTime(randomUnit() * rising.getEndTime());
        rising.setTimeScale(randomBetween(0.8f, 1.2f));
    }

private:
    void listenForTouches() override {}
};
using View_chapter1_P4_smokeReader = Reader<View_chapter1_P4_smoke>;

}  // namespace vantry

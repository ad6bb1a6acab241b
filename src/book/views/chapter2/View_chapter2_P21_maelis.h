#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// Maelis, frozen in shadow. The first touch slowly brightens her ("aclara"), and then she begins to move.
class View_chapter2_P21_maelis : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter2_P21_maelis)

    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;

private:
    /// One step up to full speed, and the wait for the next.
    void move();

    TrackEntry brightenEntry;
    TrackEntry idleEntry;
    float idleSpeed = 0;
};
using View_chapter2_P21_maelisReader = Reader<View_chapter2_P21_maelis>;

}  // namespace vantry

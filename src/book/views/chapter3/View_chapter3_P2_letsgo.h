#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// The king, who shakes ("agitar") for as long as he is held, and once more when he is let go.
class View_chapter3_P2_letsgo : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter3_P2_letsgo)

    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override { onTouchEnded(touch, event); }

private:
    bool held = false;
};
using View_chapter3_P2_letsgoReader = Reader<View_chapter3_P2_letsgo>;

}  // namespace vantry

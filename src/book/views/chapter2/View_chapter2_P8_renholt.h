#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// Paces left ("izquierda") and right ("derecha") behind a window, which is the element's sibling "mask".
class View_chapter2_P8_renholt : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter2_P8_renholt)

    void onEnter() override;

    /// He finishes the leg that he is walking, and is gone.
    void goDownStairs() { goneDown = true; }
    void goUpStairs();

private:
    void moveBehindTheWindow();
    /// One leg, and then the next.
    void movement();

    bool goneDown = false;
    bool nextLeft = false;
    Node* maskContainer = nullptr;
};
using View_chapter2_P8_renholtReader = Reader<View_chapter2_P8_renholt>;

}  // namespace vantry

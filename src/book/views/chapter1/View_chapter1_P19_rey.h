#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// The king ("rey"), whose mask ("máscara") a finger draws aside. Its shadow ("sombra") and that of his arm
/// ("brazo") fade on the way, and near the end he speaks.
class View_chapter1_P19_rey : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter1_P19_rey)

    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch*, Event*) override { dragging = false; }
    void onTouchCancelled(Touch*, Event*) override { dragging = false; }

private:
    void setShadowsOpacity(float maskX);

    Bone maskBone;
    bool dragging = false;
    bool dialogPending = true;
    float baseShadowAlpha = 0;
    Slot armShadowSlot;
    Slot maskShadowSlot;
};
using View_chapter1_P19_reyReader = Reader<View_chapter1_P19_rey>;

}  // namespace vantry

#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// Maelis, unseen until she walks into the cellar. From then on she answers a tap.
class View_chapter2_P27_maelis : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter2_P27_maelis)

    View_chapter2_P27_maelis() { armed = false; }

    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;

    /// "Appear": her steps are heard, and then she comes. Only the first call counts.
    void aparece();

private:
    void walkIn();

    bool canAppear = true;
    FMOD::Sound tapSound;
    FMOD::Channel walkChannel;
};
using View_chapter2_P27_maelisReader = Reader<View_chapter2_P27_maelis>;

}  // namespace vantry

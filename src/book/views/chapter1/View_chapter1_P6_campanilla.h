#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// The small bell ("campanilla") by the door: a tap rings it ("sonar").
class View_chapter1_P6_campanilla : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter1_P6_campanilla)

    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;

private:
    FMOD::Sound bellSound;
};
using View_chapter1_P6_campanillaReader = Reader<View_chapter1_P6_campanilla>;

}  // namespace vantry

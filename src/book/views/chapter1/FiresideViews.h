#pragma once

#include "book/views/chapter1/FirelitView.h"

namespace vantry {

/// The chimney piece, with two ornaments for its children.
class View_chapter1_P7_fireplace : public FirelitView {
public:
    PLX_SCENE_CLASS(View_chapter1_P7_fireplace)

    void onEnter() override;
};
using View_chapter1_P7_fireplaceReader = Reader<View_chapter1_P7_fireplace>;

/// Makes a shadow waver: its child "shadow1", where the custom property is 1.
class View_chapter1_P7_shadow : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter1_P7_shadow)

    void onEnter() override;

private:
    void randomYscale();

    Node* shadow = nullptr;
};
using View_chapter1_P7_shadowReader = Reader<View_chapter1_P7_shadow>;

/// Colbry in his chair, blinking. The sketchbook borrows him.
class View_chapter1_P8_colbry : public LamplitFigure {
public:
    PLX_SCENE_CLASS(View_chapter1_P8_colbry)

    void onEnter() override;
    void setLightBrightness(float brightness) override { PLXLight::setBrightness(skeleton, brightness); }

    TrackEntry idleEntry;
};
using View_chapter1_P8_colbryReader = Reader<View_chapter1_P8_colbry>;

/// Vandrel listening ("escuchando"), until any touch makes him turn round.
class View_chapter1_P18_vandrel : public LamplitFigure {
public:
    PLX_SCENE_CLASS(View_chapter1_P18_vandrel)

    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;
};
using View_chapter1_P18_vandrelReader = Reader<View_chapter1_P18_vandrel>;

}  // namespace vantry

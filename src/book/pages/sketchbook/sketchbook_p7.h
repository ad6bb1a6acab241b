#pragma once

#include "book/pages/sketchbook/MakingOfPage.h"
#include "book/views/chapter1/FiresideViews.h"

namespace vantry {

/// The making of Colbry and his chair ("silla"), from the brush ("pincel") to the colour.
class sketchbook_p7 : public MakingOfPage {
public:
    PLX_SCENE_CLASS(sketchbook_p7)

    void onEnter() override;

private:
    void registerElements() override;
    bool isOnPicture(Vec2 location) const override { return chairPng->getBoundingBox().contains(location); }

    void showFrozenFigures() override;
    void moveWithBones() override;
    void showColour() override;
    void clearAway() override { takeAway({chairSketch, chairPng, colbry, chairColour}); }

    View_chapter1_P8_colbry* colbry = nullptr;
    Node* chairSketch = nullptr;
    Node* chairPng = nullptr;
    Node* chairColour = nullptr;
};
using sketchbook_p7Reader = Reader<sketchbook_p7>;

}  // namespace vantry

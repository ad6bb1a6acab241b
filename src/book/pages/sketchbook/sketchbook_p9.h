#pragma once

#include "book/pages/sketchbook/MakingOfPage.h"
#include "book/views/chapter2/Beggars.h"

namespace vantry {

class PLXMask;

/// The making of two beggars, who gesture now and then once they can move.
class sketchbook_p9 : public MakingOfPage, public DirectsBeggars {
public:
    PLX_SCENE_CLASS(sketchbook_p9)

    void onEnter() override;

private:
    void registerElements() override;

    bool isOnPicture(Vec2 location) const override;
    void showFrozenFigures() override;
    void moveWithBones() override;
    void showColour() override;
    void clearAway() override;

    void setIdleSpeed(float timeScale);
    void setDrawBones(bool shown);
    /// Has the beggar gesture at random times, until one of them finds `randomIdles` false.
    void animate(Beggar* beggar);

    bool randomIdles = false;
    Node* backgroundPng = nullptr;
    Node* backgroundColour = nullptr;
    Beggar* pobre1 = nullptr;
    Beggar* pobre2 = nullptr;
    PLXMask* clipping = nullptr;
};
using sketchbook_p9Reader = Reader<sketchbook_p9>;

}  // namespace vantry

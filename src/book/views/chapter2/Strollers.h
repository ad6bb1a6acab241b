#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// A passer-by ("persona") who wanders to and fro at random, without ever turning round.
class Stroller : public ElementView {
protected:
    /// Whoever is outside it heads back.
    struct Band {
        float left = 0;
        float right = 0;
    };

    void startStrolling(const std::string& skeletonName, Band home);

private:
    /// One leg, and then the next.
    void randomWalk();
    float randomStep() const;

    Band band;
};

/// Answers taps with two gestures in turn. The custom property "2" makes it a second person, further right.
class View_chapter2_P24_persona1 : public Stroller {
public:
    PLX_SCENE_CLASS(View_chapter2_P24_persona1)

    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;

private:
    bool tapToggle = false;
};
using View_chapter2_P24_persona1Reader = Reader<View_chapter2_P24_persona1>;

class View_chapter2_P24_persona3 : public Stroller {
public:
    PLX_SCENE_CLASS(View_chapter2_P24_persona3)

    void onEnter() override;
};
using View_chapter2_P24_persona3Reader = Reader<View_chapter2_P24_persona3>;

}  // namespace vantry

#pragma once

#include "book/pages/StoryPage.h"

namespace vantry {

/// The hall clock. Its pendulum ("pendulo") never stops, and the first touch makes it strike three.
class chapter2_p2 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter2_p2)

    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;

private:
    /// One swing, which starts the next.
    void animPendulo();
    static void vibrate(float dt);

    Node* pendulum = nullptr;
    Node* minuteHand = nullptr;
    Node* hourHand = nullptr;
    bool swungRight = false;
    bool armed = true;
};
using chapter2_p2Reader = Reader<chapter2_p2>;

}  // namespace vantry

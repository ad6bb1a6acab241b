#pragma once

#include <string>

#include "book/runtime/PLXPage.h"
#include "book/runtime/Reader.h"
#include "book/runtime/TouchHandlers.h"

namespace vantry {

/// Shows the ad of the slot that its custom property names, with a link in each quarter of the screen.
/// Without an ad it shows its child "background".
class PLXRemoteAdPage : public PLXPage, public TouchHandlers {
public:
    PLX_SCENE_CLASS(PLXRemoteAdPage)

    bool init() override;
    void onEnter() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch*, Event*) override { liftFinger(); }

private:
    void showPicture();
    void liftFinger();

    std::string slot;
    Node* picture = nullptr;
    /// Off for the end of a swipe, which the page controls see before the page does.
    bool tapAllowed = true;
    /// However many fingers come down together, they open one link.
    bool touchArmed = true;
    int touchesDown = 0;
};
using PLXRemoteAdPageReader = Reader<PLXRemoteAdPage>;

}  // namespace vantry

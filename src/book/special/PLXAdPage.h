#pragma once

#include "book/runtime/Reader.h"
#include "book/runtime/TouchHandlers.h"
#include "platform/scene/Node.h"

namespace vantry {

/// Shows the campaign's picture in its child "PH". The first tap opens the link; the next one, or
/// "closeButton", goes on to the book.
class PLXAdPage : public Node, public TouchHandlers {
public:
    PLX_SCENE_CLASS(PLXAdPage)

    bool init() override;
    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;

private:
    void showPicture();

    bool firstTap = true;
};
using PLXAdPageReader = Reader<PLXAdPage>;

}  // namespace vantry

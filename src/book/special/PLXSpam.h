#pragma once

#include <string>

#include "book/runtime/PLXTextPage.h"
#include "book/runtime/Reader.h"
#include "book/runtime/TouchHandlers.h"

namespace vantry {

/// Asks the reader to review the book, to subscribe and to sponsor the makers. A scene may leave out any of
/// the three buttons; their parent "bg" lies at the origin, unscaled.
class PLXSpam : public PLXTextPage, public TouchHandlers {
public:
    PLX_SCENE_CLASS(PLXSpam)

    bool init() override;
    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;

private:
    std::string linkAt(Vec2 point) const;

    Node* reviewButton = nullptr;
    Node* subscribeButton = nullptr;
    Node* sponsorButton = nullptr;
};
using PLXSpamReader = Reader<PLXSpam>;

}  // namespace vantry

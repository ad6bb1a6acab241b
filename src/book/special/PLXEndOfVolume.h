#pragma once

#include <string>

#include "book/runtime/PLXTextPage.h"
#include "book/runtime/Reader.h"
#include "book/runtime/TouchHandlers.h"

namespace vantry {

/// Closes a volume. The lower half of the screen leads to the app that its first child is named after.
///
/// The custom property chooses the text: empty for the page's own, "0" for none, or a shared text's name.
class PLXEndOfVolume : public PLXTextPage, public TouchHandlers {
public:
    PLX_SCENE_CLASS(PLXEndOfVolume)

    bool init() override;
    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;

private:
    std::string link;
};
using PLXEndOfVolumeReader = Reader<PLXEndOfVolume>;

}  // namespace vantry

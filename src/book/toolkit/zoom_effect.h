#pragma once

#include "book/runtime/Reader.h"
#include "platform/skeleton/Skeleton.h"

namespace vantry {

/// The looping hint that invites the reader to zoom. The zooming itself is the page's.
class zoom_effect : public Node {
public:
    PLX_SCENE_CLASS(zoom_effect)

    bool init() override;
    void onEnter() override;
    bool onTouchBegan(Touch*, Event*) { return true; }

    Skeleton* skeleton = nullptr;
};
using zoom_effectReader = Reader<zoom_effect>;

}  // namespace vantry

#pragma once

#include "book/runtime/Reader.h"
#include "platform/scene/Node.h"

namespace vantry {

/// Makes its child "shadow" tremble, as if a candle cast it.
class View_chapter3_P13_shadow : public Node {
public:
    PLX_SCENE_CLASS(View_chapter3_P13_shadow)

    void onEnter() override;

private:
    void skewX();
    void opacity();

    Node* shadow = nullptr;
};
using View_chapter3_P13_shadowReader = Reader<View_chapter3_P13_shadow>;

}  // namespace vantry

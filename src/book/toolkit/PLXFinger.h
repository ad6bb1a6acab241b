#pragma once

#include "book/runtime/Reader.h"
#include "platform/scene/Node.h"

namespace vantry {

/// The swipe hint: its first child slides to the left again and again, and the third slide turns the page.
class PLXFinger : public Node {
public:
    PLX_SCENE_CLASS(PLXFinger)

    void onEnter() override;

private:
    void animate();
    void finishCycle();

    Node* finger = nullptr;
    int cycles = 0;
};
using PLXFingerReader = Reader<PLXFinger>;

}  // namespace vantry

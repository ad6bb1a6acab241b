/*
 * Loads the looping figure on the first entry and keeps it in `skeleton`, so that entering again
 * does not add a second one.
 */
#include "book/toolkit/zoom_effect.h"

#include "book/runtime/PLXSpine.h"

namespace vantry {

bool zoom_effect::init() {
    if (!Node::init()) return false;
    addTouchListener(touchHandlersOf(this));
    return true;
}

void zoom_effect::onEnter() {
    Node::onEnter();
    if (skeleton) return;
    skeleton = PLXSpine::loadSpineNamed({}, 1, {}, "Common/spine_chapter2_p7_zoom");
    skeleton->setAnimation(0, "zoom", true);
    addChild(skeleton);
}

}  // namespace vantry

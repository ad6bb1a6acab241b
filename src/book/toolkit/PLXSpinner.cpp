/*
 * Plays a looping sprite sheet animation on a sprite whose visibility doubles as the sign that it
 * is running.
 */
#include "book/toolkit/PLXSpinner.h"

#include "book/runtime/PLXSpriteSheet.h"
#include "platform/action/Actions.h"
#include "platform/base/Journal.h"

namespace vantry {

bool PLXSpinner::init() {
    if (!Node::init()) return false;
    constexpr const char* sheet = "spinner/qvactivityindicator.plist";
    SpriteFrameCache::instance().addSpriteFrames(sheet, "spinner/qvactivityindicator.png");
    frames = PLXSpriteSheet::getFrames("qvactivityindicator_%d.gif", 12, 1);
    if (frames.empty()) {
        reportMissing(sheet);
        // An empty frame keeps `front()` valid, so a missing sheet still leaves an indicator to
        // run and stop.
        frames.emplace_back();
    }

    indicator = Sprite::createWithSpriteFrame(&frames.front());
    addChild(indicator);
    indicator->setVisible(false);
    // Screen blending: black in a frame leaves the background as it is.
    indicator->setBlendFunc({BlendFactor::oneMinusDestinationColor, BlendFactor::one});
    return true;
}

void PLXSpinner::runSpinner() {
    // A second call would start another animation on top of the first.
    if (indicator->isVisible()) return;
    indicator->setVisible(true);
    indicator->runAction(repeatForever(animateFrames(frames, 0.1f)));
}

void PLXSpinner::stopSpinner() {
    indicator->stopAllActions();
    indicator->setVisible(false);
}

}  // namespace vantry

/*
 * Keeps the grinding sound looping from the start and only moves its volume, so the sound can
 * swell and fade without being restarted. The touch handlers set `grinding`, and `update` follows
 * it.
 */
#include "book/views/chapter2/View_chapter2_P17_afilador.h"

#include <algorithm>

namespace vantry {

void View_chapter2_P17_afilador::addedToParallax() {
    addFigure("afilador");
    mix({{"tap", "tap"}});
    channel = loopSilentFX("fx_chapter2_p17_afilador");
    scheduleUpdate();
}

void View_chapter2_P17_afilador::update(float dt) {
    constexpr float volumePerSecond = 2;
    // At 2 per second, silence to full volume takes half a second.
    volume = std::clamp(volume + (grinding ? dt : -dt) * volumePerSecond, 0.0f, 1.0f);
    channel.setVolume(volume);
}

bool View_chapter2_P17_afilador::onTouchBegan(Touch* touch, Event*) {
    if (!grinding && hits(touch)) {
        loop("tap");
        touchDown = grinding = true;
    }
    return true;
}

void View_chapter2_P17_afilador::onTouchEnded(Touch*, Event*) {
    // Touches that never took hold of him end here too, and must not start the closing pass.
    if (!std::exchange(touchDown, false)) return;
    playOnce("tap", "reposo").onEnd([this] { grinding = false; });
}

}  // namespace vantry

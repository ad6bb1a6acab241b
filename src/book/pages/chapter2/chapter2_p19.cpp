/*
 * While a finger is down, a picture fades in and its sound swells; once it lifts, both sink back.
 * The touch handlers only set `touching`, and update moves opacity and volume a little each frame
 * to suit.
 */
#include "book/pages/chapter2/chapter2_p19.h"

#include <algorithm>

#include "book/toolkit/FShake.h"
#include "platform/base/Device.h"

namespace vantry {
namespace {

constexpr float opacityPerSecond = 200;
constexpr float blowTime = 0.5f;

}  // namespace

void chapter2_p19::onEnter() {
    StoryPage::onEnter();
    fightChannel = loopSilentFX("fx_chapter2_p19_pelea");
    fight = inBackground("fight");
    textImage->moveToParent(manager->isIpad() ? inBackground("textPH") : this);
}

void chapter2_p19::update(float dt) {
    StoryPage::update(dt);
    if (touching) {
        raiseFight(dt);
    } else {
        lowerFight(dt);
    }
}

void chapter2_p19::raiseFight(float dt) {
    // From 0 the rise takes about 1.2 seconds. The last step can pass 255, as a frame of 0.1
    // seconds takes 244 to 264, so showFight clamps before it narrows the value to a byte.
    if (fightOpacity < 245) showFight(fightOpacity += opacityPerSecond * dt);
    if (fightVolume < 1) fightChannel.setVolume(fightVolume += dt);
}

void chapter2_p19::lowerFight(float dt) {
    showFight(fightOpacity > 10 ? fightOpacity -= opacityPerSecond * dt : 0);
    fightChannel.setVolume(fightVolume > 0 ? fightVolume -= dt : 0);
}

void chapter2_p19::showFight(float opacity) {
    fight->setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0.0f, 255.0f)));
}

bool chapter2_p19::onTouchBegan(Touch*, Event*) {
    touching = true;
    randomShake();
    return true;
}

void chapter2_p19::onTouchEnded(Touch*, Event*) {
    touching = false;
    textImage->stopAllActions();
}

void chapter2_p19::randomShake() {
    // The whole chain runs on the text, so the stopAllActions on release also drops a blow still
    // waiting, and a new touch does not add a second chain.
    textImage->runAction(sequence(after(randomBetween(1, 3), [] { Device::vibrate(blowTime); }),
                                  FShake::actionWithDuration(blowTime, 10), call([this] {
                                      if (touching) randomShake();
                                  })));
}

}  // namespace vantry

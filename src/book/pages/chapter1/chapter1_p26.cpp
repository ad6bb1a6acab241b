/*
 * Plays the closing scene once, since a touch and a forward request both end in startAnimation and
 * armed lets one call through.
 */
#include "book/pages/chapter1/chapter1_p26.h"

#include "book/views/chapter1/Page26Views.h"
#include "platform/base/Device.h"

namespace vantry {

void chapter1_p26::registerElements() {
    registerReaders<View_chapter1_P26_vandrelReader, View_chapter1_P26_colbryReader>();
}

void chapter1_p26::onEnter() {
    StoryPage::onEnter();
    vandrel = inBackground<View_chapter1_P26_vandrel>("vandrel");
    colbry = inBackground<View_chapter1_P26_colbry>("colbry");
}

bool chapter1_p26::onTouchBegan(Touch*, Event*) {
    startAnimation();
    return true;
}

void chapter1_p26::startAnimation() {
    // A request during the entrance is dropped and leaves armed set, so a later one still works.
    if (!isOnEnterFinished() || !armed) return;
    playFX("fx_chapter1_p26_puerta");
    armed = false;
    vandrel->startAnimation();
    colbry->animate();
    setPageTrack(26);
    // The steps run one after the other, so the vibration comes at 1.2 seconds and the turn at
    // 4.4.
    runAction(sequence(after(1.2f, [] { Device::vibrate(0.5f); }),
                       after(3.2f, [this] { turnForwardWithFade(3); })));
}

}  // namespace vantry

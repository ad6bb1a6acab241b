/*
 * A blow has to play out before the page can be turned forwards; a touch or an early forward
 * request starts it. startAnimation runs once and hangs the later steps on the dialog, and the
 * last of them, comeRound, sets `canTurnForward` and shows the dialog.
 */
#include "book/pages/chapter2/chapter2_p20.h"

#include "platform/base/Device.h"

namespace vantry {

// The finale plays on while the page is leaving, but by then the music belongs to the next page.

void chapter2_p20::onEnter() {
    StoryPage::onEnter();
    dialog = loadHiddenDialog(1, inBackground("dialogPH"));
    blow = inBackground<View_chapter2_P20_golpe>("golpe");
    blowSound = loadFX("fx_chapter2_p20_chuck");
}

void chapter2_p20::onExitTransitionDidStart() {
    // Called directly, because setMusicVolume does nothing once the page is leaving, and a turn
    // during the silence would otherwise carry volume 0 to the next page.
    audio().changeMusicVolume(PLXAudioManager::normalMusicVolume);
    StoryPage::onExitTransitionDidStart();
}

void chapter2_p20::turnForwardPage() {
    if (canTurnForward) return StoryPage::turnForwardPage();
    startAnimation();
}

bool chapter2_p20::onTouchBegan(Touch*, Event*) {
    startAnimation();
    return true;
}

void chapter2_p20::startAnimation() {
    if (!std::exchange(armed, false)) return;
    blow->startAnimation("golpe");
    textImage->runAction(sequence(fadeOut(0.7f), call([this] { removeText(); })));
    playFX(blowSound);
    if (!isLeaving()) audio().setParameter("track", 0);
    // The waits add up: the blow is felt at 0.6 seconds, the music returns at 2.0 and comeRound
    // follows at 4.0.
    dialog->runAction(sequence(after(0.6f, [this] { feelBlow(); }),
                               after(1.4f, [this] { setMusicVolume(PLXAudioManager::normalMusicVolume); }),
                               after(2.0f, [this] { comeRound(); })));
}

void chapter2_p20::feelBlow() {
    setMusicVolume(0);
    Device::vibrate(0.5f);
}

void chapter2_p20::comeRound() {
    canTurnForward = true;
    if (!isLeaving()) {
        audio().setParameter("track", 3);
        setPageTrack(1);
    }
    dialog->runAction(fadeIn(3));
}

void chapter2_p20::setMusicVolume(float volume) {
    if (!isLeaving()) audio().changeMusicVolume(volume);
}

}  // namespace vantry

/*
 * Moves one animation, "shock", forwards or backwards as a finger goes down or lifts. The touch
 * handlers set the direction and the entry; update() then either records how far it has come, in
 * sink(), or steps it back, in rewind(). Blinking is a separate timed chain that a touch cuts and
 * the end of the rewind starts again.
 */
#include "book/views/chapter3/View_chapter3_P5_vandreldefeat.h"

namespace vantry {
namespace {

constexpr int blinkTag = 1928;
constexpr float rewindSpeed = 10;
/// Seconds into the shock that count as its beginning.
constexpr float beginning = 0.01f;

}  // namespace

void View_chapter3_P5_vandreldefeat::onEnter() {
    ElementView::onEnter();
    addSkeleton("spine_chapter3_p5_vandreldefeat");
    loop("inicio");
    mix({{"inicio", "shock"}, {"shock", "reposo"}});
    blinkLater();
    scheduleUpdate();
}

bool View_chapter3_P5_vandreldefeat::onTouchBegan(Touch*, Event*) {
    rewinding = false;
    // A touch during the rewind keeps the entry, so the shock resumes from where it is.
    if (!shockEntry || shockEntry.getTime() == 0) shockEntry = playOnce("shock");
    canBlink = false;
    stopActionByTag(blinkTag);
    return true;
}

void View_chapter3_P5_vandreldefeat::onTouchEnded(Touch*, Event*) {
    // A fresh entry set to savedTime, since sink() may already have let go of the old one and
    // queued "reposo".
    if (!std::exchange(rewinding, true)) shockEntry = playOnce("shock").setTime(savedTime);
}

void View_chapter3_P5_vandreldefeat::update(float dt) {
    if (!shockEntry) return;
    if (!rewinding) {
        sink();
    } else if (shockEntry.getTime() > beginning) {
        rewind(dt);
    }
}

void View_chapter3_P5_vandreldefeat::sink() {
    savedTime = shockEntry.getTime();
    if (savedTime <= shockEntry.getEndTime() - 0.1f) return;
    // With no entry, update() returns early and savedTime stays near the end, for the rewind to
    // start from.
    shockEntry = {};
    skeleton->queueAnimation(0, "reposo", true);
}

void View_chapter3_P5_vandreldefeat::rewind(float dt) {
    skeleton->update(-rewindSpeed * dt);
    if (shockEntry.getTime() >= beginning) return;
    shockEntry = {};
    loop("inicio");
    canBlink = true;
    // The last frame of a blink opens the eyes that the shock has shut.
    const TrackEntry eyes = playOnce("parpadeo", 1);
    eyes.setTime(eyes.getEndTime());
    blinkLater();
}

void View_chapter3_P5_vandreldefeat::blinkLater() {
    const auto blinkNow = [this] {
        if (!canBlink) return;
        playOnce("parpadeo", 1).setTimeScale(randomBetween(0.9f, 1.3f));
        blinkLater();
    };
    runAction(after(randomBetween(2.0f, 3.5f), blinkNow), blinkTag);
}

}  // namespace vantry

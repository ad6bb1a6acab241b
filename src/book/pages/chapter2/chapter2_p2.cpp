/*
 * A pendulum swings without end, and the first touch sets the hands, plays the chimes and
 * schedules a vibration for each stroke.
 */
#include "book/pages/chapter2/chapter2_p2.h"

#include <utility>

#include "platform/base/Device.h"

namespace vantry {
namespace {

constexpr float swingDegrees = 7;
// One call and two repeats make three strokes, at about 0.3, 1.39 and 2.48 seconds.
constexpr Timing strokesOfTheBell{.interval = 1.09f, .repeat = 2, .delay = 0.3f};

}  // namespace

void chapter2_p2::onEnter() {
    StoryPage::onEnter();
    pendulum = inBackground("pendulo");
    minuteHand = inBackground("minutero");
    hourHand = inBackground("horatera");
    animPendulo();
    loopFX("fx_chapter2_p2_pendulo");
}

void chapter2_p2::animPendulo() {
    // Flipped before use, so the first swing goes to +7 degrees and the next to -7.
    swungRight = !swungRight;
    pendulum->runAction(sequence(easeInOut(rotateTo(1.1f, swungRight ? swingDegrees : -swingDegrees)),
                                 call([this] { animPendulo(); })));
}

bool chapter2_p2::onTouchBegan(Touch*, Event*) {
    if (std::exchange(armed, false)) {
        playFX("fx_chapter2_p2_campanadas");
        minuteHand->runAction(rotateTo(0.5f, 0));
        // A quarter turn from the minute hand, which reads three o'clock.
        hourHand->runAction(rotateTo(0.5f, 90));
        schedule("vibrate", strokesOfTheBell, vibrate);
    }
    return true;
}

void chapter2_p2::vibrate(float) {
    Device::vibrate(0.5f);
}

}  // namespace vantry

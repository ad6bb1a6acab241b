/*
 * Reads the local time once, on entering, and from then on advances the three hands by adding up
 * frame times, without asking the system clock again.
 */
#include "book/views/chapter2/View_chapter2_P12_clock.h"

#include <ctime>

namespace vantry {

void View_chapter2_P12_clock::onEnter() {
    ElementView::onEnter();
    readLocalTime();
    Node* face = require(this, "clockFace");
    minuteHand = require(face, "minuteHand");
    hourHand = require(face, "hourHand");
    secondHand = require(face, "seconds");
    setSecondHandPosition();
    setMinuteHandPosition();
    setHourHandPosition();
}

void View_chapter2_P12_clock::readLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    seconds = local.tm_sec;
    minutes = local.tm_min;
    hours = local.tm_hour;
}

void View_chapter2_P12_clock::update(float dt) {
    elapsed += dt;
    if (elapsed < 1) return;
    elapsed = 0;
    updateClockHands();
}

void View_chapter2_P12_clock::updateClockHands() {
    // Each unit carries into the next: 10:59:59 becomes 11:00:00. The other two hands move only on
    // such a carry.
    if (++seconds > 59) {
        seconds = 0;
        if (++minutes > 59) {
            minutes = 0;
            // `tm_hour` may start at up to 23. The angle is the same either way, as 13 * 30 = 390
            // degrees is one full turn past 30.
            hours = (hours + 1) % 12;
        }
        setMinuteHandPosition();
        setHourHandPosition();
    }
    setSecondHandPosition();
}

void View_chapter2_P12_clock::setSecondHandPosition() {
    secondHand->setRotation(static_cast<float>(seconds) * 6);
}

void View_chapter2_P12_clock::setMinuteHandPosition() {
    minuteHand->setRotation(static_cast<float>(minutes) * 6);
}

void View_chapter2_P12_clock::setHourHandPosition() {
    // The hour hand creeps on with the minutes: 3:30 gives 90 + 15 = 105 degrees.
    hourHand->setRotation(static_cast<float>(hours) * 30 + static_cast<float>(minutes) / 60 * 30);
}

}  // namespace vantry

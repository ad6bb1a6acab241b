#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// A wall clock. It is set to the device's local time when it enters, and counts its own seconds from there.
class View_chapter2_P12_clock : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter2_P12_clock)

    void onEnter() override;
    void update(float dt) override;

private:
    void listenForTouches() override {}

    void readLocalTime();
    /// One tick.
    void updateClockHands();
    void setSecondHandPosition();
    void setMinuteHandPosition();
    void setHourHandPosition();

    int seconds = 0;
    int minutes = 0;
    int hours = 0;
    /// Since the last tick.
    float elapsed = 0;
    Node* hourHand = nullptr;
    Node* minuteHand = nullptr;
    Node* secondHand = nullptr;
};
using View_chapter2_P12_clockReader = Reader<View_chapter2_P12_clock>;

}  // namespace vantry

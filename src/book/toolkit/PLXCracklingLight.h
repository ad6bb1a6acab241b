#pragma once

namespace vantry {

/// The flicker of a fire: a brightness that glides from one random level to the next, slowly at first.
class PLXCracklingLight {
public:
    /// The first glide runs from the lowest brightness to the highest. Periods are in seconds.
    void setup(float shortest, float longest, float dimmest, float brightest);
    void firePlace() { setup(0.2f, 0.45f, 1.2f, 1.7f); }

    /// Steps on, and returns the brightness.
    float update(float dt);
    static float lerp(float a, float b, float t);

    /// These hold from the next glide on.
    void setMinPeriod(float seconds) { minPeriod = seconds; }
    void setMaxPeriod(float seconds) { maxPeriod = seconds; }
    void setMinBrightness(float brightness) { minBrightness = brightness; }
    void setMaxBrightness(float brightness) { maxBrightness = brightness; }

private:
    void startGlide(float from, float to);

    float minPeriod = 0;
    float maxPeriod = 0;
    float minBrightness = 0;
    float maxBrightness = 0;

    float period = 0;
    float elapsed = 0;
    float fromBrightness = 0;
    float toBrightness = 0;
};

}  // namespace vantry

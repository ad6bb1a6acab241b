/*
 * Fades a looped sound in and out frame by frame: update() raises the volume while the moving flag
 * holds and lowers it after a short idle wait.
 */
#include "book/toolkit/SwellingSound.h"

#include <algorithm>

#include "book/runtime/SoundEffects.h"

namespace vantry {
namespace {

constexpr int framesUntilMovingLapses = 10;
constexpr float idleTimeBeforeFading = 0.02f;
constexpr float swellPerSecond = 1.5f;
constexpr float fadePerSecond = 2.5f;

}  // namespace

void SwellingSound::start(const std::string& name) {
    channel = loopSilentFX(name);
}

void SwellingSound::update(float dt) {
    if (moving) {
        idleTime = 0;
        // Reached in a steady stroke too, since noteMovement() leaves the count alone. At 60
        // frames a second one idle frame lasts about 0.017 s, short of the wait, so the volume
        // does not dip.
        if (movingFrames > framesUntilMovingLapses) {
            movingFrames = 0;
            moving = false;
        }
        ++movingFrames;
        if (volume < 1) changeVolumeBy(swellPerSecond * dt);
    } else {
        idleTime += dt;
        if (idleTime >= idleTimeBeforeFading && volume > 0) changeVolumeBy(-fadePerSecond * dt);
    }
}

void SwellingSound::changeVolumeBy(float step) {
    volume = std::clamp(volume + step, 0.0f, 1.0f);
    channel.setVolume(volume);
}

}  // namespace vantry

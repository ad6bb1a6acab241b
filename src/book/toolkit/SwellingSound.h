#pragma once

#include <string>

#include "platform/sound/Sound.h"

namespace vantry {

/// A loop that swells while fingers keep moving and dies away when they stop, such as a brush on paper.
class SwellingSound {
public:
    /// Starts the loop, silent.
    void start(const std::string& name);
    void noteMovement() { moving = true; }
    /// Once a frame.
    void update(float dt);

private:
    void changeVolumeBy(float step);

    FMOD::Channel channel;
    float volume = 0;
    bool moving = false;
    int movingFrames = 0;
    float idleTime = 0;
};

}  // namespace vantry

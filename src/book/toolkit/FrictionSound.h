#pragma once

#include <string>

#include "platform/scene/Node.h"
#include "platform/sound/Sound.h"

namespace vantry {

/// A loop that is heard only while a finger keeps moving, such as scratching or a sliding drawer.
class FrictionSound {
public:
    /// Must be a member of `owner`, on which its timer runs as an action tagged `actionTag`.
    FrictionSound(Node& owner, int actionTag) : owner(owner), actionTag(actionTag) {}
    FrictionSound(const FrictionSound&) = delete;
    FrictionSound& operator=(const FrictionSound&) = delete;

    /// Starts the loop, silent. One that was started before runs on unheard until the page ends.
    void start(const std::string& name);
    /// Full volume, then silence after `seconds` unless it is called again.
    void hearFor(float seconds);
    void mute() { channel.setVolume(0); }

private:
    Node& owner;
    int actionTag;
    FMOD::Channel channel;
};

}  // namespace vantry

#pragma once

#include <string>

#include "book/runtime/PLXAudioManager.h"
#include "book/runtime/PLXManager.h"

// Sound effects in the general group, which is nearly all of them: the next page stops whatever still plays.

namespace vantry {

inline FMOD::Sound loadFX(const std::string& name) {
    return audio().loadFX(name, false);
}

inline FMOD::Channel playFX(FMOD::Sound sound) {
    return audio().playFX(sound, FXKind::general);
}

inline FMOD::Channel playFX(const std::string& name) {
    return audio().loadAndPlayFX(name, false, FXKind::general);
}

inline FMOD::Channel loopFX(const std::string& name) {
    return audio().loadAndPlayFX(name, true, FXKind::general);
}

/// For a sound that a finger makes heard: it runs all the time, and only its volume changes.
inline FMOD::Channel loopSilentFX(const std::string& name) {
    FMOD::Channel channel = loopFX(name);
    channel.setVolume(0);
    return channel;
}

}  // namespace vantry

/*
 * Forwards calls on handles to the mixer's objects. `Mixer::with` locks for each call and skips it
 * when the object is gone, so none of these may be called while the thread already holds the
 * mixer's lock.
 */
#include "platform/sound/Sound.h"

#include <algorithm>
#include <cmath>

#include "platform/sound/Mixer.h"

namespace vantry::FMOD {

void Sound::setLooping(bool looping) const {
    Mixer::with(*this, [&](Clip& clip) { clip.looping = looping; });
}

void Sound::setPitch(float pitch) const {
    // The comparison also turns away NaN; the old pitch then stays.
    if (pitch > 0) Mixer::with(*this, [&](Clip& clip) { clip.pitch = pitch; });
}

void Sound::release() const {
    Mixer::lock()->removeSound(*this);
}

void Channel::setVolume(float volume) const {
    Mixer::with(*this, [&](Voice& voice) { voice.volume = toLevel(volume); });
}

void Channel::setPan(float pan) const {
    // `clamp` would let NaN through, so it is turned into the centre first.
    Mixer::with(*this, [&](Voice& voice) { voice.pan = std::isnan(pan) ? 0 : std::clamp(pan, -1.0f, 1.0f); });
}

void Channel::setPaused(bool paused) const {
    Mixer::with(*this, [&](Voice& voice) { voice.paused = paused; });
}

void Channel::stop() const {
    Mixer::with(*this, [](Voice& voice) { voice.stop(); });
}

void Channel::setChannelGroup(ChannelGroup group) const {
    Mixer::with(*this, [&](Voice& voice) { voice.group = group; });
}

bool Channel::isPlaying() const {
    // `find` passes over voices that have ended but are not yet removed.
    return Mixer::lock()->find(*this) != nullptr;
}

Sound Channel::getCurrentSound() const {
    return Mixer::with(*this, [](const Voice& voice) { return voice.sound; });
}

}  // namespace vantry::FMOD

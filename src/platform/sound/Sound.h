#pragma once

#include <cstdint>

/// Sound effects and music. Every type here is a handle: a plain value that is safe from any thread and safe
/// to keep. On a null, finished, stolen or released one every call does nothing and every query gives 0.
namespace vantry::FMOD {

/// The number under which the mixer knows an object. Numbers are never used twice; 0 is the null handle.
class Handle {
public:
    using Id = std::uint64_t;

    constexpr Handle() = default;
    constexpr explicit Handle(Id id) : id(id) {}

    constexpr Id getId() const { return id; }
    /// False for the null handle only: one whose object has gone stays true.
    constexpr explicit operator bool() const { return id != 0; }
    constexpr bool operator==(const Handle&) const = default;

protected:
    Id id = 0;
};

class ChannelGroup;

/// A sound file that can be played, also several times at once. It is open only while it plays.
class Sound : public Handle {
public:
    using Handle::Handle;

    /// For the plays that follow.
    void setLooping(bool looping) const;
    /// Likewise. Above 0; 2 is an octave higher and twice as quick.
    void setPitch(float pitch) const;
    /// Stops the channels that play it, and forgets it.
    void release() const;
};

/// One play of a sound.
class Channel : public Handle {
public:
    using Handle::Handle;

    /// From 0 to 1; values beyond count as the nearer end.
    void setVolume(float volume) const;
    /// From -1, left, to 1, right; values beyond count as the nearer end.
    void setPan(float pan) const;
    void setPaused(bool paused) const;
    void stop() const;
    /// The null group stands for the system's master group.
    void setChannelGroup(ChannelGroup group) const;

    /// True from the start to the end, pauses included.
    bool isPlaying() const;
    Sound getCurrentSound() const;
};

}  // namespace vantry::FMOD

#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/sound/Sound.h"

namespace vantry::FMOD {

/// Everything is mixed in stereo at this rate, which is also the rate of the DSP clock.
constexpr int sampleRate = 48000;

/// Of these headers: 1.08.02.
constexpr unsigned headerVersion = 0x00010802;

enum class SpeakerMode { mono, stereo };

/// What goes to the log besides missing files: nothing, or a line for every play.
enum class DebugLevel { none, plays };
void setDebugLevel(DebugLevel level);

/// Frames mixed since the start.
using DSPClock = std::uint64_t;

/// Hands over, for good, the memory that streams are decoded into. Nothing is heard without it.
void useMemoryPool(std::span<std::byte> pool);

/// Channels that pause, fade and stop together.
class ChannelGroup : public Handle {
public:
    using Handle::Handle;

    /// Also holds the channels that join while it lasts.
    void setPaused(bool paused) const;
    void stop() const;
    std::vector<Channel> getChannels() const;

    DSPClock getDSPClock() const;
    /// The group's level runs in straight lines from one fade point to the next.
    void addFadePoint(DSPClock time, float level) const;
    /// Stops the group's channels at that time and drops its fade points.
    void stopAt(DSPClock time) const;
};

/// A fixed number of channels for streamed sounds.
class System : public Handle {
public:
    using Handle::Handle;

    static System create(int channelCount);
    /// All systems share one mixer, so this is false for any format but the mixer's.
    bool setSoftwareFormat(int rate, SpeakerMode speakers, int rawSpeakerCount) const;

    /// An MP3 or Ogg Vorbis file, found through `FileUtils`. Null, and reported, when it cannot be opened.
    Sound createStream(const std::string& path) const;
    ChannelGroup createChannelGroup(const std::string& name) const;

    /// When all channels are busy the quietest one-shot gives way, then the oldest channel.
    Channel playSound(Sound sound) const;

    /// Closes the files of the channels that have ended.
    void update() const;
};

}  // namespace vantry::FMOD

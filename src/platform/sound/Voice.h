#pragma once

#include <memory>
#include <span>

#include "platform/sound/Fade.h"
#include "platform/sound/Stream.h"

namespace vantry::FMOD {

/// What a channel handle stands for. Its gain glides to every new value, stops and pauses included, so
/// that nothing clicks.
class Voice {
public:
    /// The most frames that one `mixInto` takes, and so the grain of fades and delayed stops.
    static constexpr std::size_t blockSize = 64;

    /// What the voice's group adds to its own settings.
    struct Surroundings {
        float level = 1;
        bool paused = false;
    };

    Voice(Channel channel, System system, Sound sound, Clip clip)
        : channel(channel), system(system), sound(sound), clip(std::move(clip)) {}

    bool isPlaying() const { return state == State::playing; }
    bool hasEnded() const { return state == State::ended; }
    void stop();

    /// Made on demand, so that a voice that nobody hears costs nothing.
    const std::shared_ptr<Stream>& getStream();

    void mixInto(std::span<Frame> block, Surroundings surroundings);
    /// Lets time pass unheard.
    void skip(double seconds, Surroundings surroundings);

    Channel channel;
    System system;
    Sound sound;
    Clip clip;
    ChannelGroup group;
    float volume = 1;
    float pan = 0;
    bool paused = false;
    Fade fade;

private:
    enum class State { playing, stopping, ended };

    Frame gainAt(float level) const;
    void addGliding(std::span<const Frame> frames, std::span<Frame> block, Frame target);

    State state = State::playing;
    std::shared_ptr<Stream> stream;
    /// None until the first frame is heard, which comes at the gain that is set by then.
    std::optional<Frame> gain;
    double secondsPlayed = 0;
};

}  // namespace vantry::FMOD

/*
 * Mixes a voice's stream into the output and takes the voice from playing to ended, by way of
 * stopping if it has been heard. `mixInto` adds frames at a gliding gain; a paused or stopping
 * voice glides to zero before its stream is left unread. `skip` counts time for a voice that isn't
 * mixed.
 */
#include "platform/sound/Voice.h"

#include <algorithm>
#include <array>

namespace vantry::FMOD {
namespace {

/// A full swing of the gain takes 10 ms.
constexpr float glidePerFrame = 100.0f / sampleRate;

Frame approach(Frame from, Frame to, float reach) {
    return {std::clamp(to.left, from.left - reach, from.left + reach),
            std::clamp(to.right, from.right - reach, from.right + reach)};
}

}  // namespace

void Voice::stop() {
    // A voice not heard yet has no gain to glide down, so it ends at once.
    if (isPlaying()) state = gain ? State::stopping : State::ended;
}

const std::shared_ptr<Stream>& Voice::getStream() {
    if (!stream) stream = std::make_shared<Stream>(clip);
    return stream;
}

void Voice::mixInto(std::span<Frame> block, Surroundings surroundings) {
    if (hasEnded() || !stream) return;
    const bool held = !isPlaying() || paused || surroundings.paused;
    // Once silent, a paused voice keeps its place in the stream and a stopping one ends in `skip`.
    if (held && gain.value_or(Frame{}) == Frame{}) return skip(0, surroundings);

    std::array<Frame, blockSize> frames;
    const std::size_t count = stream->read(std::span(frames).first(block.size()));
    if (count > 0) addGliding(std::span(frames).first(count), block, gainAt(held ? 0 : surroundings.level));
    secondsPlayed += static_cast<double>(count) / sampleRate;
    if (stream->isOver()) state = State::ended;
}

void Voice::skip(double seconds, Surroundings surroundings) {
    if (!paused && !surroundings.paused) secondsPlayed += seconds;
    // Playing time is scaled by pitch: a 10-second clip at pitch 2 ends after 5 seconds.
    if (!isPlaying() || (!clip.looping && secondsPlayed * clip.pitch >= clip.seconds)) state = State::ended;
}

/// Panning turns the far speaker down and leaves the near one alone.
Frame Voice::gainAt(float level) const {
    // A pan of 0.5 gives left 0.5 and right 1, before volume and level.
    return Frame{std::min(1 - pan, 1.0f), std::min(1 + pan, 1.0f)} * (volume * level);
}

void Voice::addGliding(std::span<const Frame> frames, std::span<Frame> block, Frame target) {
    const Frame from = gain.value_or(target);
    // 64 frames move the gain by at most 0.133, so going from 1 to 0 takes 480 frames.
    gain = approach(from, target, glidePerFrame * frames.size());
    const Frame slope = (*gain - from) * (1.0f / frames.size());
    // The last frame gets the new gain, which is where the next block starts.
    for (std::size_t i = 0; i < frames.size(); ++i) block[i] += frames[i] * (from + slope * (i + 1.0f));
}

}  // namespace vantry::FMOD

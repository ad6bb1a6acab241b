/*
 * Converts a file's frames to the mixer's rate and the clip's pitch by sliding a four-frame window
 * along the file and interpolating between the middle two.
 */
#include "platform/sound/Resampler.h"

#include "platform/sound/SoundSystem.h"

namespace vantry::FMOD {
namespace {

/// The Catmull-Rom curve between the two middle frames.
Frame interpolate(const std::array<Frame, 4>& frames, float t) {
    const auto& [a, b, c, d] = frames;
    const Frame cubic = (b - c) * 3 + d - a;
    const Frame square = a * 2 - b * 5 + c * 4 - d;
    return b + ((cubic * t + square) * t + c - a) * (t / 2);
}

}  // namespace

Resampler::Resampler(const Clip& clip)
    : file(clip.path),
      looping(clip.looping),
      step(static_cast<double>(file.getSampleRate()) * clip.pitch / sampleRate) {}

std::optional<Frame> Resampler::read() {
    // The initial phase of 3 loads three frames, which puts the first one second in the window at
    // phase 0.
    for (; phase >= 1; --phase) slideWindow();
    // After three missing frames the last real one has passed the reading position.
    if (framesPastEnd > 2) return std::nullopt;
    const Frame frame = interpolate(window, static_cast<float>(phase));
    phase += step;
    return frame;
}

void Resampler::slideWindow() {
    std::optional<Frame> frame = file.read();
    // An empty file yields nothing after the rewind either, and so ends even when looping.
    if (!frame && looping) {
        file.rewind();
        frame = file.read();
    }
    if (!frame) ++framesPastEnd;
    window = {window[1], window[2], window[3], frame.value_or(Frame{})};
}

}  // namespace vantry::FMOD

#pragma once

#include <array>
#include <optional>

#include "platform/sound/SoundFile.h"

namespace vantry::FMOD {

/// Reads a clip at the mixer's rate. A loop closes before the rate is changed, so its seam is as smooth as
/// the rest of it.
class Resampler {
public:
    explicit Resampler(const Clip& clip);

    /// None once the clip is over.
    std::optional<Frame> read();

private:
    void slideWindow();

    SoundFile file;
    bool looping = false;
    double step = 1;
    /// The reading position lies `phase` after the second of these frames of the file.
    std::array<Frame, 4> window{};
    double phase = 3;
    int framesPastEnd = 0;
};

}  // namespace vantry::FMOD

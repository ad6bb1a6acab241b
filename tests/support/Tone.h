#pragma once

#include <string>

#include "platform/sound/SoundSystem.h"
#include "support/TempFolder.h"

namespace vantry {

/// A cosine; at 0 Hz it is a constant, which shows a gain as it is.
struct Tone {
    double seconds = 1;
    double hertz = 0;
    float amplitude = 0.5f;
    int rate = FMOD::sampleRate;
    /// Stereo, with a silent right side. Otherwise mono.
    bool leftOnly = false;

    float at(double time) const;
    /// In the format of the name's extension; ".wav" is exact. Returns the full path.
    std::string write(const TempFolder& folder, const std::string& name) const;
};

}  // namespace vantry

#pragma once

#include <gmock/gmock.h>

#include "platform/sound/Frame.h"
#include "platform/sound/SoundSystem.h"
#include "support/Matchers.h"
#include "support/Tone.h"

namespace vantry::FMOD {

using Recording = std::vector<Frame>;

/// Stands where the audio device would, with an assets folder to write tones into.
class Listening : public Test {
protected:
    Listening();

    std::string write(const std::string& name, Tone tone) const { return tone.write(assets, name); }
    Sound load(const std::string& name, Tone tone = {}) const;
    Sound loadLoop(const std::string& name, Tone tone = {}) const;

    /// The next stretch of the mix, which is also added to `heard`.
    Recording listen(double seconds);
    /// The mix once every glide is over.
    Frame settled() { return listen(0.02).back(); }
    /// The biggest step between two samples so far.
    float worstJump() const;
    int openFiles() const;

    Stage stage;
    TempFolder assets;
    System system = System::create(4);
    Recording heard;
};

MATCHER_P2(IsMixOf, left, right, "") {
    *result_listener << "which is " << arg.left << ", " << arg.right;
    return std::abs(arg.left - left) < 0.005 && std::abs(arg.right - right) < 0.005;
}

inline auto IsLevel(double level) {
    return IsMixOf(level, level);
}

/// A glide moves a constant of 0.5 by about a thousandth at a time; a click is hundreds of times that.
constexpr float clickThreshold = 0.003f;

}  // namespace vantry::FMOD

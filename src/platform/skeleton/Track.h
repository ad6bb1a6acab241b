#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/skeleton/Animation.h"

namespace vantry {

/// One playing of an animation: what a `TrackEntry` refers to.
struct Playback {
    const Animation* animation = nullptr;
    bool loops = false;
    float endTime = 0;
    float timeScale = 1;
    double time = 0;
    std::function<void()> endListener;

    /// What this one is fading in over, until `mixTime` reaches `mixDuration`.
    std::shared_ptr<Playback> previous;
    float mixTime = 0;
    float mixDuration = 0;
};

/// Seconds of cross-fade for an ordered pair of animations.
using MixTable = std::map<std::pair<const Animation*, const Animation*>, float>;

/// The listeners of entries that have ended. Their owner calls them once its own work is done, so that they
/// are free to change anything.
using EndListeners = std::vector<std::function<void()>>;

/// Plays one animation at a time, with others waiting behind it.
class Track {
public:
    /// Null while the track is empty.
    const Animation* getAnimation() const { return current ? current->animation : nullptr; }

    void set(std::shared_ptr<Playback> playback, const MixTable& mixes, EndListeners& ended);
    void enqueue(std::shared_ptr<Playback> playback);

    /// Lets `dt` pass, backwards when negative, and poses what the track's animations key.
    void advance(float dt, Pose& pose, const MixTable& mixes, EndListeners& ended);
    void apply(Pose& pose) const;

private:
    void replaceCurrent(std::shared_ptr<Playback> next, const MixTable& mixes, EndListeners& ended);
    std::shared_ptr<Playback> takeNext();

    std::shared_ptr<Playback> current;
    std::vector<std::shared_ptr<Playback>> queue;
};

}  // namespace vantry

/*
 * Plays one animation at a time on a track, followed by those in its queue. Each step moves the
 * current playback on, writes it into the pose, and at the end of a pass hands the rest of the
 * step to the successor. A playback that fades in holds the one before it as `previous`, so
 * overlapping fades form a chain that is advanced and applied recursively.
 */
#include "platform/skeleton/Track.h"

#include <algorithm>

namespace vantry {
namespace {

/// The time at which the pass that is running is over.
double endOfPass(const Playback& playback) {
    if (!playback.loops || playback.endTime == 0) return playback.endTime;
    // With length 2, time 5 gives 6, and time 4 also gives 6, as a new pass has begun.
    return (std::floor(playback.time / playback.endTime) + 1) * playback.endTime;
}

float timeInPass(const Playback& playback) {
    if (!playback.loops) return std::min(static_cast<float>(playback.time), playback.endTime);
    // Time 5 of length 2 gives 1. Running backwards wraps as well: -0.5 gives 1.5.
    return static_cast<float>(playback.time - (endOfPass(playback) - playback.endTime));
}

void letTimePass(Playback& playback, float dt) {
    playback.time += dt * playback.timeScale;
    if (!playback.previous) return;

    // Fades ignore the time scale, so even a frozen entry fades in.
    playback.mixTime = std::max(playback.mixTime + dt, 0.0f);
    if (playback.mixTime < playback.mixDuration) {
        letTimePass(*playback.previous, dt);
    } else {
        playback.previous = nullptr;
    }
}

void applyAt(const Playback& playback, float time, Pose& pose) {
    // The older one is laid down first and this one mixed over it: 0.1 s into a fade of 0.4 s it
    // counts 0.25.
    if (playback.previous) applyAt(*playback.previous, timeInPass(*playback.previous), pose);
    playback.animation->apply(pose, time, playback.previous ? playback.mixTime / playback.mixDuration : 1);
}

}  // namespace

void Track::set(std::shared_ptr<Playback> playback, const MixTable& mixes, EndListeners& ended) {
    queue.clear();
    replaceCurrent(std::move(playback), mixes, ended);
}

void Track::enqueue(std::shared_ptr<Playback> playback) {
    if (current) {
        queue.push_back(std::move(playback));
    } else {
        current = std::move(playback);
    }
}

void Track::advance(float dt, Pose& pose, const MixTable& mixes, EndListeners& ended) {
    while (current) {
        // Taken before time moves; afterwards a looping entry would name the end of a later pass.
        const double passEnd = endOfPass(*current);
        letTimePass(*current, dt);
        const bool goesOn = current->time < passEnd || dt < 0 || (current->loops && queue.empty());
        if (goesOn) return apply(pose);

        // The successor gets what is left of the step, so that a chain keeps time at any frame rate.
        const double overshoot = current->timeScale > 0 ? (current->time - passEnd) / current->timeScale : dt;
        // With length 1, time 0.9, speed 2 and a step of 0.3, time reaches 1.5 and 0.25 s are left
        // over. The limit keeps a jump past the end from giving the successor more than the step.
        dt = std::min(dt, static_cast<float>(overshoot));
        current->time = passEnd;
        if (queue.empty()) current->previous = nullptr;  // The pose that stays is not a half-mixed one.
        // Uses the end time itself, because `timeInPass` would wrap a looping entry to its start.
        applyAt(*current, current->endTime, pose);
        replaceCurrent(takeNext(), mixes, ended);
    }
}

void Track::apply(Pose& pose) const {
    if (current) applyAt(*current, timeInPass(*current), pose);
}

void Track::replaceCurrent(std::shared_ptr<Playback> next, const MixTable& mixes, EndListeners& ended) {
    const auto outgoing = std::exchange(current, std::move(next));
    if (!outgoing) return;
    // Emptied as it is handed over, so it cannot be called twice.
    if (outgoing->endListener) ended.push_back(std::exchange(outgoing->endListener, nullptr));

    // With no successor the second key is null, which `setMix` does not store, so `current` exists
    // wherever a mix is found.
    const auto mix = mixes.find({outgoing->animation, getAnimation()});
    if (mix != mixes.end() && mix->second > 0) {
        current->previous = outgoing;
        current->mixDuration = mix->second;
    }
}

std::shared_ptr<Playback> Track::takeNext() {
    if (queue.empty()) return nullptr;
    auto next = std::move(queue.front());
    queue.erase(queue.begin());
    return next;
}

}  // namespace vantry

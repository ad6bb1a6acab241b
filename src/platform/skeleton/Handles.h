#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "platform/base/Geometry.h"

// What a skeleton hands out. These are values and are safe to keep: on a null one, or once the skeleton is
// gone, writing changes nothing that shows. A null one reads as 0.

namespace vantry {

struct Playback;
struct Pose;

/// One playing of an animation on a track. After it has ended it still reads as it did at the end.
///
/// The setters chain: `skeleton->setAnimation(0, "walk", true).setTimeScale(0.8f)`.
class TrackEntry {
public:
    TrackEntry() = default;
    explicit TrackEntry(std::shared_ptr<Playback> playback) : playback(std::move(playback)) {}

    explicit operator bool() const { return playback != nullptr; }

    /// Seconds since the start, over all passes. Writing jumps.
    float getTime() const;
    TrackEntry setTime(float seconds) const;
    /// The length of one pass.
    float getEndTime() const;
    TrackEntry setEndTime(float seconds) const;
    /// 1 is the normal speed, 0 freezes.
    TrackEntry setTimeScale(float factor) const;

    /// Called once, when the entry is replaced, its successor starts, or its only pass runs out; never for
    /// one that was dropped from the queue before it began. The listener may set animations.
    TrackEntry onEnd(std::function<void()> listener) const;

private:
    std::shared_ptr<Playback> playback;
};

/// A joint of a skeleton. What is written holds until a timeline keys it.
class Bone {
public:
    Bone() = default;
    Bone(std::shared_ptr<Pose> pose, std::size_t index) : pose(std::move(pose)), index(index) {}

    explicit operator bool() const { return pose != nullptr; }

    /// In the parent bone's space.
    float getX() const;
    void setX(float x) const;
    /// Degrees counter-clockwise, unlike a node's.
    float getRotation() const;
    void setRotation(float degrees) const;

    /// In the skeleton node's own space.
    Vec2 getWorldPosition() const;

private:
    std::shared_ptr<Pose> pose;
    std::size_t index = 0;
};

/// The place on a bone where a picture hangs. What is written holds until a timeline keys it.
class Slot {
public:
    Slot() = default;
    Slot(std::shared_ptr<Pose> pose, std::size_t index) : pose(std::move(pose)), index(index) {}

    explicit operator bool() const { return pose != nullptr; }

    /// 0 to 1.
    float getAlpha() const;
    void setAlpha(float alpha) const;

private:
    std::shared_ptr<Pose> pose;
    std::size_t index = 0;
};

}  // namespace vantry

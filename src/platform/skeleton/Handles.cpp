/*
 * Reads and writes the shared playback or pose behind a handle. Copies of a handle act on the same
 * object, and a null handle answers zero and ignores writes. Bone setters touch only the local
 * placement; the world position is worked out from it on request.
 */
#include "platform/skeleton/Handles.h"

#include <algorithm>

#include "platform/skeleton/Pose.h"
#include "platform/skeleton/Track.h"

namespace vantry {

float TrackEntry::getTime() const {
    return playback ? static_cast<float>(playback->time) : 0;
}

TrackEntry TrackEntry::setTime(float seconds) const {
    if (playback) playback->time = seconds;
    return *this;
}

float TrackEntry::getEndTime() const {
    return playback ? playback->endTime : 0;
}

TrackEntry TrackEntry::setEndTime(float seconds) const {
    // Negative lengths become 0, which the track code handles apart because it divides by the
    // length.
    if (playback) playback->endTime = std::max(seconds, 0.0f);
    return *this;
}

TrackEntry TrackEntry::setTimeScale(float factor) const {
    if (playback) playback->timeScale = factor;
    return *this;
}

TrackEntry TrackEntry::onEnd(std::function<void()> listener) const {
    if (playback) playback->endListener = std::move(listener);
    return *this;
}

float Bone::getX() const {
    return pose ? pose->bones[index].local.position.x : 0;
}

void Bone::setX(float x) const {
    if (pose) pose->bones[index].local.position.x = x;
}

float Bone::getRotation() const {
    return pose ? pose->bones[index].local.rotation : 0;
}

void Bone::setRotation(float degrees) const {
    if (pose) pose->bones[index].local.rotation = degrees;
}

Vec2 Bone::getWorldPosition() const {
    if (!pose) return {};
    // Without this, a placement written since the last refresh would not show in the answer.
    pose->updateWorldTransforms();
    return pose->bones[index].world.origin;
}

float Slot::getAlpha() const {
    return pose ? pose->slots[index].color.a : 0;
}

void Slot::setAlpha(float alpha) const {
    // Writing 1.5 stores 1.
    if (pose) pose->slots[index].color.a = std::clamp(alpha, 0.0f, 1.0f);
}

}  // namespace vantry

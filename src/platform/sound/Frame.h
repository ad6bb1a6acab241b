/*
 * Arithmetic on stereo samples, speaker by speaker, for mixing and interpolation. SoundOutput
 * casts the device's raw buffer to this type, so it must stay exactly two floats, left before
 * right.
 */
#pragma once

namespace vantry::FMOD {

/// One sample for each speaker, or a gain for each.
struct Frame {
    float left = 0;
    float right = 0;

    constexpr Frame operator+(Frame other) const { return {left + other.left, right + other.right}; }
    constexpr Frame operator-(Frame other) const { return {left - other.left, right - other.right}; }
    constexpr Frame operator*(Frame gain) const { return {left * gain.left, right * gain.right}; }
    constexpr Frame operator*(float gain) const { return {left * gain, right * gain}; }
    constexpr Frame& operator+=(Frame other) { return *this = *this + other; }
    constexpr bool operator==(const Frame&) const = default;
};

}  // namespace vantry::FMOD

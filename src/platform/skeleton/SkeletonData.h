#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "platform/skeleton/Animation.h"
#include "platform/skeleton/Atlas.h"

namespace vantry {

/// A picture as it hangs on a bone.
struct Attachment {
    Atlas::Region region;
    /// In the bone's space: anticlockwise from the picture's bottom left.
    std::array<Vec2, 4> corners;
};

/// Attachments by the number that a `SlotPose` holds.
using Skin = std::map<std::size_t, Attachment>;

/// What a skeleton file holds; see docs/formats/skeleton.md.
struct SkeletonData {
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    Size size;
    Pose setupPose;
    ByName<std::size_t> bones;
    ByName<std::size_t> slots;
    ByName<Skin> skins;
    ByName<Animation> animations;

    /// None when the file is missing or malformed; the log then says what is wrong with it.
    static std::optional<SkeletonData> read(const std::string& file, const Atlas& atlas);
};

}  // namespace vantry

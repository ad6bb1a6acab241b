#pragma once

#include <vector>

#include "platform/render/SpriteFrame.h"

namespace vantry {

/// Picks numbered frames from the sprite sheets that have been loaded.
class PLXSpriteSheet {
public:
    /// `pattern` is a printf format with one integer. Frames that no sheet has are left out.
    static std::vector<SpriteFrame> getFrames(const char* pattern, int count, int start);
};

}  // namespace vantry

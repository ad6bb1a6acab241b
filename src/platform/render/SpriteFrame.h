#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

namespace vantry {

class Action;

/// A picture within a texture, which may have been trimmed and turned to pack it.
struct SpriteFrame {
    RefPtr<Texture> texture;
    /// Its top left in the texture, and its trimmed size when upright.
    Rect rect;
    /// Its size before trimming.
    Size originalSize;
    /// From the centre of the untrimmed picture to that of the trimmed one, y up.
    Vec2 offset;
    /// It lies in the texture turned a quarter clockwise.
    bool rotated = false;

    /// All of the texture; an empty frame for none.
    static SpriteFrame whole(Texture* texture);

    /// The pixels it takes up in the texture, from the top left.
    Rect getTextureBox() const;
    /// Maps those pixels to their place in the untrimmed picture, origin bottom left.
    Transform getTextureToPicture() const;
};

/// The frames of all sprite sheets loaded so far, by name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    /// False when either file is missing or unusable.
    bool addSpriteFrames(const std::string& plistFile, const std::string& textureFile);
    /// Null when no sheet has it.
    const SpriteFrame* getSpriteFrame(std::string_view name) const;

private:
    std::map<std::string, SpriteFrame, std::less<>> frames;
};

/// Shows the frames on a sprite, one after another, once.
Action* animateFrames(std::vector<SpriteFrame> frames, float secondsPerFrame);

}  // namespace vantry

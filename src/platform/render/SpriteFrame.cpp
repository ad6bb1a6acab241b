/*
 * Reads sprite sheets into named frames, maps a packed frame's pixels back into its untrimmed
 * picture, and plays a list of frames on a sprite. The frames hold references to their texture, so
 * it stays alive as long as one of them is kept.
 */
#include "platform/render/SpriteFrame.h"

#include <cstdio>

#include "platform/action/Action.h"
#include "platform/base/Immortal.h"
#include "platform/io/Plist.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"

namespace vantry {
namespace {

Vec2 readPair(const Value& text, Vec2 fallback) {
    Vec2 pair;
    // Both numbers must be read, or the fallback replaces the pair as a whole.
    return std::sscanf(text.asString().c_str(), " { %f , %f", &pair.x, &pair.y) == 2 ? pair : fallback;
}

// An entry without a readable rectangle gives no frame. A missing source size means that nothing
// was trimmed, and a missing offset means centred.
std::optional<SpriteFrame> readFrame(const Value& entry, Texture* texture) {
    Rect rect;
    if (std::sscanf(entry["frame"].asString().c_str(), " { { %f , %f } , { %f , %f", &rect.origin.x,
                    &rect.origin.y, &rect.size.width, &rect.size.height) != 4) {
        return {};
    }
    const Vec2 original = readPair(entry["sourceSize"], rect.size.toVec2());
    return SpriteFrame{
        texture, rect, {original.x, original.y}, readPair(entry["offset"], {}), entry["rotated"].asBool()};
}

class FrameAnimation : public Action {
public:
    // The base is initialised first, so the size is read before the vector is moved away.
    FrameAnimation(std::vector<SpriteFrame> frames, float secondsPerFrame)
        : Action(secondsPerFrame * static_cast<float>(frames.size())), frames(std::move(frames)) {}

    void update(float progress) override {
        auto* sprite = dynamic_cast<Sprite*>(getTarget());
        if (!sprite || frames.empty()) return;
        // With 4 frames, progress 0.5 gives index 2, and progress 1 gives 4, which is held to the
        // last index, 3.
        const auto reached = static_cast<std::size_t>(progress * static_cast<float>(frames.size()));
        sprite->setSpriteFrame(frames[std::min(reached, frames.size() - 1)]);
    }

private:
    std::vector<SpriteFrame> frames;
};

}  // namespace

SpriteFrame SpriteFrame::whole(Texture* texture) {
    const Size size = texture ? texture->getContentSize() : Size{};
    return {texture, {{}, size}, size};
}

Rect SpriteFrame::getTextureBox() const {
    return rotated ? Rect{rect.origin, {rect.size.height, rect.size.width}} : rect;
}

Transform SpriteFrame::getTextureToPicture() const {
    // Upright, only y turns over, since the texture counts down and the picture up. Turned, the
    // texture's right is the picture's up, and its down is the picture's right.
    Transform map = rotated ? Transform{{0, 1}, {1, 0}} : Transform{{1, 0}, {0, -1}};
    // Puts the centre of the box where the trimmed picture's centre belongs. For a 100 by 100
    // original, offset (5, 0) and an upright box centred on (20, 30), the origin is (55, 50) -
    // (20, -30) = (35, 80).
    map.origin = originalSize.center() + offset - map.applyToVector(getTextureBox().center());
    return map;
}

SpriteFrameCache& SpriteFrameCache::instance() {
    static Immortal<SpriteFrameCache> cache;
    return *cache;
}

bool SpriteFrameCache::addSpriteFrames(const std::string& plistFile, const std::string& textureFile) {
    const Value sheet = Plist::read(plistFile);
    Texture* texture = TextureCache::instance().load(textureFile);
    if (!texture || !sheet["frames"].isMap()) return false;
    for (const auto& [name, entry] : sheet["frames"].asMap()) {
        // Unreadable entries are skipped without failing the sheet, and a name that is already
        // known gets the newer frame.
        if (const auto frame = readFrame(entry, texture)) frames[name] = *frame;
    }
    return true;
}

// The pointer stays valid while more sheets are added, because a map does not move its entries.
const SpriteFrame* SpriteFrameCache::getSpriteFrame(std::string_view name) const {
    const auto found = frames.find(name);
    return found == frames.end() ? nullptr : &found->second;
}

Action* animateFrames(std::vector<SpriteFrame> frames, float secondsPerFrame) {
    return make<FrameAnimation>(std::move(frames), secondsPerFrame);
}

}  // namespace vantry

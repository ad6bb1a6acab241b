/*
 * Draws a sprite frame as one textured quad. The ways of giving a sprite its picture end in
 * `setSpriteFrame`, which keeps the frame and sizes the node to the untrimmed picture. At draw
 * time the corners of the visible texture box are mapped twice, into that picture and into texture
 * coordinates.
 */
#include "platform/render/Sprite.h"

#include "platform/render/Boxes.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"

namespace vantry {

Sprite* Sprite::create(const std::string& file) {
    return createWithTexture(TextureCache::instance().load(file));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    // `whole` accepts null, so the check can wait until the return.
    const SpriteFrame whole = SpriteFrame::whole(texture);
    return texture ? createWithSpriteFrame(&whole) : nullptr;
}

Sprite* Sprite::createWithSpriteFrame(const SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* sprite = create();
    sprite->setSpriteFrame(*frame);
    return sprite;
}

bool Sprite::setFile(const std::string& file) {
    Texture* texture = TextureCache::instance().load(file);
    if (texture) setTexture(texture);
    return texture;
}

void Sprite::setSpriteFrame(const SpriteFrame& newFrame) {
    frame = newFrame;
    setContentSize(frame.originalSize);
}

// Leaves transparent margins out of the quad where they cannot matter. It needs a texture, which
// `draw` has checked, and `getInkBox` waits for a picture that is still being decoded.
Rect Sprite::getDrawnTextureBox(const Renderer& renderer) const {
    // A stencil, another program or another blend function may well make something of transparent pixels.
    if (renderer.isDrawingStencil() || getProgramState() || !getBlendFunc().ignoresTransparent()) {
        return frame.getTextureBox();
    }
    // Filtering spreads the ink into the pixels beside it.
    return intersection(frame.getTextureBox(), grown(frame.texture->getInkBox(), 1));
}

void Sprite::draw(Renderer& renderer, const Transform& transform) {
    if (!frame.texture) return;
    const Vec2 middle = frame.originalSize.center();
    // Mirrors about the middle of the untrimmed picture: with a width of 100 and `flip.x` of -1
    // the origin is 50 + 50 = 100, so x = 30 lands on 70.
    const Transform mirror{{flip.x, 0}, {0, flip.y}, middle - middle * flip};
    const Transform toNode = mirror * frame.getTextureToPicture();
    const Transform toTexCoord = stretching(frame.texture->getContentSize(), {{}, {1, 1}});
    const Pixel tint = Pixel::from(getDisplayedColor());

    Quad quad;
    std::ranges::transform(cornersOf(getDrawnTextureBox(renderer)), quad.begin(), [&](Vec2 corner) {
        return Vertex{toNode.apply(corner), toTexCoord.apply(corner), tint};
    });
    renderer.drawQuad(materialWith(frame.texture), quad, transform);
}

}  // namespace vantry

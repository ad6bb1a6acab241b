#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/SpriteFrame.h"

namespace vantry {

/// A picture, anchored at its middle. Giving it a picture also gives it that picture's size.
class Sprite : public Drawable {
public:
    /// Shows nothing until it is given a picture.
    static Sprite* create() { return make<Sprite>(); }
    /// These give null when there is no such picture.
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithSpriteFrame(const SpriteFrame* frame);

    Sprite() { setAnchorPoint({0.5f, 0.5f}); }

    /// False, and no change, when the file is missing or no image.
    bool setFile(const std::string& file);
    /// The file of its texture; empty when there is none.
    std::string getFile() const { return frame.texture ? frame.texture->getFile() : ""; }

    Texture* getTexture() const { return frame.texture; }
    /// Shows all of the texture; nothing for null.
    void setTexture(Texture* texture) { setSpriteFrame(SpriteFrame::whole(texture)); }
    /// The part of the texture that shows, from its top left.
    Rect getTextureRect() const { return frame.rect; }
    void setTextureRect(const Rect& rect) { setSpriteFrame({frame.texture, rect, rect.size}); }
    const SpriteFrame& getSpriteFrame() const { return frame; }
    void setSpriteFrame(const SpriteFrame& newFrame);

    /// Mirrors the picture within the sprite's box, and not the children.
    void setFlippedX(bool flipped) { flip.x = flipped ? -1 : 1; }
    void setFlippedY(bool flipped) { flip.y = flipped ? -1 : 1; }

protected:
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    Rect getDrawnTextureBox(const Renderer& renderer) const;

    SpriteFrame frame;
    Vec2 flip{1, 1};
};

}  // namespace vantry

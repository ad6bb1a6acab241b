#pragma once

#include "platform/render/Drawing.h"
#include "platform/render/Sprite.h"
#include "platform/render/Surface.h"

namespace vantry {

/// The values are OpenGL's.
enum class DepthStencilFormat : unsigned { none = 0, depth24Stencil8 = 0x88F0 };

/// A texture to draw into, transparent at first. As a node it shows its picture centred on its position.
/// Stencils work inside it whatever its formats.
class RenderTexture : public Node {
public:
    /// The sides are truncated to whole points.
    static RenderTexture* create(Size size, PixelFormat format = PixelFormat::rgba8888,
                                 DepthStencilFormat depthStencil = DepthStencilFormat::none);
    RenderTexture(Size size, PixelFormat format, DepthStencilFormat depthStencil);

    /// Draws at once over what is there, origin bottom left. May be called while drawing something else.
    void render(Drawing drawing);
    /// Draws the node where it lies in its parent's space.
    void renderNode(Node& node);
    void clear(const ColorF& fill = {});

    /// Shows the picture upright.
    Sprite* getSprite() const { return sprite; }
    /// A plain sprite of it shows the picture upside down. It may outlive this node.
    Texture* getTexture() const { return surface.getTexture(); }

private:
    Surface surface;
    RefPtr<Sprite> sprite = makeRef<Sprite>();
};

}  // namespace vantry

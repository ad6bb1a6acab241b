#include "platform/render/RenderTexture.h"

#include "platform/render/Renderer.h"

namespace vantry {

RenderTexture* RenderTexture::create(Size size, PixelFormat format, DepthStencilFormat depthStencil) {
    return make<RenderTexture>(size, format, depthStencil);
}

// The surface adds a depth-stencil buffer when a stencil is first drawn, so the format asks for nothing more.
RenderTexture::RenderTexture(Size size, PixelFormat format, DepthStencilFormat) : surface(size, format) {
    sprite->setTexture(getTexture());
    sprite->setFlippedY(true);
    addInternalChild(sprite, 0);
    clear();
}

void RenderTexture::render(Drawing drawing) {
    Renderer::instance().drawInto(surface, surface.getSize(), drawing);
}

void RenderTexture::renderNode(Node& node) {
    render([&](Renderer& renderer) { node.visit(renderer, {}); });
}

void RenderTexture::clear(const ColorF& fill) {
    render([&](Renderer& renderer) { renderer.clear(fill); });
}

}  // namespace vantry

/*
 * Runs a drawing callback against an off-screen surface kept between calls, clearing it first
 * because it still holds the picture of the previous call.
 */
#include "platform/render/Snapshot.h"

#include "platform/render/Renderer.h"

namespace vantry {

Texture* Snapshot::take(Renderer& renderer, Drawing drawing) {
    const Size pixels = renderer.getPixelSize();
    if (!surface || surface->getSize() != pixels) surface.emplace(pixels, PixelFormat::rgba8888);
    renderer.drawInto(*surface, renderer.getViewSize(), [&] {
        renderer.clear();
        drawing(renderer);
    });
    return surface->getTexture();
}

}  // namespace vantry

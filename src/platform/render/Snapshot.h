#pragma once

#include <optional>

#include "platform/render/Drawing.h"
#include "platform/render/Surface.h"

namespace vantry {

/// Catches part of a frame in a texture, pixel for pixel, for an effect to bend or fade.
class Snapshot {
public:
    /// Draws into the texture what would have gone to the renderer's present target, over transparency.
    /// The view-space point (x, y) has the texture coordinate (x / width, y / height) of `getViewSize`.
    /// Allocates only when the resolution has changed.
    Texture* take(Renderer& renderer, Drawing drawing);

private:
    std::optional<Surface> surface;
};

}  // namespace vantry

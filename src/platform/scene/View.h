#pragma once

#include "platform/base/Geometry.h"

namespace vantry {

/// How the design area is fitted to the screen.
enum class ResolutionPolicy {
    showAll,     ///< All of it shows, with bars where the shapes differ.
    fixedWidth,  ///< Its width fills the screen; its height becomes whatever fits.
};

/// The device's screen, and the design area that the book lays its pages out in.
class View {
public:
    /// In pixels.
    Size getFrameSize() const { return frameSize; }
    void setFrameSize(Size pixels);

    void setDesignResolution(Size size, ResolutionPolicy policy);
    /// Under both policies all of the design area is visible.
    Size getDesignSize() const { return designSize; }
    /// Pixels per design point.
    float getScale() const { return scale; }
    /// The pixels that the design area covers, origin bottom left.
    Rect getViewport() const;

    Vec2 pixelToDesign(Vec2 pixel) const { return (pixel - getViewport().origin) / scale; }

private:
    Size frameSize;
    Size designSize;
    float scale = 1;
};

}  // namespace vantry

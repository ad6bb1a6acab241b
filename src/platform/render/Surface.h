#pragma once

#include "platform/render/Texture.h"

namespace vantry {

/// Pixels to draw into: the window's, or a texture's.
class Surface {
public:
    /// The window that `GLContext` opened, at its present size in pixels. Costs nothing to make.
    static Surface window(Size pixels) { return Surface(pixels); }
    /// Off the screen. The sides are truncated, and kept between 1 and `Image::largestSide`.
    Surface(Size pixels, PixelFormat format);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    Size getSize() const { return size; }
    /// Null for the window. Texture coordinate (0, 0) is the bottom left of what was drawn.
    Texture* getTexture() const { return texture; }
    /// Where a screen of that size lies when fitted into the surface, origin bottom left.
    Rect fit(Size screen) const;

    /// What has been drawn, upright. Not while drawing.
    Image readPixels();

    /// Makes it the target of the graphics context. It gets a stencil buffer when one is first wanted.
    void bind(bool withStencil);

private:
    explicit Surface(Size pixels) : size(pixels) {}

    void createFramebuffer();
    void attachStencil();

    Size size;
    RefPtr<Texture> texture;
    unsigned framebuffer = 0;
    unsigned stencilBuffer = 0;
};

}  // namespace vantry

/*
 * Lets the window or a texture be the target of drawing. The OpenGL objects are made in `bind`
 * when first needed, so a surface can be constructed without touching the graphics context itself.
 * The window has no texture and keeps framebuffer 0, for which nothing is created or deleted.
 */
#include "platform/render/Surface.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "platform/render/GLContext.h"

namespace vantry {
namespace {

// The limit is applied before the cast, because converting a float beyond the range of int is
// undefined.
int toSide(float length) {
    return length >= 1 ? static_cast<int>(std::min<float>(length, Image::largestSide)) : 1;
}

}  // namespace

Surface::Surface(Size pixels, PixelFormat format)
    : texture(makeRef<Texture>(toSide(pixels.width), toSide(pixels.height), format)) {
    size = texture->getContentSize();
}

Surface::~Surface() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (stencilBuffer) glDeleteRenderbuffers(1, &stencilBuffer);
}

Rect Surface::fit(Size screen) const {
    // The smaller ratio keeps both sides inside: a 100 by 200 screen in a 300 by 400 surface is
    // doubled to 200 by 400 and starts at (50, 0).
    const Size fitted = screen * std::min(size.width / screen.width, size.height / screen.height);
    return {size.center() - fitted.center(), fitted};
}

Image Surface::readPixels() {
    bind(false);
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    const int height = image.getHeight();
    glReadPixels(0, 0, image.getWidth(), height, GL_RGBA, GL_UNSIGNED_BYTE, image.getPixels().data());
    // OpenGL returns the bottom row first, so rows are swapped around the middle; that of an odd
    // height stays put.
    for (int y = 0; y < height / 2; ++y) std::ranges::swap_ranges(image.row(y), image.row(height - 1 - y));
    return image;
}

void Surface::bind(bool withStencil) {
    GLContext::ensure();
    if (texture && !framebuffer) createFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (texture && withStencil && !stencilBuffer) attachStencil();
}

void Surface::createFramebuffer() {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->bind(), 0);
    // A new texture holds whatever was in that memory.
    glDisable(GL_SCISSOR_TEST);
    // `glClear` obeys the scissor box and the colour mask, so either one left over from earlier
    // drawing would keep some of the old memory.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Attaches to whichever framebuffer is bound, so `bind` calls it after binding this one.
void Surface::attachStencil() {
    glGenRenderbuffers(1, &stencilBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, stencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, texture->getWidth(),
                          texture->getHeight());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, stencilBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencilBuffer);
}

}  // namespace vantry

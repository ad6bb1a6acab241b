#include "platform/render/Texture.h"

#include <GLES2/gl2.h>

namespace vantry {
namespace {

GLuint createBoundTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

}  // namespace

Texture::Texture(Image image, std::string file)
    : width(image.getWidth()),
      height(image.getHeight()),
      opaque(image.isOpaque()),
      inkBox(image.getInkBox()),
      file(std::move(file)),
      pending(std::move(image)) {}

Texture::Texture(int width, int height, PixelFormat format)
    : width(width),
      height(height),
      format(format),
      opaque(format != PixelFormat::rgba8888),
      inkBox{{}, getContentSize()} {}

Texture::~Texture() {
    if (name) glDeleteTextures(1, &name);
}

std::span<Pixel> Texture::editPixels() {
    if (pending.getPixels().empty()) pending = Image(width, height);
    stale = edited = true;
    return pending.getPixels();
}

unsigned Texture::bind() {
    if (name) {
        glBindTexture(GL_TEXTURE_2D, name);
    } else {
        name = createBoundTexture();
    }
    if (std::exchange(stale, false)) upload();
    return name;
}

void Texture::upload() {
    const Pixel* pixels = pending.getPixels().empty() ? nullptr : pending.getPixels().data();
    const GLenum channels = pixels || format == PixelFormat::rgba8888 ? GL_RGBA : GL_RGB;
    const GLenum type = !pixels && format == PixelFormat::rgb565 ? GL_UNSIGNED_SHORT_5_6_5 : GL_UNSIGNED_BYTE;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(channels), width, height, 0, channels, type, pixels);
    if (!edited) pending = {};
}

}  // namespace vantry

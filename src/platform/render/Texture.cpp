/*
 * Carries a picture from file bytes to the graphics context. A file is measured at once and
 * decoded on another thread, whose result `getContent` collects through a future. `bind` creates
 * the OpenGL texture on first use and uploads whenever the pixels are marked stale, after which
 * they are released unless they are being edited.
 */
#include "platform/render/Texture.h"

#include <thread>

#include <GLES2/gl2.h>

#include "platform/base/Log.h"

namespace vantry {
namespace {

GLuint createBoundTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default filter expects mipmaps, which are not made here, and OpenGL ES 2 samples sides
    // that are no power of two only when clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

}  // namespace

Texture::Content Texture::Content::of(Image image) {
    // Braces evaluate from left to right, so the image is examined before it is moved away.
    return {image.isOpaque(), image.getInkBox(), std::move(image)};
}

RefPtr<Texture> Texture::fromFile(std::string bytes, const std::string& file) {
    RefPtr<Texture> texture;
    if (const std::optional<Size> size = Image::measure(bytes)) {
        texture = makeRef<Texture>(size->width, size->height, PixelFormat::rgba8888);
        // The task owns what it needs and does not refer to the texture, which may therefore be
        // freed while the decoding goes on.
        std::packaged_task<Content()> decode([bytes = std::move(bytes), file, size] {
            std::optional<Image> image = Image::decode(bytes);
            if (!image) logLine("The image %s is damaged", file.c_str());
            return Content::of(image ? std::move(*image) : Image(size->width, size->height));
        });
        // The future must be taken before the task is moved into its thread.
        texture->decoding = decode.get_future();
        // Detached, because nobody ever waits for a picture that is not drawn.
        std::thread(std::move(decode)).detach();
    } else if (std::optional<Image> withOddEnding = Image::decode(bytes)) {
        texture = makeRef<Texture>(std::move(*withOddEnding));
    }
    if (texture) texture->file = file;
    return texture;
}

Texture::Texture(Image image)
    : width(image.getWidth()), height(image.getHeight()), content(Content::of(std::move(image))) {}

// What will be drawn is unknown, so the whole area counts as ink, and only a format without alpha
// counts as opaque.
Texture::Texture(int width, int height, PixelFormat format)
    : width(width),
      height(height),
      format(format),
      content{format != PixelFormat::rgba8888, {{}, getContentSize()}} {}

Texture::~Texture() {
    if (name) glDeleteTextures(1, &name);
}

Texture::Content& Texture::getContent() {
    // `get` leaves the future invalid, so the result is waited for and taken once.
    if (decoding.valid()) content = decoding.get();
    return content;
}

std::span<Pixel> Texture::editPixels() {
    Image& pending = getContent().pixels;
    // Empty for a blank texture, and also once an unedited picture has been uploaded.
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
    // Starts out true, so even a blank texture gets its storage at the first bind.
    if (std::exchange(stale, false)) upload();
    return name;
}

void Texture::upload() {
    Image& pending = getContent().pixels;
    const Pixel* pixels = pending.getPixels().empty() ? nullptr : pending.getPixels().data();
    // Pixels in memory have four channels whatever the format, which therefore counts only when
    // blank storage is allocated.
    const GLenum channels = pixels || format == PixelFormat::rgba8888 ? GL_RGBA : GL_RGB;
    const GLenum type = !pixels && format == PixelFormat::rgb565 ? GL_UNSIGNED_SHORT_5_6_5 : GL_UNSIGNED_BYTE;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(channels), width, height, 0, channels, type, pixels);
    if (!edited) pending = {};
}

}  // namespace vantry

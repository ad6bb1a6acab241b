#pragma once

#include <future>
#include <string>

#include "platform/base/Ref.h"
#include "platform/render/Image.h"

namespace vantry {

enum class PixelFormat { rgba8888, rgb888, rgb565 };

/// A picture to draw with, one pixel to the design point. Texture coordinate (0, 0) is an image's top left.
/// It goes to the graphics context when it is first drawn.
class Texture : public Ref {
public:
    /// From the bytes of a PNG or JPEG file; null when they are none, or cut short. The pixels are decoded on
    /// a thread of their own, so a page's images are all under way at once while the page is being built.
    /// Damage that only decoding finds leaves the picture empty.
    static RefPtr<Texture> fromFile(std::string bytes, const std::string& file);

    explicit Texture(Image image);
    /// A blank one, to draw into or to fill through `editPixels`.
    Texture(int width, int height, PixelFormat format);
    ~Texture() override;

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    Size getContentSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    /// The name it was loaded under; empty when it is not from a file.
    const std::string& getFile() const { return file; }
    bool isOpaque() { return getContent().opaque; }
    /// Outside this box, from the top left, there is nothing to see.
    Rect getInkBox() { return getContent().inkBox; }

    /// For a picture that keeps changing, such as a video: write all its pixels here, top row first, and the
    /// next frame shows them. Only the first call allocates.
    std::span<Pixel> editPixels();

    /// Makes it the current texture of the active unit, and returns its OpenGL name.
    unsigned bind();

private:
    struct Content {
        static Content of(Image image);

        bool opaque = false;
        Rect inkBox;
        /// What is still to be uploaded.
        Image pixels;
    };

    /// Waits for the decoding, if that is still going on.
    Content& getContent();
    void upload();

    int width;
    int height;
    PixelFormat format = PixelFormat::rgba8888;
    std::string file;

    Content content;
    std::future<Content> decoding;
    bool stale = true;
    bool edited = false;
    unsigned name = 0;
};

}  // namespace vantry

#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "platform/render/Image.h"

namespace vantry {

enum class PixelFormat { rgba8888, rgb888, rgb565 };

/// A picture to draw with, one pixel to the design point. Texture coordinate (0, 0) is an image's top left.
/// It goes to the graphics context when it is first drawn.
class Texture : public Ref {
public:
    explicit Texture(Image image, std::string file = {});
    /// A blank one, to draw into or to fill through `editPixels`.
    Texture(int width, int height, PixelFormat format);
    ~Texture() override;

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    Size getContentSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    /// The name it was loaded under; empty when it is not from a file.
    const std::string& getFile() const { return file; }
    bool isOpaque() const { return opaque; }
    /// Outside this box, from the top left, there is nothing to see.
    Rect getInkBox() const { return inkBox; }

    /// For a picture that keeps changing, such as a video: write all its pixels here, top row first, and the
    /// next frame shows them. Only the first call allocates.
    std::span<Pixel> editPixels();

    /// Makes it the current texture of the active unit, and returns its OpenGL name.
    unsigned bind();

private:
    void upload();

    int width;
    int height;
    PixelFormat format = PixelFormat::rgba8888;
    bool opaque;
    Rect inkBox;
    std::string file;

    Image pending;
    bool stale = true;
    bool edited = false;
    unsigned name = 0;
};

}  // namespace vantry

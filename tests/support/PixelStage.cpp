/*
 * Draws the stage into an off-screen surface and reads it back, and converts between images and
 * rows of letters so that a test can write pictures as text. Reading a frame goes through capture,
 * which draws first, so a test sees the scene as it stands at that moment. The letter table serves
 * both directions: imageOf looks colours up by letter, letterOf searches it by colour.
 */
#include "support/PixelStage.h"

#include "platform/io/FileUtils.h"

namespace vantry {
namespace {

const std::map<char, Pixel> colorsByLetter{{'.', pixels::clear}, {'K', pixels::black}, {'W', pixels::white},
                                           {'R', pixels::red},   {'G', pixels::green}, {'B', pixels::blue}};

char letterOf(Pixel pixel) {
    for (const auto& [letter, color] : colorsByLetter) {
        // The match allows 3 per channel. The table's colours differ by 255 in some channel, so at
        // most one can match.
        if (testing::Matches(IsColor(color))(pixel)) return letter;
    }
    return '?';
}

}  // namespace

PixelStage::PixelStage(Size screen) : Stage(screen), surface(screen, PixelFormat::rgb888) {}

int PixelStage::draw() {
    Renderer& renderer = Renderer::instance();
    // The counter is read before and after, so the result is the difference and not the running
    // total.
    const int before = renderer.getDrawCalls();
    renderer.drawFrame(surface);
    return renderer.getDrawCalls() - before;
}

Image PixelStage::capture() {
    draw();
    return surface.readPixels();
}

Pixel PixelStage::pixelAt(Vec2 point) {
    const View& view = Director::instance().getView();
    const Vec2 pixel = view.getViewport().origin + point * view.getScale();
    const Image image = capture();
    // Design points count y upwards and image rows count downwards: in an image 64 high, pixel y 0
    // is row 63.
    return image.row(image.getHeight() - 1 - static_cast<int>(pixel.y))[static_cast<int>(pixel.x)];
}

void PixelStage::savePng(const std::string& path) {
    EXPECT_TRUE(FileUtils::write(path, capture().encodePng()));
}

Image imageOf(const std::vector<std::string>& rows, int scale) {
    Image image(static_cast<int>(rows.front().size()) * scale, static_cast<int>(rows.size()) * scale);
    for (int y = 0; y < image.getHeight(); ++y) {
        // Integer division repeats each letter: at scale 2, x 0 and 1 both read column 0. Rows
        // must be at least as long as the first, and an unknown letter makes `at` throw.
        for (int x = 0; x < image.getWidth(); ++x)
            image.row(y)[x] = colorsByLetter.at(rows[y / scale][x / scale]);
    }
    return image;
}

std::vector<std::string> lettersOf(const Image& image, int scale) {
    std::vector<std::string> rows;
    // Starts half a cell in: scale 4 reads pixels 2, 6, 10.
    for (int y = scale / 2; y < image.getHeight(); y += scale) {
        std::string& row = rows.emplace_back();
        for (int x = scale / 2; x < image.getWidth(); x += scale) row += letterOf(image.row(y)[x]);
    }
    return rows;
}

Sprite* spriteOf(Image image, Vec2 corner) {
    Sprite* sprite = Sprite::createWithTexture(make<Texture>(std::move(image)));
    sprite->setPosition(corner + sprite->getContentSize().center());
    return sprite;
}

Sprite* solidSprite(const Rect& box, Pixel color) {
    return spriteOf(Image(static_cast<int>(box.size.width), static_cast<int>(box.size.height), color),
                    box.origin);
}

std::ostream& operator<<(std::ostream& stream, Pixel pixel) {
    return stream << "rgba(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ')';
}

}  // namespace vantry

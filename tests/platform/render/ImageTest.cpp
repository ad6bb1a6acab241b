/*
 * Encodes small pictures as PNG and JPEG, decodes them with Image and compares the pixels. Both
 * formats go through the same checks of row order and of truncated or oversized data; only PNG is
 * tested for transparency.
 */
#include "platform/render/Image.h"

#include <turbojpeg.h>

#include "support/Matchers.h"
#include "support/PixelStage.h"

namespace vantry {
namespace {

std::string encodeJpeg(const Image& image) {
    unsigned long size = tjBufSize(image.getWidth(), image.getHeight(), TJSAMP_444);
    // tjBufSize gives the largest size the result can have. With TJFLAG_NOREALLOC the encoder must
    // stay within this buffer, and it sets `size` to the length really used, to which the string
    // is cut at the end.
    std::string bytes(size, 0);
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    tjhandle encoder = tjInitCompress();
    tjCompress2(encoder, &image.getPixels()[0].r, image.getWidth(), 0, image.getHeight(), TJPF_RGBA, &data,
                &size, TJSAMP_444, 100, TJFLAG_NOREALLOC);
    tjDestroy(encoder);
    return bytes.substr(0, size);
}

TEST(Image, DecodesBothFormatsTopRowFirst) {
    // With cells of 8 pixels each letter fills whole JPEG blocks, so compression does not smear
    // one colour into the next.
    const Image picture = imageOf({"RGB", "WKR"}, 8);
    for (const std::string& bytes : {picture.encodePng(), encodeJpeg(picture)}) {
        const Image decoded = Image::decode(bytes).value();
        EXPECT_THAT(lettersOf(decoded, 8), ElementsAre("RGB", "WKR"));
        EXPECT_TRUE(decoded.isOpaque());
    }
}

TEST(Image, PremultipliesWhatFilesHoldStraight) {
    // One pixel of (200, 100, 0) at alpha 128.
    constexpr char file[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01"
        "\x08\x06\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63\x38\x91\xc2\xd0"
        "\x00\x00\x04\xd1\x01\xad\x85\x3c\x2f\x4d\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    constexpr Pixel premultiplied{100, 50, 0, 128};
    // The length is given because the data contains zero bytes, less one for the literal's
    // terminator. Decoding multiplies by alpha: 200 * 128 / 255 is about 100, and 100 * 128 / 255
    // about 50.
    const Image decoded = Image::decode({file, sizeof file - 1}).value();
    EXPECT_THAT(decoded.getPixels()[0], premultiplied);
    // Encoding has to divide by alpha again, or this second decoding would darken the pixel twice.
    EXPECT_THAT(Image::decode(decoded.encodePng())->getPixels()[0], premultiplied);
}

TEST(Image, RefusesDamagedAndOversizedFiles) {
    const Image picture = imageOf({"RGB", "WKR"}, 16);
    for (const std::string& bytes : {picture.encodePng(), encodeJpeg(picture)}) {
        // A PNG's picture is whole without its last chunk and checksums.
        for (std::size_t length = 0; length + 24 < bytes.size(); ++length) {
            EXPECT_FALSE(Image::decode(bytes.substr(0, length))) << length << " of " << bytes.size();
        }
    }
    // One pixel over the limit is enough for refusal, and a height of 1 keeps the picture small.
    const Image tooWide(Image::largestSide + 1, 1, pixels::red);
    EXPECT_FALSE(Image::decode(tooWide.encodePng()));
    EXPECT_FALSE(Image::decode(encodeJpeg(tooWide)));
}

}  // namespace
}  // namespace vantry

// Images to and from the bytes of their files.

#include <memory>

#include <spng.h>
#include <turbojpeg.h>

#include "platform/render/Image.h"

namespace vantry {
namespace {

using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;
using JpegDecoder = std::unique_ptr<void, decltype(&tjDestroy)>;

void premultiply(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = (*channel * pixel.a + 127) / 255;
    }
}

void unpremultiply(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255 || pixel.a == 0) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
        }
    }
}

std::optional<Image> decodePng(std::string_view bytes) {
    const PngContext context(spng_ctx_new(0), spng_ctx_free);
    spng_set_image_limits(context.get(), Image::largestSide, Image::largestSide);
    spng_set_png_buffer(context.get(), bytes.data(), bytes.size());
    spng_ihdr header{};
    if (spng_get_ihdr(context.get(), &header) != 0) return {};

    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    const auto pixels = image.getPixels();
    if (spng_decode_image(context.get(), pixels.data(), pixels.size_bytes(), SPNG_FMT_RGBA8,
                          SPNG_DECODE_TRNS)) {
        return {};
    }
    premultiply(pixels);
    return image;
}

std::optional<Image> decodeJpeg(std::string_view bytes) {
    const JpegDecoder decoder(tjInitDecompress(), tjDestroy);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    int width = 0, height = 0, subsampling = 0, colorSpace = 0;
    if (tjDecompressHeader3(decoder.get(), data, bytes.size(), &width, &height, &subsampling, &colorSpace) ||
        std::min(width, height) < 1 || std::max(width, height) > Image::largestSide) {
        return {};
    }

    Image image(width, height);
    auto* pixels = reinterpret_cast<unsigned char*>(image.getPixels().data());
    // A truncated file is only a warning to the library.
    const int flags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
    if (tjDecompress2(decoder.get(), data, bytes.size(), pixels, width, 0, height, TJPF_RGBA, flags))
        return {};
    return image;
}

int appendTo(spng_ctx*, void* bytes, void* data, std::size_t length) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), length);
    return 0;
}

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return decodePng(bytes);
    if (bytes.starts_with("\xFF\xD8")) return decodeJpeg(bytes);
    return {};
}

std::string Image::encodePng() const {
    std::vector<Pixel> straight = pixels;
    unpremultiply(straight);

    std::string bytes;
    const PngContext context(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_ihdr header{.width = static_cast<std::uint32_t>(width),
                     .height = static_cast<std::uint32_t>(height),
                     .bit_depth = 8,
                     .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    spng_set_png_stream(context.get(), appendTo, &bytes);
    spng_set_ihdr(context.get(), &header);
    // Screenshots are wanted quickly rather than small.
    spng_set_option(context.get(), SPNG_IMG_COMPRESSION_LEVEL, 1);
    spng_set_option(context.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_SUB);
    const int error = spng_encode_image(context.get(), straight.data(), std::span(straight).size_bytes(),
                                        SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    return error ? std::string() : bytes;
}

}  // namespace vantry

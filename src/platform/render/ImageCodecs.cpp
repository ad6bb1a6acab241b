// Images to and from the bytes of their files.

#include <memory>

#include <spng.h>
#include <turbojpeg.h>

#include "platform/render/Image.h"

namespace vantry {
namespace {

using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;
using JpegDecoder = std::unique_ptr<void, decltype(&tjDestroy)>;

// Scales the colours by alpha with rounding: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
// Opaque pixels would not change and are skipped.
void premultiply(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = (*channel * pixel.a + 127) / 255;
    }
}

// Undoes `premultiply` as far as rounding allows: 100 at alpha 128 gives (25500 + 64) / 128 = 199,
// where 200 went in. Alpha 0 is skipped because it would divide by zero, and the cap at 255
// catches a channel larger than its alpha.
void unpremultiply(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255 || pixel.a == 0) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
        }
    }
}

bool isPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG");
}

PngContext openPng(std::string_view bytes) {
    PngContext context(spng_ctx_new(0), spng_ctx_free);
    // The context reads from the caller's bytes, which must outlive it.
    spng_set_png_buffer(context.get(), bytes.data(), bytes.size());
    return context;
}

const unsigned char* dataOf(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// Reads only the header, and picks the format by the first bytes rather than by a file name. Sides
// of 8192 by 1 pass, while a side of 0 or of 8193 gives nothing, so `decode` refuses such a
// picture before it allocates any pixels.
std::optional<Size> sizeInHeader(std::string_view bytes) {
    Size size;
    if (spng_ihdr header{}; isPng(bytes) && spng_get_ihdr(openPng(bytes).get(), &header) == 0) {
        size = {static_cast<float>(header.width), static_cast<float>(header.height)};
    } else if (bytes.starts_with("\xFF\xD8")) {
        const JpegDecoder decoder(tjInitDecompress(), tjDestroy);
        int width = 0, height = 0, subsampling = 0, colorSpace = 0;
        tjDecompressHeader3(decoder.get(), dataOf(bytes), bytes.size(), &width, &height, &subsampling,
                            &colorSpace);
        size = {static_cast<float>(width), static_cast<float>(height)};
    }
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    return shorter >= 1 && longer <= Image::largestSide ? std::optional(size) : std::nullopt;
}

bool decodePng(std::string_view bytes, Image& image) {
    const auto pixels = image.getPixels();
    // The image must already have the size given in the header, because the pixels are written
    // straight into it. `SPNG_DECODE_TRNS` turns a PNG's separate transparency data into alpha.
    const int error = spng_decode_image(openPng(bytes).get(), pixels.data(), pixels.size_bytes(),
                                        SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    premultiply(pixels);
    return !error;
}

bool decodeJpeg(std::string_view bytes, Image& image) {
    const JpegDecoder decoder(tjInitDecompress(), tjDestroy);
    auto* pixels = reinterpret_cast<unsigned char*>(image.getPixels().data());
    // A truncated file is only a warning to the library.
    const int flags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
    // The 0 is the pitch and means rows without gaps, as `Image` stores them. JPEG has no alpha
    // and the library fills in 255, so nothing needs premultiplying.
    return !tjDecompress2(decoder.get(), dataOf(bytes), bytes.size(), pixels, image.getWidth(), 0,
                          image.getHeight(), TJPF_RGBA, flags);
}

// The encoder calls this for each piece of output; returning 0 tells it to go on.
int appendTo(spng_ctx*, void* bytes, void* data, std::size_t length) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), length);
    return 0;
}

}  // namespace

std::optional<Size> Image::measure(std::string_view bytes) {
    // A file cut short lacks its format's closing bytes, which shows without decoding. Extra bytes
    // after them make the check fail too.
    const std::string_view ending = isPng(bytes) ? "IEND\xAE\x42\x60\x82" : "\xFF\xD9";
    return bytes.ends_with(ending) ? sizeInHeader(bytes) : std::nullopt;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    const std::optional<Size> size = sizeInHeader(bytes);
    if (!size) return {};
    Image image(static_cast<int>(size->width), static_cast<int>(size->height));
    // When decoding fails, the partly filled image is dropped and the caller gets nothing.
    if (!(isPng(bytes) ? decodePng : decodeJpeg)(bytes, image)) return {};
    return image;
}

std::string Image::encodePng() const {
    // PNG stores colours that are not premultiplied, so a copy is converted and the image itself
    // stays as it is.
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
    // One fixed filter spares the encoder from trying several on each row.
    spng_set_option(context.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_SUB);
    const int error = spng_encode_image(context.get(), straight.data(), std::span(straight).size_bytes(),
                                        SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    // After an error `bytes` may hold part of a file, so an empty string is returned instead.
    return error ? std::string() : bytes;
}

}  // namespace vantry

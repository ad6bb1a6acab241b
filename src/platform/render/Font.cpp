/*
 * Lines of text are measured and painted with FreeType from font files held in memory. `load`
 * keeps one `Font` for each path, and `forEachGlyph` walks a line and works out where each glyph
 * goes. Both `measure` and `paint` rest on that walk, so a line is painted with the same spacing
 * it was measured with.
 */
#include "platform/render/Font.h"

#include <map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "platform/base/Immortal.h"
#include "platform/io/FileUtils.h"

namespace vantry {
namespace {

constexpr const char* systemFontFile = "/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Regular.otf";

FT_Library library() {
    static FT_Library handle = nullptr;
    if (!handle) FT_Init_FreeType(&handle);
    return handle;
}

/// FreeType counts in 64ths of a pixel.
long toFixed(float pixels) {
    // 12.5 pixels become 800.
    return std::lround(pixels * 64);
}

void addCoverage(const FT_Bitmap& bitmap, int left, int top, Image& image) {
    const int right = std::min(left + static_cast<int>(bitmap.width), image.getWidth());
    const int bottom = std::min(top + static_cast<int>(bitmap.rows), image.getHeight());
    for (int y = std::max(top, 0); y < bottom; ++y) {
        for (int x = std::max(left, 0); x < right; ++x) {
            Pixel& pixel = image.row(y)[x];
            // Neighbouring glyphs may overlap, and the larger coverage wins, so nothing can exceed
            // 255. Four equal channels are white premultiplied by its alpha. With `left` at -3,
            // column 0 of the image reads column 3 of the bitmap.
            const std::uint8_t ink = std::max(pixel.a, bitmap.buffer[(y - top) * bitmap.pitch + x - left]);
            pixel = {ink, ink, ink, ink};
        }
    }
}

}  // namespace

Font* Font::load(const std::string& file) {
    static Immortal<std::map<std::string, Font>> fontsByPath;
    const std::string path = FileUtils::instance().fullPath(file);
    // A file that cannot be read is kept as well, as a font without a face, so later calls return
    // null without trying the disk again. Elements of a map stay where they are, which keeps the
    // returned pointers valid.
    if (!fontsByPath->contains(path))
        fontsByPath->emplace(path, FileUtils::instance().read(path).value_or(""));
    Font& font = fontsByPath->at(path);
    return font.face && FT_IS_SCALABLE(font.face) ? &font : nullptr;
}

Font* Font::system() {
    static Font* const font = load(systemFontFile);
    return font;
}

Font::Font(std::string fileBytes) : bytes(std::move(fileBytes)) {
    FT_Face opened = nullptr;
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
    // FreeType reads from `bytes` for as long as the face is open and makes no copy, so the string
    // must neither change nor go before the face does.
    if (FT_New_Memory_Face(library(), data, std::ssize(bytes), 0, &opened) == 0)
        face.reset(opened, FT_Done_Face);
}

float Font::toPoints(long fontUnits, float size) const {
    // In a face with 1000 units to the em, 500 units at size 24 make 12.
    return static_cast<float>(fontUnits) * size / face->units_per_EM;
}

float Font::getAscent(float size) const {
    return toPoints(face->ascender, size);
}

float Font::getLineHeight(float size) const {
    return toPoints(face->height, size);
}

// In the font's own units, so that a line is as wide at any resolution.
float Font::forEachGlyph(std::u32string_view line, float size, auto visit) const {
    long pen = 0;
    FT_UInt previous = 0;
    for (const char32_t letter : line) {
        const FT_UInt glyph = FT_Get_Char_Index(face.get(), letter);
        FT_Vector kerning{};
        FT_Fixed advance = 0;
        // The kerning between the previous glyph and this one shifts this glyph and all that
        // follow. Glyph 0 stands in before the first letter.
        FT_Get_Kerning(face.get(), std::exchange(previous, glyph), glyph, FT_KERNING_UNSCALED, &kerning);
        FT_Get_Advance(face.get(), glyph, FT_LOAD_NO_SCALE, &advance);
        visit(glyph, toPoints(pen + kerning.x, size));
        pen += kerning.x + advance;
    }
    return toPoints(pen, size);
}

float Font::measure(std::u32string_view line, float size) const {
    return forEachGlyph(line, size, [](FT_UInt, float) {});
}

void Font::paint(std::u32string_view line, float size, Vec2 start, Image& image) const {
    // At 72 dots per inch a point is a pixel, so `size` is in pixels.
    if (FT_Set_Char_Size(face.get(), 0, toFixed(size), 72, 72) != 0) return;
    forEachGlyph(line, size, [&](FT_UInt glyph, float x) {
        FT_Vector pen{toFixed(start.x + x), 0};
        // Moving the outline before it is rendered keeps the fraction of its position;
        // `bitmap_left` then includes the whole pixels.
        FT_Set_Transform(face.get(), nullptr, &pen);
        if (FT_Load_Glyph(face.get(), glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return;
        const FT_GlyphSlotRec& slot = *face->glyph;
        // `bitmap_top` counts upwards from the baseline and image rows run downwards: a baseline
        // at 20 and a top of 15 start at row 5.
        addCoverage(slot.bitmap, slot.bitmap_left, static_cast<int>(std::lround(start.y)) - slot.bitmap_top,
                    image);
    });
    // The transform stays with the face, which later calls share, so it is cleared.
    FT_Set_Transform(face.get(), nullptr, nullptr);
}

}  // namespace vantry

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Image.h"

struct FT_FaceRec_;

namespace vantry {

/// A typeface, which measures and paints single lines at any size. It lasts as long as the process.
class Font {
public:
    /// Null when the file is missing or no scalable font.
    static Font* load(const std::string& file);
    /// Null when the machine has none.
    static Font* system();

    /// For `load` alone.
    explicit Font(std::string fileBytes);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// From the top of a line to its baseline.
    float getAscent(float size) const;
    float getLineHeight(float size) const;
    float measure(std::u32string_view line, float size) const;
    /// Adds the line to the image in white. `start` is the left end of its baseline, from the top left.
    void paint(std::u32string_view line, float size, Vec2 start, Image& image) const;

private:
    float toPoints(long fontUnits, float size) const;
    /// Calls `visit(glyph, x)` for each letter, and returns the line's width.
    float forEachGlyph(std::u32string_view line, float size, auto visit) const;

    std::string bytes;
    std::shared_ptr<FT_FaceRec_> face;
};

}  // namespace vantry

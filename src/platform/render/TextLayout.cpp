/*
 * Breaks a text into lines, places them in a box whose y runs up, and paints them into an image
 * whose y runs down. The constructor does the breaking and placing, paragraph by paragraph and
 * then for the lines together; painting only reads the result. Without a usable font there are no
 * lines, and the later steps stop before they touch the font.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>

#include "platform/base/Unicode.h"
#include "platform/render/Boxes.h"
#include "platform/render/Font.h"

namespace vantry {
namespace {

/// How much of the spare room goes before the text: none, half or all.
float shareOf(auto alignment) {
    // Relies on the order of both enumerations: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : style(style) {
    if (style.font && style.fontSize > 0) {
        const std::u32string letters = toCodePoints(text);
        // `end` is the newline just handled, so a text that ends in one gets a last, empty line,
        // while an empty text gets none.
        for (std::size_t start = 0, end = 0; end < letters.size(); start = end + 1) {
            end = std::min(letters.find(U'\n', start), letters.size());
            addParagraph(std::u32string_view(letters).substr(start, end - start));
        }
    }
    placeLines();
}

void TextLayout::addParagraph(std::u32string_view paragraph) {
    // The body runs at least once, so that an empty paragraph still takes up a line.
    do {
        const std::u32string_view line = paragraph.substr(0, lengthThatFits(paragraph));
        lines.push_back({std::u32string(line), style.font->measure(line, style.fontSize)});
        // The spaces at a break belong to neither line; without this the next line would start
        // with them.
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(U' ', line.size()), paragraph.size()));
    } while (!paragraph.empty());
}

std::size_t TextLayout::lengthThatFits(std::u32string_view text) const {
    if (style.dimensions.width <= 0 || text.empty()) return text.size();
    const auto fits = [&](std::size_t length) {
        return style.font->measure(text.substr(0, length), style.fontSize) <= style.dimensions.width;
    };
    // One letter is taken even when it is too wide, or `addParagraph` would never come to an end.
    std::size_t length = 1;
    while (length < text.size() && fits(length + 1)) ++length;
    if (length == text.size()) return length;
    // A word is broken only when it is longer than the line.
    const std::size_t space = text.rfind(U' ', length);
    // The search includes the letter just after those that fit. In "to be or", 5 fitting letters
    // end at a space and give "to be"; 4 fall back to "to". A space at 0 would give an empty line.
    return space == text.npos || space == 0 ? length : space;
}

void TextLayout::placeLines() {
    size = style.dimensions;
    if (lines.empty()) return;
    const float lineHeight = style.font->getLineHeight(style.fontSize);
    const float textHeight = lineHeight * static_cast<float>(lines.size());
    if (size.width <= 0) size.width = std::ceil(std::ranges::max(lines, {}, &Line::width).width);
    if (size.height <= 0) size.height = std::ceil(textHeight);

    // The top of the first line, measured from the bottom: 40 of text centred in 100 starts at 100
    // - 60 * 0.5 = 70.
    float top = size.height - (size.height - textHeight) * shareOf(style.verticalAlignment);
    for (Line& line : lines) {
        line.start = {(size.width - line.width) * shareOf(style.alignment),
                      top - style.font->getAscent(style.fontSize)};
        top -= lineHeight;
    }
}

Rect TextLayout::getPaintedBox() const {
    if (lines.empty()) return {};
    Rect box{lines.front().start};
    for (const Line& line : lines) box = boxAround(box, {line.start, {line.width, style.fontSize}});
    // Half a font size on each side leaves room for what hangs below the baseline or leans out
    // sideways.
    box = grown(box, style.fontSize / 2);
    return boxBetween({std::floor(box.minX()), std::floor(box.minY())},
                      {std::ceil(box.maxX()), std::ceil(box.maxY())});
}

Image TextLayout::paint(float scale) const {
    const Rect box = getPaintedBox();
    // Lowers the scale when a side would exceed the largest image. The 1 avoids dividing by zero
    // for an empty box.
    scale = std::min(scale, Image::largestSide / std::max({box.size.width, box.size.height, 1.0f}));
    Image image(static_cast<int>(std::lround(box.size.width * scale)),
                static_cast<int>(std::lround(box.size.height * scale)));
    for (const Line& line : lines) {
        // Turns the baseline over: with the box's top at 50, a baseline at 38 lies 12 below the
        // image's top.
        const Vec2 start{line.start.x - box.minX(), box.maxY() - line.start.y};
        style.font->paint(line.text, style.fontSize * scale, start * scale, image);
    }
    return image;
}

}  // namespace vantry

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Image.h"

namespace vantry {

class Font;

enum class TextAlignment { left, center, right };
enum class VerticalAlignment { top, center, bottom };

/// How a text is set.
struct TextStyle {
    /// Null sets nothing.
    Font* font = nullptr;
    float fontSize = 12;
    /// Lines wrap at the width. A side of 0 is as long as the text needs.
    Size dimensions;
    TextAlignment alignment = TextAlignment::left;
    VerticalAlignment verticalAlignment = VerticalAlignment::top;
};

/// A UTF-8 text broken into lines and placed in its box.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style);

    Size getSize() const { return size; }
    /// What `paint` covers, from the box's bottom left: letters may reach out of the box.
    Rect getPaintedBox() const;
    /// White letters, at `scale` pixels to the point.
    Image paint(float scale) const;

private:
    struct Line {
        std::u32string text;
        float width = 0;
        /// The left end of the baseline.
        Vec2 start;
    };

    void addParagraph(std::u32string_view paragraph);
    std::size_t lengthThatFits(std::u32string_view text) const;
    void placeLines();

    TextStyle style;
    std::vector<Line> lines;
    Size size;
};

}  // namespace vantry

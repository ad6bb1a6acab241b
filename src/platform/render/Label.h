#pragma once

#include <string>

#include "platform/render/Drawable.h"
#include "platform/render/TextLayout.h"

namespace vantry {

/// A UTF-8 text, anchored at its middle. Its content size follows every change at once.
class Label : public Drawable {
public:
    /// With no font file, or one that is missing, the text is set in the system's font.
    static Label* create(std::string text = {}, const std::string& fontFile = {}, float fontSize = 12);

    Label();

    const std::string& getString() const { return text; }
    void setString(std::string newText);
    /// False when the file is missing or no font; the system's font then takes its place.
    bool setFontFile(const std::string& file);
    void setFontSize(float points);
    /// Lines wrap at the width. A side of 0 is as long as the text needs.
    void setDimensions(Size dimensions);
    void setAlignment(TextAlignment horizontal, VerticalAlignment vertical = VerticalAlignment::top);

    /// White at first; the node's own colour tints it.
    Color getTextColor() const { return textColor; }
    void setTextColor(Color newColor) { textColor = newColor; }

protected:
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    void layOut();

    std::string text;
    TextStyle style;
    Color textColor = Color::white();
    TextLayout layout;
    RefPtr<Texture> painted;
};

}  // namespace vantry

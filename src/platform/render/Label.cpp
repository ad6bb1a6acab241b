/*
 * Lays out a text anew whenever something that shapes it changes, but paints it into a texture
 * only when it is next drawn. The setters here go through layOut, which updates the content size
 * and drops the old picture, and draw paints a new one when it holds none. The text colour is
 * applied as a tint on the quad, so changing it needs no repainting.
 */
#include "platform/render/Label.h"

#include "platform/render/Font.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"

namespace vantry {

Label* Label::create(std::string text, const std::string& fontFile, float fontSize) {
    Label* label = make<Label>();
    label->setFontFile(fontFile);
    label->setFontSize(fontSize);
    label->setString(std::move(text));
    return label;
}

Label::Label() : style{.font = Font::system()} {
    setAnchorPoint({0.5f, 0.5f});
}

void Label::setString(std::string newText) {
    // Setting the same string again, even in every frame, keeps the painted picture.
    if (newText == text) return;
    text = std::move(newText);
    layOut();
}

bool Label::setFontFile(const std::string& file) {
    Font* font = Font::load(file);
    style.font = font ? font : Font::system();
    layOut();
    return font;
}

void Label::setFontSize(float points) {
    style.fontSize = points;
    layOut();
}

void Label::setDimensions(Size dimensions) {
    style.dimensions = dimensions;
    layOut();
}

void Label::setAlignment(TextAlignment horizontal, VerticalAlignment vertical) {
    style.alignment = horizontal;
    style.verticalAlignment = vertical;
    layOut();
}

void Label::layOut() {
    layout = TextLayout(text, style);
    // Several changes between two frames cost several layouts but one painting.
    painted = nullptr;
    setContentSize(layout.getSize());
}

void Label::draw(Renderer& renderer, const Transform& transform) {
    if (text.empty()) return;
    // As sharp as the screen, where that is finer than the design.
    if (!painted)
        painted = makeRef<Texture>(layout.paint(std::max(Director::instance().getView().getScale(), 1.0f)));
    const Pixel tint = Pixel::from(ColorF::from(textColor) * getDisplayedColor());
    renderer.drawQuad(materialWith(painted), makeQuad(layout.getPaintedBox(), tint), transform);
}

}  // namespace vantry

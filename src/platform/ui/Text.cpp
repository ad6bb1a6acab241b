/*
 * Wraps a label and gives the widget the label's size after each change of string or font.
 */
#include "platform/ui/Text.h"

#include "platform/render/Label.h"

namespace vantry::ui {

bool Text::init() {
    label = Label::create({}, fontFile, fontSize);
    label->setAnchorPoint({});
    addInternalChild(label, 0);
    setAnchorPoint({0.5f, 0.5f});
    return Widget::init();
}

const std::string& Text::getString() const {
    return label->getString();
}

void Text::setString(const std::string& text) {
    label->setString(text);
    // Names the base version, because the override in this class ignores any size.
    Widget::setContentSize(label->getContentSize());
}

void Text::setFont(const std::string& file, float size) {
    // The file is set on the label again only when its name differs from the last one; the size is
    // set each time.
    if (std::exchange(fontFile, file) != file) label->setFontFile(file);
    fontSize = size;
    label->setFontSize(size);
    Widget::setContentSize(label->getContentSize());
}

Color Text::getTextColor() const {
    return label->getTextColor();
}

void Text::setTextColor(Color color) {
    label->setTextColor(color);
}

void Text::copyTextFrom(const Text& other) {
    setFont(other.fontFile, other.fontSize);
    setString(other.getString());
    setTextColor(other.getTextColor());
}

void Text::copySpecialProperties(const Widget& source) {
    copyTextFrom(static_cast<const Text&>(source));
}

}  // namespace vantry::ui

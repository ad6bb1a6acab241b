/*
 * Keeps a picture and a text as internal children and derives their look from the widget's state.
 * Changes of size, highlight or enabling arrive in `updateLook` through the hooks. It works out
 * scale, place and opacity afresh, so no earlier look has to be undone.
 */
#include "platform/ui/Button.h"

#include "platform/render/Sprite.h"

namespace vantry::ui {
namespace {

constexpr std::uint8_t disabledOpacity = 80;

}  // namespace

Button* Button::create(const std::string& imageFile) {
    Button* button = make<Button>();
    if (!imageFile.empty()) button->loadImage(imageFile);
    return button;
}

bool Button::init() {
    image = Sprite::create();
    title = Text::create();
    addInternalChild(image, 0);
    addInternalChild(title, 0);
    setAnchorPoint({0.5f, 0.5f});
    setTouchEnabled(true);
    return Widget::init();
}

bool Button::loadImage(const std::string& file) {
    if (!image->setFile(file)) return false;
    setContentSize(image->getContentSize());
    return true;
}

std::string Button::getImageFile() const {
    return image->getFile();
}

void Button::updateLook() {
    const Size size = getContentSize();
    const float zoom = isHighlighted() ? 1 + pressZoom : 1;
    // A size of 0 would be a divisor, so the scale is then left alone. A 100 by 50 picture in a
    // 200 by 50 button gets 2 and 1, times the zoom.
    if (const Size natural = image->getContentSize(); natural.width > 0 && natural.height > 0) {
        image->setScale(zoom * size.width / natural.width, zoom * size.height / natural.height);
    }
    title->setScale(zoom);
    for (Node* part : std::initializer_list<Node*>{image, title}) {
        part->setPosition(size.center());
        part->setOpacity(isEnabled() ? 255 : disabledOpacity);
    }
}

void Button::copySpecialProperties(const Widget& source) {
    const auto& other = static_cast<const Button&>(source);
    // Not through `loadImage`, which would set the picture's own size over the copied one.
    image->setTexture(other.image->getTexture());
    title->copyTextFrom(*other.title);
    pressZoom = other.pressZoom;
    updateLook();
}

}  // namespace vantry::ui

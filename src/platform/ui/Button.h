#pragma once

#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace vantry {
class Sprite;
}

namespace vantry::ui {

/// An image with a title over it. It swells while pressed, and is faint while disabled.
class Button : public Widget {
public:
    /// When the image cannot be loaded the button has none, and a size of 0.
    static Button* create(const std::string& imageFile = {});
    bool init() override;
    std::string getDescription() const override { return "Button"; }

    /// The button takes the image's size, and the image follows any later size. False when it cannot be
    /// loaded.
    bool loadImage(const std::string& file);
    std::string getImageFile() const;

    Text& getTitle() const { return *title; }
    const std::string& getTitleText() const { return title->getString(); }
    void setTitleText(const std::string& text) { title->setString(text); }

    /// How much larger it looks while pressed; 0.1 at first.
    void setPressZoom(float zoom) { pressZoom = zoom; }

protected:
    void onSizeChanged() override { updateLook(); }
    void onStateChanged() override { updateLook(); }
    Widget* createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Widget& source) override;

private:
    void updateLook();

    Sprite* image = nullptr;
    Text* title = nullptr;
    float pressZoom = 0.1f;
};

}  // namespace vantry::ui

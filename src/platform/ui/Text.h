#pragma once

#include "platform/ui/Widget.h"

namespace vantry {
class Label;
}

namespace vantry::ui {

/// A widget that shows a text, and is always as large as that text.
class Text : public Widget {
public:
    static Text* create() { return make<Text>(); }
    bool init() override;
    std::string getDescription() const override { return "Text"; }

    const std::string& getString() const;
    void setString(const std::string& text);
    void setFont(const std::string& file, float size);
    Color getTextColor() const;
    void setTextColor(Color color);
    /// The string, its font and its colour.
    void copyTextFrom(const Text& other);

    /// Does nothing: the text decides.
    void setContentSize(Size) override {}

protected:
    Widget* createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Widget& source) override;

private:
    Label* label = nullptr;
    std::string fontFile;
    float fontSize = 24;
};

}  // namespace vantry::ui

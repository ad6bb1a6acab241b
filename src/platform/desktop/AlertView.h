#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/java/AppLayer.h"
#include "platform/scene/Node.h"

namespace vantry {

/// What an alert says. A button with an empty label is left out.
struct Alert {
    std::string title;
    std::string message;
    std::string negative;
    std::string positive;
    std::string neutral;
};

/// An alert as a card in the middle of the dimmed screen. It is drawn over the stage and is no part of it.
class AlertView : public Node {
public:
    explicit AlertView(const Alert& alert);

    /// In design points.
    std::optional<Java::AlertButton> buttonAt(Vec2 point) const;

protected:
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    struct Button {
        Java::AlertButton which;
        Rect box;
    };

    void addButtons(const Alert& alert);
    void addParagraph(const std::string& text, float fontSize);

    /// Laid out from the bottom up, so its height is that of what it holds so far.
    Size card;
    std::vector<Button> buttons;
};

}  // namespace vantry

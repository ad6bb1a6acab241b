/*
 * Builds an alert as a card of labels and answers which button lies under a point. The constructor
 * stacks the parts upwards, with `card.height` as the running top edge: buttons, message, title.
 * Only then is the height known from which the card is scaled and centred. Drawing and hit testing
 * both use the button boxes saved during the layout.
 */
#include "platform/desktop/AlertView.h"

#include "platform/render/Label.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"

namespace vantry {
namespace {

// In the card's own points; it is scaled to the screen as a whole.
constexpr float cardWidth = 900;
constexpr float margin = 44;
constexpr float buttonHeight = 120;
constexpr float ruleWidth = 3;
constexpr float titleSize = 56;
constexpr float textSize = 44;

constexpr ColorF dimming{0, 0, 0, 0.55f};
constexpr Color paper{250, 247, 240};
constexpr Color rule{214, 208, 196};
constexpr Color ink{40, 36, 32};
constexpr Color accent{28, 90, 150};

Label* centeredText(const std::string& text, float fontSize, float width, Color color) {
    Label* label = Label::create(text, {}, fontSize);
    // Only the width is fixed; addParagraph() reads back the height that the wrapped text came to.
    label->setDimensions({width, 0});
    label->setAlignment(TextAlignment::center);
    label->setTextColor(color);
    return label;
}

}  // namespace

AlertView::AlertView(const Alert& alert) : card{cardWidth, 0} {
    // This must come first, because it sets the card's height where addParagraph() adds to it.
    addButtons(alert);
    card.height += margin;
    addParagraph(alert.message, textSize);
    addParagraph(alert.title, titleSize);

    const Size screen = visibleSize();
    // On a stage of 1536 by 2048 the width is min(1321, 942) = 942, a scale of about 1.05. A card
    // taller than about 1760 points is shrunk further to fit 0.9 of the height.
    const float width = std::min(0.86f * screen.width, 0.46f * screen.height);
    setScale(std::min(width / card.width, 0.9f * screen.height / card.height));
    setPosition(screen.center() - card.center() * getScale());
}

void AlertView::addButtons(const Alert& alert) {
    using enum Java::AlertButton;
    // This order is the order on the card, from left to right.
    std::vector<std::pair<Java::AlertButton, std::string>> labels{
        {neutral, alert.neutral}, {negative, alert.negative}, {positive, alert.positive}};
    std::erase_if(labels, [](const auto& label) { return label.second.empty(); });
    // There must be some way to close it.
    if (labels.empty()) labels.emplace_back(neutral, "OK");

    const float width = cardWidth / labels.size();
    for (const auto& [which, text] : labels) {
        // The size before the push is the new button's index: three buttons are 300 wide and start
        // at 0, 300 and 600.
        buttons.push_back({which, {{buttons.size() * width, 0}, {width, buttonHeight}}});
        Label* label = centeredText(text, textSize, width, accent);
        label->setPosition(buttons.back().box.center());
        addChild(label);
    }
    card.height = buttonHeight;
}

void AlertView::addParagraph(const std::string& text, float fontSize) {
    if (text.empty()) return;
    Label* label = centeredText(text, fontSize, cardWidth - 2 * margin, ink);
    const float height = label->getContentSize().height;
    // With the height at 164, a text 100 high is centred at 214 and leaves the height at 308.
    label->setPosition({cardWidth / 2, card.height + height / 2});
    addChild(label);
    card.height += height + margin;
}

std::optional<Java::AlertButton> AlertView::buttonAt(Vec2 point) const {
    for (const Button& button : buttons) {
        // The boxes are in the card's points, so the card's position and scale have to be taken
        // off the point first.
        if (button.box.contains(convertToNodeSpace(point))) return button.which;
    }
    return std::nullopt;
}

void AlertView::draw(Renderer& renderer, const Transform& transform) {
    // No transform here: the dimming covers the stage, not just the card.
    renderer.fillRect({{}, visibleSize()}, dimming);
    renderer.fillRect({{}, card}, ColorF::from(paper), transform);
    renderer.fillRect({{0, buttonHeight}, {cardWidth, ruleWidth}}, ColorF::from(rule), transform);
    // A rule stands at the left edge of every button but the first. subspan(1) needs at least one
    // button, which addButtons() ensures.
    for (const Button& button : std::span(buttons).subspan(1)) {
        renderer.fillRect({button.box.origin, {ruleWidth, buttonHeight}}, ColorF::from(rule), transform);
    }
}

}  // namespace vantry

#pragma once

#include <functional>

#include "book/runtime/Reader.h"
#include "platform/ui/Button.h"

namespace vantry {

/// The parents' gate: a card that asks one multiplication. The right answer passes; a wrong one, its close
/// button or a touch beside the card fails. Either way the gate removes itself.
class PLXParentalControl : public Node {
public:
    PLX_SCENE_CLASS(PLXParentalControl)

    bool init() override;
    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event);
    void resetQuestion();

    std::function<void()> successListener;
    std::function<void()> failureListener;

private:
    void setUpCard();
    int checkRepeatedNumbers(std::size_t index) const;
    void setListener(ui::Button* button);
    void finish(bool passed, Event* event);

    Node* pageHolder = nullptr;
    ui::Text* questionLabel = nullptr;
    std::vector<ui::Button*> answerButtons;
    int answer = 0;
};
using PLXParentalControlReader = Reader<PLXParentalControl>;

}  // namespace vantry

/*
 * Asks a multiplication and reports through one of two listeners whether it was solved. The first
 * entry wires the card, and each entry draws a new question. The answer buttons, the close button
 * and a touch beside the card all lead to `finish`, which calls the listener and removes the gate.
 * The buttons compare their title with `answer` at the moment of the touch, so wiring them once
 * serves all later questions.
 */
#include "book/toolkit/PLXParentalControl.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>

#include "book/model/LabelStrings.h"
#include "book/runtime/PLXManager.h"
#include "book/runtime/Require.h"
#include "book/toolkit/PLXTouch.h"
#include "platform/base/Random.h"

namespace vantry {
namespace {

constexpr float cardScaleOnPhones = 0.56f;

/// From 0 to `count` - 1.
int randomBelow(std::size_t count) {
    return static_cast<int>(randomUnit() * static_cast<double>(count));
}

}  // namespace

bool PLXParentalControl::init() {
    if (!Node::init()) return false;
    addTouchListener(touchHandlersOf(this));
    return true;
}

void PLXParentalControl::onEnter() {
    Node::onEnter();
    // A second set-up would list each button twice and give it another touch helper.
    if (!pageHolder) setUpCard();
    resetQuestion();
}

void PLXParentalControl::setUpCard() {
    pageHolder = require(this, "pageHolder");
    questionLabel = require<ui::Text>(pageHolder, "question");
    require<ui::Text>(pageHolder, "askYourParents")
        ->setString(readLabelStrings()["askYourParents"][bookModel().getLanguage()].asString());
    for (Node* option : require(pageHolder, "options")->getChildren()) {
        if (auto* button = dynamic_cast<ui::Button*>(option)) answerButtons.push_back(button);
    }
    pageHolder->setPosition(visibleSize().center());
    if (!hub().isIpad()) pageHolder->setScale(cardScaleOnPhones);

    for (ui::Button* button : answerButtons) setListener(button);
    PLXGestures::createTouch(require(pageHolder, "close"))
        ->setOnTouchBeganEventListener([this](Touch*, Event* event) { finish(false, event); });
}

void PLXParentalControl::resetQuestion() {
    // Both factors run from 5 to 9, so the answer lies between 25 and 81, inside the range of the
    // decoys. It has to be set before the titles, because `checkRepeatedNumbers` rules it out.
    const int factorA = 5 + randomBelow(5);
    const int factorB = 5 + randomBelow(5);
    answer = factorA * factorB;
    questionLabel->setString(fmt::format("{} x {} = ?", factorA, factorB));

    const std::size_t answerIndex = randomBelow(answerButtons.size());
    // Goes in ascending order, since a decoy is compared with the titles before it; those after it
    // still show the previous question.
    for (std::size_t i = 0; i < answerButtons.size(); ++i) {
        answerButtons[i]->setTitleText(std::to_string(i == answerIndex ? answer : checkRepeatedNumbers(i)));
    }
}

/// A decoy that is not the answer and that none of the buttons before `index` shows. The answer's button
/// may come later, so the answer is ruled out by value: otherwise two buttons would pass the gate.
int PLXParentalControl::checkRepeatedNumbers(std::size_t index) const {
    const auto earlier = std::span(answerButtons).first(index);
    // Draws until a number is free. For index 3 at most four of the 100 numbers are barred: the
    // answer and three earlier titles. With more than 100 buttons the numbers would run out and
    // the loop would not end.
    while (true) {
        const int decoy = randomBelow(100);
        if (decoy != answer &&
            std::ranges::count(earlier, std::to_string(decoy), &ui::Button::getTitleText) == 0)
            return decoy;
    }
}

void PLXParentalControl::setListener(ui::Button* button) {
    PLXGestures::createTouch(button)->setOnTouchBeganEventListener([this, button](Touch*, Event* event) {
        finish(button->getTitleText() == std::to_string(answer), event);
    });
}

bool PLXParentalControl::onTouchBegan(Touch* touch, Event* event) {
    // Stops even a touch on the card, so that it does not go on to what lies behind the gate.
    event->stopPropagation();
    if (!pageHolder->getBoundingBox().contains(touch->getLocation())) finish(false, event);
    return true;
}

void PLXParentalControl::finish(bool passed, Event* event) {
    // The listener may drop the last other reference to the gate, and `removeFromParent` still
    // needs it afterwards.
    const RefPtr<Node> self = this;
    event->stopPropagation();
    if (const auto& listener = passed ? successListener : failureListener) listener();
    removeFromParent();
}

}  // namespace vantry

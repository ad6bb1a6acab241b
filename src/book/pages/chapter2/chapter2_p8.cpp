/*
 * Steps a street scene through its dialogs, forwards and backwards, in answer to page turns. A
 * turn goes to the base page only when mayTurnForward or atFirstStep allows it, and otherwise
 * becomes a step. Requests are dropped, not queued, while the carriage's canStart is false. step,
 * the carriage's counters and the dialogs' positions must change together, because a backward step
 * undoes what its forward twin did.
 */
#include "book/pages/chapter2/chapter2_p8.h"

#include "book/toolkit/FShake.h"
#include "book/views/chapter2/View_chapter2_P8_carruajes.h"
#include "book/views/chapter2/View_chapter2_P8_renholt.h"
#include "platform/grid/GridActions.h"

namespace vantry {
namespace {

constexpr int dialogCount = 4;
constexpr int lastStep = 5;
constexpr float fadeTime = 3;
constexpr Vec2 slide{2200, 0};
constexpr PerDevice<float> windowScale{.tablet = 1.75f, .phone = 0.98f};
constexpr PerDevice<float> streetScale{.tablet = 0.7f, .phone = 0.4f};

std::string holderName(int dialog) {
    return "dialog" + std::to_string(dialog) + "PH";
}

Action* zoomTo(float scale) {
    return easeInOut(scaleTo(3, scale));
}

/// A dialog leaves with its carriage, and stays hidden on the right.
Action* slideOutAfter(float seconds) {
    // The slide takes 1.2 * 3 = 3.6 s. The instant fade comes after it, so the dialog is hidden
    // only once it has moved 2200 to the right.
    return sequence(delay(seconds), easeIn(moveBy(1.2f * fadeTime, slide)), fadeOut(0));
}

// Either brings back a dialog that slid out, or puts one a full slide to the left so that its
// entrance ends at its own place.
void shiftLeft(Node* dialog) {
    dialog->setPosition(dialog->getPosition() - slide);
}

}  // namespace

void chapter2_p8::registerElements() {
    registerReaders<View_chapter2_P8_carruajesReader, View_chapter2_P8_renholtReader>();
}

void chapter2_p8::onEnter() {
    StoryPage::onEnter();
    textImage->moveToParent(inBackground("textPH"));
    carriage = inBackground<View_chapter2_P8_carruajes>("carruajes");
    stairsFigure = inBackground<View_chapter2_P8_renholt>("renholt");

    dialogGrid = GridNode::create();
    for (int number = 1; number <= dialogCount; ++number) {
        // All dialogs hang in one grid, so a single shake moves them together, and dialog() finds
        // them there by holder name.
        loadHiddenDialog(number, inBackground(holderName(number)))->moveToParent(dialogGrid);
    }
    background()->addChild(dialogGrid);
}

void chapter2_p8::turnForwardPage() {
    if (mayTurnForward) return StoryPage::turnForwardPage();
    initAnimation();
}

void chapter2_p8::turnBackPage() {
    if (atFirstStep) return StoryPage::turnBackPage();
    loadPreviusDialog();
}

// Forwards

void chapter2_p8::loadNextDialog() {
    if (!carriage->canStart) return;
    // This returns before the increment, so step stays at 5 and a later backward step starts from
    // there.
    if (step == lastStep) return revealThirdCarriage();

    atFirstStep = false;
    carriage->forward = true;
    if (step != 3) carriage->startAnimation();

    if (step == 1) {
        drawBackToTheStreet();
    } else if (step == 2) {
        changeCarriages();
    } else if (step == 3) {
        crossFade(dialog(2), dialog(3));
        holdStepsForAFade();
    } else {
        sendOffSecondCarriage();
    }
    // On a phone the third step raises step from 3 to 4 and opens the way to the next page, so the
    // second carriage is never sent off there.
    if (++step == 4 && !manager->isIpad()) mayTurnForward = true;
}

void chapter2_p8::drawBackToTheStreet() {
    carriage->canStart = false;
    background()->runAction(sequence(zoomTo(streetScale), delay(2), rearm()));
    stairsFigure->goDownStairs();
    crossFade(inBackground("textPH"), dialog(1));
}

void chapter2_p8::changeCarriages() {
    shiftLeft(dialog(2));
    // Dialog 2 waits unseen at x - 2200, appears at 9.9 s and slides for 3.9 s back to x.
    dialog(2)->runAction(sequence(delay(9.9f), fadeIn(0), easeOut(moveBy(1.3f * fadeTime, slide))));
    dialog(1)->runAction(slideOutAfter(4.7f));
    // Shakes from 4.7 s to 13.6 s, through dialog 1's exit and nearly all of dialog 2's entrance,
    // which ends at 13.8 s.
    shakeDialogs(4.7f, 8.9f);
}

void chapter2_p8::sendOffSecondCarriage() {
    dialog(4)->runAction(sequence(delay(8.9f), fadeIn(fadeTime)));
    dialog(3)->runAction(slideOutAfter(4.8f));
    shakeDialogs(5.3f, 4.3f);
}

void chapter2_p8::revealThirdCarriage() {
    carriage->canStart = false;
    carriage->showVandrel();
    mayTurnForward = true;
}

// Backwards

void chapter2_p8::loadPreviusDialog() {
    if (!carriage->canStart || step <= 1) return;
    if (step == lastStep) carriage->skeleton->setPositionX(1.5f * visibleSize().width);

    mayTurnForward = false;
    carriage->forward = false;
    // The step from 3 to 4 never started the carriage, so there is nothing to rewind when coming
    // back from 4.
    if (step != 4) rewindCarriage();
    // Dialogs 1 and 3 left by sliding, so they need their old place back before they fade in: 3 -
    // 2 = 1 and 5 - 2 = 3. Dialog 2 only faded and has not moved.
    if (step == 3 || step == lastStep) shiftLeft(dialog(step - 2));

    if (step == 2) {
        returnToTheWindow();
    } else {
        crossFade(dialog(step - 1), dialog(step - 2));
        if (step == 4) holdStepsForAFade();
    }
    if (--step == 1) atFirstStep = true;
}

void chapter2_p8::rewindCarriage() {
    // The carriage counts up at every stage, so this ends one lower.
    carriage->stage -= 2;
    carriage->cart -= 2;
    carriage->startAnimation();
}

void chapter2_p8::returnToTheWindow() {
    stairsFigure->goUpStairs();
    background()->runAction(sequence(zoomTo(windowScale), rearm()));
    crossFade(dialog(1), inBackground("textPH"));
}

// Either way

Node* chapter2_p8::dialog(int number) {
    return require(dialogGrid, holderName(number));
}

void chapter2_p8::crossFade(Node* going, Node* coming) {
    going->runAction(fadeOut(fadeTime));
    // The newcomer starts at 2.7 s, while the old one fades until 3 s, so the two overlap briefly.
    coming->runAction(sequence(delay(0.9f * fadeTime), fadeIn(fadeTime)));
}

void chapter2_p8::shakeDialogs(float wait, float seconds) {
    dialogGrid->runAction(sequence(delay(wait), FShake::actionWithDuration(seconds, 0, 5), stopGrid()));
}

Action* chapter2_p8::rearm() {
    return call([this] { carriage->canStart = true; });
}

void chapter2_p8::holdStepsForAFade() {
    carriage->canStart = false;
    runAction(sequence(delay(4), rearm()));
}

}  // namespace vantry

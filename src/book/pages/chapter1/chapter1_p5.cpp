/*
 * Pans a tall picture between a bottom and a top stop, and changes the text with it. onEnter works
 * the stops out from the screen and the picture, then sets the page up for the side the reader
 * came from. A turn request near its outer stop leaves the page, and elsewhere goes to
 * startAnimation. Colbry is sent in by a touch or a pan, as long as his view is still armed.
 */
#include "book/pages/chapter1/chapter1_p5.h"

#include <cmath>

#include "book/runtime/PLXUtilities.h"
#include "book/views/chapter1/View_chapter1_P5_farola.h"
#include "platform/base/Log.h"
#include "platform/particle/ParticleSystem.h"

namespace vantry {
namespace {

/// In screen heights: where the picture's top edge is at the top stop, and its bottom edge at the bottom
/// stop.
constexpr PerDevice<double> topEdge{.tablet = 1, .phone = 1.05};
constexpr PerDevice<double> bottomEdge{.tablet = 0, .phone = -0.1};

}  // namespace

void chapter1_p5::registerElements() {
    registerReaders<View_chapter1_P5_vandrelReader, View_chapter1_P5_plantasReader,
                    View_chapter1_P5_colbryReader, View_chapter1_P5_farolaReader>();
}

void chapter1_p5::onEnter() {
    StoryPage::onEnter();
    footstepsSound = loadFX("fx_chapter1_p5_pasos");
    firstText = inBackground("text1");
    secondText = inBackground("text2");
    colbry = inBackground<View_chapter1_P5_colbry>("colbry");
    textImage->moveToParent(firstText);
    loadDialogWithIndex(1, secondText);

    const double screenHeight = visibleSize().height;
    // A picture 2500 high on a screen 1000 high gets a top stop of -1500 on a tablet and -1450 on
    // a phone.
    topStopY = static_cast<float>(topEdge * screenHeight - background()->getContentSize().height);
    bottomStopY = static_cast<float>(std::trunc(bottomEdge * screenHeight));
    if (manager->isComingFromRightPage()) {
        background()->setPosition({0, topStopY});
        firstText->setOpacity(0);
    } else {
        secondText->setOpacity(0);
    }
    lightChimney();
}

void chapter1_p5::lightChimney() {
    auto* smoke = inBackground<ParticleSystem>("humo");
    smoke->setStartColor({0.39f, 0.39f, 0.39f, 0.6f});
    PLXUtilities::updateParticle(smoke, 300, 0.1f);
}

bool chapter1_p5::sendColbryIn() {
    if (!colbry->armed) return false;
    playFX(footstepsSound);
    colbry->animate();
    return true;
}

bool chapter1_p5::onTouchBegan(Touch*, Event*) {
    sendColbryIn();
    return true;
}

void chapter1_p5::startAnimation(Direction direction) {
    // Claims the pan: a second request finds false here and returns, until the callback at the
    // pan's end sets the flag again.
    if (!std::exchange(stopReady, false)) return;
    const bool up = direction == Direction::forward;
    // sendColbryIn stands first so that he is sent in on a pan down too; the wait of 4 seconds is
    // kept for the way up.
    const bool waitsForColbry = sendColbryIn() && up;
    const Vec2 stop{background()->getPositionX(), up ? std::trunc(topStopY) : bottomStopY};
    background()->runAction(sequence(delay(waitsForColbry ? 4 : 0), easeInOut(moveTo(5, stop)),
                                     call([this] { stopReady = true; })));

    Node* leaving = up ? firstText : secondText;
    Node* arriving = up ? secondText : firstText;
    leaving->runAction(sequence(fadeOut(2.5f), call([arriving] { arriving->runAction(fadeIn(4)); })));
}

void chapter1_p5::turnForwardPage() {
    // The lower y is, the higher up the house the view stands. With a top stop of -1500, the page
    // turns from below -1400.
    if (background()->getPositionY() < topStopY + 100) {
        StoryPage::turnForwardPage();
    } else {
        startAnimation(Direction::forward);
    }
}

void chapter1_p5::turnBackPage() {
    const float y = background()->getPositionY();
    logLine("%f", y);
    // On a tall phone the bottom stop itself lies below -120.
    if (y > -120 || y > bottomStopY - 1) {
        StoryPage::turnBackPage();
    } else {
        startAnimation(Direction::back);
    }
}

}  // namespace vantry

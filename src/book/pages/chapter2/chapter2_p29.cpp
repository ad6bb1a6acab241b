/*
 * A street scene runs by itself until a finger lifts after the opening wait; that starts the
 * finale, and a later one turns the page. `armed` marks the finale as ready and `canTurnForward`
 * marks it as over, and startAnimation picks between them. Between the two, while the finale runs,
 * lifting a finger has no effect.
 */
#include "book/pages/chapter2/chapter2_p29.h"

#include "book/views/chapter2/Fog.h"
#include "book/views/chapter2/Homecomers.h"
#include "book/views/chapter2/PacingWalkers.h"
#include "book/views/chapter2/View_chapter2_P17_rico.h"

namespace vantry {
namespace {

constexpr PerDevice<float> closeUpScale{.tablet = 2.0f, .phone = 1.1f};

}  // namespace

void chapter2_p29::registerElements() {
    registerReaders<
        View_chapter2_P29_maelisReader, View_chapter2_P29_colbryReader, View_chapter2_P29_vandrelReader,
        View_chapter2_P29_fakevandrelReader, View_chapter1_P5_farolaReader, View_chapter2_P29_niebla2Reader,
        View_chapter2_P29_senyora2Reader, View_chapter2_P29_senyora1Reader, View_chapter2_P29_ladyblurReader,
        View_chapter2_P29_senyorblurReader, View_chapter2_P29_muyblur1Reader, View_chapter2_P17_ricoReader>();
}

void chapter2_p29::onEnter() {
    StoryPage::onEnter();
    auto* maelis = inBackground<View_chapter2_P29_maelis>("maelis");
    vandrel = inBackground<View_chapter2_P29_vandrel>("vandrel");
    walkers = {inBackground<View_chapter2_P29_senyora1>("senyora1"),
               inBackground<View_chapter2_P29_muyblur1>("muyblur1"),
               inBackground<View_chapter2_P29_senyora2>("senyora2"),
               inBackground<View_chapter2_P29_senyorblur>("senyorblur"),
               inBackground<View_chapter2_P29_ladyblur>("ladyblur"),
               inBackground<View_chapter2_P29_fakevandrel>("fakevandrel")};
    textHolder = moveTextIntoPicture();

    dialogHolder = require(this, "dialogPH");
    loadDialogWithIndex(1, dialogHolder);
    // Centred, 15% up from the bottom: on a screen of 1000 by 800 this is (500, 120).
    dialogHolder->setPosition(visibleSize().toVec2() * Vec2{0.5f, 0.15f});

    // The waits add up: Maelis starts after 8 seconds, and the finale can be called for after 16.
    runAction(sequence(after(8, [maelis] { maelis->startAnimation(); }), after(8, [this] { armed = true; })));
}

// Not before the finger lifts: it may be a swipe, which the page controls hear first, and which has then
// made its own request, or turned back.
void chapter2_p29::onTouchEnded(Touch*, Event*) {
    if (!isLeaving()) startAnimation();
}

void chapter2_p29::startAnimation() {
    // The exchange lets the finale start once; a second touch during it finds both flags false.
    if (std::exchange(armed, false)) {
        playFinale();
    } else if (canTurnForward) {
        turnForwardWithFade(3);
    }
}

void chapter2_p29::playFinale() {
    dialogHolder->runAction(fadeIn(4));
    // The seven-second zoom is the longest of these fades and moves, so its end marks the end of
    // the finale, with the text gone after 3 seconds and the dialog shown after 4.
    background()->runAction(sequence(easeInOut(scaleTo(7, closeUpScale)), call([this] { endFinale(); })));
    textHolder->runAction(fadeOut(3));
    // Only a flag is set here; each walker has to act on it itself.
    for (PacingWalker* walker : walkers) walker->stop = true;
    setPageTrack(29.2f);
    vandrel->startAnimation();
}

void chapter2_p29::endFinale() {
    // Set even when the page is leaving, unlike the music, which is left alone then.
    canTurnForward = true;
    // After a turn back the music is the previous page's.
    if (!isLeaving()) audio().loadAndPlayMusic(0);
}

}  // namespace vantry

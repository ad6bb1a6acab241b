/*
 * Walks into a foggy street until it is black, and then turns the page unasked. The first forward
 * request clears armed, after which both turn overrides ignore the reader.
 */
#include "book/pages/chapter3/chapter3_p11.h"

#include "book/runtime/PLXUtilities.h"
#include "book/views/chapter2/PacingWalkers.h"
#include "platform/particle/ParticleSystem.h"

namespace vantry {
namespace {

constexpr PerDevice<float> zoomTime{.tablet = 5, .phone = 9};

}  // namespace

void chapter3_p11::registerElements() {
    registerReaders<View_chapter1_P5_farolaReader, View_chapter2_P29_senyorblurReader,
                    View_chapter2_P29_muyblur1Reader>();
}

void chapter3_p11::onEnter() {
    StoryPage::onEnter();
    textHolder = moveTextIntoPicture();
    auto* fog = inBackground<ParticleSystem>("niebla");
    fog->setStartColor({0.8f, 0.85f, 0.65f, 0.7f});
    PLXUtilities::updateParticle(fog, 400, 0.1f);
}

void chapter3_p11::turnForwardPage() {
    if (armed) initAnimation();
}

void chapter3_p11::turnBackPage() {
    if (armed) StoryPage::turnBackPage();
}

void chapter3_p11::initAnimation() {
    armed = false;
    manager->setFadeTransitionTime(1);
    manager->setFadeTransition(true);
    // The zoom lasts longer than the 4 s before the turn is requested, so the picture is still
    // moving as it goes dark.
    background()->runAction(easeIn(scaleTo(zoomTime, 2.5f)));
    textHolder->runAction(easeInOut(fadeOut(3)));
    // Black begins at 2 s and is complete at 4 s, just when the turn is requested.
    inBackground("blackSolid")->runAction(sequence(delay(2), easeIn(fadeIn(2))));
    inBackground<View_chapter2_P29_muyblur1>("muyblur1")->stop = true;
    inBackground<View_chapter2_P29_senyorblur>("senyorblur")->stop = true;
    inBackground("imagenAmbiente")->runAction(easeInOut(fadeOut(4)));
    // Calls the base class's turn directly, because this page's own override does nothing once
    // armed is false.
    runAction(after(4, [this] { whenTurningIsAllowed([this] { StoryPage::turnForwardPage(); }); }));
}

}  // namespace vantry

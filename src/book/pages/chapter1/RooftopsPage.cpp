/*
 * Runs a parallax town that is panned between stops. Entering finds the parallax, has the derived
 * page make the layers and choose a stop, and then sets up smoke, clock and tilt. The position of
 * the layers is the only record of the current stop, while stopReady tells whether a pan is under
 * way.
 */
#include "book/pages/chapter1/RooftopsPage.h"

#include "book/runtime/PLXUtilities.h"
#include "book/views/chapter1/View_chapter1_P4_smoke.h"
#include "platform/particle/ParticleSystem.h"

namespace vantry {

void RooftopsPage::registerElements() {
    registerReaders<PLXParallaxReader, View_chapter1_P4_smokeReader>();
}

void RooftopsPage::onEnter() {
    StoryPage::onEnter();
    parallax = require<PLXParallax>(this, "parallaxContainer");
    firstStopText = require(parallax, "textPH1");
    textImage->moveToParent(firstStopText);
    setUpStops();
    // Follows setUpStops, because the chimneys are looked up inside the layers.
    lightChimneys();
    clockSound = loadFX("fx_chapter1_p4_bigben");
    parallax->setMultiplierYDevice(40);
    parallax->setInvertYAxisDevice(true);
    audio().setParameter("pags_ch1", 4);
}

void RooftopsPage::makeLayers(const std::vector<Vec2>& ratios, const Stop& first, const Stop& last) {
    // The horizontal pair runs from the first stop to the last, the vertical pair from the last to
    // the first.
    parallax->initWithRatios(ratios, first.position.x, last.position.x, last.position.y, first.position.y,
                             /*invertX=*/false, /*invertY=*/false, /*factor=*/0.2f, /*deadZone=*/0.15f,
                             /*fingerEnabled=*/true);
}

void RooftopsPage::lightChimneys() {
    const auto smoke = [this](std::string_view path) { return require(layers(), path); };
    auto* far = require<ParticleSystem>(layers(), "background2/humo");
    auto* near = require<ParticleSystem>(layers(), "midhouse2/humo2");
    far->setGravity({-5, 0});
    // Twice the sideways pull of the far plume. The other three keep the gravity they were loaded
    // with.
    near->setGravity({-10, 0});
    PLXUtilities::updateParticles(
        {far, near, smoke("midhouse2/humo3"), smoke("background2/humo4"), smoke("background2/humo5")}, 300,
        0.1f);
}

void RooftopsPage::addClockArea(Vec2 position, Size size) {
    // Needed before the first touch, which reads clockArea.
    clockArea = Node::create();
    clockArea->setContentSize(size);
    clockArea->setAnchorPoint({0.5f, 0.5f});
    clockArea->setPosition(position);
    require(layers(), "background1")->addChild(clockArea);
}

bool RooftopsPage::onTouchBegan(Touch* touch, Event*) {
    if (clockArmed &&
        clockArea->getBoundingBox().contains(layers()->convertToNodeSpace(touch->getLocation()))) {
        clockArmed = false;
        playFX(clockSound);
        // A tap within 5 seconds of the last chime does nothing.
        runAction(after(5, [this] { clockArmed = true; }));
    }
    return true;
}

// Takes effect at once, and leaves the parallax as active or inactive as it was.
void RooftopsPage::jumpTo(const Stop& stop) {
    layers()->setPosition(stop.position);
    limitTo(stop);
    stopReady = true;
}

void RooftopsPage::panTo(const Stop& stop, float seconds) {
    // Both go off together, so that the parallax does not work against the move. They come back in
    // the call that follows it, when the layers stand exactly on the stop.
    stopReady = parallax->active = false;
    limitTo(stop);
    layers()->runAction(sequence(easeInOut(moveTo(seconds, stop.position)),
                                 call([this] { stopReady = parallax->active = true; })));
}

void RooftopsPage::limitTo(const Stop& stop) {
    parallax->setMaxLeft(stop.maxLeft);
    parallax->setMaxRight(stop.maxRight);
}

}  // namespace vantry

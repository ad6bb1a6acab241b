/*
 * Ties the cigar and smoke to the figure's "ref" bone frame by frame, and stages one change of
 * light. A touch starts the change through initAnimation, which clears canAnimate and stores the
 * transition's length. From then on update lets raiseLight advance until that time is used up, and
 * setLightBrightness scales the brightness it is given by the factor reached.
 */
#include "book/views/chapter1/View_chapter1_P9_vandrel.h"

namespace vantry {
namespace {

constexpr Vec2 smokeOffset{0, -60};
constexpr Vec2 cigarOffset{0, -6};
constexpr PerDevice<float> lightGain{.tablet = 11, .phone = 15};
constexpr float lowestLightY = -900;

}  // namespace

void View_chapter1_P9_vandrel::onEnter() {
    FirelitView::onEnter();
    addSkeleton("spine_chapter1_p9_vandrel");
    loop("reposo_sombra");
    mix({{"reposo_sombra", "transicion"}, {"transicion", "reposo_luz"}});
    refBone = skeleton->findBone("ref");
    lightCigar();
}

void View_chapter1_P9_vandrel::lightCigar() {
    cigar = require(this, "cigar");
    smoke = require<ParticleSystem>(this, "humo");
    // Added again, they are drawn over the figure.
    cigar->moveToParent(this);
    smoke->moveToParent(this);

    // Runs 30 seconds of smoke in advance, 300 steps of 0.1, so that the plume has already formed
    // when the page appears.
    for (int step = 0; step < 300; ++step) smoke->update(0.1f);
    humoRandom();
    schedule("humoRandom", {.interval = 2}, [this](float) { humoRandom(); });
}

void View_chapter1_P9_vandrel::humoRandom() {
    smoke->setAngle(randomBetween(80, 100));
    smoke->setAngleVariance(randomBetween(0, 50));
}

bool View_chapter1_P9_vandrel::onTouchBegan(Touch*, Event*) {
    if (canAnimate) initAnimation();
    return true;
}

void View_chapter1_P9_vandrel::initAnimation() {
    canAnimate = false;
    transitionLength = playOnce("transicion", "reposo_luz").getEndTime();
}

void View_chapter1_P9_vandrel::update(float dt) {
    const Vec2 reference = refBone.getWorldPosition();
    smoke->setPosition(reference + smokeOffset);
    cigar->setPosition(reference + cigarOffset);
    if (!canAnimate && elapsed < transitionLength) raiseLight(dt);
}

void View_chapter1_P9_vandrel::raiseLight(float dt) {
    elapsed += dt;
    // The check in update has let only a transitionLength above elapsed through, so the divisor is
    // not zero. Halfway on a tablet, the factor is 0.5 * 11 + 1 = 6.5 and the height -450.
    const float progress = elapsed / transitionLength;
    lightFactor = progress * lightGain + 1;
    lightY = progress * lowestLightY;
    placeLight();
}

void View_chapter1_P9_vandrel::setupLight() {
    FirelitView::setupLight();
    PLXLight::setLightCutoffRadius(skeleton, farCutoff);
    placeLight();
}

void View_chapter1_P9_vandrel::placeLight() {
    PLXLight::setLightPos(skeleton, {visibleSize().width / 2, lightY}, 400);
}

void View_chapter1_P9_vandrel::setLightBrightness(float brightness) {
    FirelitView::setLightBrightness(brightness * lightFactor);
}

}  // namespace vantry

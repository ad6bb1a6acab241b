/*
 * Drives a room, and optionally one element in it, from a single crackling brightness that is
 * worked out once a frame. A page has to call lightRoom or floodRoom on entering, before the first
 * update uses the room; the lit element may stay null.
 */
#include "book/pages/chapter1/FirelitPage.h"

namespace vantry {
namespace {

constexpr float calmSizeVariance = 150;

}  // namespace

void FirelitPage::lightRoom(Node* picture, float cutoffRadius) {
    room = picture;
    PLXLight::init(room);
    PLXLight::setLightCutoffRadius(room, cutoffRadius);
}

void FirelitPage::floodRoom(Node* picture, float cutoffRadius) {
    lightRoom(picture, cutoffRadius);
    PLXLight::setLightHalfRadius(room, 1);
}

void FirelitPage::lightElement(FirelitView* element) {
    litElement = element;
    litElement->setupLight();
}

void FirelitPage::update(float dt) {
    StoryPage::update(dt);
    flicker(dt);
}

void FirelitPage::flicker(float dt) {
    brightness = crackle.update(dt);
    PLXLight::setBrightness(room, brightness);
    if (litElement) litElement->setLightBrightness(brightness);
}

void FirelitPage::playChimneyLoop() {
    audio().loadAndPlayFX(chimneySound, true, FXKind::ambient);
}

void FirelitPage::handChimneyLoopOver(const std::function<void()>& turn) {
    // Cleared before the turn, so that a page load during it already finds the ambient channel
    // spared.
    manager->stopAmbientOnPageLoad = false;
    turn();
    // After a refused turn the reader may still leave some other way, and the loop must not follow.
    if (!isLeaving()) manager->stopAmbientOnPageLoad = true;
}

void HearthPage::findFire(Node* parent, Flare whenTapped) {
    fire = require<ParticleSystem>(parent, "fuego");
    fireTapArea = require(parent, "fuegoTap");
    flare = whenTapped;
}

bool HearthPage::onTouchBegan(Touch* touch, Event*) {
    if (flareArmed && fireTapArea->getBoundingBox().contains(touch->getLocation())) {
        // Taps are ignored until the flames are calm again. Otherwise, with chapter1_p12's flare
        // of 0.5 seconds, a second tap at 0.4 would be cut short by the first timer at 0.5.
        flareArmed = false;
        fire->setStartSizeVariance(flare.sizeVariance);
        runAction(after(flare.seconds, [this] {
            flareArmed = true;
            fire->setStartSizeVariance(calmSizeVariance);
        }));
    }
    return true;
}

}  // namespace vantry

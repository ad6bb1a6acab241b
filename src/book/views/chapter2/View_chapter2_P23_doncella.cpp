/*
 * Waits for the touch that opens the window, and launches the rocket when the window's animation
 * ends. The flight leaves a trail of fog for as long as `trailOn` is set, and `burst` closes it
 * with smoke.
 */
#include "book/views/chapter2/View_chapter2_P23_doncella.h"

#include "platform/particle/ParticleSystem.h"

namespace vantry {
namespace {

constexpr PerDevice<float> flightTime{.tablet = 2, .phone = 3};
constexpr PerDevice<float> soundDelay{.tablet = 0.8f, .phone = 1.6f};

}  // namespace

void View_chapter2_P23_doncella::onEnter() {
    WindowPlayer::onEnter();
    projectile = require(getParent(), "proyectil");
    smoke = require<ParticleSystem>(getParent(), "humo");
    smoke2 = require<ParticleSystem>(getParent(), "humo2");
    // Both smokes are held back until `burst` restarts them.
    smoke->stop();
    smoke2->stop();
    awaitTouch("spine_chapter2_p23_doncella");
    scheduleUpdate();
}

void View_chapter2_P23_doncella::onOpening() {
    windowEntry.onEnd([this] { launch(); });
    runAction(after(4, [this] { setLocalZOrder(1); }));
}

void View_chapter2_P23_doncella::launch() {
    const Vec2 middle = require(getParent(), "midPoint")->getPosition();
    const Vec2 end = require(getParent(), "endPoint")->getPosition();
    Action* flight = bezierTo(flightTime, projectile->getPosition(), middle, end);
    Action* tilt = sequence(delay(1), rotateTo(flightTime, -50));
    // The tilt starts a second late and lasts as long as the flight, so the burst comes a second
    // after the rocket arrives: at 3 seconds on a tablet, 4 on a phone.
    projectile->runAction(sequence(spawn(flight, tilt), call([this] { burst(); })));
    runAction(after(soundDelay, [] { playFX("fx_chapter2_p23_cohete"); }));
    trailOn = true;
}

void View_chapter2_P23_doncella::burst() {
    trailOn = false;
    smoke->restart();
    smoke2->restart();
}

void View_chapter2_P23_doncella::update(float) {
    if (!trailOn) return;
    // This adds a new puff in each frame of the flight.
    ParticleSystem* puff = ParticleSystem::create("Particles/particula_fog.plist");
    if (!puff) return;
    puff->setScale(0.8f);
    requireChildAt(projectile, 0)->addChild(puff);
}

}  // namespace vantry

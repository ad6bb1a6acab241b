/*
 * Moves a target node with the finger and lets it glide on with falling speed. Each axis remembers
 * where and when the finger's latest stretch began; `release` turns that into a speed, a direction
 * and a distance budget, which `glide` uses up frame by frame. `inertiaOn` is set when a drag ends
 * and cleared by a new touch, a cancelled one or the end of the glide. Without a target from
 * `initScroll` nothing moves.
 */
#include "book/toolkit/PLXScroll.h"

#include "platform/base/Clock.h"
#include "platform/base/Immortal.h"

namespace vantry {
namespace {

/// A smaller move counts as the finger hesitating.
constexpr float slowMove = 3;
/// What a stretch that took no time at all is taken to have lasted.
constexpr std::int64_t instantMilliseconds = 20;
/// From the finger's points per millisecond to the glide's speed.
constexpr float releaseGain = 700;
// Taken off once per call whatever `dt` is, so the frame rate affects the glide: a speed of 100
// falls to 95, then to 90.25.
constexpr double decayPerFrame = 0.05;
constexpr float restingSpeed = 1;

}  // namespace

PLXScroll* PLXScroll::sharedPLXScroll() {
    static Immortal<PLXScroll> scroller;
    return scroller.get();
}

void PLXScroll::initScroll(float minX, float maxX, float minY, float maxY, float speed, Node* node) {
    horizontal.setBounds(minX, maxX);
    vertical.setBounds(minY, maxY);
    speedFactor = speed;
    target.reset(node);
}

bool PLXScroll::onTouchBegan(Touch*, Event*) {
    inertiaOn = false;
    return true;
}

void PLXScroll::onTouchMoved(Touch* touch, Event*) {
    Node* node = target.get();
    if (!node) return;
    const Vec2 delta = touch->getDelta();
    const Vec2 finger = touch->getLocation();
    node->setPosition({horizontal.drag(node->getPositionX(), delta.x, finger.x),
                       vertical.drag(node->getPositionY(), delta.y, finger.y)});
}

void PLXScroll::onTouchEnded(Touch* touch, Event*) {
    // A tap that never moved has left no sample and starts no glide.
    if (!horizontal.hasSample() && !vertical.hasSample()) return;
    horizontal.release(touch->getLocation().x);
    vertical.release(touch->getLocation().y);
    inertiaOn = true;
}

void PLXScroll::onTouchCancelled(Touch* touch, Event* event) {
    // This spends the samples, from which the next tap would otherwise start a glide.
    onTouchEnded(touch, event);
    stopGliding();
}

void PLXScroll::update(float dt) {
    Node* node = target.get();
    if (!inertiaOn || !node) return;
    node->setPosition({horizontal.glide(node->getPositionX(), dt, speedFactor),
                       vertical.glide(node->getPositionY(), dt, speedFactor)});
    // Both axes must agree, so one that has reached its bound waits while the other glides on.
    if (horizontal.isStopped() && vertical.isStopped()) inertiaOn = false;
    if (horizontal.isSpent() && vertical.isSpent()) inertiaOn = false;
}

void PLXScroll::Axis::setBounds(float lowest, float highest) {
    min = lowest;
    max = highest;
}

float PLXScroll::Axis::drag(float position, float delta, float finger) {
    if (!isOn()) return position;
    if (!hasSample() || restartsSample(delta)) sample = {delta, finger, Clock::milliseconds()};
    return bounded(position + delta);
}

bool PLXScroll::Axis::restartsSample(float delta) const {
    // The second test also catches a turn the other way: after a first delta of 5, one of -4
    // restarts the sample, while one of 4 continues it.
    const bool turnsBack = delta > 0 && sample.firstDelta < 0;
    return turnsBack || (delta < slowMove && sample.firstDelta > -slowMove);
}

void PLXScroll::Axis::release(float finger) {
    const std::int64_t elapsed = Clock::milliseconds() - sample.milliseconds;
    // Setting the start to 0 spends the sample. A finger that went from 100 to 160 in 300 ms gets
    // a speed of 60 / 300 * 700 = 140 and a budget of 70.
    const float displacement = finger - std::exchange(sample.start, 0);
    speed =
        std::abs(displacement) / static_cast<float>(elapsed ? elapsed : instantMilliseconds) * releaseGain;
    budget = speed / 2;
    if (displacement != 0) direction = displacement > 0 ? 1 : -1;
}

float PLXScroll::Axis::glide(float position, float dt, float speedFactor) {
    // With that speed and budget, a `dt` of 0.02 and a factor of 1, the step is 2.8, the speed
    // falls to 133 and the budget to 67.2.
    const float step = std::min(speed * dt * speedFactor, budget);
    stopped = speed <= restingSpeed;
    if (!stopped) speed = static_cast<float>(speed - speed * decayPerFrame);
    budget -= step;
    spent = budget <= 0;
    // Comes after the bookkeeping, because `update` waits for an axis that is off as well.
    if (!isOn()) return position;

    const float reached = position + step * direction;
    // At a bound the rest of the budget is dropped, so the next call reports the axis as spent.
    if (bounded(reached) != reached) budget = 0;
    return bounded(reached);
}

}  // namespace vantry

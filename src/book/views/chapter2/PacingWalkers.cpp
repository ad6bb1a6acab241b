/*
 * Drives a walker from its gait in an endless cycle: startAnimation waits and crosses, then
 * turnRound flips the direction and starts the next cycle.
 */
#include "book/views/chapter2/PacingWalkers.h"

namespace vantry {
namespace {

constexpr PerDevice<float> crossingFactor{.tablet = 1, .phone = 2};

}  // namespace

void PacingWalker::onEnter() {
    ElementView::onEnter();
    addSkeleton(gait.skeleton);
    for (int track = 0; const auto& [animation, speed] : gait.tracks) {
        if (animation) loop(animation, track++).setTimeScale(speed);
    }
    startAnimation();
    if (gait.makesEntrance())
        skeleton->runAction(moveTo(gait.entrance.seconds, ahead(gait.entrance.distance)));
}

void PacingWalker::startAnimation() {
    // A wait of {10, 6} gives 10 to 16 seconds.
    const float wait = gait.wait.shortest + gait.wait.range * randomUnit();
    skeleton->runAction(
        sequence(after(wait, [this] { cross(); }), after(gait.crossing.seconds, [this] { turnRound(); })));
}

Vec2 PacingWalker::ahead(float halfScreens) const {
    return {static_cast<float>(direction) * halfScreens * visibleSize().width / 2, 0};
}

void PacingWalker::cross() {
    // Only the crossing is skipped; the cycle goes on, so clearing the flag lets walks resume.
    if (stop) return;
    const auto [distance, seconds] = gait.crossing;
    const Vec2 way = ahead(distance * crossingFactor);
    // As direction alternates, moveTo swings between two marks either side of the origin, while
    // moveBy goes back and forth over one span.
    skeleton->runAction(gait.makesEntrance() ? moveTo(seconds, way) : moveBy(seconds, way));
}

void PacingWalker::turnRound() {
    direction = -direction;
    skeleton->setScaleX(-skeleton->getScaleX());
    startAnimation();
}

}  // namespace vantry

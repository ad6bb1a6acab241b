// How the scroll view moves by itself: gliding, springing back, and going where it is told.

#include <algorithm>

#include "book/menu/PLXScrollView.h"
#include "platform/base/Log.h"

namespace vantry {
namespace {

/// What is left of a scroll's time and distance once it has run past a limit.
constexpr float outOfBoundaryBrake = 0.03f;

float quinticEaseOut(float progress) {
    // Quick at first and slow at the end: half the time covers about 97% of the way. An input of 1
    // yields exactly 1, which processAutoScrolling() relies on to see the end.
    return std::pow(progress - 1, 5.0f) + 1;
}

}  // namespace

void PLXScrollView::startInertiaScroll(Vec2 velocity) {
    startAttenuatingAutoScroll(velocity * settings.inertiaMultiplier, velocity);
}

void PLXScrollView::startAttenuatingAutoScroll(Vec2 delta, Vec2 velocity) {
    // The duration is the fourth root of a fifth of the speed, so it grows slowly: 80 points a
    // second glide for 2 s, 1000 for about 3.8 s.
    startAutoScroll(delta, std::sqrt(std::sqrt(velocity.length() / 5)), true);
}

bool PLXScrollView::startBounceBackIfNeeded() {
    // With bounce off the limits are kept by clipping each move instead. The result lets a release
    // skip its glide.
    if (!settings.bounce || !isOutOfBoundary()) return false;
    startAutoScroll(getHowMuchOutOfBoundary(), settings.bounceBackDuration, true);
    return true;
}

void PLXScrollView::startAutoScrollToDestination(Vec2 destination, float time, bool attenuated) {
    startAutoScroll(destination - inner->getPosition(), time, attenuated);
}

void PLXScrollView::startAutoScroll(Vec2 delta, float time, bool attenuated) {
    // Replaces the whole state, so elapsed time and braking start from zero. Noting whether the
    // content is outside already lets a spring-back run at full length instead of braking at once.
    autoScroll = {.running = true,
                  .attenuated = attenuated,
                  .start = inner->getPosition(),
                  .delta = flatten(delta),
                  .totalTime = time,
                  .outOfBoundary = isOutOfBoundary()};
}

/// A scroll brakes from the moment it leaves the limits, but not for having started outside them.
bool PLXScrollView::isNecessaryAutoScrollBrake() {
    if (autoScroll.braking) return true;
    // Stores the present state and hands back the former one, so only the step from inside to
    // outside starts the brake. Once on, it lasts until the scroll is replaced.
    const bool wasOutside = std::exchange(autoScroll.outOfBoundary, isOutOfBoundary());
    if (autoScroll.outOfBoundary && !wasOutside) {
        autoScroll.braking = true;
        autoScroll.brakingStart = inner->getPosition();
    }
    return autoScroll.braking;
}

void PLXScrollView::processAutoScrolling(float dt) {
    const float brake = isNecessaryAutoScrollBrake() ? outOfBoundaryBrake : 1;
    // Braking makes time run about 33 times faster: a frame of 0.016 s counts as 0.53 s, so the
    // scroll soon ends.
    autoScroll.elapsed += dt / brake;
    float progress = autoScroll.totalTime > 0 ? std::min(1.0f, autoScroll.elapsed / autoScroll.totalTime) : 1;
    if (autoScroll.attenuated) progress = quinticEaseOut(progress);

    Vec2 position = autoScroll.start + autoScroll.delta * progress;
    bool reachedEnd = progress == 1;
    if (settings.bounce) {
        // Only the part beyond the braking point is shortened, 100 points to 3. With a brake of 1
        // the formula returns the position unchanged, even though brakingStart was never set.
        position = autoScroll.brakingStart + (position - autoScroll.brakingStart) * brake;
    } else if (const Vec2 back = getHowMuchOutOfBoundary(position - inner->getPosition()); back != Vec2{}) {
        position += back;
        reachedEnd = true;
    }
    // Has to come before the move, which may start a spring-back; clearing the flag afterwards
    // would stop that new scroll.
    if (reachedEnd) autoScroll.running = false;
    moveInnerContainer(position - inner->getPosition(), reachedEnd);
}

Vec2 PLXScrollView::positionAt(Vec2 percents) const {
    const Vec2 spare = getContentSize().toVec2() - getInnerContainerSize().toVec2();
    // The spare is zero or negative, and y is turned round because it grows upwards. View 300 and
    // content 800 leave -500: 0 percent gives y = -500, the top, 25 gives -375 and 100 gives 0,
    // the bottom.
    return spare * Vec2{percents.x / 100, 1 - percents.y / 100};
}

bool PLXScrollView::allowsCorners() const {
    if (settings.direction != Direction::both) logLine("Scroll direction is not both!");
    return settings.direction == Direction::both;
}

void PLXScrollView::scrollToBottom(float time, bool attenuated) {
    scrollToPercentVertical(100, time, attenuated);
}

void PLXScrollView::scrollToTop(float time, bool attenuated) {
    scrollToPercentVertical(0, time, attenuated);
}

void PLXScrollView::scrollToLeft(float time, bool attenuated) {
    // In a view 400 wide this aims at x = 200, the furthest right that the limits allow, whereas
    // jumpToLeft() aims at 0.
    startAutoScrollToDestination({getContentSize().width / 2, inner->getPositionY()}, time, attenuated);
}

void PLXScrollView::scrollToRight(float time, bool attenuated) {
    scrollToPercentHorizontal(100, time, attenuated);
}

void PLXScrollView::scrollToCorner(Vec2 percents, float time, bool attenuated) {
    if (allowsCorners()) scrollToPercentBothDirection(percents, time, attenuated);
}

void PLXScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
    startAutoScrollToDestination({inner->getPositionX(), positionAt({0, percent}).y}, time, attenuated);
}

void PLXScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
    startAutoScrollToDestination({positionAt({percent, 0}).x, inner->getPositionY()}, time, attenuated);
}

void PLXScrollView::scrollToPercentBothDirection(Vec2 percents, float time, bool attenuated) {
    if (settings.direction == Direction::both)
        startAutoScrollToDestination(positionAt(percents), time, attenuated);
}

void PLXScrollView::jumpToDestination(Vec2 destination) {
    // A scroll left running would carry the content back to its own path on the next update. It is
    // stopped first because the move may itself start a spring-back. With bounce off, the
    // destination is not clipped to the limits.
    autoScroll.running = false;
    moveInnerContainer(destination - inner->getPosition(), true);
}

void PLXScrollView::jumpToCorner(Vec2 percents) {
    if (allowsCorners()) jumpToPercentBothDirection(percents);
}

void PLXScrollView::jumpToPercentVertical(float percent) {
    jumpToDestination({inner->getPositionX(), positionAt({0, percent}).y});
}

void PLXScrollView::jumpToPercentHorizontal(float percent) {
    jumpToDestination({positionAt({percent, 0}).x, inner->getPositionY()});
}

void PLXScrollView::jumpToPercentBothDirection(Vec2 percents) {
    if (settings.direction == Direction::both) jumpToDestination(positionAt(percents));
}

}  // namespace vantry

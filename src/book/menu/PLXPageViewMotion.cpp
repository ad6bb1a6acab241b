// How the page view follows a finger and glides on after it.

#include "book/menu/PLXPageView.h"
#include "platform/base/Clock.h"

namespace vantry {
namespace {

constexpr float childFocusCancelDistance = 5;
/// A smaller movement is a pause, after which the finger's speed is measured afresh.
constexpr float steadyMovement = 3;
/// Glide speed for a finger that moves one point a millisecond.
constexpr float flickGain = 1700;
// Sets only the opening speed of a snap: a page 300 points away starts at 1500 points a second,
// which update() then scales and slows.
constexpr float snapSeconds = 0.2f;
// Taken off once per running update, whatever its dt, so about half the speed is left after 14
// updates.
constexpr float speedLossPerFrame = 0.05f;

}  // namespace

bool PLXPageView::onTouchBegan(Touch* touch, Event* event) {
    const bool hit = Layout::onTouchBegan(touch, event);
    if (hit) glide.running = false;
    return hit;
}

bool PLXPageView::isDrag(Vec2 travel) const {
    return std::abs(isHorizontal() ? travel.x : travel.y) > childFocusCancelDistance;
}

void PLXPageView::handleMoveLogic(Touch* touch) {
    const Vec2 delta = touch->getDelta();
    const bool reversed = std::exchange(lastDeltaX, delta.x) * delta.x < 0;
    // The product is negative only when the finger turned round. A restart drops the earlier path,
    // so flick() measures just the last steady run: deltas 8, 9, -6 begin a new stretch at the -6.
    if (!stretch || reversed || std::abs(delta.x) < steadyMovement) {
        stretch = {touch->getLocation().x, Clock::milliseconds()};
    }

    const Vec2 offset = isHorizontal() ? Vec2{delta.x, 0} : Vec2{0, delta.y};
    if (offset.x != 0) touchHeading = offset.x < 0 ? Heading::left : Heading::right;
    if (offset.y != 0) touchHeading = offset.y > 0 ? Heading::up : Heading::down;
    scrollPages(offset);
}

// Signed move that brings the row to its limit: zero or less for left and down, zero or more for
// right and up, and the opposite sign once past it. In a view 400 wide with edgeMargin 20, a last
// page ending at 900 gives 400 - 900 - 20 = -520 for left. Needs at least one page.
float PLXPageView::roomTowards(Heading heading) const {
    const Rect first = pages.front()->getBoundingBox();
    const Rect last = pages.back()->getBoundingBox();
    switch (heading) {
        case Heading::left: return getContentSize().width - last.maxX() - edgeMargin;
        case Heading::right: return edgeMargin - first.minX();
        case Heading::up: return -last.minY();
        case Heading::down: return getContentSize().height - first.maxY();
    }
    return 0;
}

bool PLXPageView::scrollPages(Vec2 offset) {
    if (pages.empty()) return false;
    const bool sideways = touchHeading == Heading::left || touchHeading == Heading::right;
    const bool increasing = touchHeading == Heading::right || touchHeading == Heading::up;
    const float wanted = sideways ? offset.x : offset.y;
    const float room = roomTowards(touchHeading);
    // The limit comes from touchHeading, not from the sign of the offset. Heading left with -30 of
    // room, a wanted -50 is cut to -30 and the result is false; if the row is already 10 past the
    // limit, room is +10 and the pages are pulled back.
    const bool stopped = increasing ? wanted >= room : wanted <= room;
    if (stopped) offset = sideways ? Vec2{room, 0} : Vec2{0, room};
    for (const auto& page : pages) page->setPosition(page->getPosition() + offset);
    return !stopped;
}

void PLXPageView::handleReleaseLogic(Touch* touch) {
    if (pages.empty()) return;
    const Size view = getContentSize();
    if (!usingCustomThreshold) scrollThreshold = (isHorizontal() ? view.width : view.height) / 2;
    if (isHorizontal()) {
        flick(touch->getLocation().x);
    } else {
        snap();
    }
    stretch.reset();
}

void PLXPageView::flick(float releaseX) {
    // Without a stretch that took some time, nothing is known of the finger's speed.
    const std::int64_t elapsed = stretch ? Clock::milliseconds() - stretch->startTime : 0;
    // 60 points in 100 ms give a velocity of 1020, hence a glide of 510 points. A velocity of 0
    // still starts a glide, which the next update ends with a page turning event.
    const float velocity = elapsed > 0 ? (releaseX - stretch->startX) / elapsed * flickGain : 0;
    startGlide(velocity / 2, std::abs(velocity));
}

void PLXPageView::snap() {
    const float y = pages[currentIndex]->getPositionY();
    // With a threshold of 200, page 2 at y = 250 gives way to page 3; at y = 150 it glides back to
    // 0 itself.
    const int nearest = currentIndex + (y >= scrollThreshold ? 1 : y <= -scrollThreshold ? -1 : 0);
    if (getPage(nearest)) {
        scrollToPage(nearest);
    } else {
        scrollPages({0, y});
    }
}

void PLXPageView::scrollToPage(int index) {
    const Layout* page = getPage(index);
    if (!page) return;
    currentIndex = index;
    const float distance = isHorizontal() ? -page->getPositionX() : -page->getPositionY();
    startGlide(distance, std::abs(distance) / snapSeconds);
}

void PLXPageView::startGlide(float distance, float speed) {
    glide.running = true;
    glide.speed = speed;
    glide.distance = std::abs(distance);
    glide.sign = distance > 0 ? 1 : -1;
}

void PLXPageView::update(float dt) {
    if (!glide.running) return;
    const float advance = glide.speed * dt * 0.8f;
    if (!glide.heldAtEdge) glide.step = advance;
    glide.distance -= advance;
    // Having no pages must end the glide here, because glideAlongRow() asks for room without
    // checking for them.
    glide.running = glide.speed > 1 && glide.distance > 0 && !pages.empty();
    glide.speed -= glide.speed * speedLossPerFrame;

    if (!glide.running) {
        pageTurningEvent();
    } else if (isHorizontal()) {
        glideAlongRow();
    } else {
        scrollPages({0, glide.step * glide.sign});
    }
}

/// While an end of the row shows, the step shrinks until it turns negative and draws the pages back.
void PLXPageView::glideAlongRow() {
    const float roomLeft = -roomTowards(Heading::left);
    const float roomRight = roomTowards(Heading::right);
    const float room = roomLeft < edgeMargin ? roomLeft : roomRight;
    // Less room than the margin means that the row's outer edge has come inside the view. From
    // then on update() leaves the step alone, so that it can shrink here by 0.5 a call.
    if (room < edgeMargin) {
        glide.heldAtEdge = true;
        glide.step = room <= 0 ? -10 : glide.step - 0.5f;
    } else if (std::exchange(glide.heldAtEdge, false)) {
        // The row covers the view again, so the next update finds no speed and ends the glide.
        glide.speed = 0;
    }
    scrollPages({roomLeft < 0 || roomRight < 0 ? 0 : glide.step * glide.sign, 0});
}

}  // namespace vantry

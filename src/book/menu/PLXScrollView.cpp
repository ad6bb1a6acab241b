// The content, its limits and the events. Dragging and scrolling by itself have files of their own.

#include "book/menu/PLXScrollView.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/ObjectFactory.h"

namespace vantry {
namespace {

const ObjectFactory::Registration registration("PLXScrollView", &PLXScrollView::createInstance);

/// Rounding must not count as being outside, or a spring-back would start over for ever.
float withoutRounding(float points) {
    // Callers compare the result with exactly zero, so a leftover of 0.004 has to become 0.
    return std::abs(points) < 0.01f ? 0 : points;
}

}  // namespace

bool PLXScrollView::init() {
    if (!DraggedLayout::init()) return false;
    inner = Layout::create();
    inner->setTag(1);
    inner->setCascading(true);
    // The overridden addChild() hands children to the inner container, so the container itself has
    // to be added another way. Until init() has made it, the forwarding methods have nothing to
    // point to.
    addInternalChild(inner, 1);
    setPropagatesTouches(false);
    return true;
}

void PLXScrollView::update(float dt) {
    if (autoScroll.running) processAutoScrolling(dt);
}

void PLXScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    const Size view = getContentSize();
    const Size content = getInnerContainerSize();
    inner->setContentSize({std::max(content.width, view.width), std::max(content.height, view.height)});
    // A new view size drops the scroll offset. With the container anchored at its lower left, a
    // view 300 high and content 800 high give y = -500, which puts the content's top at the view's
    // top.
    setInnerContainerPosition({0, view.height - getInnerContainerSize().height});
}

void PLXScrollView::setInnerContainerSize(Size size) {
    const Size view = getContentSize();
    if (size.width < view.width) logLine("Inner width <= scrollview width, it will be force sized!");
    if (size.height < view.height) logLine("Inner height <= scrollview height, it will be force sized!");
    size = {std::max(size.width, view.width), std::max(size.height, view.height)};
    inner->setContentSize(size);

    const Vec2 anchor = inner->getAnchorPoint();
    Vec2 position = inner->getPosition();
    if (shiftedContent().minX() != 0) position.x = anchor.x * size.width;
    // Solves for the position whose top edge meets the view's top, whatever the anchor: view 300,
    // height 800 and anchor 0.5 give 300 - 400 = -100.
    if (shiftedContent().maxY() != view.height) position.y = view.height - (1 - anchor.y) * size.height;
    setInnerContainerPosition(position);
}

// Scrolling, jumping and resizing all move the content through here, so listeners hear of each
// real change and an unchanged position stays silent. The bounce events repeat for every move that
// ends outside, not just for the crossing. The reference keeps the view alive if a listener lets
// go of it.
void PLXScrollView::setInnerContainerPosition(Vec2 position) {
    if (position == inner->getPosition()) return;
    const RefPtr<PLXScrollView> self = this;
    inner->setPosition(position);
    if (settings.bounce) {
        if (isOutOfBoundary(MoveDirection::top)) dispatchEvent(EventType::bounceTop);
        if (isOutOfBoundary(MoveDirection::bottom)) dispatchEvent(EventType::bounceBottom);
        if (isOutOfBoundary(MoveDirection::left)) dispatchEvent(EventType::bounceLeft);
        if (isOutOfBoundary(MoveDirection::right)) dispatchEvent(EventType::bounceRight);
    }
    dispatchEvent(EventType::containerMoved);
}

void PLXScrollView::moveInnerContainer(Vec2 delta, bool mayBounceBack) {
    setInnerContainerPosition(inner->getPosition() + flatten(delta));
    if (mayBounceBack) startBounceBackIfNeeded();
}

// Direction `none` is not filtered here and keeps both parts, which is why isDrag() rejects it by
// itself.
Vec2 PLXScrollView::flatten(Vec2 vector) const {
    return {settings.direction == Direction::vertical ? 0 : vector.x,
            settings.direction == Direction::horizontal ? 0 : vector.y};
}

Rect PLXScrollView::shiftedContent() const {
    Rect content = inner->getBoundingBox();
    // In a view 400 wide, content whose left edge stands at 200 counts as starting at 0, which is
    // exactly on the limit.
    content.origin.x -= getContentSize().width / 2;
    return content;
}

Vec2 PLXScrollView::getHowMuchOutOfBoundary(Vec2 addition) const {
    const Size view = getContentSize();
    Rect content = shiftedContent();
    content.origin += addition;
    // The result points back inside: a left edge at 30 gives -30, and a top edge at 280 in a view
    // 300 high gives +20. Content is kept at least as large as the view, so it cannot be short on
    // both sides at once.
    const float x = content.minX() > 0 ? -content.minX() : std::max(view.width - content.maxX(), 0.0f);
    const float y =
        content.maxY() < view.height ? view.height - content.maxY() : std::min(-content.minY(), 0.0f);
    // Content cannot come back along an axis that it does not move on.
    return flatten({withoutRounding(x), withoutRounding(y)});
}

bool PLXScrollView::isOutOfBoundary(MoveDirection side) const {
    const Vec2 amount = getHowMuchOutOfBoundary();
    switch (side) {
        case MoveDirection::top: return amount.y > 0;
        case MoveDirection::bottom: return amount.y < 0;
        case MoveDirection::left: return amount.x < 0;
        case MoveDirection::right: return amount.x > 0;
    }
    return false;
}

void PLXScrollView::dispatchEvent(EventType type) {
    // A listener may release the view, and the later callbacks are still read from it.
    const RefPtr<PLXScrollView> self = this;
    if (legacyListener && type != EventType::containerMoved) legacyListener(this, type);
    if (eventCallback) eventCallback(this, type);
    notifyGenericCallback(static_cast<int>(type));
}

void PLXScrollView::copySpecialProperties(const Widget& source) {
    Layout::copySpecialProperties(source);
    const auto& other = static_cast<const PLXScrollView&>(source);
    // Set on the container directly, so copying raises no events. The source has to be a
    // PLXScrollView, as the cast is unchecked. A scroll in progress is copied too and goes on in
    // the copy.
    inner->setContentSize(other.getInnerContainerSize());
    inner->setPosition(other.getInnerContainerPosition());
    settings = other.settings;
    drag = other.drag;
    autoScroll = other.autoScroll;
    legacyListener = other.legacyListener;
    eventCallback = other.eventCallback;
}

}  // namespace vantry

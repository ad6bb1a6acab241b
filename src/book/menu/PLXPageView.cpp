// The pages and the settings. What moves them has a file of its own.

#include "book/menu/PLXPageView.h"

#include <algorithm>

#include "book/model/PLXDevice.h"
#include "platform/base/Log.h"
#include "platform/base/ObjectFactory.h"

namespace vantry {
namespace {

const ObjectFactory::Registration registration("PLXPageView", &PLXPageView::createInstance);

}  // namespace

bool PLXPageView::init() {
    if (!DraggedLayout::init()) return false;
    edgeMargin = PerDevice<float>{.tablet = 300, .phone = 150};
    return true;
}

ui::Layout* PLXPageView::createPage() const {
    Layout* page = Layout::create();
    page->setContentSize(getContentSize());
    return page;
}

ui::Layout* PLXPageView::getPage(int index) const {
    return index >= 0 && index < getPageCount() ? pages[index].get() : nullptr;
}

void PLXPageView::addWidgetToPage(Widget* widget, int pageIndex, bool createIfMissing) {
    if (!widget || pageIndex < 0) return;
    if (Layout* page = getPage(pageIndex)) {
        page->addChild(widget);
    } else if (createIfMissing) {
        // The new page goes to the end whatever pageIndex asked for: with two pages, index 7
        // creates page 2.
        page = createPage();
        page->addChild(widget);
        addPage(page);
    }
}

// Adding and removing a child lays the pages out.

void PLXPageView::insertPage(Layout* page, int index) {
    // A page already in the view is refused, so pages holds no duplicates.
    if (!page || index < 0 || std::ranges::count(pages, page, &RefPtr<Layout>::get) > 0) return;
    // An index past the end is clamped to it. The page enters the vector before it becomes a
    // child, because adding the child runs the layout over pages.
    pages.emplace(pages.begin() + std::min(index, getPageCount()), page);
    addChild(page);
}

void PLXPageView::removePage(Layout* page) {
    // Keeps the page alive after the vector lets go of its reference, since removeChild() still
    // needs it.
    const RefPtr<Layout> held = page;
    if (std::erase(pages, held) > 0) removeChild(page);
}

void PLXPageView::removeAllPages() {
    // pages is already empty while the children go, so the layout run by a removal neither sees
    // half-removed pages nor disturbs the loop.
    for (const auto& page : std::exchange(pages, {})) removeChild(page);
}

void PLXPageView::setCurPageIndex(int index) {
    if (!getPage(index)) return;
    currentIndex = index;
    doLayout();
}

void PLXPageView::doLayout() {
    // Taking the lower bound first matters: with three pages 7 becomes 2, and without pages the
    // result is -1, not 0.
    currentIndex = std::min(std::max(currentIndex, 0), getPageCount() - 1);
    for (int i = 0; i < getPageCount(); ++i) {
        // Places are relative to the current page, which sits at 0. In a column 600 high with page
        // 1 current, page 2 lies at -600, below it.
        pages[i]->setPosition(isHorizontal() ? Vec2{getPositionXByIndex(i), 0}
                                             : Vec2{0, -getPositionYByIndex(i)});
        pages[i]->setContentSize(getContentSize());
    }
}

void PLXPageView::setDirection(Direction newDirection) {
    direction = newDirection;
    // The heading picks the limit that a glide is checked against, so it has to lie along the pages.
    touchHeading = isHorizontal() ? Heading::left : Heading::up;
    doLayout();
}

void PLXPageView::setCustomScrollThreshold(float threshold) {
    verify(threshold > 0, "Invalid threshold!");
    scrollThreshold = threshold;
    usingCustomThreshold = true;
}

void PLXPageView::pageTurningEvent() {
    // A listener may release the view, so it is held until the callbacks are done.
    const RefPtr<PLXPageView> self = this;
    if (legacyListener) legacyListener(this, EventType::turning);
    if (eventCallback) eventCallback(this, EventType::turning);
    notifyGenericCallback(static_cast<int>(EventType::turning));
}

void PLXPageView::copySpecialProperties(const Widget& source) {
    Layout::copySpecialProperties(source);
    const auto& other = static_cast<const PLXPageView&>(source);
    eventCallback = other.eventCallback;
    legacyListener = other.legacyListener;
    usingCustomThreshold = other.usingCustomThreshold;
    scrollThreshold = other.scrollThreshold;
    // Goes through the setter, so that the heading and the layout follow the direction.
    setDirection(other.direction);
}

void PLXPageView::copyChildren(const Widget& source) {
    for (const auto& page : static_cast<const PLXPageView&>(source).pages) {
        addPage(static_cast<Layout*>(page->clone()));
    }
}

}  // namespace vantry

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "book/menu/DraggedLayout.h"

namespace vantry {

/// Pages of the view's size under the finger. A row of them glides freely, held back by a soft margin at
/// both ends; a column snaps to the nearest page.
class PLXPageView : public DraggedLayout {
public:
    enum class Direction { horizontal, vertical };
    enum class EventType { turning };
    using EventCallback = std::function<void(PLXPageView* sender, EventType type)>;

    static PLXPageView* create() { return make<PLXPageView>(); }
    static Ref* createInstance() { return create(); }
    bool init() override;
    void update(float dt) override;
    std::string getDescription() const override { return "PLXPageView"; }

    // The pages

    ui::Layout* createPage() const;
    void addWidgetToPage(Widget* widget, int pageIndex, bool createIfMissing);
    void addPage(ui::Layout* page) { insertPage(page, getPageCount()); }
    void insertPage(ui::Layout* page, int index);
    void removePage(ui::Layout* page);
    void removePageAtIndex(int index) { removePage(getPage(index)); }
    void removeAllPages();

    int getPageCount() const { return static_cast<int>(pages.size()); }
    const std::vector<RefPtr<ui::Layout>>& getPages() const { return pages; }
    /// Null when there is no such page.
    ui::Layout* getPage(int index) const;
    float getPositionXByIndex(int index) const { return getContentSize().width * (index - currentIndex); }
    float getPositionYByIndex(int index) const { return getContentSize().height * (index - currentIndex); }

    /// -1 without pages. A free glide does not change it.
    int getCurPageIndex() const { return currentIndex; }
    void setCurPageIndex(int index);
    void scrollToPage(int index);

    void setLayoutType(Type) override {}
    void doLayout() override;

    // Settings

    Direction getDirection() const { return direction; }
    void setDirection(Direction newDirection);
    /// How far a column must be dragged to turn its page, in place of half the view.
    float getCustomScrollThreshold() const { return scrollThreshold; }
    void setCustomScrollThreshold(float threshold);
    bool isUsingCustomScrollThreshold() const { return usingCustomThreshold; }
    void setUsingCustomScrollThreshold(bool used) { usingCustomThreshold = used; }

    // Events

    void addEventListener(EventCallback callback) { eventCallback = std::move(callback); }
    /// The older kind of listener.
    template <class T>
    void addEventListenerPLXPageView(T* target, void (T::*selector)(PLXPageView*, EventType)) {
        legacyListener = target && selector ? std::bind_front(selector, target) : EventCallback();
    }

    bool onTouchBegan(Touch* touch, Event* event) override;

protected:
    /// False when a limit stopped the pages.
    virtual bool scrollPages(Vec2 offset);
    void handleMoveLogic(Touch* touch) override;
    void handleReleaseLogic(Touch* touch) override;

    bool isDrag(Vec2 travel) const override;
    Widget* createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Widget& source) override;
    void copyChildren(const Widget& source) override;

private:
    enum class Heading { left, right, up, down };

    /// Where and when the finger began to move steadily one way.
    struct Stretch {
        float startX;
        std::int64_t startTime;
    };

    struct Glide {
        bool running = false;
        bool heldAtEdge = false;
        float speed = 0;
        /// What is left to go, and which way: 1 is towards greater coordinates.
        float distance = 0;
        float sign = -1;
        float step = 0;
    };

    bool isHorizontal() const { return direction == Direction::horizontal; }
    /// The offset that would take the pages as far as they may go that way.
    float roomTowards(Heading heading) const;
    void flick(float releaseX);
    void snap();
    void startGlide(float distance, float speed);
    void glideAlongRow();
    void pageTurningEvent();

    std::vector<RefPtr<ui::Layout>> pages;
    int currentIndex = -1;
    Direction direction = Direction::horizontal;
    float edgeMargin = 0;
    float scrollThreshold = 0;
    bool usingCustomThreshold = false;

    Heading touchHeading = Heading::left;
    float lastDeltaX = 0;
    std::optional<Stretch> stretch;
    Glide glide;

    EventCallback legacyListener;
    EventCallback eventCallback;
};

}  // namespace vantry

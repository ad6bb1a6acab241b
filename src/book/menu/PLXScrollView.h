#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "book/menu/DraggedLayout.h"

namespace vantry {

/// A clipped view whose content follows the finger, glides on after a flick and springs back from its ends.
///
/// The horizontal limits are shifted by half the view's width, so that the first and the last item of a strip
/// can come to the middle. Children go to the inner container, which is what moves.
class PLXScrollView : public DraggedLayout {
public:
    enum class Direction { none, vertical, horizontal, both };
    enum class MoveDirection { top, bottom, left, right };
    enum class EventType {
        scrollToTop,
        scrollToBottom,
        scrollToLeft,
        scrollToRight,
        scrolling,
        bounceTop,
        bounceBottom,
        bounceLeft,
        bounceRight,
        containerMoved,
    };
    using EventCallback = std::function<void(PLXScrollView* sender, EventType type)>;

    static PLXScrollView* create() { return make<PLXScrollView>(); }
    static Ref* createInstance() { return create(); }
    bool init() override;
    void update(float dt) override;
    std::string getDescription() const override { return "PLXScrollView"; }

    // The content

    ui::Layout* getInnerContainer() const { return inner; }
    Size getInnerContainerSize() const { return inner->getContentSize(); }
    /// Never smaller than the view.
    void setInnerContainerSize(Size size);
    Vec2 getInnerContainerPosition() const { return inner->getPosition(); }
    void setInnerContainerPosition(Vec2 position);

    using Layout::addChild;
    void addChild(Node* child, int z) override { inner->addChild(child, z); }
    void removeChild(Node* child, bool cleanup = true) override { inner->removeChild(child, cleanup); }
    const Children& getChildren() const override { return inner->getChildren(); }
    Type getLayoutType() const override { return inner->getLayoutType(); }
    void setLayoutType(Type type) override { inner->setLayoutType(type); }
    void doLayout() override {}
    Widget* findNextFocusedWidget(Widget* current) const override {
        return inner->findNextFocusedWidget(current);
    }

    // Settings

    Direction getDirection() const { return settings.direction; }
    virtual void setDirection(Direction direction) { settings.direction = direction; }
    bool isBounceEnabled() const { return settings.bounce; }
    void setBounceEnabled(bool bounces) { settings.bounce = bounces; }
    bool isInertiaScrollEnabled() const { return settings.inertia; }
    void setInertiaScrollEnabled(bool glides) { settings.inertia = glides; }
    virtual void setDragMultiplier(float factor) { settings.dragMultiplier = factor; }
    virtual void setDragInertiaMultiplier(float factor) { settings.inertiaMultiplier = factor; }
    virtual void setBounceBackDuration(float seconds) { settings.bounceBackDuration = seconds; }

    // Scrolling by itself. An attenuated scroll slows down; corners need the direction `both`.

    void startAutoScrollToDestination(Vec2 destination, float time, bool attenuated);
    void scrollToBottom(float time, bool attenuated);
    void scrollToTop(float time, bool attenuated);
    /// Unlike `jumpToLeft`, this brings the content's left edge to the middle of the view.
    void scrollToLeft(float time, bool attenuated);
    void scrollToRight(float time, bool attenuated);
    void scrollToTopLeft(float time, bool attenuated) { scrollToCorner({0, 0}, time, attenuated); }
    void scrollToTopRight(float time, bool attenuated) { scrollToCorner({100, 0}, time, attenuated); }
    void scrollToBottomLeft(float time, bool attenuated) { scrollToCorner({0, 100}, time, attenuated); }
    void scrollToBottomRight(float time, bool attenuated) { scrollToCorner({100, 100}, time, attenuated); }
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void scrollToPercentHorizontal(float percent, float time, bool attenuated);
    void scrollToPercentBothDirection(Vec2 percents, float time, bool attenuated);

    virtual void jumpToBottom() { jumpToPercentVertical(100); }
    virtual void jumpToTop() { jumpToPercentVertical(0); }
    virtual void jumpToLeft() { jumpToPercentHorizontal(0); }
    virtual void jumpToRight() { jumpToPercentHorizontal(100); }
    virtual void jumpToTopLeft() { jumpToCorner({0, 0}); }
    virtual void jumpToTopRight() { jumpToCorner({100, 0}); }
    virtual void jumpToBottomLeft() { jumpToCorner({0, 100}); }
    virtual void jumpToBottomRight() { jumpToCorner({100, 100}); }
    virtual void jumpToPercentVertical(float percent);
    virtual void jumpToPercentHorizontal(float percent);
    virtual void jumpToPercentBothDirection(Vec2 percents);

    // Events

    virtual void addEventListener(EventCallback callback) { eventCallback = std::move(callback); }
    /// The older kind of listener, which does not hear `containerMoved`.
    template <class T>
    void addEventListenerScrollView(T* target, void (T::*selector)(PLXScrollView*, EventType)) {
        legacyListener = target && selector ? std::bind_front(selector, target) : EventCallback();
    }

    bool onTouchBegan(Touch* touch, Event* event) override;

protected:
    /// The move that would bring the content back within its limits, after it had moved by `addition`.
    virtual Vec2 getHowMuchOutOfBoundary(Vec2 addition = {}) const;
    bool isOutOfBoundary() const { return getHowMuchOutOfBoundary() != Vec2{}; }
    bool isOutOfBoundary(MoveDirection side) const;

    virtual void moveInnerContainer(Vec2 delta, bool mayBounceBack);
    virtual void startAttenuatingAutoScroll(Vec2 delta, Vec2 velocity);
    virtual void scrollChildren(Vec2 delta);
    virtual void handlePressLogic(Touch* touch);
    void handleMoveLogic(Touch* touch) override;
    void handleReleaseLogic(Touch* touch) override;

    void onChildPressed(Touch* touch) override { handlePressLogic(touch); }
    bool isDrag(Vec2 travel) const override;
    void onSizeChanged() override;
    Widget* createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Widget& source) override;

private:
    struct Settings {
        Direction direction = Direction::horizontal;
        float dragMultiplier = 1;
        float inertiaMultiplier = 0.7f;
        float bounceBackDuration = 1;
        bool inertia = true;
        bool bounce = false;
    };

    /// The finger's latest movements, oldest first.
    struct Drag {
        struct Move {
            Vec2 displacement;
            float seconds;
        };
        std::vector<Move> moves;
        std::int64_t lastMoveTime = 0;
    };

    struct AutoScroll {
        bool running = false;
        bool attenuated = true;
        Vec2 start;
        Vec2 delta;
        float totalTime = 0;
        float elapsed = 0;
        bool outOfBoundary = false;
        bool braking = false;
        Vec2 brakingStart;
    };

    /// The content's box with the horizontal shift taken out: within the limits it covers the view.
    Rect shiftedContent() const;
    Vec2 flatten(Vec2 vector) const;
    void dispatchEvent(EventType type);

    std::optional<Vec2> movementInside(const Touch& touch) const;
    void gatherTouchMove(Vec2 delta);
    Vec2 calculateTouchMoveVelocity() const;

    void startInertiaScroll(Vec2 velocity);
    bool startBounceBackIfNeeded();
    void startAutoScroll(Vec2 delta, float time, bool attenuated);
    bool isNecessaryAutoScrollBrake();
    void processAutoScrolling(float dt);

    /// Percents count from the top left.
    Vec2 positionAt(Vec2 percents) const;
    bool allowsCorners() const;
    void scrollToCorner(Vec2 percents, float time, bool attenuated);
    void jumpToCorner(Vec2 percents);
    void jumpToDestination(Vec2 destination);

    ui::Layout* inner = nullptr;
    Settings settings;
    Drag drag;
    AutoScroll autoScroll;
    EventCallback legacyListener;
    EventCallback eventCallback;
};

}  // namespace vantry

#pragma once

#include <vector>

#include "book/runtime/Reader.h"
#include "platform/scene/ParallaxNode.h"

namespace vantry {

/// Turns its children into layers that drift as the device turns and may follow a finger, within limits.
class PLXParallax : public Node {
public:
    PLX_SCENE_CLASS(PLXParallax)

    bool init() override;
    void update(float dt) override;
    void onExitTransitionDidStart() override;

    /// Starts the gyroscope and makes the layers. Call it once, with a ratio for each child: a layer of ratio
    /// (0, 0) stays still, one of (1, 1) follows all of the movement.
    bool initWithRatios(const std::vector<Vec2>& ratios, float maxRight, float maxLeft, float maxTop,
                        float maxBottom, bool invertX, bool invertY, float factor, float deadZone,
                        bool fingerEnabled);

    /// A new limit holds from the next movement on.
    void setMaxLeft(float x) { maxLeft = x; }
    void setMaxRight(float x) { maxRight = x; }
    void setMaxTop(float y) { maxTop = y; }
    void setMaxBottom(float y) { maxBottom = y; }
    float getMaxLeft() const { return maxLeft; }

    void setMultiplierYDevice(float value) { multiplier.y = value; }
    /// Leaves the finger's direction as it is.
    void setInvertYAxisDevice(bool inverted) { deviceSign.y = signOf(inverted); }
    void setInvertFingerDirection(bool inverted) { fingerDirection = signOf(inverted); }

    /// How far a gyroscope reading moves the layers in one frame.
    Vec2 movementFromDeviceRotation(Vec2 reading) const;
    void moveCheckingLimits(Vec2 target);
    void vibrateTo(Vec2 target) { moveCheckingLimits(target); }

    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    void onTouchCancelled(Touch* touch, Event* event) { onTouchEnded(touch, event); }

    /// Holds the layers, and its position is how far they have moved. Null until `initWithRatios`.
    ParallaxNode* parallaxNode = nullptr;
    /// While false, neither the gyroscope nor a finger moves anything.
    bool active = true;

protected:
    virtual void moveIntoLayer(Node* child, int z, Vec2 ratio);
    virtual void onLayersReady();

private:
    static constexpr float signOf(bool inverted) { return inverted ? -1 : 1; }

    void makeLayers(const std::vector<Vec2>& ratios);
    bool canMove() const { return active && parallaxNode; }

    float maxRight = 0;
    float maxLeft = 0;
    float maxTop = 0;
    float maxBottom = 0;

    float factor = 0;
    float deadZone = 0;
    Vec2 multiplier{10, 10};
    Vec2 deviceSign{1, 1};

    Vec2 fingerSign{1, 1};
    float fingerDirection = 1;
    bool fingerEnabled = false;
    bool notTouching = true;
};
using PLXParallaxReader = Reader<PLXParallax>;

/// A container that may stand anywhere, and whose content needs no hook: everything in a layer keeps its
/// update, and skeletons are dropped for their owners to build again as they enter.
class PLXParallax2 : public PLXParallax {
public:
    PLX_SCENE_CLASS(PLXParallax2)

protected:
    void moveIntoLayer(Node* child, int z, Vec2 ratio) override;
    void onLayersReady() override {}
};
using PLXParallax2Reader = Reader<PLXParallax2>;

}  // namespace vantry

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/action/Timing.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/input/Touch.h"
#include "platform/scene/Component.h"

namespace vantry {

class Action;
class Renderer;
class Scene;

/// An element of the scene graph. A node owns its children; origin bottom left, y up, degrees clockwise.
///
/// Its actions, scheduled calls and touch listeners run only while it is on the stage and not paused.
class Node : public Ref {
public:
    using Children = std::vector<RefPtr<Node>>;

    static Node* create() { return make<Node>(); }
    ~Node() override;
    virtual bool init() { return true; }

    const std::string& getName() const { return name; }
    void setName(std::string newName) { name = std::move(newName); }
    int getTag() const { return tag; }
    void setTag(int newTag) { tag = newTag; }

    // Placement

    /// Where the anchor point lies in the parent's space.
    Vec2 getPosition() const { return position; }
    float getPositionX() const { return position.x; }
    float getPositionY() const { return position.y; }
    virtual void setPosition(Vec2 newPosition) { position = newPosition; }
    void setPositionX(float x) { setPosition({x, position.y}); }
    void setPositionY(float y) { setPosition({position.x, y}); }

    float getScale() const { return scale.x; }
    float getScaleX() const { return scale.x; }
    float getScaleY() const { return scale.y; }
    void setScale(float both) { scale = {both, both}; }
    void setScale(float x, float y) { scale = {x, y}; }
    void setScaleX(float x) { scale.x = x; }
    void setScaleY(float y) { scale.y = y; }

    float getRotation() const { return rotation; }
    void setRotation(float degrees) { rotation = degrees; }
    Vec2 getSkew() const { return skew; }
    void setSkew(Vec2 degrees) { skew = degrees; }

    /// A fraction of the content size.
    Vec2 getAnchorPoint() const { return anchorPoint; }
    void setAnchorPoint(Vec2 anchor) { anchorPoint = anchor; }
    Size getContentSize() const { return contentSize; }
    virtual void setContentSize(Size size) { contentSize = size; }

    /// Axis-aligned, in the parent's space.
    virtual Rect getBoundingBox() const;
    Transform getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return getNodeToWorldTransform().apply(point); }
    Vec2 convertToNodeSpace(Vec2 point) const { return getNodeToWorldTransform().inverse().apply(point); }

    // Appearance

    bool isVisible() const { return visible; }
    void setVisible(bool shown) { visible = shown; }
    std::uint8_t getOpacity() const { return opacity; }
    void setOpacity(std::uint8_t newOpacity) { opacity = newOpacity; }
    Color getColor() const { return color; }
    void setColor(Color newColor) { color = newColor; }

    /// Whether the children take on this node's opacity and colour. Internal children always do.
    bool isCascading() const { return cascading; }
    void setCascading(bool cascades) { cascading = cascades; }
    /// The node's own colour and opacity, times whatever cascades down to it.
    ColorF getDisplayedColor() const;

    // The tree

    Node* getParent() const { return parent; }
    Scene* getScene();
    int getLocalZOrder() const { return zOrder; }
    /// The node goes behind none of the siblings of its new z-order.
    void setLocalZOrder(int z);

    /// Always in drawing order: by z-order, then by arrival.
    virtual const Children& getChildren() const { return children; }
    Node* getChildByName(std::string_view childName) const;
    Node* getChildByTag(int childTag) const;
    template <class T>
    T* getChildByName(std::string_view childName) const {
        return dynamic_cast<T*>(getChildByName(childName));
    }

    void addChild(Node* child) { addChild(child, child ? child->zOrder : 0); }
    virtual void addChild(Node* child, int z);
    /// Clean-up cancels the actions and scheduled calls of the whole subtree; its touch listeners stay.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    /// Removes the node from its parent with clean-up and adds it to `newParent`, keeping it alive.
    void moveToParent(Node* newParent) { moveToParent(newParent, zOrder); }
    void moveToParent(Node* newParent, int z);

    /// Whether this node is drawn after, and so above, `other`.
    bool isDrawnAbove(const Node& other) const;

    void addComponent(Component* component);
    void removeComponent(Component* component);
    template <class T>
    T* getComponent() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    // Life on the stage

    /// The children enter and exit inside these, so an override calls them.
    virtual void onEnter();
    virtual void onExit();
    virtual void onExitTransitionDidStart();
    void cleanup();

    bool isRunning() const { return running; }
    bool isActive() const { return running && !paused; }
    /// Holds this node alone, not its children.
    void pause() { paused = true; }
    void resume() { paused = false; }

    // Time

    virtual void update(float /*dt*/) {}
    void scheduleUpdate();
    void unscheduleUpdate();
    /// Calls `callback(dt)` as `timing` says, in place of an earlier call scheduled under the same key.
    void schedule(std::string_view key, Timing timing, std::function<void(float)> callback);
    void scheduleOnce(std::string_view key, float delay, std::function<void(float)> callback);
    void unschedule(std::string_view key);

    void runAction(Action* action);
    void runAction(Action* action, int actionTag);
    void stopActionByTag(int actionTag);
    void stopAllActions();
    bool hasRunningActions() const;

    // Touch

    /// Listens at the node's place in the drawing order for as long as the node lives.
    void addTouchListener(TouchListener listener);
    void addMultiTouchListener(MultiTouchListener listener);

    // Drawing

    /// Draws the node and everything below it. `parentTransform` maps the parent's space to the view's.
    virtual void visit(Renderer& renderer, const Transform& parentTransform);

protected:
    /// Draws the node itself. `transform` maps its own space to the view's.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*transform*/) {}
    /// What is behind the node, the node, and what is in front of it; `skipped` is left out.
    void drawWithChildren(Renderer& renderer, const Transform& transform, const Node* skipped = nullptr);

    /// Adds a child that is part of how this node is made, such as a button's title or a stencil. It lives,
    /// draws and leaves like any child, but `getChildren` does not list it.
    void addInternalChild(Node* child, int z);

    const std::vector<RefPtr<Component>>& getComponents() const { return components; }

private:
    class Walk;

    void adopt(Node* child, int z, bool asInternal);
    void insertInOrder(Node* child);
    void detach(Node* child, bool cleanup);
    Children& listHolding(const Node& child) { return child.internal ? internalChildren : children; }
    void forEachComponent(void (Component::*hook)());

    std::string name;
    int tag = -1;

    Vec2 position;
    Vec2 scale{1, 1};
    Vec2 skew;
    float rotation = 0;
    Vec2 anchorPoint;
    Size contentSize;

    Color color = Color::white();
    std::uint8_t opacity = 255;
    bool visible = true;
    bool cascading = false;

    bool running = false;
    bool paused = false;
    bool internal = false;
    bool updateScheduled = false;

    Node* parent = nullptr;
    int zOrder = 0;
    std::uint64_t arrival = 0;
    Children children;
    Children internalChildren;
    std::vector<RefPtr<Component>> components;
};

}  // namespace vantry

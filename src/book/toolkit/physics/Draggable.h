#pragma once

#include <functional>
#include <map>

#include "book/toolkit/physics/FingerJoint.h"
#include "platform/input/EventDispatcher.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scene/WeakNode.h"

namespace vantry {

/// Gives a node a body, and lets fingers drag it for as long as someone holds this helper.
class Draggable : public Ref {
public:
    using Callback = std::function<void()>;

    /// The bit of a body's tag that makes it one to pick up. A finger reaches through all others.
    static constexpr int draggableTag = 0x80;

    /// Orders shapes from the top-most.
    static bool cmd(const PhysicsShape* first, const PhysicsShape* second);

    bool init();

    PhysicsBody* getPhysicsBody() const { return PhysicsBody::of(node.get()); }

    void setOnTouchBeganEventListener(Callback callback) { onTouchBeganListener = std::move(callback); }
    void setOnTouchMovedEventListener(Callback callback) { onTouchMovedListener = std::move(callback); }
    /// Also runs when the touch is cancelled.
    void setOnTouchEndedEventListener(Callback callback) { onTouchEndedListener = std::move(callback); }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    void onTouchCancelled(Touch* touch, Event* event) { onTouchEnded(touch, event); }

protected:
    Draggable(Node* node, PhysicsBody* body, Scene* scene, float forceFactor, int priority, int jointTag = 0);

    virtual void addEvents();
    Node* getNode() const { return node.get(); }
    PhysicsWorld* getWorld() const { return PhysicsWorld::of(scene.get()); }

private:
    PhysicsBody* topDraggableAt(Vec2 point) const;

    WeakNode node;
    WeakNode scene;
    float forceFactor;
    int priority;
    int jointTag;

    Subscription touchListener;
    /// By the id of their touch.
    std::map<int, FingerJoint> fingerNodes;
    Callback onTouchBeganListener;
    Callback onTouchMovedListener;
    Callback onTouchEndedListener;
};

}  // namespace vantry

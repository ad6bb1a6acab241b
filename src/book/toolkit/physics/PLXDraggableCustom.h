#pragma once

#include <string>

#include "book/toolkit/physics/Draggable.h"

namespace vantry {

/// Drags a node with an outline from the shape cache, and reports what it runs into.
class PLXDraggableCustom : public Draggable {
public:
    using ContactCallback = PhysicsWorld::ContactCallback;

    /// Null, and reported as missing, when the cache has no body of that name.
    static PLXDraggableCustom* create(Node* node, const std::string& shapeName, Scene* scene,
                                      float forceFactor, int priority);

    PLXDraggableCustom(Node* node, PhysicsBody* body, Scene* scene, float forceFactor, int priority);
    ~PLXDraggableCustom() override;

    /// Contacts are reported either way.
    void setCanDrag(bool allowed) { canDrag = allowed; }
    void setOnContactBeginEventListener(ContactCallback callback) {
        onContactBeginListener = std::move(callback);
    }

    bool onTouchBegan(Touch* touch, Event* event) override;

private:
    void addEvents() override;
    void onContactBegin(const PhysicsContact& contact);

    bool canDrag = true;
    ContactCallback onContactBeginListener;
};

}  // namespace vantry

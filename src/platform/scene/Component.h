#pragma once

#include <string>

#include "platform/base/Ref.h"

namespace vantry {

class Node;

/// Something that a node carries and that shares its life on the stage, such as a physics body.
class Component : public Ref {
public:
    Node* getOwner() const { return owner; }

    virtual void onAttached() {}
    /// When the owner enters and exits, and when this is attached to or removed from a running owner.
    virtual void onEnter() {}
    virtual void onExit() {}
    /// For the components of a scene only: once a frame, after all actions and updates.
    virtual void stepScene(float /*dt*/) {}

private:
    friend class Node;
    Node* owner = nullptr;
};

/// What the scene editor stored for a node. Attaching it schedules the node's update.
class CustomData : public Component {
public:
    explicit CustomData(std::string customProperty, int actionTag = 0, std::string sceneFile = {})
        : customProperty(std::move(customProperty)), actionTag(actionTag), sceneFile(std::move(sceneFile)) {}

    void onAttached() override;

    const std::string customProperty;
    const int actionTag;
    const std::string sceneFile;
};

/// The node's custom property; empty when it has none.
std::string customPropertyOf(const Node& node);
/// The scene file that the node, or else its nearest ancestor from one, was loaded from; empty when none was.
std::string sceneFileOf(const Node& node);

}  // namespace vantry

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Value.h"

namespace vantry {

/// A node of a running program, with all below it, as it was when the test asked.
class NodeState {
public:
    /// From the control channel's description of a scene.
    explicit NodeState(Value scene) : state(std::make_shared<Value>(std::move(scene))) {}

    std::string className() const { return (*state)["class"].asString(); }
    std::string name() const { return (*state)["name"].asString(); }

    float x() const { return (*state)["x"].asFloat(); }
    float y() const { return (*state)["y"].asFloat(); }
    Vec2 position() const { return {x(), y()}; }
    float scale() const { return scaleX(); }
    float scaleX() const { return (*state)["scaleX"].asFloat(); }
    float scaleY() const { return (*state)["scaleY"].asFloat(); }
    float rotation() const { return (*state)["rotation"].asFloat(); }
    /// On the screen, in design points.
    Rect box() const;

    /// Its own, whatever the nodes above it say.
    int opacity() const { return (*state)["opacity"].asInt(); }
    bool visible() const { return (*state)["visible"].asBool(); }

    /// Of a sprite or button: the file's name without folder and extension.
    std::string image() const;
    std::string imagePath() const { return (*state)["image"].asString(); }
    std::string text() const { return (*state)["text"].asString(); }
    /// What this skeleton, or the first one below this node, plays on a track; empty for nothing.
    std::string animation(std::size_t track = 0) const;

    std::vector<NodeState> children() const;

    // A path is names separated by slashes, each anywhere below the one before: "parallax/campanilla".
    // A class name stands for the nodes of that class.

    /// In drawing order.
    std::vector<NodeState> all(std::string_view path) const;
    bool has(std::string_view path) const { return !all(path).empty(); }
    /// The first match. Without one the test fails and ends.
    NodeState node(std::string_view path) const;

    /// The tree's classes and names, a line for each node.
    std::string outline(int indent = 0) const;

private:
    NodeState(const NodeState& parent, const Value& child) : state(parent.state, &child) {}
    std::vector<NodeState> descendants() const;

    std::shared_ptr<const Value> state;
};

}  // namespace vantry

#pragma once

#include <string_view>

#include "platform/scene/Node.h"

// The one answer to a scene file that lacks a node. The lack is reported, an invisible stand-in of the wanted
// class takes the node's place, and the code goes on without a check. The page then lets every turn through;
// see `PLXPage::requestTurn`.

namespace vantry {
namespace detail {

/// Reports the lack, and puts `standIn` where the node should have been.
void standInFor(Node& parent, std::string_view name, Node& standIn);

template <class T>
T* orStandIn(Node* found, Node& parent, std::string_view name) {
    if (auto* wanted = dynamic_cast<T*>(found)) return wanted;
    T* standIn = make<T>();
    standInFor(parent, name, *standIn);
    return standIn;
}

}  // namespace detail

/// The node at `path` below `parent`, such as "background/cajon". Never null.
template <class T = Node>
T* require(Node* parent, std::string_view path) {
    if (const auto slash = path.rfind('/'); slash != std::string_view::npos) {
        parent = require(parent, path.substr(0, slash));
        path.remove_prefix(slash + 1);
    }
    return detail::orStandIn<T>(parent->getChildByName(path), *parent, path);
}

/// The child at `index` in drawing order. Never null.
template <class T = Node>
T* requireChildAt(Node* parent, std::size_t index) {
    const Node::Children& children = parent->getChildren();
    Node* found = index < children.size() ? children[index].get() : nullptr;
    return detail::orStandIn<T>(found, *parent, "child " + std::to_string(index + 1));
}

}  // namespace vantry

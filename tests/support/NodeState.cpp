/*
 * Answers questions about a described tree of nodes: where a node is, what it shows and which
 * nodes lie below it. Searches rest on `descendants`, which lists each node before its own
 * children, so the first match is the first in that order. A failed lookup throws with an outline
 * of the tree.
 */
#include "support/NodeState.h"

#include <filesystem>
#include <stdexcept>

namespace vantry {

Rect NodeState::box() const {
    // The four numbers are x, y, width and height.
    const ValueVector& box = (*state)["box"].asVector();
    return {{box.at(0).asFloat(), box.at(1).asFloat()}, {box.at(2).asFloat(), box.at(3).asFloat()}};
}

std::string NodeState::image() const {
    return std::filesystem::path(imagePath()).stem();
}

std::string NodeState::animation(std::size_t track) const {
    std::vector<NodeState> candidates = descendants();
    // The node itself is tried before its descendants, and the first with a list of tracks
    // decides.
    candidates.insert(candidates.begin(), *this);
    for (const NodeState& candidate : candidates) {
        const Value& tracks = (*candidate.state)["tracks"];
        if (tracks.isVector()) return tracks[track].asString();
    }
    throw std::runtime_error("No skeleton in\n" + outline());
}

std::vector<NodeState> NodeState::children() const {
    std::vector<NodeState> children;
    for (const Value& child : (*state)["children"].asVector()) children.push_back({*this, child});
    return children;
}

std::vector<NodeState> NodeState::descendants() const {
    std::vector<NodeState> found;
    for (const NodeState& child : children()) {
        found.push_back(child);
        std::ranges::move(child.descendants(), std::back_inserter(found));
    }
    return found;
}

// Each step of the path matches a name or a class at any depth below the last, never the starting
// node itself. `Panel/ok` finds every `ok` beneath a `Panel`; with one `Panel` nested in another,
// an `ok` in the inner one is listed twice.
std::vector<NodeState> NodeState::all(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    std::vector<NodeState> found;
    for (const NodeState& candidate : descendants()) {
        if (candidate.name() != first && candidate.className() != first) continue;
        if (slash == path.npos) {
            found.push_back(candidate);
        } else {
            std::ranges::move(candidate.all(path.substr(slash + 1)), std::back_inserter(found));
        }
    }
    return found;
}

NodeState NodeState::node(std::string_view path) const {
    const std::vector<NodeState> found = all(path);
    if (found.empty()) throw std::runtime_error("No node \"" + std::string(path) + "\" in\n" + outline());
    return found.front();
}

std::string NodeState::outline(int indent) const {
    std::string lines = std::string(indent, ' ') + className() + " \"" + name() + "\"\n";
    for (const NodeState& child : children()) lines += child.outline(indent + 2);
    return lines;
}

}  // namespace vantry

/*
 * Describes a scene as nested values. One function recurses through the children of a node and
 * builds a map for each node it meets: first the members shared by all kinds of node, then what
 * the concrete type shows, then the list of children. The helpers only read the nodes, so a
 * description is a snapshot of the moment it was made.
 */
#include "platform/desktop/SceneDescription.h"

#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>

#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/ui/Button.h"

namespace vantry {
namespace {

// The search for the last "::" runs backwards from the first '<', so "a::Foo<b::Bar>" becomes
// "Foo<b::Bar>". Without a '<' the start is npos, which searches the whole name.
std::string classOf(const Node& node) {
    // The demangler allocates its result with malloc, so it has to go back through free.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled.get();
    // The namespaces of a template's arguments stay.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == name.npos ? name : name.substr(scope + 2);
}

// The bounding box is taken in the parent's coordinates, so the parent's transform brings it to
// the screen. A root has no parent and uses the identity.
ValueVector boxOnScreen(const Node& node) {
    const Transform toScreen = node.getParent() ? node.getParent()->getNodeToWorldTransform() : Transform{};
    const Rect box = toScreen.apply(node.getBoundingBox());
    return {box.origin.x, box.origin.y, box.size.width, box.size.height};
}

// A track with an empty name still gets an entry, an empty value, so that a position in the list
// stays the number of the track.
ValueVector tracksOf(const Skeleton& skeleton) {
    ValueVector tracks;
    for (const std::string& name : skeleton.getTrackAnimations())
        tracks.push_back(name.empty() ? Value() : name);
    return tracks;
}

// The first type that matches decides, and a node of another kind adds nothing.
ValueMap whatItShows(const Node* node) {
    if (auto* sprite = dynamic_cast<const Sprite*>(node)) return {{"image", sprite->getFile()}};
    if (auto* label = dynamic_cast<const Label*>(node)) return {{"text", label->getString()}};
    if (auto* text = dynamic_cast<const ui::Text*>(node)) return {{"text", text->getString()}};
    if (auto* skeleton = dynamic_cast<const Skeleton*>(node)) return {{"tracks", tracksOf(*skeleton)}};
    if (auto* button = dynamic_cast<const ui::Button*>(node)) {
        return {{"image", button->getImageFile()}, {"text", button->getTitleText()}};
    }
    return {};
}

}  // namespace

Value describeTree(const Node& node) {
    ValueMap members{{"class", classOf(node)},         {"name", node.getName()},
                     {"x", node.getPositionX()},       {"y", node.getPositionY()},
                     {"scaleX", node.getScaleX()},     {"scaleY", node.getScaleY()},
                     {"rotation", node.getRotation()}, {"opacity", node.getOpacity()},
                     {"visible", node.isVisible()},    {"box", boxOnScreen(node)}};
    // Merging keeps a key that is already there, so the shared members win over one of the same
    // name.
    members.merge(whatItShows(&node));

    ValueVector children;
    for (const auto& child : node.getChildren()) children.push_back(describeTree(*child));
    members["children"] = std::move(children);
    return members;
}

}  // namespace vantry

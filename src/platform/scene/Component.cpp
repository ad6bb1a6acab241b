/*
 * Finds what a node carries as a `CustomData` component, climbing through the parents for the
 * scene file but not for the custom property.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Node.h"

namespace vantry {

void CustomData::onAttached() {
    getOwner()->scheduleUpdate();
}

std::string customPropertyOf(const Node& node) {
    const auto* data = node.getComponent<CustomData>();
    return data ? data->customProperty : std::string();
}

std::string sceneFileOf(const Node& node) {
    if (const auto* data = node.getComponent<CustomData>()) return data->sceneFile;
    return node.getParent() ? sceneFileOf(*node.getParent()) : std::string();
}

}  // namespace vantry

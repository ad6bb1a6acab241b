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

}  // namespace vantry

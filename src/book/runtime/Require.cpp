#include "book/runtime/Require.h"

#include <fmt/core.h>

#include "platform/base/Journal.h"

namespace vantry {

void detail::standInFor(Node& parent, std::string_view name, Node& standIn) {
    reportMissing(fmt::format(R"(node "{}" under "{}" in {})", name, parent.getName(), sceneFileOf(parent)));
    // A node of the wrong class gives up the name, so that asking again finds the stand-in.
    if (Node* impostor = parent.getChildByName(name)) impostor->setName({});
    standIn.setName(std::string(name));
    standIn.setVisible(false);
    parent.addChild(&standIn);
}

}  // namespace vantry

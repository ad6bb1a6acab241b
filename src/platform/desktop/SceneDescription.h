#pragma once

#include "platform/base/Value.h"

namespace vantry {

class Node;

/// The node and all below it, as the control channel's "tree" gives them.
Value describeTree(const Node& node);

}  // namespace vantry

#pragma once

#include "platform/scene/Node.h"

// For containers that take in the children of another node. The move cancels their updates and makes them
// enter again.
namespace vantry {

/// Removes every skeleton below the node: its owner builds a new one when it enters again.
void lookForSpines(Node* node);

/// Gives the node and everything below it their updates back.
void scheduleChildsUpdate(Node* node);

}  // namespace vantry

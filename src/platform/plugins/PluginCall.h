#pragma once

#include "platform/base/Journal.h"

namespace vantry {

/// The plug-ins' services cannot be reached from here, so a call to one ends in the journal.
inline void recordPluginCall(std::string_view call, ValueVector arguments = {}) {
    Journal::record("plugin", {{"call", call}, {"arguments", std::move(arguments)}});
}

}  // namespace vantry

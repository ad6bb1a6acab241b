#pragma once

#include "platform/plugins/PluginCall.h"

/// The social-sharing plug-in.
namespace vantry::Social {

inline void init() {
    recordPluginCall("Social.init");
}

}  // namespace vantry::Social

/*
 * Each analytics call writes its name to the journal through `recordPluginCall`, and `logEvent`
 * adds the event's name as the one argument.
 */
#pragma once

#include "platform/plugins/PluginCall.h"

/// The analytics plug-in.
namespace vantry::Analytics {

inline void init() {
    recordPluginCall("Analytics.init");
}

inline void startSession() {
    recordPluginCall("Analytics.startSession");
}

inline void endSession() {
    recordPluginCall("Analytics.endSession");
}

inline void logEvent(std::string_view name) {
    recordPluginCall("Analytics.logEvent", {name});
}

}  // namespace vantry::Analytics

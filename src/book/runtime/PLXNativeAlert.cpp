/*
 * Shows native alerts through the Java layer and routes each answer back to whoever asked. An
 * alert with a callback is remembered under the id that Java returns, together with the caller's
 * tag. The dismissal brings that id back, and the entry is removed and its callback called.
 */
#include "book/runtime/PLXNativeAlert.h"

#include <unordered_map>

#include "platform/base/Immortal.h"
#include "platform/java/AppLayer.h"

namespace vantry {
namespace {

using ButtonType = PLXNativeAlert::ButtonType;

struct PendingAlert {
    int tag = 0;
    PLXNativeAlert::Callback callback;
};

std::unordered_map<std::string, PendingAlert>& pendingAlerts() {
    static Immortal<std::unordered_map<std::string, PendingAlert>> byId{10u};
    return *byId;
}

ButtonType buttonTypeOf(Java::AlertButton button) {
    switch (button) {
        case Java::AlertButton::positive: return ButtonType::positive;
        case Java::AlertButton::negative: return ButtonType::negative;
        // Any code other than positive or negative counts as neutral.
        default: return ButtonType::neutral;
    }
}

}  // namespace

std::string PLXNativeAlert::showWithCallback(std::string_view title, std::string_view message,
                                             std::string_view negativeLabel, std::string_view positiveLabel,
                                             std::string_view neutralLabel, int tag, Callback callback) {
    std::string id = Java::showNativeAlert(title, message, negativeLabel, positiveLabel, neutralLabel);
    // An alert without a callback leaves no entry, so an entry that is found can be called without
    // a further check.
    if (callback) pendingAlerts()[id] = {tag, std::move(callback)};
    return id;
}

std::string PLXNativeAlert::show(std::string_view title, std::string_view message,
                                 std::string_view negativeLabel) {
    return showWithCallback(title, message, negativeLabel, "", "", 0, {});
}

void PLXNativeAlert::alertDidDismiss(const std::string& id, int button) {
    // Taken out first, since the callback may show another alert.
    const auto entry = pendingAlerts().extract(id);
    // An unknown or already answered id gives an empty node, so a stored callback runs at most
    // once.
    if (entry) entry.mapped().callback(entry.mapped().tag, buttonTypeOf(Java::AlertButton{button}));
}

}  // namespace vantry

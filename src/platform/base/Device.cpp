/*
 * Keeps one description of the device, answers questions from it and turns requests into journal
 * entries. Until `describe` is called, the defaults of `Description` apply. Links pass a check of
 * their scheme before they reach the journal and the handler.
 */
#include "platform/base/Device.h"

#include <algorithm>
#include <array>

#include <strings.h>

#include "platform/base/Immortal.h"
#include "platform/base/Journal.h"
#include "platform/base/Log.h"

namespace vantry::Device {
namespace {

Description& device() {
    static Immortal<Description> description;
    return *description;
}

// Links also come from servers and push messages, which must not get to open a local file or program.
bool hasAllowedScheme(const std::string& url) {
    constexpr std::array<std::string_view, 4> schemes{"http:", "https:", "mailto:", "market:"};
    return std::ranges::any_of(schemes, [&](std::string_view scheme) {
        return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    });
}

}  // namespace

void describe(Description description) {
    device() = std::move(description);
}

int getDPI() {
    return device().dpi;
}

const std::string& getLanguageCode() {
    return device().languageCode;
}

void vibrate(float seconds) {
    Journal::record("vibrate", {{"seconds", seconds}});
}

bool openURL(const std::string& url) {
    if (!hasAllowedScheme(url)) {
        logLine("Not a link that can be opened: \"%s\"", url.c_str());
        return false;
    }
    Journal::record("url", {{"url", url}});
    // Without a handler the link is still journaled and counts as passed on.
    if (device().urlHandler) device().urlHandler(url);
    return true;
}

}  // namespace vantry::Device

#pragma once

#include <functional>
#include <string>

/// The phone or tablet that the book runs on. Main thread only.
namespace vantry::Device {

/// What the shell knows of the device.
struct Description {
    int dpi = 264;
    std::string languageCode = "en";
    /// Shows a link to the reader. May be empty.
    std::function<void(const std::string& url)> urlHandler;
};

void describe(Description description);

/// The screen's dots per inch.
int getDPI();
/// Such as "en".
const std::string& getLanguageCode();
void vibrate(float seconds);
/// Passes on "http", "https", "mailto" and "market" links; false for anything else.
bool openURL(const std::string& url);

}  // namespace vantry::Device

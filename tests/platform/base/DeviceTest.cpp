/*
 * Sets up the device with a link handler that records what it is given, then checks which strings
 * openURL() hands on and which it refuses.
 */
#include "platform/base/Device.h"

#include "support/Matchers.h"

namespace vantry {
namespace {

TEST(Device, PassesOnOnlyLinksOfTheFourSchemes) {
    std::vector<std::string> opened;
    Device::describe({.urlHandler = [&](const std::string& url) { opened.push_back(url); }});

    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "/bin/sh", "--help", " http://a",
                            "httpx://a", "http", "intent://a#http:"}) {
        EXPECT_FALSE(Device::openURL(url)) << url;
    }
    const std::vector<std::string> links{"http://a", "HTTPS://a/?b", "mailto:a@b", "market://details?id=a"};
    for (const std::string& url : links) EXPECT_TRUE(Device::openURL(url)) << url;
    // The whole record is compared, so a refused link that still reached the handler, or a changed
    // letter in HTTPS, fails here.
    EXPECT_EQ(opened, links);
}

}  // namespace
}  // namespace vantry

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/io/Http.h"

/// What the banners, the remote ads and the campaign share. Every callback runs on the main thread.
///
/// Each request has a callback of its own, so no name that a server chose decides how a reply is handled.
namespace vantry::Downloads {

/// `name` as one segment of a URL's path, whatever it holds.
std::string escaped(std::string_view name);

void get(std::string url, std::string tag, HttpCallback onReply);

/// A folder in the writable one, created if need be. Ends in a slash.
std::string createCacheFolder(std::string_view name);

/// Stores the reply's body, undecoded and off the main thread.
void savePicture(const HttpResponse& reply, const std::string& path, std::function<void(bool saved)> onDone);

}  // namespace vantry::Downloads

#pragma once

#include <string>
#include <string_view>

namespace vantry {

// Text is UTF-8 everywhere. In each of these, what is malformed becomes U+FFFD.

std::u32string toCodePoints(std::string_view utf8);
std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

}  // namespace vantry

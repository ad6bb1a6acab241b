#pragma once

#include <string>
#include <string_view>

#include "platform/base/Value.h"

/// XML property lists. What is missing or damaged gives a null value, which reads as empty.
namespace vantry::Plist {

/// Not for downloaded bytes. Data reads as a string of its bytes, a date as null.
Value parse(std::string_view text);
/// Null members and elements are left out: the format has no null.
std::string toText(const Value& value);

/// Finds the file through the search paths.
Value read(std::string_view name);
bool write(const std::string& path, const Value& value);

}  // namespace vantry::Plist

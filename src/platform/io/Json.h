#pragma once

#include <string>
#include <string_view>

#include "platform/base/Value.h"

namespace vantry::Json {

/// Deeper documents are refused: copying and destroying a value recurse.
constexpr int maxDepth = 64;

/// Safe on text from outside. A null value unless it is one well-formed document in UTF-8.
/// A whole number that does not fit an `int` reads as a real.
Value parse(std::string_view text);

/// One line, with the members of an object in the order of their keys. NaN and infinity become null.
std::string toText(const Value& value);

}  // namespace vantry::Json

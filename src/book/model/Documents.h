#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/base/Value.h"

// Reading what comes from outside the book. Nothing is converted: a member of the wrong type counts as
// absent.

namespace vantry {

inline std::string stringOrEmpty(const Value& member) {
    return member.isString() ? member.asString() : std::string();
}

inline int integerOrZero(const Value& member) {
    return member.getType() == Value::Type::integer ? member.asInt() : 0;
}

inline bool isTrue(const Value& member) {
    return member == Value(true);
}

inline bool lists(const Value& member, const std::string& text) {
    return std::ranges::count(member.asVector(), Value(text)) > 0;
}

/// Whether `name`, put behind a folder, can only mean a file in that folder.
inline bool isPlainFileName(std::string_view name) {
    const auto isUnsafe = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isUnsafe);
}

}  // namespace vantry

/*
 * Returns a lower-case copy; the caller's own string stays as it was.
 */
#pragma once

#include <cctype>
#include <string>

namespace vantry {

/// Byte by byte.
inline std::string lowerCased(std::string text) {
    // `std::tolower` is undefined for negative values, which a plain `char` above 127 may be.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace vantry

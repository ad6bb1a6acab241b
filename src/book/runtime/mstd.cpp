/*
 * Writes values through a string stream.
 */
#include "book/runtime/mstd.h"

#include <sstream>

namespace vantry::mstd {

template <class T>
std::string to_string(T value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// The template's body is visible only here, so a type without an instantiation below would not
// link.
template std::string to_string(int);
template std::string to_string(unsigned);
template std::string to_string(float);
template std::string to_string(std::string);

}  // namespace vantry::mstd

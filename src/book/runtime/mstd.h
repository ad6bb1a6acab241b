#pragma once

#include <string>

/// Values as a stream writes them: unlike `std::to_string`, 0.5 gives "0.5".
namespace vantry::mstd {

/// For `int`, `unsigned`, `float` and `std::string`.
template <class T>
std::string to_string(T value);

}  // namespace vantry::mstd

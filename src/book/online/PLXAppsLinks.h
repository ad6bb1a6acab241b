#pragma once

#include <string>

namespace vantry::PLXAppsLinks {

/// The store link of one of the makers' books, or of "all" of them; empty for an unknown name. The link to
/// this book tells the store which page the reader was on.
std::string getLink(std::string name);

}  // namespace vantry::PLXAppsLinks

#pragma once

#include <string>

namespace vantry {

struct Email {
    std::string to;
    std::string subject;
    std::string body;
    /// A full path, or empty.
    std::string attachment;
};

/// The desktop's own programs for links and mail. They get their arguments as they are, through no shell,
/// and are not waited for.
namespace Handlers {
void openLink(const std::string& url);
/// False when the desktop has no handler.
bool compose(const Email& email);
}  // namespace Handlers

}  // namespace vantry

#include "platform/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace vantry {

void logLine(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    flockfile(stderr);
    std::vfprintf(stderr, format, arguments);
    std::fputc('\n', stderr);
    funlockfile(stderr);
    va_end(arguments);
}

void giveUp(std::string_view reason) {
    logLine("vantry: %.*s", static_cast<int>(reason.size()), reason.data());
    // Other threads are still at work, so nothing may be torn down. Stored files are whole at any moment.
    std::_Exit(EXIT_FAILURE);
}

bool verify(bool condition, std::string_view message) {
    if (!condition) logLine("Assertion failed: %.*s", static_cast<int>(message.size()), message.data());
    return condition;
}

}  // namespace vantry

#include "platform/base/Log.h"

#include <cstdarg>
#include <cstdio>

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

bool verify(bool condition, std::string_view message) {
    if (!condition) logLine("Assertion failed: %.*s", static_cast<int>(message.size()), message.data());
    return condition;
}

}  // namespace vantry

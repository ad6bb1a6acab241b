#pragma once

#include <string_view>

namespace vantry {

/// Writes one line to the log, which is stderr. Safe from any thread.
[[gnu::format(printf, 1, 2)]] void logLine(const char* format, ...);

/// Ends the process at once with `reason` as the log's last line and exit status 1. For data without which
/// there is no book to show.
[[noreturn]] void giveUp(std::string_view reason);

/// The assertion that does not stop the book: logs `message` unless `condition` holds, and returns it.
bool verify(bool condition, std::string_view message);

}  // namespace vantry

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantry {

/// What has been read since the tracking server last accepted a report. Stored and posted as the same text.
struct StackedLog {
    /// None unless all five members are there, each of its type.
    static std::optional<StackedLog> parse(std::string_view text);
    std::string toText() const;

    std::uint64_t userCode = 0;
    /// Bit n: the page with tracking number n.
    std::int32_t sections = 0;
    /// Empty from an accepted upload to the next fold, and then written as the integer 0.
    std::optional<double> seconds = 0.0;
    int idBook = 7;
    int bio = 0;
};

}  // namespace vantry

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/base/Geometry.h"

namespace vantry {

/// The command line, which describes the simulated device.
struct Options {
    /// Ends the process after "--help", and with one line when an option is bad.
    static Options parse(int argc, char** argv);

    /// In pixels.
    Size screen;
    int dpi = 0;
    std::string language;
    std::string assets;
    std::string data;
    /// Host to "address:port".
    std::map<std::string, std::string> connectTo;
    std::optional<std::uint64_t> seed;
    bool control = false;
};

}  // namespace vantry

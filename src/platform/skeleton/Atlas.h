#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"

namespace vantry {

/// Says where the pictures of a skeleton are; see docs/formats/skeleton.md.
struct Atlas {
    struct Region {
        std::size_t image = 0;
        Rect pixels;  ///< From the image's top left corner.
    };

    std::vector<std::string> imageFiles;
    std::map<std::string, Region> regions;

    /// None when the file is missing or malformed; the log then says what is wrong with it.
    static std::optional<Atlas> read(const std::string& file);
};

}  // namespace vantry

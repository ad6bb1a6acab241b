#pragma once

#include <string>

namespace vantry {

/// One banner as the menu shows it.
struct PLXBannerImageModel {
    /// May hold bytes that are no image: downloads are stored as they come.
    const std::string& getPath() const { return path; }
    const std::string& getLink() const { return link; }

    std::string name;
    std::string fileName;
    std::string path;
    std::string source;
    std::string link;
};

}  // namespace vantry

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vantry {

/// A folder that lasts as long as the test.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return root; }

    /// Creates the file and the folders above it; returns its full path.
    std::string write(const std::string& name, std::string_view content) const;
    /// Empty when there is no such file.
    std::string read(const std::string& name) const;

private:
    std::filesystem::path root;
};

}  // namespace vantry

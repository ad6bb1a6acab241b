#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantry {

/// Finds and reads the assets, and keeps the files of the writable folder. Safe from any thread.
///
/// A relative name is looked for in the assets folder, then under each search path; in each of these
/// places first inside the resolution folders, then beside them. "Images/a.png" may thus be
/// "res/resources-2x/Images/a.png" or "res/Images/resources-2x/a.png" as well as "res/Images/a.png".
class FileUtils {
public:
    /// Stands for the assets folder at the start of any name or search path.
    static constexpr std::string_view assetsUrl = "file:///android_asset";

    static FileUtils& instance();

    void setAssetsFolder(const std::string& folder);
    /// A relative one lies in the assets folder. One that does not exist is passed over.
    void addSearchPath(const std::string& folder);
    void setResolutionFolders(std::vector<std::string> folders);

    /// Empty when there is no such file.
    std::string fullPath(std::string_view name) const;
    bool fileExists(std::string_view name) const { return !fullPath(name).empty(); }
    /// The bytes of the file; none when it is missing or unreadable.
    std::optional<std::string> read(std::string_view name) const;

    /// Creates the folder; false when that fails.
    bool setWritablePath(const std::string& folder);
    /// Ends in a slash. Empty until it is set.
    std::string getWritablePath() const;

    /// Writes beside `path` and renames, so that the file is always whole: the old one or the new.
    static bool write(const std::string& path, std::string_view bytes);
    static bool removeFile(const std::string& path);
    static bool directoryExists(const std::string& path);
    /// Also creates the folders above it. True when it is there afterwards.
    static bool createDirectory(const std::string& path);

private:
    std::string withAssetsFolder(std::string_view name) const;
    std::string findIn(const std::string& folder, std::string_view name) const;

    mutable std::mutex mutex;
    std::string assetsFolder = "./";
    std::vector<std::string> searchPaths{""};
    std::vector<std::string> resolutionFolders;
    std::string writablePath;
};

}  // namespace vantry

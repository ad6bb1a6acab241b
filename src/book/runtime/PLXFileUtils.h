#pragma once

#include <functional>
#include <string>
#include <string_view>

/// File names, and writers that replace a file only when the new one is whole.
namespace vantry::PLXFileUtils {

struct WriteToFileListener {
    std::function<void(const std::string& tag, bool succeeded)> onWriteFinished;
};

/// What follows the last "."; empty when there is none.
std::string getFileExt(std::string_view path);
/// What follows the last "/"; all of it when there is none.
std::string getFileNameFromPath(std::string_view path);

bool writeToFile(std::string_view data, const std::string& path);
/// Writes on a thread of its own, and tells the listener on the main thread.
void writeToFileAsync(std::string data, std::string path, std::string tag, WriteToFileListener listener = {});

}  // namespace vantry::PLXFileUtils

/*
 * Resolves asset names to files on disk, reads them whole, and writes files by way of a temporary
 * draft. A lookup turns each search path into a folder and tries the resolution variants there
 * before the plain file; the first hit wins. One mutex guards the folder settings, and the private
 * helpers rely on the caller holding it. The static functions touch none of that state and take no
 * lock.
 */
#include "platform/io/FileUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include "platform/base/Immortal.h"
#include "platform/base/Log.h"

namespace vantry {
namespace {

namespace fs = std::filesystem;

// An empty folder stays empty: a slash would turn it into the root of the file system.
std::string withSlash(const std::string& folder) {
    return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

std::string absoluteFolder(const std::string& folder) {
    std::error_code ignored;
    return withSlash(fs::absolute(folder, ignored));
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool writeAll(int file, std::string_view bytes) {
    // One call may take only part of the bytes, so the rest is offered again. An interrupted call
    // has written nothing and is simply repeated.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

bool writeAndClose(int file, std::string_view bytes) {
    // The file is closed even after a failed write, hence the separate variable. A failing close
    // counts too, since some file systems report a lost write only then.
    const bool written = writeAll(file, bytes);
    return close(file) == 0 && written;
}

}  // namespace

FileUtils& FileUtils::instance() {
    static Immortal<FileUtils> files;
    return *files;
}

void FileUtils::setAssetsFolder(const std::string& folder) {
    const std::scoped_lock lock(mutex);
    assetsFolder = absoluteFolder(folder);
}

void FileUtils::addSearchPath(const std::string& folder) {
    const std::scoped_lock lock(mutex);
    // Comparing with the slash added makes "a" and "a/" one path. A repeated path keeps its
    // earlier place in the search order.
    if (std::ranges::count(searchPaths, withSlash(folder)) == 0) searchPaths.push_back(withSlash(folder));
}

void FileUtils::setResolutionFolders(std::vector<std::string> folders) {
    // findIn inserts these names into paths as they are, so each needs its slash.
    std::ranges::transform(folders, folders.begin(), withSlash);
    const std::scoped_lock lock(mutex);
    resolutionFolders = std::move(folders);
}

std::string FileUtils::fullPath(std::string_view name) const {
    const std::scoped_lock lock(mutex);
    // An absolute name is checked as it stands: neither search paths nor resolution folders apply
    // to it.
    if (name.starts_with('/') || name.starts_with(assetsUrl)) {
        const std::string path = withAssetsFolder(name);
        return isFile(path) ? path : "";
    }
    for (const auto& folder : searchPaths) {
        if (auto path = findIn(withAssetsFolder(folder), name); !path.empty()) return path;
    }
    return {};
}

std::string FileUtils::withAssetsFolder(std::string_view name) const {
    if (name.starts_with('/')) return std::string(name);
    if (name.starts_with(assetsUrl)) name.remove_prefix(assetsUrl.size());
    if (name.starts_with('/')) name.remove_prefix(1);
    return assetsFolder + std::string(name);
}

std::string FileUtils::findIn(const std::string& folder, std::string_view name) const {
    const std::string plain = folder + std::string(name);
    for (const auto& resolution : resolutionFolders) {
        // With folder "res/", name "Images/a.png" and resolution "2x/", place 4 gives
        // "res/2x/Images/a.png" and place 11 gives "res/Images/2x/a.png".
        for (const std::size_t place : {folder.size(), plain.rfind('/') + 1}) {
            std::string path = plain;
            if (isFile(path.insert(place, resolution))) return path;
        }
    }
    return isFile(plain) ? plain : "";
}

std::optional<std::string> FileUtils::read(std::string_view name) const {
    // Opening at the end lets tellg report the size. It gives -1 when the file did not open, which
    // includes the empty path of an unknown name, while an empty file yields an empty string.
    std::ifstream file(fullPath(name), std::ios::binary | std::ios::ate);
    const std::streamsize size = file.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(size, '\0');
    if (!file.seekg(0).read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

bool FileUtils::setWritablePath(const std::string& folder) {
    const std::scoped_lock lock(mutex);
    writablePath = absoluteFolder(folder);
    return createDirectory(writablePath);
}

std::string FileUtils::getWritablePath() const {
    const std::scoped_lock lock(mutex);
    return writablePath;
}

bool FileUtils::write(const std::string& path, std::string_view bytes) {
    std::string draft = path + ".XXXXXX";
    // The draft lies in the target's folder because a rename is atomic only within one file
    // system. The X's are replaced by a unique suffix, so two writers never share a draft.
    const int file = mkostemp(draft.data(), O_CLOEXEC);
    if (file >= 0 && writeAndClose(file, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    logLine("Cannot write %s: %s", path.c_str(), std::strerror(errno));
    if (file >= 0) removeFile(draft);
    return false;
}

bool FileUtils::removeFile(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

bool FileUtils::directoryExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool FileUtils::createDirectory(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
    // create_directories also returns false for a folder that already exists, so the outcome is
    // checked on disk instead.
    return directoryExists(path);
}

}  // namespace vantry

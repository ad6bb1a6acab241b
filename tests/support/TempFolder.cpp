/*
 * Makes a uniquely named directory under the system's temporary path, writes and reads files below
 * it, and deletes the whole tree on destruction.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace vantry {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vantry-XXXXXX";
    // mkdtemp fills in the X's in place, so pattern holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    root = pattern;
}

TempFolder::~TempFolder() {
    // With an error_code, a failed removal does not throw a filesystem_error out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

std::string TempFolder::write(const std::string& name, std::string_view content) const {
    const auto file = root / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TempFolder::read(const std::string& name) const {
    std::ostringstream content;
    content << std::ifstream(root / name, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace vantry

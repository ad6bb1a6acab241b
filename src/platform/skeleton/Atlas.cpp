/*
 * Reads a text file that lists images and the named regions in them, one to a line. Each region
 * belongs to the image named last before it, so an image line must come first. One bad line makes
 * the whole read fail.
 */
#include "platform/skeleton/Atlas.h"

#include <sstream>

#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"

namespace vantry {
namespace {

/// The rest of the line, without the space around it.
std::string readName(std::istream& line) {
    std::string name;
    std::getline(line >> std::ws, name);
    // A name may contain spaces. If nothing but space is found, npos + 1 is 0 and the name comes
    // out empty.
    return name.erase(name.find_last_not_of(" \t\r") + 1);
}

bool readImage(std::istream& line, const std::string& folder, Atlas& atlas) {
    const std::string name = readName(line);
    atlas.imageFiles.push_back(folder + name);
    return !name.empty();
}

bool readRegion(std::istream& line, Atlas& atlas) {
    Rect box;
    line >> box.origin.x >> box.origin.y >> box.size.width >> box.size.height;
    // If a number was missing or malformed, the stream has failed and the name stays empty, which
    // rejects the line below.
    const std::string name = readName(line);
    const bool hasArea = box.minX() >= 0 && box.minY() >= 0 && box.size.width > 0 && box.size.height > 0;
    // emplace reports false for a name already taken, so a duplicate region is refused.
    return hasArea && !name.empty() && !atlas.imageFiles.empty() &&
           atlas.regions.emplace(name, Atlas::Region{atlas.imageFiles.size() - 1, box}).second;
}

bool readLine(const std::string& text, const std::string& folder, Atlas& atlas) {
    std::istringstream line(text);
    std::string keyword;
    if (!(line >> keyword) || keyword.starts_with('#')) return true;
    if (keyword == "image") return readImage(line, folder, atlas);
    return keyword == "region" && readRegion(line, atlas);
}

}  // namespace

std::optional<Atlas> Atlas::read(const std::string& file) {
    const auto text = FileUtils::instance().read(file);
    if (!text) {
        logLine("%s: cannot be read", file.c_str());
        return std::nullopt;
    }

    Atlas atlas;
    // "ui/hero.txt" gives "ui/"; without a slash, npos + 1 is 0 and the folder is empty.
    const std::string folder = file.substr(0, file.rfind('/') + 1);
    std::istringstream lines(*text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (readLine(line, folder, atlas)) continue;
        logLine("%s: line %d is neither an image nor a new region in one", file.c_str(), number);
        return std::nullopt;
    }
    return atlas;
}

}  // namespace vantry

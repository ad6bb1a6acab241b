#include "platform/io/Settings.h"

#include "platform/base/Immortal.h"
#include "platform/io/FileUtils.h"
#include "platform/io/Plist.h"

namespace vantry {
namespace {

constexpr const char* fileName = "settings.plist";

}  // namespace

Settings& Settings::instance() {
    static Immortal<Settings> settings;
    return *settings;
}

Value Settings::get(std::string_view key, const Value& fallback) {
    const std::scoped_lock lock(mutex);
    followWritableFolder();
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

void Settings::set(std::string_view key, Value value) {
    const std::scoped_lock lock(mutex);
    followWritableFolder();
    Value& stored = values[std::string(key)];
    if (saved && stored == value) return;
    stored = std::move(value);
    saved = false;
    if (batches == 0) save();
}

void Settings::hold() {
    const std::scoped_lock lock(mutex);
    ++batches;
}

void Settings::release() {
    const std::scoped_lock lock(mutex);
    if (--batches == 0 && !saved) save();
}

void Settings::save() {
    saved = folder.empty() || Plist::write(folder + fileName, values);
}

void Settings::followWritableFolder() {
    std::string current = FileUtils::instance().getWritablePath();
    if (current == folder) return;
    folder = std::move(current);
    values = Plist::read(folder + fileName).asMap();
}

}  // namespace vantry

#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "platform/base/Value.h"

namespace vantry {

/// The settings store: "settings.plist" in the writable folder, written at each change. Safe from any thread.
/// While there is no writable folder the values live in memory only.
class Settings {
public:
    static Settings& instance();

    /// `fallback` when nothing is stored under `key`.
    Value get(std::string_view key, const Value& fallback = {});
    bool getBool(std::string_view key, bool fallback = false) { return get(key, fallback).asBool(); }
    int getInt(std::string_view key, int fallback = 0) { return get(key, fallback).asInt(); }
    std::string getString(std::string_view key, std::string_view fallback = {}) {
        return get(key, fallback).asString();
    }

    void set(std::string_view key, Value value);

private:
    void followWritableFolder();

    std::mutex mutex;
    std::string folder;
    ValueMap values;
    bool saved = true;
};

}  // namespace vantry

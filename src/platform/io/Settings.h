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

    /// While one lives, the changes wait, and its end stores them in one write: for values that only make
    /// sense together, which a kill must not part.
    class Batch {
    public:
        explicit Batch(Settings& store = instance()) : store(store) { store.hold(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch() { store.release(); }

    private:
        Settings& store;
    };

private:
    void followWritableFolder();
    void hold();
    void release();
    void save();

    std::mutex mutex;
    std::string folder;
    ValueMap values;
    bool saved = true;
    int batches = 0;
};

}  // namespace vantry

/*
 * Stamps entries with time and kind and hands them to a single observer, and counts and logs
 * missing things on the way. Without an observer, entries are dropped.
 */
#include "platform/base/Journal.h"

#include <atomic>
#include <mutex>

#include "platform/base/Clock.h"
#include "platform/base/Immortal.h"
#include "platform/base/Log.h"

namespace vantry {
namespace {

struct Watch {
    std::mutex mutex;
    Journal::Observer observer;
};

std::atomic<int> missingReports = 0;

Watch& watch() {
    static Immortal<Watch> watch;
    return *watch;
}

}  // namespace

void Journal::setObserver(Observer observer) {
    const std::scoped_lock lock(watch().mutex);
    watch().observer = std::move(observer);
}

void Journal::record(std::string_view kind, ValueMap members) {
    const std::scoped_lock lock(watch().mutex);
    if (!watch().observer) return;
    members["time"] = Clock::seconds();
    members["kind"] = kind;
    // Runs with the lock held, so entries arrive one at a time. The observer must not record or
    // replace itself: the mutex is not recursive.
    watch().observer(std::move(members));
}

void reportMissing(const std::string& what) {
    ++missingReports;
    logLine("Missing: %s", what.c_str());
    Journal::record("missing", {{"what", what}});
}

int countMissingReports() {
    return missingReports;
}

}  // namespace vantry

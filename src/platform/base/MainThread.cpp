/*
 * Collects tasks from other threads in a locked inbox, which the main thread empties. A count of
 * pending work tells `runUntilIdle` whether an empty inbox may still fill.
 */
#include "platform/base/MainThread.h"

#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/base/Immortal.h"

namespace vantry::MainThread {
namespace {

struct Inbox {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::function<void()>> tasks;
    int pendingWork = 0;
};

Inbox& inbox() {
    static Immortal<Inbox> inbox;
    return *inbox;
}

void countPendingWork(int change) {
    const std::scoped_lock lock(inbox().mutex);
    inbox().pendingWork += change;
    inbox().changed.notify_all();
}

/// False when there is nothing left to wait for.
bool waitForTasks() {
    std::unique_lock lock(inbox().mutex);
    inbox().changed.wait(lock, [] { return !inbox().tasks.empty() || inbox().pendingWork == 0; });
    return !inbox().tasks.empty();
}

}  // namespace

void post(std::function<void()> task) {
    const std::scoped_lock lock(inbox().mutex);
    inbox().tasks.push_back(std::move(task));
    inbox().changed.notify_all();
}

PendingWork::PendingWork() {
    countPendingWork(+1);
}

// A copy counts as well, since each copy's destructor takes one off.
PendingWork::PendingWork(const PendingWork&) : PendingWork() {}

// If this came before the post, a waiting `runUntilIdle` could find no tasks and no work, and
// return too early.
PendingWork::~PendingWork() {
    countPendingWork(-1);
}

void runPosted() {
    std::vector<std::function<void()>> tasks;
    {
        // Tasks run after the lock is released, so they may post; what they add waits for the next
        // call.
        const std::scoped_lock lock(inbox().mutex);
        tasks.swap(inbox().tasks);
    }
    for (const auto& task : tasks) task();
}

void runUntilIdle() {
    while (waitForTasks()) runPosted();
}

}  // namespace vantry::MainThread
